#!/bin/bash
# ornivale-manual: Markdown and pictures become a PDF with a cover naming the edition, the
# contents as links, chapters flowing on, numbered captions and an outline of every chapter
# and section; a missing picture or source fails naming the file and writes nothing.
# Usage: manual_pdf.sh ORNIVALE_MANUAL
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
pages() { grep -ac '/Type /Page$' "$1"; }
# The outline's titles, one a line, in the file's order.
titles() {
    grep -ao '/Title <FEFF[0-9A-F]*>' "$1" | sed 's/^\/Title <FEFF//; s/>$//' |
        perl -CS -pe 's/([0-9A-F]{4})/chr(hex($1))/ge'
}

# A 2x2 PNG picture.
base64 -d >"$work/dot.png" <<'PNG'
iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAIAAAD91JpzAAAAEklEQVR4nGP4z8DAAMIM/4EAAB/uBfsL2WiLAAAAAElFTkSuQmCC
PNG
cat >"$work/good.md" <<'EOF_MD'
# Title

Opening words.

# First chapter

| Column | Other |
|---|---|
| a | b |

## A section

![A dot](dot.png)

# Second chapter

```
a code line
```
EOF_MD

"$program" "$work/good.md" "$work" "$work/good.pdf" 9.8.7 2001-02-03 2>"$work/err" ||
    fail "good: exit $? ($(cat "$work/err"))"
[ "$(head -c 5 "$work/good.pdf")" = "%PDF-" ] || fail "good: not a PDF"
# Short chapters share a page instead of each starting a new one.
[ "$(pages "$work/good.pdf")" -eq 3 ] ||
    fail "good: $(pages "$work/good.pdf") pages, not the cover, the contents and one of chapters"
expected_titles="Title Version 9.8.7, 2001-02-03
Contents
First chapter
A section
Second chapter"
[ "$(titles "$work/good.pdf")" = "$expected_titles" ] ||
    fail "good: the outline is: $(titles "$work/good.pdf")"
grep -aq '/Outlines [0-9]* 0 R' "$work/good.pdf" || fail "good: the catalog names no outline"
# One link per line of the contents: two chapters and a section.
[ "$(grep -ac '/Subtype /Link' "$work/good.pdf")" -eq 3 ] ||
    fail "good: $(grep -ac '/Subtype /Link' "$work/good.pdf") links, not three"

# A long chapter pushes the next heading to the next page rather than leave it last on its
# page: every heading's target lies well above the foot of its page, wherever the chapter
# ends.
for lines in $(seq 34 44); do
    {
        printf '# Title\n\n# Long\n\n'
        for n in $(seq 1 "$lines"); do printf 'Line %s of the chapter.\n\n' "$n"; done
        printf '# Next\n\nIts text.\n'
    } >"$work/long.md"
    "$program" "$work/long.md" "$work" "$work/long.pdf" 1 2001-02-03 2>"$work/err" ||
        fail "long $lines: exit $? ($(cat "$work/err"))"
    grep -ao '/XYZ null [0-9.]*' "$work/long.pdf" | awk '$3 < 110 { bad = 1 } END { exit bad }' ||
        fail "long $lines: a heading sits at the foot of its page"
done

# A table that a page can hold is not split: its heading (and so the table) starts a new
# page instead, wherever the text before it ends. Ten rows need about 200 points, so a heading
# that keeps its table lies at least 280 points above the page's foot.
for lines in $(seq 24 40); do
    {
        printf '# Title\n\n# Long\n\n'
        for n in $(seq 1 "$lines"); do printf 'Line %s of the chapter.\n\n' "$n"; done
        printf '## Keys\n\n| Keys | Do |\n|---|---|\n'
        for n in $(seq 1 10); do printf '| F%s | row %s |\n' "$n" "$n"; done
    } >"$work/table.md"
    "$program" "$work/table.md" "$work" "$work/table.pdf" 1 2001-02-03 2>"$work/err" ||
        fail "table $lines: exit $? ($(cat "$work/err"))"
    grep -ao '/XYZ null [0-9.]*' "$work/table.pdf" | tail -n 1 |
        awk '$3 < 280 { bad = 1 } END { exit bad }' || fail "table $lines: the table is split"
done

# Every failure names its file and leaves no PDF behind.
sed 's/dot.png/gone.png/' "$work/good.md" >"$work/gone.md"
printf 'Only words, no chapter.\n' >"$work/flat.md"
while IFS='|' read -r name source expected; do
    "$program" "$source" "$work" "$work/$name.pdf" 1 2001-02-03 2>"$work/err"
    rc=$?
    [ "$rc" -eq 1 ] || fail "$name: exit $rc"
    grep -qF "$expected" "$work/err" || fail "$name: '$expected' not in: $(cat "$work/err")"
    [ ! -e "$work/$name.pdf" ] || fail "$name: a PDF was written"
done <<CASES
gone|$work/gone.md|$work/gone.png
missing|$work/none.md|$work/none.md
flat|$work/flat.md|no chapters
CASES

"$program" "$work/good.md" 2>/dev/null
[ $? -eq 2 ] || fail "usage: wrong arguments do not exit 2"

[ "$failures" -eq 0 ] || exit 1
echo "manual pdf: ok"
