#!/bin/bash
# The installed programs run as a user would: help without a display, settings read from
# $XDG_CONFIG_HOME/ornivale by the editor and by every command alike (the picture commands'
# program lives elsewhere but reads the same file), a portable Options.ini beside the
# programs read instead, a table named on the command line opened, nothing written into bin.
# Usage: installed_settings.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }
bin=$prefix/bin
ls -A "$bin" >"$work/bin.before"

# bash finds ornivale-cli's completion by the program's name, and it completes the installed
# program's commands.
completion=$prefix/share/bash-completion/completions/ornivale-cli
out=$(bash -c '. "$1"; COMP_WORDS=("$2" ta); COMP_CWORD=1; _ornivale_cli; echo "${COMPREPLY[*]}"' \
    _ "$completion" "$bin/ornivale-cli" 2>&1)
[ "$out" = table ] || fail "the installed completion of 'ornivale-cli ta': $out"

# No display and no platform named: only a command line read before any window answers.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/ornivale" --help 2>&1)
[ $? -eq 0 ] || fail "ornivale --help without a display: $out"
grep -q "^usage: ornivale" <<<"$out" || fail "ornivale --help printed: $out"

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
config=$work/config
settings=$config/ornivale
mkdir -p "$settings" "$work/empty"
# The settings name a background picture: whoever reads them draws it.
"$bin/ornivale-cli" resources sheet -o "$settings/sheet.png" >/dev/null 2>&1 ||
    fail "resources sheet"
printf '[Startup]\r\nSplashScreen=0\r\n[Settings]\r\nBackground=sheet.png\r\n' \
    >"$settings/Options.ini"

render() { "$bin/ornivale-cli" render --row 16 "$@" >/dev/null 2>"$work/render.err"; }
shot() { "$bin/ornivale" --screenshot "$@" >/dev/null 2>"$work/shot.err"; }

XDG_CONFIG_HOME=$config render -o "$work/render-xdg.png" || fail "render: $(cat "$work/render.err")"
XDG_CONFIG_HOME=$work/empty render -o "$work/render-none.png" || fail "render without settings"
render --home "$settings" -o "$work/render-home.png" || fail "render --home"
cmp -s "$work/render-xdg.png" "$work/render-home.png" ||
    fail "render does not read \$XDG_CONFIG_HOME/ornivale/Options.ini"
cmp -s "$work/render-xdg.png" "$work/render-none.png" && fail "the settings change nothing drawn"

XDG_CONFIG_HOME=$config shot "$work/editor-xdg.png" || fail "editor: $(cat "$work/shot.err")"
shot "$work/editor-home.png" --home "$settings" || fail "editor --home"
cmp -s "$work/editor-xdg.png" "$work/editor-home.png" ||
    fail "the editor does not read \$XDG_CONFIG_HOME/ornivale/Options.ini"

# "ornivale T.txt" draws what a start with T.txt configured draws.
"$bin/ornivale-cli" resources extract INVENTORYC.TXT -o "$work/T.txt" >/dev/null 2>&1
XDG_CONFIG_HOME=$config shot "$work/editor-table.png" "$work/T.txt" ||
    fail "ornivale T.txt: $(cat "$work/shot.err")"
printf 'Working_TXT=%s\r\n' "$work/T.txt" >>"$settings/Options.ini"
XDG_CONFIG_HOME=$config shot "$work/editor-configured.png" || fail "editor with T.txt configured"
cmp -s "$work/editor-table.png" "$work/editor-configured.png" || fail "ornivale T.txt does not open T.txt"
cmp -s "$work/editor-table.png" "$work/editor-xdg.png" && fail "ornivale T.txt draws the built-in table"

ls -A "$bin" >"$work/bin.after"
cmp -s "$work/bin.before" "$work/bin.after" || fail "files written into bin: $(cat "$work/bin.after")"

# An Options.ini beside the programs makes a portable folder, for both programs alike.
sed '/^Working_TXT/d' "$settings/Options.ini" >"$bin/Options.ini"
cp "$settings/sheet.png" "$bin/"
XDG_CONFIG_HOME=$work/empty render -o "$work/render-portable.png" || fail "portable render"
cmp -s "$work/render-portable.png" "$work/render-xdg.png" ||
    fail "render does not read the Options.ini beside ornivale-cli"
XDG_CONFIG_HOME=$work/empty shot "$work/editor-portable.png" || fail "portable editor"
cmp -s "$work/editor-portable.png" "$work/editor-xdg.png" ||
    fail "the editor does not read the Options.ini beside it"

[ "$failures" -eq 0 ] || exit 1
echo "installed settings: ok"
