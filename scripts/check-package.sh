#!/usr/bin/env bash
# Builds the Debian package, installs it, checks the installed program and desktop files,
# removes it again and checks that everything it installed is gone. As root; as another
# user it only builds the package and checks its contents.
#   bash scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.pelmorin.Mirelto

bash scripts/setup.sh package
shopt -s nullglob
debs=(build/package/mirelto_*.deb)
[ ${#debs[@]} = 1 ] || fail "expected one package in build/package, found ${#debs[@]}: ${debs[*]}"
deb=${debs[0]}
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
[ "$(basename "$deb")" = "mirelto_${version}_${arch}.deb" ] || fail "$deb is not named mirelto_<version>_<arch>.deb"
echo "Package $deb:"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Section Depends Homepage | sed 's/^/  /'
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "section is not science"
grep -q 'libqt6widgets6' <<<"$(dpkg-deb -f "$deb" Depends)" || fail "Depends lacks the Qt libraries (shlibdeps)"

# Paths in the package (./usr/bin/mirelto -> /usr/bin/mirelto).
mapfile -t paths < <(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$')
for p in "${paths[@]}"; do
  case $p in
    *.a|*.h|*/include/*|*tst_*|*/test_*) fail "the package carries a build file: $p" ;;
  esac
done

# The Python module's package, when the module was built.
pydebs=(build/package/python3-mirelto_*.deb)
pydeb=${pydebs[0]:-}
if [ -n "$pydeb" ]; then
  echo "Package $pydeb:"
  dpkg-deb -f "$pydeb" Package Version Depends | sed 's/^/  /'
  [ "$(basename "$pydeb")" = "python3-mirelto_${version}_${arch}.deb" ] || fail "$pydeb is not named python3-mirelto_<version>_<arch>.deb"
  depends=$(dpkg-deb -f "$pydeb" Depends)
  for d in 'python3 (>=' python3-numpy libqt6core6; do
    grep -qF "$d" <<<"$depends" || fail "python3-mirelto's Depends lacks $d"
  done
  grep -q '/usr/lib/python3/dist-packages/mirelto/_core\..*\.so$' <<<"$(dpkg-deb -c "$pydeb")" || fail "python3-mirelto lacks the module"
  grep -q 'dist-packages' <<<"${paths[*]}" && fail "the program's package carries the Python module"
fi

if [ "$(id -u)" != 0 ]; then
  echo "Not root: the package was built and checked, not installed."
  exit 0
fi
if dpkg-query -W -f='${Status}' mirelto 2>/dev/null | grep -q 'ok installed'; then
  fail "mirelto is installed already; remove it first (dpkg -r mirelto) so that this check can remove what it installs"
fi

# What existed before: the package's own folders may be shared (/usr/share/icons/...).
declare -A existed=()
for p in "${paths[@]}"; do [ -e "$p" ] || [ -L "$p" ] && existed[$p]=1; done
for p in "${paths[@]}"; do [ -d "$p" ] || [ -z "${existed[$p]:-}" ] || fail "$p exists before the package is installed"; done

installed=false
cleanup() { if $installed; then dpkg -r mirelto >/dev/null 2>&1 || true; fi; }
trap cleanup EXIT

dpkg -i "$deb"
installed=true

[ "$(command -v mirelto)" = /usr/bin/mirelto ] || fail "mirelto is not found on the PATH"
home=$(mktemp -d)
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$home" mirelto --version) \
  || fail "mirelto --version fails"
[ "$out" = "mirelto $version" ] || fail "mirelto --version prints \"$out\", not \"mirelto $version\""
[ -z "$(find "$home" -mindepth 1)" ] || fail "mirelto --version wrote into the home folder"
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" mirelto-batch --version) \
  || fail "mirelto-batch --version fails"
grep -q "$version" <<<"$out" || fail "mirelto-batch --version prints \"$out\""
rm -rf "$home"
[ -f /usr/share/applications/$id.desktop ] || fail "no desktop entry"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate /usr/share/applications/$id.desktop; fi
[ -f /usr/share/icons/hicolor/scalable/apps/$id.svg ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  [ -f /usr/share/icons/hicolor/${size}x${size}/apps/$id.png ] || fail "no ${size}px icon"
done
[ -f /usr/share/metainfo/$id.metainfo.xml ] || fail "no AppStream metadata"
[ -f /usr/share/man/man1/mirelto.1 ] || fail "no manual page"

if [ -n "$pydeb" ]; then
  dpkg-query -W -f='${Status}' python3-mirelto 2>/dev/null | grep -q 'ok installed' &&
    fail "python3-mirelto is installed already; remove it first (dpkg -r python3-mirelto)"
  dpkg -i "$pydeb"
  pyhome=$(mktemp -d)
  out=$(cd / && env -u PYTHONPATH HOME="$pyhome" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c \
        'import mirelto; print(mirelto.Neuron().psth().turn_off_point)') || out="(fails)"
  rm -rf "$pyhome"
  dpkg -r python3-mirelto >/dev/null
  [ "$out" = 195 ] || fail "the installed module computes \"$out\""
  [ ! -e /usr/lib/python3/dist-packages/mirelto ] || fail "dpkg -r python3-mirelto leaves the module behind"
fi

mapfile -t listed < <(dpkg -L mirelto)
[ ${#listed[@]} -gt 0 ] || fail "dpkg -L lists nothing"
dpkg -r mirelto
installed=false
dpkg-query -W -f='${Status}' mirelto 2>/dev/null | grep -q 'ok installed' && fail "mirelto is still installed"
left=()
for p in "${listed[@]}"; do
  [ "$p" = /. ] && continue
  if [ -d "$p" ] && [ ! -L "$p" ]; then
    [ -n "${existed[$p]:-}" ] || left+=("$p") # a folder the package made must go with it
  elif [ -e "$p" ] || [ -L "$p" ]; then
    left+=("$p")
  fi
done
[ ${#left[@]} = 0 ] || fail "left behind after dpkg -r: ${left[*]}"
echo "Package OK: installed, ran, and removed ${#listed[@]} paths cleanly."
