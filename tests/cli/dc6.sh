#!/bin/bash
# ornivale-cli dc6 info, export and import: reports, round trips, palettes and failures.
. "$(dirname "$0")/lib/harness.bash"
SPRITE=$DATA/dc6/two_frames.dc6

expect_in() { # text, what, description
    case "$1" in *"$2"*) ;; *) fail "$3: '$2' missing in: ${1:0:300}" ;; esac
}

# The JSON report holds the header, its conditions and every frame as the decoder keeps it.
run dc6 info "$SPRITE" --json
[ "$rc" -eq 0 ] || fail "info --json: exit $rc ($err)"
expect_in "$out" '"directions":1,"encoding":0,"flags":1,"frames":[' "info json header"
expect_in "$out" '],"framesPerDirection":2,"termination":0,"version":6}' "info json header end"
expect_in "$out" '"conditions":["DC6H_BadTermination"]' "info json conditions"
expect_in "$out" '"frame":0,"height":2,"length":10,"nextBlock":77,"offsetX":-5,"offsetY":7,"width":3}' "info json frame 0"
expect_in "$out" '{"conditions":[],"direction":0,"flip":0,"frame":1,"height":1,' "info json frame 1"
run dc6 info "$SPRITE"
expect_in "$out" "termination: 0x00000000" "info text"
expect_in "$out" "conditions: DC6H_BadTermination" "info text conditions"

# A hostile header in a file with no room for pointers is no sprite: refused with the reason,
# nothing crashes.
printf '\006\0\0\0\001\0\0\0\0\0\0\0\356\356\356\356\001\001\0\0\377\377\377\377' >"$WORK/hostile.dc6"
run dc6 info "$WORK/hostile.dc6" --json
[ "$rc" -eq 2 ] || fail "hostile header: exit $rc ($err)"
[ -z "$out" ] || fail "hostile header: a report was printed: ${out:0:200}"
expect_in "$err" "hostile.dc6: not a DC6 sprite: 257 directions, where a sprite has at most 256" \
    "hostile header reason"

# Export writes one PNG per frame; importing them and exporting again gives the same PNGs.
run dc6 export "$SPRITE" -o "$WORK/a"
[ "$rc" -eq 0 ] || fail "export: exit $rc ($err)"
[ -f "$WORK/a/two_frames_d0_f0.png" ] && [ -f "$WORK/a/two_frames_d0_f1.png" ] ||
    fail "export names: $(ls "$WORK/a")"
run dc6 import "$WORK/a/two_frames_d0_f0.png" "$WORK/a/two_frames_d0_f1.png" -o "$WORK/re.dc6" \
    --frame-offset -5,7
[ "$rc" -eq 0 ] || fail "import: exit $rc ($err)"
run dc6 info "$WORK/re.dc6" --json
expect_in "$out" '"termination":3452816845' "imported sprite termination"
expect_in "$out" '{"comment":"","conditions":[],"directions"' "imported sprite has no condition"
expect_in "$out" '"height":2,"length":10,"nextBlock":141,"offsetX":-5,"offsetY":7,"width":3}' "imported offsets"
run dc6 export "$WORK/re.dc6" -o "$WORK/b"
for f in 0 1; do
    cmp -s "$WORK/a/two_frames_d0_f$f.png" "$WORK/b/re_d0_f$f.png" || fail "round trip frame $f"
done

# Offsets follow the strict number rule: a sign and spaces before a number are allowed. The
# old spelling --offset is still read.
run dc6 import "$WORK/a/two_frames_d0_f0.png" -o "$WORK/offsets.dc6" --offset " +12,-3"
[ "$rc" -eq 0 ] || fail "import --offset ' +12,-3': exit $rc ($err)"
run dc6 info "$WORK/offsets.dc6" --json
expect_in "$out" '"offsetX":12,"offsetY":-3' "offsets by the strict rule"

# The compiled-in border sprite round trips too.
run resources extract BORDER.DC6 -o "$WORK/border.dc6"
if [ "$rc" -eq 0 ]; then
    run dc6 export "$WORK/border.dc6" -o "$WORK/c"
    frames=()
    for i in $(seq 0 9); do frames+=("$WORK/c/border_d0_f$i.png"); done
    run dc6 import "${frames[@]}" -o "$WORK/border2.dc6"
    run dc6 export "$WORK/border2.dc6" -o "$WORK/d"
    for i in $(seq 0 9); do
        cmp -s "$WORK/c/border_d0_f$i.png" "$WORK/d/border2_d0_f$i.png" || fail "border frame $i"
    done
fi

# A palette file changes the exported colours; a PL2 palette is read by its extension.
head -c 768 /dev/zero | tr '\0' '\100' >"$WORK/grey.dat"
run dc6 export "$SPRITE" -o "$WORK/grey" --palette "$WORK/grey.dat"
[ "$rc" -eq 0 ] || fail "export with palette: exit $rc ($err)"
cmp -s "$WORK/a/two_frames_d0_f0.png" "$WORK/grey/two_frames_d0_f0.png" &&
    fail "palette file had no effect"
