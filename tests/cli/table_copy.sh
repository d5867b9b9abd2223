#!/bin/bash
# ornivale-cli table copy: the copy tool in batch, checked cell by cell against the rule it
# follows, and the copies it refuses.
. "$(dirname "$0")/lib/harness.bash"

IN=$WORK/in.txt

# The 72 values of the row named $1 in file $2, TAB-separated, without the line end.
values() {
    awk -F'\t' -v name="$1" '$1 == name { sub(/\r$/, ""); sub(/^[^\t]*\t/, ""); print }' "$2"
}

# Values read from stdin with every edge moved by $1, $2; absent (-1) edges stay absent.
shifted() {
    awk -F'\t' -v OFS='\t' -v dx="$1" -v dy="$2" '{
        for (i = 1; i <= NF; ++i) {
            k = (i - 1) % 6
            if (k < 4 && $i != -1) $i += (k < 2 ? dx : dy)
        }
        print }'
}

# Every row of IN and of $1 except the rows named in $2 (a | list) holds the same values.
# Both are compared as the game's layout writes them, whatever layout the copy keeps.
others_unchanged() {
    "$CLI" table normalize "$1" -o "$WORK/normalized.txt" || return 1
    diff <(grep -avE "^($2)"$'\t' "$WORK/in_normalized.txt") \
        <(grep -avE "^($2)"$'\t' "$WORK/normalized.txt") >/dev/null
}

# The game's expansion table with a distinct Amazon and Druid (one with an absent slot
# edge), so every copy below really changes its targets.
awk -F'\t' -v OFS='\t' '$1 == "Amazon" { $9 += 3; $39 = -1 }
    $1 == "Druid" { $7 = 12; $35 -= 5 } { print }' "$TABLES/INVENTORYE.TXT" >"$IN"
"$CLI" table normalize "$IN" -o "$WORK/in_normalized.txt" || fail "normalize IN"

# The same panel at 800x600, with the default offsets.
run table copy "$IN" -o "$WORK/amazon.txt" --from Amazon --to other-resolution
[ "$rc" -eq 0 ] || fail "other-resolution: exit $rc: $err"
[ "$(values Amazon2 "$WORK/amazon.txt")" = "$(values Amazon "$IN" | shifted 80 60)" ] ||
    fail "Amazon2 is not Amazon moved by 80,60"
others_unchanged "$WORK/amazon.txt" 'Amazon2' || fail "other rows changed by the copy"
[ "$(values Amazon2 "$WORK/amazon.txt" | cut -f 38)" = -1 ] || fail "absent edge shifted"

# Back from 800x600: the offsets are taken away.
run table copy "$WORK/amazon.txt" -o "$WORK/back.txt" --from amazon2 --to other-resolution \
    --offset 80,60
[ "$rc" -eq 0 ] || fail "back: exit $rc: $err"
[ "$(values Amazon "$WORK/back.txt")" = "$(values Amazon "$IN")" ] || fail "Amazon after back"

# Every class of both resolutions from Druid, by name or by index alike.
run table copy "$IN" -o "$WORK/druid.txt" --from Druid --to all-classes --offset 70,65
[ "$rc" -eq 0 ] || fail "all-classes: exit $rc: $err"
druid=$(values Druid "$IN")
for name in Amazon Sorceress Necromancer Paladin Barbarian Druid Assassin; do
    [ "$(values "$name" "$WORK/druid.txt")" = "$druid" ] || fail "$name is not Druid"
    [ "$(values "${name}2" "$WORK/druid.txt")" = "$(echo "$druid" | shifted 70 65)" ] ||
        fail "${name}2 is not Druid moved by 70,65"
done
others_unchanged "$WORK/druid.txt" \
    'Amazon2?|Sorceress2?|Necromancer2?|Paladin2?|Barbarian2?|Druid2?|Assassin2?' ||
    fail "all-classes changed another panel"
run table copy "$IN" -o "$WORK/druid14.txt" --from 14 --to all-classes --offset 70,65
cmp -s "$WORK/druid.txt" "$WORK/druid14.txt" || fail "--from 14 differs from --from Druid"

# Every class of one resolution: no offsets, even when given.
run table copy "$IN" -o "$WORK/classes.txt" --from Amazon --to classes --offset 9,9
[ "$rc" -eq 0 ] || fail "classes: exit $rc: $err"
for name in Sorceress Barbarian Assassin; do
    [ "$(values "$name" "$WORK/classes.txt")" = "$(values Amazon "$IN")" ] ||
        fail "$name is not Amazon"
done
[ "$(values Amazon2 "$WORK/classes.txt")" = "$(values Amazon2 "$IN")" ] ||
    fail "classes reached 800x600"

# A classic table copies a class onto its other classes.
run table copy "$TABLES/INVENTORYC.TXT" -o "$WORK/classic.txt" --from Paladin --to classes
[ "$rc" -eq 0 ] || fail "classic classes: exit $rc: $err"
[ "$(values Amazon "$WORK/classic.txt")" = "$(values Paladin "$TABLES/INVENTORYC.TXT")" ] ||
    fail "classic Amazon is not Paladin"

# What the dialog does not offer is refused with a message and exit 2; OUT stays as it was.
echo keep >"$WORK/out.txt"
refused() {
    local table=$1 why=$2
    shift 2
    run table copy "$table" -o "$WORK/out.txt" "$@"
    [ "$rc" -eq 2 ] || fail "$*: exit $rc, expected 2"
    [[ $err == *"$why"* ]] || fail "$*: message: $err"
    [ "$(cat "$WORK/out.txt")" = keep ] || fail "$*: OUT written"
}
refused "$IN" "'Monster' is not a character inventory" --from Monster --to classes
refused "$IN" "'Big Bank Page2' is not a character inventory" --from 28 --to all-classes
refused "$IN" "--offset" --from Amazon --to other-resolution --offset 256,60
refused "$IN" "--offset" --from Amazon --to other-resolution --offset 80
refused "$IN" "--to" --from Amazon --to everything
refused "$IN" "no row 'Warrior'" --from Warrior --to classes
refused "$IN" "no row '32'" --from 32 --to classes
refused "$TABLES/INVENTORYC.TXT" "the table has no row 'Amazon2'" \
    --from Amazon2 --to other-resolution
refused "$TABLES/INVENTORYC.TXT" "a classic table copies only a class" \
    --from Amazon --to all-classes
refused "$WORK/none.txt" "none.txt" --from Amazon --to classes

finish
