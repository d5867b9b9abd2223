#!/bin/bash
# ornivale-cli check of tables damaged on their way: cut short, rows missing from every row
# set, bytes that are no text at all.
. "$(dirname "$0")/lib/harness.bash"

cut_short="The file looks cut short: its last line (line 2) has fewer cells than the line before it and no line end."

# Cut inside its first row: one row read by name. Warned twice, not refused.
head -c 884 "$TABLES/INVENTORYE.TXT" >"$WORK/cut.txt"
run check "$WORK/cut.txt"
[ "$rc" -eq 1 ] || fail "cut table: exit $rc ($err)"
[[ $out == *"  $cut_short"* ]] || fail "cut table, cut short: $out"
[[ $out == *"  The table lacks 27 of a Resurrected table's 28 rows: Sorceress, Necromancer, "*", Druid2, Assassin2."* ]] ||
    fail "cut table, missing rows: $out"
run check "$WORK/cut.txt" --json
[[ $out == *'"file_warnings":["'"$cut_short"'","The table lacks 27 of'* ]] || fail "cut table json: $out"

# Cut at a line end, a Resurrected table (no guild vault or trophy case) lacks its last row.
grep -v -e '^Guild Vault' -e '^Trophy Case' -e '^Assassin2' "$TABLES/INVENTORYE.TXT" >"$WORK/no_assassin2.txt"
run check "$WORK/no_assassin2.txt"
[ "$rc" -eq 1 ] || fail "Resurrected table without Assassin2: exit $rc ($err)"
[[ $out == *"  The table lacks 1 of a Resurrected table's 28 rows: Assassin2."* ]] ||
    fail "Resurrected table without Assassin2: $out"

# Whole tables, by position and by name, and a last line that ends without a line end.
grep -v -e '^Guild Vault' -e '^Trophy Case' "$TABLES/INVENTORYE.TXT" >"$WORK/resurrected.txt"
head -c -2 "$TABLES/INVENTORYE.TXT" >"$WORK/unended.txt"
for table in "$TABLES/INVENTORYE.TXT" "$TABLES/INVENTORYC.TXT" "$WORK/resurrected.txt" "$WORK/unended.txt"; do
    run check "$table"
    [[ $out == *"cut short"* || $out == *"The table lacks"* ]] && fail "$table warned as damaged: $out"
done

# Bytes that are no text: refused, named, in sentences.
not_text="invalid Inventory.txt file format: the file is not a text table: line 1 holds a NUL byte"
printf '\x06\0\0\0\x01\0\0\0\x01\0\0\0\xee\xee\xee\xee' >"$WORK/inventory.txt"
{ printf 'X\0'; cat "$TABLES/INVENTORYE.TXT"; } >"$WORK/nul_first.txt"
for file in inventory.txt nul_first.txt; do
    run check "$WORK/$file"
    [ "$rc" -eq 2 ] || fail "$file: exit $rc"
    [ "$err" = "ornivale-cli: check: $WORK/$file: $not_text" ] || fail "$file: $err"
done
utf16="invalid Inventory.txt file format: the file is saved as UTF-16; save it as plain text"
printf '\xff\xfeh\0e\0a\0d\0' >"$WORK/bom.txt"
printf 'h\0e\0a\0d\0\r\0\n\0' >"$WORK/little_endian.txt"
for file in bom.txt little_endian.txt; do
    run check "$WORK/$file"
    [ "$rc" -eq 2 ] && [ "$err" = "ornivale-cli: check: $WORK/$file: $utf16" ] || fail "$file: exit $rc, $err"
done

finish
