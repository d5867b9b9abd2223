#!/bin/bash
# ornivale-cli check and table fix-grid on the built-in tables and small edits of them.
. "$(dirname "$0")/lib/harness.bash"

# Runs check with its arguments; sets rc and out.
check() {
    out=$("$CLI" check "$@" 2>/dev/null)
    rc=$?
}

# Prints column $2 (1-based) of the line whose first cell is $1 in file $3.
cell() {
    awk -F'\t' -v name="$1" -v col="$2" '$1 == name { sub(/\r$/, "", $col); print $col }' "$3"
}

# The game's own tables: only "Grid not covered." on every row with a grid.
check "$TABLES/INVENTORYE.TXT"
[ "$rc" -eq 1 ] || fail "expansion check: exit $rc"
[ "$(echo "$out" | head -n 1)" = "Warnings (30)" ] || fail "expansion caption: $(echo "$out" | head -n 1)"
[ "$(echo "$out" | grep -c '^    Grid not covered\.$')" -eq 30 ] || fail "expansion lines"
echo "$out" | grep -q Hireling && fail "hireling listed"

check "$TABLES/INVENTORYC.TXT" --json
[ "$rc" -eq 1 ] || fail "classic check: exit $rc"
[[ $out == '{"classic":true,"count":12,"file_warnings":[],"profile":"classic","rows":[{"name":"Amazon","overlaps":[],"row":0,"warnings":["Grid not covered."]},'* ]] ||
    fail "classic json: $out"
[[ $out == *'{"name":"Bank Page 1","overlaps":[],"row":8,"warnings":["Grid not covered."]}'* ]] ||
    fail "classic bank page json"

# Cover every grid: the expansion table is then clean; Amazon's grid as the tool fits it.
"$CLI" table fix-grid "$TABLES/INVENTORYE.TXT" -o "$WORK/covered.txt" --cover >"$WORK/log" ||
    fail "fix-grid --cover failed"
[ "$(grep -c '^covered: ' "$WORK/log")" -eq 30 ] || fail "covered rows: $(cat "$WORK/log")"
check "$WORK/covered.txt" --json
[ "$rc" -eq 0 ] || fail "covered table still warned: $out"
[[ $out == '{"classic":false,"count":0,"file_warnings":[],"profile":"expansion","rows":[],"table_rows":[{"name":"Amazon","row":0},'*'{"name":"Assassin2","row":31}]}' ]] ||
    fail "clean json: $out"
[ "$(cell Amazon 9 "$WORK/covered.txt")" = 628 ] || fail "Amazon gridRight"
[ "$(cell Amazon 11 "$WORK/covered.txt")" = 370 ] || fail "Amazon gridBottom"

# The classic bank page is fitted by the rule it is checked with.
"$CLI" table fix-grid "$TABLES/INVENTORYC.TXT" -o "$WORK/covered_c.txt" --cover >/dev/null
check "$WORK/covered_c.txt"
[ "$rc" -eq 0 ] || fail "classic covered table: $out"
[ "$out" = "No warnings." ] || fail "clean table: '$out', expected 'No warnings.'"

# A new class grid size: the counts change at both resolutions, the rectangles only with
# --cover.
"$CLI" table fix-grid "$TABLES/INVENTORYE.TXT" -o "$WORK/sized.txt" --size 8x5 >/dev/null ||
    fail "fix-grid --size failed"
for name in Amazon Amazon2 Druid Assassin2; do
    [ "$(cell "$name" 6 "$WORK/sized.txt")/$(cell "$name" 7 "$WORK/sized.txt")" = 8/5 ] ||
        fail "$name size"
done
[ "$(cell Monster 6 "$WORK/sized.txt")" = "$(cell Monster 6 "$TABLES/INVENTORYE.TXT")" ] ||
    fail "merchant size changed"
[ "$(cell Amazon 9 "$WORK/sized.txt")" = "$(cell Amazon 9 "$TABLES/INVENTORYE.TXT")" ] ||
    fail "grid rectangle changed by --size"
