#!/bin/bash
# ornivale-cli resources sheet: a PNG contact sheet of every built-in picture.
. "$(dirname "$0")/lib/harness.bash"

run resources sheet -o "$WORK/sheet.png"
[ "$rc" -eq 0 ] || fail "sheet: exit $rc ($err)"
[ -z "$err" ] || fail "sheet: unexpected stderr: $err"
if [ -f "$WORK/sheet.png" ]; then
    signature=$(od -An -tx1 -N8 "$WORK/sheet.png" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || fail "sheet: not a PNG ($signature)"
    [ "$(be32 "$WORK/sheet.png" 16)" -eq 1600 ] || fail "sheet: width is not 1600"
    # The panels alone fill more than a thousand lines of the sheet.
    [ "$(be32 "$WORK/sheet.png" 20)" -gt 1000 ] || fail "sheet: too short to hold every picture"
else
    fail "sheet: no file written"
fi

run resources sheet
[ "$rc" -eq 2 ] || fail "no output: exit $rc, expected 2"
run resources sheet "$WORK/x.png"
[ "$rc" -eq 2 ] || fail "missing -o: exit $rc, expected 2"

run resources sheet -o "$WORK/missing/dir/sheet.png"
[ "$rc" -ne 0 ] || fail "unwritable: exit 0"
echo "$err" | grep -q "missing/dir/sheet.png" || fail "unwritable: stderr does not name the file: $err"

finish
