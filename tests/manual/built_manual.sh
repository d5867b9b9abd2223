#!/bin/bash
# The built User's Manual: its outline lists every chapter heading of the source, the cover's
# entry names the version, and there is a picture of every tool window and of the main
# window, each stored in the PDF as lossless pixels.
# Usage: built_manual.sh MANUAL.pdf MANUAL.md VERSION
set -u
pdf=$1
source=$2
version=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
[ -s "$pdf" ] || { echo "FAIL: no manual at $pdf"; exit 1; }
titles=$(grep -ao '/Title <FEFF[0-9A-F]*>' "$pdf" | sed 's/^\/Title <FEFF//; s/>$//' |
    perl -CS -pe 's/([0-9A-F]{4})/chr(hex($1))/ge')

# Chapter headings: "# " lines outside fenced code, the title (the cover) aside.
chapters=$(awk '/^```/ { fenced = !fenced } !fenced && /^# / { print substr($0, 3) }' "$source" |
    tail -n +2)
[ "$(printf '%s\n' "$chapters" | wc -l)" -ge 10 ] || fail "the source has too few chapters"
while IFS= read -r chapter; do
    grep -qxF "$chapter" <<<"$titles" || fail "the outline lacks the chapter '$chapter'"
done <<<"$chapters"
head -n 1 <<<"$titles" | grep -qF "Version $version," ||
    fail "the cover's entry names no version $version: $(head -n 1 <<<"$titles")"

# Every window the manual must show is placed in the source, and the PDF holds at least as
# many pictures as the source places different files.
for picture in window options-warnings quick-configuration copy-inventories fix-grid border \
    panel-art; do
    grep -q "^!\[.*\]($picture\.png)" "$source" || fail "no picture $picture.png in the manual"
done
placed=$(grep -o '^!\[.*\]([^)]*)' "$source" | sed 's/.*(//; s/)$//' | sort -u | wc -l)
images=$(grep -ac '/Subtype /Image' "$pdf")
[ "$images" -ge "$placed" ] || fail "$images pictures in the PDF, $placed placed in the manual"
! grep -aq '/DCTDecode' "$pdf" || fail "a picture is stored as JPEG"
grep -aq '/PageMode /UseOutlines' "$pdf" || fail "the outline is not shown when the file opens"

[ "$failures" -eq 0 ] || exit 1
echo "built manual: ok"
