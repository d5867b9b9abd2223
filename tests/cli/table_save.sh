#!/bin/bash
# ornivale-cli table save: an unedited table comes back byte for byte whatever its layout;
# refusals and failed writes say why and write nothing.
. "$(dirname "$0")/lib/harness.bash"

save() { run table save "$1" -o "$2"; }

# An odd but valid table: LF ends, a byte-order mark, the mod's own row names, padded and
# empty cells, an extra row line, blank lines and no line end at the very end.
{
    printf '\xef\xbb\xbf'
    tail -n +1 "$TABLES/INVENTORYE.TXT" | sed 's/\r$//' |
        awk -F'\t' -v OFS='\t' 'NR > 1 && $1 != "Expansion" { $1 = "iv" NR; $2 = " " $2 " "; $7 = "" } { print }'
    printf 'LocalStashPagesSave\t1\t2\n\nend'
} >"$WORK/odd.txt"
save "$WORK/odd.txt" "$WORK/odd_out.txt"
[ "$rc" -eq 0 ] || fail "odd table: exit $rc ($err)"
cmp -s "$WORK/odd.txt" "$WORK/odd_out.txt" || fail "odd table not kept byte for byte"
save "$TABLES/INVENTORYE.TXT" "$WORK/e.txt"
cmp -s "$TABLES/INVENTORYE.TXT" "$WORK/e.txt" || fail "expansion table not kept byte for byte"

# A cell that is not a number: exit 2, the file, line, column and cell, escaped.
echo keep >"$WORK/out.txt"
printf 'header\r\nAmazon\t1\t\x1b[2J\t3\t4\t5\t6\r\n' >"$WORK/bad.txt"
save "$WORK/bad.txt" "$WORK/out.txt"
[ "$rc" -eq 2 ] || fail "bad cell: exit $rc"
[[ $err == "ornivale-cli: table save: $WORK/bad.txt: invalid Inventory.txt file format: line 2, column 3 (invRight): '\\x1B[2J' is not a number"* ]] ||
    fail "bad cell message: $err"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "bad cell touched OUT"

# Rows that cannot be placed: exit 3.
head -n 14 "$TABLES/INVENTORYE.TXT" | sed '2,$ s/^[^\t]*/row/' >"$WORK/short.txt"
save "$WORK/short.txt" "$WORK/out.txt"
[ "$rc" -eq 3 ] || fail "short table: exit $rc ($err)"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "short table touched OUT"

# A write-protected target and a missing folder: exit 2 with the reason.
chmod a-w "$WORK/out.txt"
save "$TABLES/INVENTORYE.TXT" "$WORK/out.txt"
[ "$rc" -eq 2 ] && [[ $err == *"out.txt: cannot write the file: the file is write protected"* ]] ||
    fail "protected output: exit $rc ($err)"
save "$TABLES/INVENTORYE.TXT" "$WORK/none/out.txt"
[ "$rc" -eq 2 ] && [[ $err == *"No such file or directory"* ]] || fail "missing folder: exit $rc ($err)"

finish