"$CLI" table fix-grid "$TABLES/INVENTORYE.TXT" -o "$WORK/both.txt" --size 8x5 --cover >/dev/null
check "$WORK/both.txt"
[ "$rc" -eq 0 ] || fail "sized and covered table: $out"
[ "$(cell Amazon 9 "$WORK/both.txt")" = $((339 + 8 * 29 - 1)) ] || fail "sized Amazon gridRight"

# Different grids of one class, and overlapping slots.
awk -F'\t' -v OFS='\t' '$1 == "Amazon2" { $7 = "5" }
    $1 == "Druid" { $68 = $20; $69 = $21; $70 = $22; $71 = $23 } { print }' ORS='\n' \
    "$WORK/covered.txt" >"$WORK/warned.txt"
check "$WORK/warned.txt" --json
[ "$rc" -eq 1 ] || fail "warned table: exit $rc"
[[ $out == *'{"name":"Amazon2","overlaps":[],"row":16,"warnings":["Invalid grid size (10x5). Must be 10x4.","Grid not covered."]}'* ]] ||
    fail "grid size json: $out"
[[ $out == *'{"name":"Druid","overlaps":["Torso","Gloves"],"row":14,"warnings":["Overlaps."]}'* ]] ||
    fail "overlap json: $out"
[[ $out == *'"count":4,'* ]] || fail "count: $out"

# A row line cut short after main's sizes, its grid then covered: the cells up to the grid's
# edges are written with the table's values, up to a size, and the table reads back.
awk -F'\t' -v OFS='\t' '$1 == "Amazon" { NF = 7 } { print }' "$TABLES/INVENTORYE.TXT" >"$WORK/short_line.txt"
"$CLI" table fix-grid "$WORK/short_line.txt" -o "$WORK/short_covered.txt" --cover >/dev/null ||
    fail "fix-grid of a short row line failed"
check "$WORK/short_covered.txt"
[ "$rc" -eq 0 ] || [ "$rc" -eq 1 ] || fail "covered short row line read back: exit $rc"
amazon=$(awk -F'\t' '$1 == "Amazon"' "$WORK/short_covered.txt")
[ "$amazon" = "$(printf 'Amazon\t320\t640\t0\t441\t10\t4\t0\t-1\t0\t-1\t0')" ] ||
    fail "covered short row line: $amazon"

# A size the reader clamped is a warning of its own row, counted once.
awk -F'\t' -v OFS='\t' '$1 == "Bank Page2" { $12 = 446 } { print }' "$WORK/covered.txt" >"$WORK/clamped.txt"
check "$WORK/clamped.txt" --json
[ "$rc" -eq 1 ] || fail "clamped table: exit $rc"
[[ $out == *'{"name":"Bank Page2","overlaps":[],"row":24,"warnings":["Grid not covered.","Grid Width 446 read as 255."]}'* ]] ||
    fail "clamped size json: $out"
[[ $out == *'"count":2,'* ]] || fail "clamped count: $out"
[[ $out == *'"row":-'* ]] && fail "a row below 0: $out"

# Tables the reader rejects, rows that cannot be placed, bad arguments.
printf 'header\r\nAmazon\t1\t2\tx\r\n' >"$WORK/bad.txt"
check "$WORK/bad.txt"
[ "$rc" -eq 2 ] || fail "rejected table: exit $rc"
head -n 4 "$TABLES/INVENTORYC.TXT" | sed '2,$ s/^[^\t]*/row/' >"$WORK/short.txt"
check "$WORK/short.txt"
[ "$rc" -eq 3 ] || fail "short table: exit $rc"
check "$WORK/none.txt"
[ "$rc" -eq 2 ] || fail "missing file: exit $rc"
echo keep >"$WORK/out.txt"
# Grid sizes the dialog would not take are usage errors; "-0xFFFFFFFF" is no number, not 1.
for size in 17x4 4x-1 -0xFFFFFFFFx4 4 x4; do
    "$CLI" table fix-grid "$TABLES/INVENTORYE.TXT" -o "$WORK/out.txt" --size "$size" 2>/dev/null
    [ $? -eq 2 ] || fail "--size $size: expected exit 2"
done
"$CLI" table fix-grid "$WORK/bad.txt" -o "$WORK/out.txt" --cover 2>/dev/null
[ $? -eq 2 ] || fail "fix-grid on a rejected table"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "a failed fix-grid touched OUT"

finish
