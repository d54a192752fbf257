#!/usr/bin/env bash
# Builds the Debian packages (mirelto, mirelto-batch, python3-mirelto), holds them against
# Debian's own tools (lintian, appstreamcli, desktop-file-validate), installs them, checks
# the installed program, runner, module and desktop files, removes them again and checks
# that everything they installed is gone. As root; as another user it only builds the
# packages and checks them without installing.
#   bash scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.pelmorin.Mirelto

bash scripts/setup.sh package
shopt -s nullglob
debs=(build/package/*.deb)
renderdeb=
deb=build/package/mirelto_*.deb batchdeb=build/package/mirelto-batch_*.deb pydeb=build/package/python3-mirelto_*.deb
deb=$(echo $deb) batchdeb=$(echo $batchdeb) pydeb=$(echo $pydeb)
[ -f "$deb" ] && [ -f "$batchdeb" ] || fail "expected mirelto and mirelto-batch in build/package, found: ${debs[*]}"
[ -f "$pydeb" ] || pydeb=
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
for d in "${debs[@]}"; do
  name=$(dpkg-deb -f "$d" Package)
  echo "Package $d:"
  dpkg-deb -f "$d" Package Version Architecture Section Depends Recommends | sed 's/^/  /'
  [ "$(basename "$d")" = "${name}_${version}_${arch}.deb" ] || fail "$d is not named ${name}_<version>_<arch>.deb"
  [ "$(dpkg-deb -f "$d" Version)" = "$version" ] || fail "$d is not of version $version"
  while read -r p; do
    case $p in
      *.a|*.h|*/include/*|*tst_*|*/test_*) fail "$name carries a build file: $p" ;;
    esac
  done < <(dpkg-deb -c "$d" | awk '{print $NF}')
done
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "mirelto's section is not science"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || fail "mirelto's Depends lacks the Qt libraries (shlibdeps)"
grep -qF "mirelto-batch (= $version)" <<<"$depends" || fail "mirelto does not depend on its mirelto-batch"
# The runner of a cluster node: no widgets, charts or media (and through them no
# GStreamer or ffmpeg).
batchdepends=$(dpkg-deb -f "$batchdeb" Depends)
grep -q 'libqt6core6' <<<"$batchdepends" || fail "mirelto-batch's Depends lacks Qt Core (shlibdeps)"
for heavy in libqt6widgets6 libqt6charts6 libqt6multimedia6 libqt6svg6; do
  grep -q "$heavy" <<<"$batchdepends" && fail "mirelto-batch depends on $heavy"
done
grep -q '\./usr/bin/mirelto-batch$' <<<"$(dpkg-deb -c "$batchdeb")" || fail "mirelto-batch lacks the runner"
grep -q 'bin/mirelto-batch$' <<<"$(dpkg-deb -c "$deb")" && fail "the window's package carries the runner as well"
# The browser page, ready to be copied onto a static web host.
for f in index.html app.js lab_runner.js lab_worker.js style.css mirelto.js mirelto.wasm; do
  grep -q "\./usr/share/mirelto/web/$f\$" <<<"$(dpkg-deb -c "$deb")" || fail "mirelto lacks the browser page's $f"
done
if [ -n "$pydeb" ]; then
  pydepends=$(dpkg-deb -f "$pydeb" Depends)
  for d in 'python3 (>=' python3-numpy libqt6core6; do
    grep -qF "$d" <<<"$pydepends" || fail "python3-mirelto's Depends lacks $d"
  done
  for heavy in libqt6widgets6 libqt6charts6 libqt6multimedia6; do
    grep -q "$heavy" <<<"$pydepends" && fail "python3-mirelto depends on $heavy"
  done
  grep -q '/usr/lib/python3/dist-packages/mirelto/_core\..*\.so$' <<<"$(dpkg-deb -c "$pydeb")" || fail "python3-mirelto lacks the module"
  grep -q dist-packages <<<"$(dpkg-deb -c "$deb"; dpkg-deb -c "$batchdeb")" && fail "another package carries the Python module"
  # Where the pictures' renderer is a module of its own, Qt Gui comes only with its package,
  # which python3-mirelto recommends.
  renderdeb=$(echo build/package/python3-mirelto-render_*.deb)
  [ -f "$renderdeb" ] || renderdeb=
  if [ -f "$renderdeb" ]; then
    grep -qF "python3-mirelto-render (= $version)" <<<"$(dpkg-deb -f "$pydeb" Recommends)" ||
      fail "python3-mirelto does not recommend python3-mirelto-render"
    grep -q libqt6gui6 <<<"$pydepends" && fail "python3-mirelto still depends on Qt Gui beside its renderer's package"
  fi
fi

# Debian's own checks. lintian's informational tags that are no fault are overridden in
# the package itself (resources/lintian), each with its reason; anything else fails.
if command -v lintian >/dev/null; then
  tags=$(lintian --pedantic -E -I --fail-on none "${debs[@]}" 2>&1 | grep -v '^running with root privileges' || true)
  [ -z "$tags" ] || fail "lintian reports: $tags"
else
  fail "lintian is not installed (apt-get install lintian)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop-file-validate refuses the desktop entry"
