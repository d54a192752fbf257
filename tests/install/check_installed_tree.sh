#!/usr/bin/env bash
# Installs the build tree into a temporary prefix and checks what a desktop needs of it:
# the desktop entry and the AppStream metadata pass their validators, the icon exists at
# every size, the manual page and the program are there, and the program answers
# --version and --help with no display and without creating any settings.
# Usage: check_installed_tree.sh CMAKE BUILD_DIR VERSION
set -euo pipefail
cmake=$1 build=$2 version=$3
id=org.pelmorin.Mirelto

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/usr
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

# Only the program, its data and the Python module: nothing of the build (static
# libraries, headers, tests).
pymodule=lib/python3/dist-packages/mirelto
stray=$(cd "$prefix" && find . -type f ! -path './bin/*' ! -path './share/*' ! -path "./$pymodule/*" -o -type f \( -name '*.a' -o -name '*.h' -o -name 'test_*' -o -name '*tst_*' \))
[ -z "$stray" ] || fail "installed files that are no part of the program: $stray"
[ "$(ls "$prefix/bin" | tr '\n' ' ')" = "mirelto mirelto-batch " ] ||
  fail "bin/ holds $(ls "$prefix/bin"), not just mirelto and mirelto-batch"

desktop=$share/applications/$id.desktop
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
grep -qx 'Exec=mirelto %f' "$desktop" || fail "the desktop entry does not start mirelto with a file"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -qx 'Categories=Education;Biology;' "$desktop" || fail "the desktop entry's categories (one main category)"

metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata at $metainfo"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata does not list release $version"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metadata's launchable"
grep -q '<image>[^<]*/docs/screenshot.png</image>' "$metainfo" || fail "the metadata's screenshot"

svg=$share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] && grep -q '<svg' "$svg" || fail "no scalable icon at $svg"
for size in 16 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}px icon at $png"
  # The PNG signature, then the IHDR chunk's width and height (big-endian words).
  [ "$(od -An -tx1 -N8 "$png" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is no PNG"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  w=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 )) h=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
done

for cell in mystery-cell-a.txt mystery-cell-b.txt teachers-note.html teachers-note_de.html; do
  [ -f "$share/mirelto/cells/$cell" ] || fail "the exercises' cell $cell is not installed"
done
# The About text points at the installed guide.
grep -q '<h1' "$share/mirelto/guide/guide.html" 2>/dev/null || fail "the user guide is not installed at $share/mirelto/guide"
grep -q '<html lang="de">' "$share/mirelto/guide/guide_de.html" 2>/dev/null || fail "the German user guide is not installed beside the English one"
# The manual pages, compressed as Debian keeps them, and dated by the changelog.
date=$(sed -n '0,/^ -- /s/^ -- .*>  //p' "$(dirname "$0")/../../resources/changelog" | xargs -I{} date -u -d {} +%F)
for page in mirelto mirelto-batch; do
  man=$share/man/man1/$page.1.gz
  [ -f "$man" ] || fail "no manual page at $man"
  title=${page^^}
  zcat "$man" | sed -n 1p | grep -qF ".TH ${title//-/\\-} 1 \"$date\" \"Mirelto $version\"" || fail "the title line of $man"
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null) || fail "man cannot format $man"
    [ -z "$warnings" ] || fail "the manual page $man has faults: $warnings"
  fi
done
grep -q "<release version=\"$version\" date=\"$date\">" "$metainfo" || fail "the metadata's release date is not the changelog's $date"
releases=$(grep -c '^mirelto (' "$(dirname "$0")/../../resources/changelog")
[ "$(grep -c '<release version=' "$metainfo")" = "$releases" ] || fail "the metadata does not list the changelog's $releases releases"
for p in mirelto mirelto-batch; do
  [ -f "$share/doc/$p/copyright" ] && [ -f "$share/doc/$p/changelog.gz" ] || fail "$p's copyright and changelog are not installed"
done

# The program, as over ssh: no display, no platform chosen, a home of its own.
home=$work/home
mkdir -p "$home"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$home" "$prefix/bin/mirelto" "$@"; }
out=$(run --version) || fail "mirelto --version exits with $?"
[ "$out" = "mirelto $version" ] || fail "mirelto --version prints \"$out\""
out=$(run --help) || fail "mirelto --help exits with $?"
grep -q '^Usage: .*mirelto \[options\] \[file\]' <<<"$out" || fail "mirelto --help prints \"$out\""
status=0
run --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" = 2 ] || fail "an unknown option exits with $status, not 2"
[ ! -s "$work/out" ] || fail "an unknown option prints to standard output"
grep -q '^Usage: ' "$work/err" || fail "an unknown option does not print the usage to standard error"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" "$prefix/bin/mirelto-batch" --version) ||
  fail "mirelto-batch --version exits with $?"
grep -q "$version" <<<"$out" || fail "mirelto-batch --version prints \"$out\""
[ -z "$(find "$home" -mindepth 1)" ] || fail "the program wrote into the home folder: $(find "$home" -mindepth 1)"
# The Python module, where it is built, imports from the prefix and computes.
if ls "$prefix/$pymodule"/_core.*.so >/dev/null 2>&1; then
  for f in __init__.py stimuli.py _core.pyi _render.pyi py.typed; do [ -f "$prefix/$pymodule/$f" ] || fail "the Python module lacks $f"; done
  ls "$prefix/$pymodule"/_render.*.so >/dev/null 2>&1 || fail "the Python module lacks its pictures (_render)"
  # A sanitizer build's module needs the sanitizers' runtimes loaded before the interpreter.
  preload=()
  [ -n "${MIRELTO_PYTHON_PRELOAD:-}" ] && preload=(LD_PRELOAD="$MIRELTO_PYTHON_PRELOAD" ASAN_OPTIONS=detect_leaks=0)
  out=$(cd / && env -u DISPLAY "${preload[@]}" HOME="$home" PYTHONPATH="$prefix/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 \
        /usr/bin/python3 -c 'import mirelto; n = mirelto.Neuron(); print(n.psth().turn_off_point, n.field().picture.shape)') ||
    fail "the installed Python module does not import or compute"
  [ "$out" = "195 (500, 500, 3)" ] || fail "the installed Python module computes \"$out\""
  [ -z "$(find "$home" -mindepth 1)" ] || fail "the Python module wrote into the home folder"
fi
echo "installed tree OK"