head -c 1024 /dev/zero | tr '\0' '\100' >"$WORK/grey.PL2"
run dc6 export "$SPRITE" -o "$WORK/grey2" --palette "$WORK/grey.PL2"
cmp -s "$WORK/grey/two_frames_d0_f0.png" "$WORK/grey2/two_frames_d0_f0.png" ||
    fail "PL2 palette of the same colours differs"

# Modes limit the palette range. With entries 0-32 dark and 33-255 grey, the grey picture
# keeps its colour in non-safe mode; palette-safe mode must pick from 0-32, and the lowest
# of those equally near ones, index 0, is transparent.
{ head -c 99 /dev/zero | tr '\0' '\020'; head -c 669 /dev/zero | tr '\0' '\100'; } >"$WORK/split.dat"
grey_png="$WORK/grey/two_frames_d0_f0.png"
run dc6 import "$grey_png" -o "$WORK/nonsafe.dc6" --palette-mode non-safe --palette "$WORK/split.dat"
[ "$rc" -eq 0 ] || fail "non-safe import: exit $rc ($err)"
run dc6 export "$WORK/nonsafe.dc6" -o "$WORK/ns" --palette "$WORK/split.dat"
cmp -s "$grey_png" "$WORK/ns/nonsafe_d0_f0.png" || fail "non-safe import changed the colours"
run dc6 import "$grey_png" -o "$WORK/safe.dc6" --palette-mode palette-safe --palette "$WORK/split.dat"
[ "$rc" -eq 0 ] || fail "palette-safe import: exit $rc ($err)"
run dc6 export "$WORK/safe.dc6" -o "$WORK/ps" --palette "$WORK/split.dat"
cmp -s "$grey_png" "$WORK/ps/safe_d0_f0.png" && fail "palette-safe import used indices above 32"
run dc6 info "$WORK/safe.dc6" --json
expect_in "$out" '"height":2,"length":2,"nextBlock":129,"offsetX":0,"offsetY":0,"width":3}' "palette-safe sprite"

# Failures name the file, exit non-zero and write nothing.
run dc6 info "$WORK/missing.dc6"
[ "$rc" -ne 0 ] && expect_in "$err" "missing.dc6" "missing file message" || fail "missing file"
run dc6 import "$WORK/missing.png" -o "$WORK/out.dc6"
[ "$rc" -ne 0 ] || fail "missing picture accepted"
expect_in "$err" "missing.png" "missing picture message"
[ -e "$WORK/out.dc6" ] && fail "output written after a failed import"
run dc6 import "$WORK/a/two_frames_d0_f0.png" -o "$WORK/out.dc6" --palette-mode everything
[ "$rc" -eq 2 ] || fail "bad palette mode: exit $rc"
expect_in "$err" "--palette-mode takes non-safe|act-safe|palette-safe, not 'everything'" \
    "bad palette mode message"
# --mode is the resolution and game, as in render: given here it points to --palette-mode.
run dc6 import "$WORK/a/two_frames_d0_f0.png" -o "$WORK/out.dc6" --mode act-safe
[ "$rc" -eq 2 ] || fail "--mode: exit $rc"
expect_in "$err" "dc6 import: --mode is the resolution and game; the palette colours are chosen with --palette-mode" \
    "--mode message"
run dc6 import --help
expect_in "$out" "  --palette-mode non-safe|act-safe|palette-safe"$'\n' "help names --palette-mode"
case "$out" in *"  --mode "*) fail "help lists --mode: $out" ;; esac
for option in --frame-offset --offset; do
    for offset in 3 1, ,1 99999999999,1 a,b 1,2,3; do
        run dc6 import "$WORK/a/two_frames_d0_f0.png" -o "$WORK/out.dc6" "$option" "$offset"
        [ "$rc" -eq 2 ] || fail "bad offset $option $offset: exit $rc"
        expect_in "$err" "$option takes X,Y" "bad offset $option $offset message"
    done
done
run dc6 export "$SPRITE" -o "$WORK/e" --palette "$WORK/none.pal"
[ "$rc" -ne 0 ] || fail "missing palette accepted"
run dc6 import "$WORK/a/two_frames_d0_f0.png" -o "$WORK/no/such/dir/out.dc6"
[ "$rc" -eq 2 ] || fail "unwritable output: exit $rc"
[[ $err == "ornivale-cli: dc6 import: $WORK/no/such/dir/out.dc6: cannot write the file: "* && $err != *$'\n'* ]] ||
    fail "unwritable output: not one line naming the file once: '$err'"
run dc6 info "$SPRITE" --bogus
[ "$rc" -eq 2 ] || fail "unknown option: exit $rc"

finish
