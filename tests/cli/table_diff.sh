#!/bin/bash
# ornivale-cli table diff: tables that read the same, changed cells named as table A spells
# them, rows on one side only, extra rows and cells, the JSON report, unreadable tables.
. "$(dirname "$0")/lib/harness.bash"

# Sets cell $3 (1 = the row name) of the row named $2 to $4 in table $1, in place.
set_cell() {
    awk -F'\t' -v OFS='\t' -v row="$2" -v col="$3" -v value="$4" \
        '$1 == row { $col = value } { print }' ORS='\n' "$1" | sed 's/$/\r/' >"$1.new"
    mv "$1.new" "$1"
}

# The expansion table with one cell spelled "+7", and the same table with LF line ends and
# that cell spelled "7".
sed 's/\r$//' "$TABLES/INVENTORYE.TXT" >"$WORK/plain.txt"
cp "$WORK/plain.txt" "$WORK/a.txt"
set_cell "$WORK/a.txt" Amazon 2 +7
awk -F'\t' -v OFS='\t' '$1 == "Amazon" { $2 = "7" } { print }' "$WORK/plain.txt" >"$WORK/b.txt"
grep -q $'\r' "$WORK/b.txt" && fail "fixture b has CR line ends"

run table diff "$WORK/a.txt" "$WORK/b.txt"
[ "$rc" -eq 0 ] && [ -z "$out" ] || fail "same tables: exit $rc, output '$out' ($err)"

# One edited cell: exit 1, the row, the column and both values.
set_cell "$WORK/b.txt" Sorceress2 5 444
run table diff "$WORK/a.txt" "$WORK/b.txt"
[ "$rc" -eq 1 ] || fail "one edit: exit $rc ($err)"
expected=$(awk -F'\t' '$1 == "Sorceress2" { print $5 }' "$WORK/plain.txt")
[ "$out" = "row 'Sorceress2', column 'invBottom': '$expected' in A, '444' in B" ] ||
    fail "one edit: '$out'"

run table diff "$WORK/a.txt" "$WORK/b.txt" --json
[ "$rc" -eq 1 ] || fail "one edit json: exit $rc ($err)"
echo "$out" | python3 -c '
import json, sys
report = json.load(sys.stdin)
assert report["cells"] == [{"row": "Sorceress2", "column": "invBottom", "a": sys.argv[1], "b": "444"}], report
assert report["only_in_a"] == [] and report["only_in_b"] == [], report
' "$expected" || fail "one edit json: $out"

# Columns and rows are named as A spells them; a renamed row still matches by its place and
# its name is a difference of its own.
sed '1 s/^class\tinvLeft/Class\tLeftEdge/; s/^Paladin\t/paladin \t/' "$WORK/plain.txt" >"$WORK/named.txt"
cp "$WORK/plain.txt" "$WORK/renamed.txt"
set_cell "$WORK/renamed.txt" Paladin 2 9
set_cell "$WORK/renamed.txt" Barbarian 1 Barbarian-mod
run table diff "$WORK/named.txt" "$WORK/renamed.txt"
[ "$rc" -eq 1 ] || fail "renamed: exit $rc ($err)"
[[ $out == *"row 'paladin ', column 'LeftEdge': "*"'9' in B"* ]] || fail "A's spelling: $out"
[[ $out == *"row 'Barbarian', column 'Class': 'Barbarian' in A, 'Barbarian-mod' in B"* ]] ||
    fail "renamed row: $out"
[ "$(echo "$out" | wc -l)" -eq 2 ] || fail "renamed: more than two differences: $out"

# A classic table against the expansion one: the shared panels compare, the rest is listed.
run table diff "$TABLES/INVENTORYC.TXT" "$TABLES/INVENTORYE.TXT" --json
[ "$rc" -eq 1 ] || fail "classic and expansion: exit $rc ($err)"
echo "$out" | python3 -c '
import json, sys
report = json.load(sys.stdin)
assert report["only_in_a"] == [], report["only_in_a"]
assert len(report["only_in_b"]) == 20 and report["only_in_b"][0] == "Big Bank Page 1", report
assert "Amazon2" in report["only_in_b"] and "Druid" in report["only_in_b"], report
' || fail "classic and expansion: $out"

# Rows after the known ones match by name; their cells and extra cells compare as text.
{
    cat "$WORK/plain.txt"
    printf 'Mod Row\t1\t2\nOther Row\t5\n'
} >"$WORK/extra_a.txt"
{
    sed 's/^\(Druid2\t.*\)$/\1\tnote/' "$WORK/plain.txt"
    printf 'Mod Row\t1\t+2\nNew Row\t6\n'
} >"$WORK/extra_b.txt"
run table diff "$WORK/extra_a.txt" "$WORK/extra_b.txt"
[ "$rc" -eq 1 ] || fail "extra rows: exit $rc ($err)"
expected_lines=(
    "row 'Druid2', column 'column 74': '' in A, 'note' in B"
    "row 'Mod Row', column 'invRight': '2' in A, '+2' in B"
    "only in A: row 'Other Row'"
    "only in B: row 'New Row'"
)
[ "$out" = "$(printf '%s\n' "${expected_lines[@]}")" ] || fail "extra rows: $out"

# Tables that cannot be compared: exit 2 for a missing or unreadable one, 3 for a shape.
printf 'header\r\nAmazon\t1\t2\tx\r\n' >"$WORK/bad.txt"
head -n 4 "$WORK/plain.txt" | sed '2,$ s/^[^\t]*/row/' >"$WORK/short.txt"
for case in "none.txt:2:none.txt" "bad.txt:2:table diff: $WORK/bad.txt: invalid Inventory.txt file format: " \
    "short.txt:3:3 row lines"; do
    IFS=: read -r file code message <<<"$case"
    run table diff "$WORK/plain.txt" "$WORK/$file"
    [ "$rc" -eq "$code" ] && [[ $err == *"$message"* ]] && [ -z "$out" ] ||
        fail "$file: exit $rc ($err)"
done
run table diff "$WORK/plain.txt"
[ "$rc" -eq 2 ] || fail "one table only: exit $rc ($err)"

finish
