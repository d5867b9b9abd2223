#!/bin/bash
# Diablo II: Resurrected tables on the command line: read by name, checked with their
# profile and rows in file order, rows named as the file spells them, saved byte for byte,
# an unknown name refused by name.
. "$(dirname "$0")/lib/harness.bash"

# The Resurrected row set, made from the game's expansion lines: no vault or trophy rows,
# the Warlock a copy of the Amazon, LF line ends as mods keep them in git.
resurrected() {
    sed 's/\r$//' "$TABLES/INVENTORYE.TXT" | awk -F'\t' -v OFS='\t' -v names="$1" '
        NR == 1 { print; next }
        { line[$1] = $0 }
        END {
            n = split(names, order, ",")
            for (i = 1; i <= n; ++i) {
                split(order[i], pair, "=")
                from = pair[2] == "" ? pair[1] : pair[2]
                text = line[from]
                sub(/^[^\t]*/, pair[1], text)
                print text
            }
        }'
}
LOW="Amazon,Sorceress,Necromancer,Paladin,Barbarian,Monster,Trade Page 1,Trade Page 2,Bank Page 1,Transmogrify Box Page 1,Expansion,Big Bank Page 1,Hireling,Druid,Assassin,warlock=Amazon"
HIGH="Amazon2,Sorceress2,Necromancer2,Paladin2,Barbarian2,Monster2,Trade Page 1-2,Trade Page 2-2,Bank Page2,Transmogrify Box2,Big Bank Page2,Hireling2,Druid2,Assassin2,Warlock2=Amazon2"
resurrected "$LOW,$HIGH" >"$WORK/d2r.txt"

run check "$WORK/d2r.txt" --json
[ "$rc" -eq 1 ] || fail "check: exit $rc ($err)"
[[ $out == *'"profile":"resurrected"'* ]] || fail "profile: $out"
[[ $out == *'"table_rows":[{"name":"Amazon","row":0},'*'{"name":"Transmogrify Box Page 1","row":9},{"name":"Big Bank Page 1","row":12},'*'{"name":"warlock","row":32},{"name":"Amazon2","row":16},'*'{"name":"Warlock2","row":33}]'* ]] ||
    fail "rows in file order: $out"
[[ $out == *'Guild Vault'* ]] && fail "an absent panel is checked: $out"
[[ $out == *'{"name":"warlock","overlaps":[],"row":32,"warnings":["Grid not covered."]}'* ]] ||
    fail "the Warlock is not checked: $out"

run table save "$WORK/d2r.txt" -o "$WORK/saved.txt"
[ "$rc" -eq 0 ] || fail "save: exit $rc ($err)"
cmp -s "$WORK/d2r.txt" "$WORK/saved.txt" || fail "not saved byte for byte"

# Every class of both resolutions from the Druid, named as the file spells the source.
run table copy "$WORK/d2r.txt" -o "$WORK/copied.txt" --from DRUID --to all-classes
[ "$rc" -eq 0 ] || fail "copy: exit $rc ($err)"
druid=$(grep -P '^Druid\t' "$WORK/copied.txt" | cut -f 2-)
[ "$(grep -P '^warlock\t' "$WORK/copied.txt" | cut -f 2-)" = "$druid" ] || fail "warlock not copied"
[ "$(wc -l <"$WORK/copied.txt")" -eq "$(wc -l <"$WORK/d2r.txt")" ] || fail "copy added lines"
run table copy "$WORK/d2r.txt" -o "$WORK/out.txt" --from "Guild Vault Page 1" --to other-resolution
[ "$rc" -eq 2 ] && [[ $err == *"has no row 'Guild Vault Page 1'"* ]] || fail "absent row: $rc $err"

run table fix-grid "$WORK/d2r.txt" -o "$WORK/fixed.txt" --size 10x4 --cover
[ "$rc" -eq 0 ] || fail "fix-grid: exit $rc ($err)"
[[ $out == *"covered: warlock"* ]] || fail "warlock not covered: $out"
[ "$(grep -P '^Warlock2\t' "$WORK/fixed.txt" | cut -f 6,7)" = "$(printf '10\t4')" ] ||
    fail "Warlock2 grid size"
# Sixteen columns of 29 would run past the screen: the row is named and left alone.
run table fix-grid "$WORK/d2r.txt" -o "$WORK/fixed.txt" --size 16x8 --cover
[ "$rc" -eq 0 ] || fail "fix-grid 16x8: exit $rc ($err)"
[[ $'\n'$err == *$'\n'"ornivale-cli: table fix-grid: Warlock2: a grid over its cells would end at "*"outside the 800x600 screen; left as it is"* ]] ||
    fail "Warlock2 not reported: $err"

run render --table "$WORK/d2r.txt" --row warlock2 --layers panel -o "$WORK/warlock.png"
[ "$rc" -eq 0 ] || fail "render --row warlock2: exit $rc ($err)"
run render --table "$WORK/d2r.txt" --row 10 --layers panel -o "$WORK/vault.png"
[ "$rc" -eq 2 ] || fail "render of an absent row: exit $rc"

# A name no table uses: refused for its shape, naming it; nothing written.
resurrected "${LOW/Hireling/Mercenary=Hireling},$HIGH" >"$WORK/unknown.txt"
echo keep >"$WORK/out.txt"
run table save "$WORK/unknown.txt" -o "$WORK/out.txt"
[ "$rc" -eq 3 ] || fail "unknown name: exit $rc"
[[ $err == *"'Mercenary' (line 14) is no row name the tables know"* ]] || fail "message: $err"
[ "$(cat "$WORK/out.txt")" = keep ] || fail "unknown name touched OUT"

finish
