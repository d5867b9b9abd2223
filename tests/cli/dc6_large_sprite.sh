#!/bin/bash
# The largest sprite dc6 import makes, 256 frames of 256 x 256, reads back whole: every frame
# exports to the picture it was made from. A sprite larger than the program decodes is
# refused by dc6 export, naming the first frame left undecoded, and nothing is written.
. "$(dirname "$0")/lib/harness.bash"

# A grey palette: index i is the colour i,i,i, so every colour matches its own index at once.
LC_ALL=C awk 'BEGIN { for (i = 0; i < 256; i++) printf "%c%c%c", i, i, i }' >"$WORK/grey.dat"

# Little-endian 32-bit numbers as bytes.
le32() {
    local v
    for v in "$@"; do
        printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $((v & 255)) $((v >> 8 & 255)) \
            $((v >> 16 & 255)) $((v >> 24 & 255)))"
    done
}

# The codes of a 256 x 256 frame, every pixel opaque in indices 1 to 4: per line two runs of
# 127 pixels, one of 2, and the line end.
frame_codes() {
    LC_ALL=C awk 'BEGIN {
        for (y = 0; y < 256; y++) {
            for (x = 0; x < 256; x++) {
                if (x == 0 || x == 127) printf "%c", 127
                if (x == 254) printf "%c", 2
                printf "%c", 1 + (x + 3 * y) % 4
            }
            printf "%c", 128
        }
    }'
}
frame_codes >"$WORK/codes"
length=$(stat -c %s "$WORK/codes")

# directions x frames pointers, all at one 256 x 256 frame.
sprite_of_one_frame() { # directions, frames per direction
    local count=$(($1 * $2)) at=$((24 + 4 * $1 * $2))
    le32 6 1 0 0xEEEEEEEE "$1" "$2"
    for ((k = 0; k < count; k++)); do le32 "$at"; done
    le32 0 256 256 0 0 0 $((at + 32 + length + 3)) "$length"
    cat "$WORK/codes"
    printf '\356\356\356'
}

sprite_of_one_frame 1 1 >"$WORK/frame.dc6"
run dc6 export "$WORK/frame.dc6" -o "$WORK/one" --palette "$WORK/grey.dat"
[ "$rc" -eq 0 ] || fail "export of one frame: exit $rc ($err)"
PICTURE=$WORK/one/frame_d0_f0.png

pictures=()
for ((f = 0; f < 256; f++)); do pictures+=("$PICTURE"); done
run dc6 import "${pictures[@]}" -o "$WORK/full.dc6" --palette "$WORK/grey.dat"
[ "$rc" -eq 0 ] || fail "import of 256 frames: exit $rc ($err)"
run dc6 info "$WORK/full.dc6"
[[ $out == *"frames per direction: 256"*"conditions: none"* ]] || fail "info: ${out:0:300}"
[[ $out == *"conditions: DC6"* ]] && fail "a frame read back with conditions: $(grep DC6 <<<"$out" | head -3)"
run dc6 export "$WORK/full.dc6" -o "$WORK/all" --palette "$WORK/grey.dat"
[ "$rc" -eq 0 ] || fail "export of 256 frames: exit $rc ($err)"
[ -z "$err" ] || fail "export of 256 frames: ${err:0:300}"
[ "$(ls "$WORK/all" | wc -l)" -eq 256 ] || fail "export of 256 frames wrote $(ls "$WORK/all" | wc -l)"
for ((f = 0; f < 256; f++)); do
    cmp -s "$PICTURE" "$WORK/all/full_d0_f$f.png" || { fail "frame $f differs"; break; }
done

# Two directions of 256 such frames are twice what the program decodes.
sprite_of_one_frame 2 256 >"$WORK/twice.dc6"
run dc6 export "$WORK/twice.dc6" -o "$WORK/twice/pictures"
[ "$rc" -eq 2 ] || fail "export of a sprite too large: exit $rc, expected 2"
[ "$err" = "ornivale-cli: dc6 export: $WORK/twice.dc6: direction 1 frame 0 is not decoded: the sprite's frames together are larger than a sprite is decoded; nothing written" ] ||
    fail "export of a sprite too large: ${err:0:300}"
[ -e "$WORK/twice" ] && fail "export of a sprite too large made $(ls -R "$WORK/twice" | head -3)"

finish
