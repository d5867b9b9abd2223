#!/bin/bash
# ornivale-manual: Markdown and pictures become a PDF with a title page, the contents and a
# page per chapter; a missing picture or source fails naming the file and writes nothing.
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

"$program" "$work/good.md" "$work" "$work/good.pdf" 2>"$work/err" || fail "good: exit $? ($(cat "$work/err"))"
[ "$(head -c 5 "$work/good.pdf")" = "%PDF-" ] || fail "good: not a PDF"
[ "$(pages "$work/good.pdf")" -eq 4 ] ||
    fail "good: $(pages "$work/good.pdf") pages, not title, contents and two chapters"

# Every failure names its file and leaves no PDF behind.
sed 's/dot.png/gone.png/' "$work/good.md" >"$work/gone.md"
printf 'Only words, no chapter.\n' >"$work/flat.md"
while IFS='|' read -r name source expected; do
    "$program" "$source" "$work" "$work/$name.pdf" 2>"$work/err"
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
