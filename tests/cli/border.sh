#!/bin/bash
# ornivale-cli border: template, export, build and show; round trips, refusals and their
# exit codes, nothing written on failure.
. "$(dirname "$0")/lib/harness.bash"
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"

expect_in() { # text, what, description
    case "$1" in *"$2"*) ;; *) fail "$3: '$2' missing in: ${1:0:300}" ;; esac
}
# How many frames of a dc6 info --json report are 1 x 1.
one_pixel_frames() { grep -o '"height":1,[^}]*"width":1}' <<<"$1" | wc -l; }
# Width and height from a PNG header, "W H".
png_size() { echo "$(be32 "$1" 16) $(be32 "$1" 20)"; }

# The template is an 820x620 picture, PNG or BMP by its name.
run border template -o "$WORK/template.png"
[ "$rc" -eq 0 ] || fail "template png: exit $rc ($err)"
[ "$(png_size "$WORK/template.png")" = "820 620" ] || fail "template size: $(png_size "$WORK/template.png")"
run border template -o "$WORK/template.bmp"
[ "$rc" -eq 0 ] || fail "template bmp: exit $rc ($err)"
[ "$(head -c 2 "$WORK/template.bmp")" = "BM" ] || fail "template.bmp is not a BMP"

# The template holds no border: built as it is, every frame is one transparent pixel.
for picture in template.png template.bmp; do
    run border build "$WORK/$picture" -o "$WORK/empty.dc6"
    [ "$rc" -eq 0 ] || fail "build $picture: exit $rc ($err)"
    run dc6 info "$WORK/empty.dc6" --json
    expect_in "$out" '"directions":1,' "$picture directions"
    expect_in "$out" '"framesPerDirection":10,' "$picture frames"
    [ "$(one_pixel_frames "$out")" -eq 10 ] || fail "$picture: frames not 1x1: $out"
done

# The project's border, built, shown and built again, gives the same sprite byte for byte.
run border export --home "$HOME_DIR" --mode 800e -o "$WORK/project.png"
[ "$rc" -eq 0 ] || fail "export: exit $rc ($err)"
run border build "$WORK/project.png" -o "$WORK/project.dc6"
[ "$rc" -eq 0 ] || fail "build project: exit $rc ($err)"
run dc6 info "$WORK/project.dc6" --json
expect_in "$out" '"framesPerDirection":10,' "project frames"
[ "$(one_pixel_frames "$out")" -eq 0 ] || fail "project border has empty frames"
run border show "$WORK/project.dc6" -o "$WORK/shown.png"
[ "$rc" -eq 0 ] || fail "show: exit $rc ($err)"
[ "$(png_size "$WORK/shown.png")" = "820 620" ] || fail "shown size: $(png_size "$WORK/shown.png")"
run border build "$WORK/shown.png" -o "$WORK/again.dc6"
[ "$rc" -eq 0 ] || fail "build shown: exit $rc ($err)"
cmp -s "$WORK/project.dc6" "$WORK/again.dc6" || fail "build -> show -> build changed the sprite"

# Converted to the first 33 colours, the sprite survives the same round trip.
run border build "$WORK/project.png" -o "$WORK/safe.dc6" --convert --palette-mode palette-safe
[ "$rc" -eq 0 ] || fail "build --convert: exit $rc ($err)"
cmp -s "$WORK/project.dc6" "$WORK/safe.dc6" && fail "palette-safe conversion changed nothing"
run border show "$WORK/safe.dc6" -o "$WORK/safe.png"
run border build "$WORK/safe.png" -o "$WORK/safe_again.dc6" --palette-mode palette-safe
cmp -s "$WORK/safe.dc6" "$WORK/safe_again.dc6" || fail "palette-safe round trip changed the sprite"

