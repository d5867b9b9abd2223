#!/bin/bash
# cmake --install into a temporary prefix: the programs, the launcher entry, the icon in
# the theme sizes, the AppStream description, the manual pages and the User's Manual are
# in place and pass the desktop's own validators.
# Usage: install_layout.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; echo "FAIL: cmake --install"; exit 1; }

id=org.ornivale.Ornivale
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml

for program in ornivale ornivale-cli; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not an installed program"
    gzip -t "$prefix/share/man/man1/$program.1.gz" 2>/dev/null || fail "no gzipped manual page for $program"
done

# The validators pass, and say nothing: hints and warnings count as faults here.
if out=$(desktop-file-validate "$desktop" 2>&1); [ $? -ne 0 ] || [ -n "$out" ]; then
    fail "desktop-file-validate: $out"
fi
out=$(appstreamcli validate --strict --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream description does not launch $id.desktop"
version=$("$prefix/bin/ornivale" --version 2>/dev/null | awk '{print $2}')
grep -q "<release version=\"$version\"" "$metainfo" ||
    fail "the AppStream description's release is not the program's version $version"

# The entry starts an installed program and names an installed icon.
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not in bin/"
# A table given to the launcher (a file manager's "Open with") reaches the editor.
grep -q '^Exec=[^ ]* %[fF]$' "$desktop" || fail "the launcher entry does not pass a file"
grep -q '^MimeType=.*text/plain;' "$desktop" || fail "the launcher entry does not open text tables"
icon=$(sed -n 's/^Icon=//p' "$desktop")
# Width and height of a PNG: big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
sizes=0
for file in "$prefix"/share/icons/hicolor/*/apps/"$icon".png; do
    [ -e "$file" ] || break
    sizes=$((sizes + 1))
    theme_size=$(basename "$(dirname "$(dirname "$file")")")
    [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        fail "$file is not a PNG"
    [ "$(png_size "$file")" = "$theme_size" ] ||
        fail "$file is $(png_size "$file"), not $theme_size"
done
[ "$sizes" -ge 6 ] || fail "the icon $icon is installed in $sizes theme sizes"

# The licences, as Debian reads them: the program's own and that of the fonts compiled
# into it; and the changelog.
docs=$prefix/share/doc/ornivale
grep -q "^License: Expat" "$docs/copyright" 2>/dev/null || fail "no program licence in copyright"
grep -q "^ Bitstream Vera Fonts Copyright" "$docs/copyright" 2>/dev/null ||
    fail "no licence of the compiled-in fonts in copyright"
zcat "$docs/changelog.gz" 2>/dev/null | head -1 | grep -q "^ornivale (" || fail "no changelog.gz"

# The User's Manual: a PDF with pages, in the documentation folder "Manual" looks in.
manual="$prefix/share/doc/ornivale/User's Manual.pdf"
[ "$(head -c 5 "$manual" 2>/dev/null)" = "%PDF-" ] || fail "no User's Manual.pdf in share/doc/ornivale"
pages=$(grep -ac '/Type /Page$' "$manual")
[ "$pages" -ge 4 ] || fail "the manual has $pages pages"

# Every command ornivale-cli lists (two spaces in, under "commands:") is described in its
# manual page.
commands=$("$prefix/bin/ornivale-cli" --help 2>&1 |
    awk 'tolower($0) ~ /^commands:/ {on = 1; next}
         on && /^$/ {exit}
         on && /^  [a-z]/ {path = ""; for (i = 1; i <= NF && $i ~ /^[a-z][a-z0-9-]*$/; i++)
                               path = path (path ? " " : "") $i; print path}')
[ "$(printf '%s\n' "$commands" | grep -c .)" -ge 5 ] ||
    fail "ornivale-cli --help lists no commands: $commands"
while read -r command; do
    [ -n "$command" ] || continue
    zgrep -q "^\.BI\? \"\?$command\b" "$prefix/share/man/man1/ornivale-cli.1.gz" ||
        fail "the manual page does not describe '$command'"
done <<<"$commands"

# The installed companion draws a panel: everything its picture commands need is installed.
QT_QPA_PLATFORM=offscreen "$prefix/bin/ornivale-cli" render --row 16 --mode 800e \
    -o "$work/panel.png" >"$work/render.log" 2>&1 || fail "installed render: $(cat "$work/render.log")"
[ "$(png_size "$work/panel.png" 2>/dev/null)" = 800x600 ] || fail "installed render drew no 800x600 panel"

[ "$failures" -eq 0 ] || exit 1
echo "install layout: ok"
