#!/bin/bash
# ornivale-cli check of tables damaged on their way: bytes that are no text at all.
. "$(dirname "$0")/lib/harness.bash"

# Bytes that are no text: refused, named, in sentences.
not_text="Invalid Inventory.txt file format. The file is not a text table: line 1 holds a NUL byte"
printf '\x06\0\0\0\x01\0\0\0\x01\0\0\0\xee\xee\xee\xee' >"$WORK/inventory.txt"
{ printf 'X\0'; cat "$TABLES/INVENTORYE.TXT"; } >"$WORK/nul_first.txt"
for file in inventory.txt nul_first.txt; do
    run check "$WORK/$file"
    [ "$rc" -eq 2 ] || fail "$file: exit $rc"
    [ "$err" = "ornivale-cli: $WORK/$file: $not_text" ] || fail "$file: $err"
done
utf16="Invalid Inventory.txt file format. The file is saved as UTF-16; save it as plain text"
printf '\xff\xfeh\0e\0a\0d\0' >"$WORK/bom.txt"
printf 'h\0e\0a\0d\0\r\0\n\0' >"$WORK/little_endian.txt"
for file in bom.txt little_endian.txt; do
    run check "$WORK/$file"
    [ "$rc" -eq 2 ] && [ "$err" = "ornivale-cli: $WORK/$file: $utf16" ] || fail "$file: exit $rc, $err"
done

finish