# Refused for their shape (exit 3), nothing written: a picture of the wrong size, a sprite
# with fewer than ten frames.
run render --home "$HOME_DIR" --row 0 -o "$WORK/small.png"
run border build "$WORK/small.png" -o "$WORK/refused.dc6"
[ "$rc" -eq 3 ] || fail "640x480 picture: exit $rc, expected 3"
expect_in "$err" "640 x 480" "wrong size message"
expect_in "$err" "820 x 620" "wrong size message"
[ -e "$WORK/refused.dc6" ] && fail "a refused picture wrote a sprite"
# A picture is judged by the size its header declares, before any pixel is decoded: a 1 KB
# run-length BMP declaring 5790 x 5790 pixels, and one beyond every picture cap, are refused
# alike within 64 MiB of data. Under the sanitizers, whose shadow memory counts as data, the
# limit is lifted.
le_bytes() { # value count: the count low bytes of value, lowest first, as printf escapes
    local value=$1 i text=""
    for ((i = 0; i < $2; i++)); do
        text+=$(printf '\\%03o' $((value & 255)))
        value=$((value >> 8))
    done
    printf '%s' "$text"
}
rle8_bmp() { # width height: 8-bit pixels, run-length coded, whose only code ends the picture
    local field
    printf "BM$(le_bytes 1080 4)$(le_bytes 0 4)$(le_bytes 1078 4)"
    for field in "40 4" "$1 4" "$2 4" "1 2" "8 2" "1 4" "2 4" "2835 4" "2835 4" "256 4" "0 4"; do
        # shellcheck disable=SC2086
        printf "$(le_bytes $field)"
    done
    head -c 1024 /dev/zero
    printf '\000\001'
}
data_limit=65536
[ -n "${ORNIVALE_SANITIZED:-}" ] && data_limit=unlimited
for side in 5790 9000; do
    rle8_bmp "$side" "$side" >"$WORK/huge.bmp"
    [ "$(wc -c <"$WORK/huge.bmp")" -eq 1080 ] || fail "the $side BMP is not 1080 bytes"
    (ulimit -d "$data_limit" && run border build "$WORK/huge.bmp" -o "$WORK/refused.dc6"
     echo "$rc" >"$WORK/rc")
    rc=$(cat "$WORK/rc") err=$(cat "$WORK/stderr")
    [ "$rc" -eq 3 ] || fail "$side x $side picture: exit $rc, expected 3 ($err)"
    expect_in "$err" "border build: $WORK/huge.bmp: the picture is $side x $side pixels" "$side x $side message"
    expect_in "$err" "820 x 620" "$side x $side message"
    [ -e "$WORK/refused.dc6" ] && fail "the $side x $side picture wrote a sprite"
done
run border show "$DATA/dc6/two_frames.dc6" -o "$WORK/refused.png"
[ "$rc" -eq 3 ] || fail "two-frame sprite: exit $rc, expected 3"
expect_in "$err" "border show: $DATA/dc6/two_frames.dc6: provided DC6 file must have at least 10 frames." "few frames message"
[ -e "$WORK/refused.png" ] && fail "a refused sprite wrote a picture"

# Bad arguments and unreadable or undecodable files: exit 2.
printf 'not a picture' >"$WORK/text.png"
for args in "border build $WORK/project.png" \
    "border build $WORK/project.png -o $WORK/x.dc6 --palette-mode bogus" \
    "border build $WORK/missing.png -o $WORK/x.dc6" \
    "border build $WORK/text.png -o $WORK/x.dc6" \
    "border show $WORK/missing.dc6 -o $WORK/x.png" \
    "border export --mode 640e -o $WORK/x.png" \
    "border export --home $WORK/no_home -o $WORK/x.png" \
    "border build $WORK/project.png -o $WORK/no/such/folder/x.dc6"; do
    # shellcheck disable=SC2086
    run $args
    [ "$rc" -eq 2 ] || fail "'$args': exit $rc, expected 2"
done
[ -e "$WORK/x.dc6" ] || [ -e "$WORK/x.png" ] && fail "a failed command wrote a file"
run border build "$WORK/project.png" -o "$WORK/x.dc6" --mode 800e
[ "$rc" -eq 2 ] || fail "border build --mode: exit $rc, expected 2"
expect_in "$err" "--palette-mode" "border build --mode message"

finish