out=$(appstreamcli validate --pedantic --no-net --no-color "$work/root/usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli refuses the AppStream file: $out"
# The one pedantic note left: the application id has capitals, as reverse-DNS ids may;
# renaming it would move the desktop entry, the icons and the settings of every user.
notes=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id\$" || true)
[ -z "$notes" ] || fail "appstreamcli reports: $notes"
grep -q "<release version=\"$version\"" "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "AppStream lacks release $version"

if [ "$(id -u)" != 0 ]; then
  echo "Not root: the packages were built and checked, not installed."
  exit 0
fi
ours=()
for d in "${debs[@]}"; do ours+=("$(dpkg-deb -f "$d" Package)"); done
for p in "${ours[@]}"; do
  if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed'; then
    fail "$p is installed already; remove it first (dpkg -r $p) so that this check can remove what it installs"
  fi
done

# What existed before: the packages' own folders may be shared (/usr/share/icons/...).
mapfile -t paths < <(for d in "${debs[@]}"; do dpkg-deb -c "$d"; done | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' | sort -u)
declare -A existed=()
for p in "${paths[@]}"; do [ -e "$p" ] || [ -L "$p" ] && existed[$p]=1; done
for p in "${paths[@]}"; do [ -d "$p" ] || [ -z "${existed[$p]:-}" ] || fail "$p exists before the packages are installed"; done

installed=false
cleanup() { if $installed; then dpkg -r "${ours[@]}" >/dev/null 2>&1 || true; fi; rm -rf "$work"; }
trap cleanup EXIT

# The runner alone first, as a cluster node installs it.
dpkg -i "$batchdeb"
installed=true
home=$(mktemp -d)
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" mirelto-batch --version) \
  || fail "mirelto-batch --version fails"
[ "$out" = "mirelto-batch $version" ] || fail "mirelto-batch --version prints \"$out\""
[ -f /usr/share/man/man1/mirelto-batch.1.gz ] || fail "no manual page of mirelto-batch"
dpkg -i "$deb"

[ "$(command -v mirelto)" = /usr/bin/mirelto ] || fail "mirelto is not found on the PATH"
out=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$home" mirelto --version) \
  || fail "mirelto --version fails"
[ "$out" = "mirelto $version" ] || fail "mirelto --version prints \"$out\", not \"mirelto $version\""
[ -z "$(find "$home" -mindepth 1)" ] || fail "mirelto --version wrote into the home folder"
rm -rf "$home"
[ -f /usr/share/applications/$id.desktop ] || fail "no desktop entry"
[ -f /usr/share/icons/hicolor/scalable/apps/$id.svg ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
  [ -f /usr/share/icons/hicolor/${size}x${size}/apps/$id.png ] || fail "no ${size}px icon"
done
[ -f /usr/share/metainfo/$id.metainfo.xml ] || fail "no AppStream metadata"
[ -f /usr/share/man/man1/mirelto.1.gz ] || fail "no manual page"
for p in mirelto mirelto-batch; do
  [ -f /usr/share/doc/$p/copyright ] && [ -f /usr/share/doc/$p/changelog.gz ] || fail "$p lacks its copyright or changelog"
done

if [ -n "$pydeb" ]; then
  pyhome=$(mktemp -d)
  python() { (cd / && env -u PYTHONPATH -u DISPLAY HOME="$pyhome" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -c "$1" 2>&1); }
  # The module alone computes; its pictures then say which package they need.
  dpkg -i "$pydeb"
  out=$(python 'import mirelto; print(mirelto.Neuron().psth().turn_off_point)') || true
  [ "$out" = 195 ] || fail "the installed module computes \"$out\""
  if [ -n "$renderdeb" ]; then
    out=$(python 'import mirelto; mirelto.Neuron().field()') && fail "field() without the renderer's package succeeds"
    grep -q 'python3-mirelto-render' <<<"$out" || fail "field() without the renderer does not name its package: $out"
    dpkg -i "$renderdeb"
  fi
  out=$(python 'import mirelto; print(mirelto.Neuron().field().picture.shape)') || true
  [ "$out" = "(500, 500, 3)" ] || fail "the installed module draws no field picture: $out"
  rm -rf "$pyhome"
fi

mapfile -t listed < <(dpkg -L "${ours[@]}" 2>/dev/null | sort -u)
[ ${#listed[@]} -gt 0 ] || fail "dpkg -L lists nothing"
dpkg -r "${ours[@]}"
installed=false
for p in "${ours[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' && fail "$p is still installed"
done
left=()
for p in "${listed[@]}"; do
  [ "$p" = /. ] && continue
  if [ -d "$p" ] && [ ! -L "$p" ]; then
    [ -n "${existed[$p]:-}" ] || left+=("$p") # a folder the packages made must go with them
  elif [ -e "$p" ] || [ -L "$p" ]; then
    left+=("$p")
  fi
done
[ ${#left[@]} = 0 ] || fail "left behind after dpkg -r: ${left[*]}"
echo "Packages OK: ${#debs[@]} packages built, checked by lintian, installed, ran, and removed ${#listed[@]} paths cleanly."
