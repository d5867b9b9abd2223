#!/bin/bash
# ornivale-cli table normalize: round trips, line-end tolerance, rejected and short tables.
. "$(dirname "$0")/lib/harness.bash"

# Runs normalize on $1 into $2; sets rc and err.
normalize() { run table normalize "$1" -o "$2"; }

# The classic table comes back byte for byte.
normalize "$TABLES/INVENTORYC.TXT" "$WORK/c.txt"
[ "$rc" -eq 0 ] || fail "classic table: exit $rc ($err)"
cmp -s "$TABLES/INVENTORYC.TXT" "$WORK/c.txt" || fail "classic table changed"

# The expansion table too, except the unused hireling main sizes, written -1.
awk -F'\t' -v OFS='\t' '$1 == "Hireling" { $6 = "-1"; $7 = "-1" } { print }' ORS='\n' \
    "$TABLES/INVENTORYE.TXT" >"$WORK/expected_e.txt"
normalize "$TABLES/INVENTORYE.TXT" "$WORK/e.txt"
[ "$rc" -eq 0 ] || fail "expansion table: exit $rc ($err)"
cmp -s "$WORK/expected_e.txt" "$WORK/e.txt" || fail "expansion table not as expected"
[ "$(grep -c Hireling "$WORK/e.txt")" -eq 2 ] || fail "hireling lines missing"

# LF line ends and a classic header on 32 rows: an expansion table in CR LF.
head -n 1 "$TABLES/INVENTORYC.TXT" >"$WORK/lf.txt"
tail -n +2 "$TABLES/INVENTORYE.TXT" >>"$WORK/lf.txt"
sed -i 's/\r$//' "$WORK/lf.txt"
normalize "$WORK/lf.txt" "$WORK/lf_out.txt"
[ "$rc" -eq 0 ] || fail "LF table: exit $rc ($err)"
cmp -s "$WORK/expected_e.txt" "$WORK/lf_out.txt" || fail "LF table not normalized"

# A rejected table: exit 2, the editor's message, OUT untouched.
printf 'header\r\nAmazon\t1\t2\tx\r\n' >"$WORK/bad.txt"
echo keep >"$WORK/out.txt"
normalize "$WORK/bad.txt" "$WORK/out.txt"
[ "$rc" -eq 2 ] || fail "rejected table: exit $rc"
[[ $err == "ornivale-cli: table normalize: $WORK/bad.txt: invalid Inventory.txt file format: "* ]] || fail "rejected table message: $err"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "rejected table touched OUT"

# Rows that cannot be placed: exit 3, a message about the rows, OUT untouched.
head -n 4 "$TABLES/INVENTORYC.TXT" | sed '2,$ s/^[^\t]*/row/' >"$WORK/short.txt"
normalize "$WORK/short.txt" "$WORK/out.txt"
[ "$rc" -eq 3 ] || fail "short table: exit $rc"
[[ $err == *"3 row lines: a table read by position has 12 (classic) or 32 or more"* ]] ||
    fail "short table message: $err"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "short table touched OUT"

# A missing input and a write-protected output fail with a one-line message.
normalize "$WORK/none.txt" "$WORK/out.txt"
[ "$rc" -eq 2 ] && [[ $err == *none.txt* ]] || fail "missing input: exit $rc ($err)"
chmod a-w "$WORK/out.txt"
normalize "$TABLES/INVENTORYC.TXT" "$WORK/out.txt"
[ "$rc" -eq 2 ] && [[ $err == *out.txt* ]] || fail "protected output: exit $rc ($err)"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "protected output was replaced"

# A negative hexadecimal number beyond 32 bits is no number: the table is rejected, not
# read with a 1 in that cell.
sed 's/^\(Amazon\t\)[^\t]*/\1-0xFFFFFFFF/' "$TABLES/INVENTORYC.TXT" >"$WORK/minus_hex.txt"
normalize "$WORK/minus_hex.txt" "$WORK/minus_out.txt"
[ "$rc" -eq 2 ] && [[ $err == *"'-0xFFFFFFFF' is not a number"* ]] ||
    fail "negative hexadecimal beyond 32 bits: exit $rc ($err)"
[ -e "$WORK/minus_out.txt" ] && fail "a rejected table was written"

# Arguments that are not IN -o OUT.
run table normalize "$TABLES/INVENTORYC.TXT"
[ "$rc" -eq 2 ] && [[ $err == *"missing -o"* ]] || fail "missing -o: exit $rc ($err)"

finish
