#!/bin/bash
# ornivale-cli panel: export then build gives back the sprite; draw-grid repeats the chosen
# cell over a widened stash grid and fills what the old grid leaves; compiled-in art comes
# back in the palette in use; wrong sizes and bad choices are refused, nothing written.
. "$(dirname "$0")/lib/harness.bash"
. "$(dirname "$0")/lib/band_sprite.bash"

expect_in() { # text, what, description
    case "$1" in *"$2"*) ;; *) fail "$3: '$2' missing in: ${1:0:300}" ;; esac
}
# A home whose working folder holds the given sprite as the expansion stash, TradeStash.dc6.
stash_home() { # folder, sprite
    mkdir -p "$1/gfx"
    printf '[Settings]\r\nWorking_DIR=gfx\\\r\n' >"$1/Options.ini"
    cp "$2" "$1/gfx/TradeStash.dc6"
}
# Each frame's size and offsets as dc6 info reports them, one line per frame.
frame_shapes() {
    "$CLI" dc6 info "$1" | grep -o '[0-9]* x [0-9]*, offset -*[0-9]*,-*[0-9]*'
}
png_size() { echo "$(be32 "$1" 16) $(be32 "$1" 20)"; }

# Round trip: a mod stash of four frames, 256 and 64 wide, one moved by its offsets, painted
# in the upper palette range; exported, then built in non-safe mode.
write_band_sprite "$WORK/bands.dc6" "256 200 0 0;64 200 3 -2;256 150 0 0;64 150 0 0"
stash_home "$WORK/mod" "$WORK/bands.dc6"
run panel export --home "$WORK/mod" --row "Big Bank Page2" -o "$WORK/panel.png" \
    --guides "$WORK/guides.png"
[ "$rc" -eq 0 ] || fail "export: exit $rc ($err)"
[ "$(png_size "$WORK/panel.png")" = "323 378" ] || fail "panel size: $(png_size "$WORK/panel.png")"
[ "$(png_size "$WORK/guides.png")" = "323 378" ] || fail "guides size: $(png_size "$WORK/guides.png")"
run panel build "$WORK/panel.png" --home "$WORK/mod" --row 28 --palette-mode non-safe \
    -o "$WORK/built.dc6"
[ "$rc" -eq 0 ] || fail "build: exit $rc ($err)"
[ "$(frame_shapes "$WORK/built.dc6")" = "$(frame_shapes "$WORK/bands.dc6")" ] ||
    fail "frame sizes or offsets changed: $(frame_shapes "$WORK/built.dc6")"
[ "$(frame_shapes "$WORK/bands.dc6" | wc -l)" -eq 4 ] || fail "the test sprite has no four frames"
"$CLI" dc6 export "$WORK/bands.dc6" -o "$WORK/before" 2>/dev/null
"$CLI" dc6 export "$WORK/built.dc6" -o "$WORK/after" 2>/dev/null
for f in 0 1 2 3; do
    cmp -s "$WORK/before/bands_d0_f$f.png" "$WORK/after/built_d0_f$f.png" ||
        fail "frame $f does not decode to the same colours"
done

# Draw grid: the stash's 6 x 8 grid of 29-pixel cells at 154,142 becomes 10 x 10 at 95,170.
# The panel picture lies at 80,61 (frames 256 and 64 wide, 256 and 176 high), so the old
# grid is at 74,81 in it and the new one at 15,109; old rows 81 to 108 are left over.
write_band_sprite "$WORK/stash.dc6" "256 256 0 0;64 256 0 0;256 176 0 0;64 176 0 0"
stash_home "$WORK/before_home" "$WORK/stash.dc6"
run resources extract InventoryE.Txt -o "$WORK/old.txt"
awk 'BEGIN { FS = OFS = "\t" }
     $1 == "Big Bank Page2" { $6 = 10; $7 = 10; $8 = 95; $9 = 385; $10 = 170; $11 = 460 }
     { print }' "$WORK/old.txt" >"$WORK/wide.txt"
run panel draw-grid --home "$WORK/before_home" --row 28 --old-table "$WORK/old.txt" \
    --table "$WORK/wide.txt" --cell 2,3 -o "$WORK/drawn.dc6"
[ "$rc" -eq 0 ] || fail "draw-grid: exit $rc ($err)"
stash_home "$WORK/after_home" "$WORK/drawn.dc6"
for picture in before after; do
    run panel export --home "$WORK/${picture}_home" --row 28 -o "$WORK/$picture.bmp"
    [ "$rc" -eq 0 ] || fail "export $picture: exit $rc ($err)"
done
# Every pixel of both 320 x 432 BMPs (24-bit, bottom line first): in the new grid the chosen
# cell (2,3 of the old grid: 132,168) repeated every 29 pixels; in the rest of the old grid
# the default fill, the 29-pixel strip left of it (45,81, 232 high), repeated from the old
# grid's top-left; everywhere else the pixel as it was. Prints the pixels checked in each
# place and how many differ.
check_grid() {
    od -An -v -tu1 "$WORK/before.bmp" "$WORK/after.bmp" | awk -v size="$(stat -c %s "$WORK/before.bmp")" '
        { for (i = 1; i <= NF; i++) { if (n < size) b[n] = $i; else a[n - size] = $i; n++ } }
        function px(m, x, y,   at) {
            at = m[10] + m[11] * 256 + (431 - y) * 960 + 3 * x
            return m[at] "," m[at + 1] "," m[at + 2]
        }
        END {
            for (y = 0; y < 432; y++)
                for (x = 0; x < 320; x++) {
                    if (x >= 15 && x < 305 && y >= 109 && y < 399) {
                        place = "cells"; want = px(b, 132 + (x - 15) % 29, 168 + (y - 109) % 29)
                    } else if (x >= 74 && x < 248 && y >= 81 && y < 313) {
                        place = "fill"; want = px(b, 45 + (x - 74) % 29, 81 + (y - 81) % 232)
                    } else {
                        place = "kept"; want = px(b, x, y)
                    }
                    seen[place]++
                    if (px(a, x, y) != want) wrong[place]++
                }
            printf "cells %d %d fill %d %d kept %d %d\n", seen["cells"], wrong["cells"] + 0,
                seen["fill"], wrong["fill"] + 0, seen["kept"], wrong["kept"] + 0
        }'
}
[ "$(head -c 2 "$WORK/after.bmp")" = "BM" ] || fail "after.bmp is not a BMP"
counts=$(check_grid)
[ "$counts" = "cells 84100 0 fill 4872 0 kept 49268 0" ] || fail "draw-grid pixels: $counts"
cmp -s "$WORK/before.bmp" "$WORK/after.bmp" && fail "draw-grid changed nothing"

# Compiled-in art, under a configured palette that is ours moved by one entry, comes back in
# the colours it was shown in: what is written holds the indices of the palette in use, in
# the character panel's frames 4..7 and in frames 0..3, which the panel does not place.
mkdir -p "$WORK/built_in/gfx"
run resources extract Pal_0.pal -o "$WORK/own.pal"
{ tail -c +4 "$WORK/own.pal"; head -c 3 "$WORK/own.pal"; } >"$WORK/built_in/moved.pal"
printf '[Settings]\r\nWorking_DIR=gfx\\\r\nWorking_PLT=moved.pal\r\n' >"$WORK/built_in/Options.ini"
run panel export --home "$WORK/built_in" --row Amazon2 -o "$WORK/ours.png"
[ "$(png_size "$WORK/ours.png")" = "320 432" ] || fail "built-in panel size: $(png_size "$WORK/ours.png")"
run panel build "$WORK/ours.png" --home "$WORK/built_in" --row Amazon2 --palette-mode non-safe \
    -o "$WORK/built_in/gfx/invchar6.dc6"
[ "$rc" -eq 0 ] || fail "build of the built-in art: exit $rc ($err)"
run panel export --home "$WORK/built_in" --row Amazon2 -o "$WORK/ours_again.png"
cmp -s "$WORK/ours.png" "$WORK/ours_again.png" || fail "the built-in panel changed its colours"
run resources extract InvE.dc6 -o "$WORK/inve.dc6"
[ "$(frame_shapes "$WORK/built_in/gfx/invchar6.dc6")" = "$(frame_shapes "$WORK/inve.dc6")" ] ||
    fail "the built-in art's frames changed shape"
"$CLI" dc6 export "$WORK/inve.dc6" -o "$WORK/own_frames" 2>/dev/null
"$CLI" dc6 export "$WORK/built_in/gfx/invchar6.dc6" --palette "$WORK/built_in/moved.pal" \
    -o "$WORK/moved_frames" 2>/dev/null
cmp -s "$WORK/own_frames/inve_d0_f0.png" "$WORK/moved_frames/invchar6_d0_f0.png" ||
    fail "frame 0, which the panel does not place, does not hold the palette's indices"

# A picture of another size is refused naming the size wanted (exit 3), nothing written.
run border template -o "$WORK/template.png"
run panel build "$WORK/template.png" --home "$WORK/before_home" --row 28 -o "$WORK/refused.dc6"
[ "$rc" -eq 3 ] || fail "820x620 picture: exit $rc, expected 3"
expect_in "$err" "820 x 620" "wrong size message"
expect_in "$err" "320 x 432" "wrong size message"
run panel build "$WORK/panel.png" --home "$WORK/before_home" --row 28 -o "$WORK/refused.dc6"
[ "$rc" -eq 3 ] || fail "323x378 picture: exit $rc, expected 3"
expect_in "$err" "323 x 378" "wrong size message"
[ -e "$WORK/refused.dc6" ] && fail "a refused picture wrote a sprite"

# Choices that cannot be drawn and files that cannot be read: exit 2; a table without the
# row or a grid without cells: exit 3. Nothing is written.
run resources extract InventoryC.Txt -o "$WORK/classic.txt"
awk 'BEGIN { FS = OFS = "\t" } $1 == "Big Bank Page2" { $6 = 0 } { print }' "$WORK/wide.txt" \
    >"$WORK/no_cells.txt"
draw="panel draw-grid --home $WORK/before_home --row 28 -o $WORK/x.dc6"
refusals=(
    "2|--old-table $WORK/old.txt --cell 6,0|panel draw-grid: cell 6,0 is not in the old grid of 6 x 8"
    "2|--old-table $WORK/old.txt --cell 1|--cell takes COL,ROW"
    "2|--old-table $WORK/old.txt --fill 300,0,29,232|lie inside the panel picture of 320 x 432"
    "2|--old-table $WORK/old.txt --fill 1,2,3|--fill takes X,Y,W,H"
    "2|--old-table $WORK/missing.txt|missing.txt"
    "2|--old-table $WORK/old.txt --mode 640e|is not a panel of the 640e view"
    "2|--table $WORK/wide.txt|old-table"
    "3|--old-table $WORK/classic.txt|the table has no row"
    "3|--old-table $WORK/old.txt --table $WORK/no_cells.txt|panel draw-grid: the new grid has no cells"
)
for refusal in "${refusals[@]}"; do
    IFS='|' read -r code args says <<<"$refusal"
    # shellcheck disable=SC2086
    run $draw $args
    [ "$rc" -eq "$code" ] || fail "'$args': exit $rc, expected $code ($err)"
    expect_in "$err" "$says" "'$args' message"
done
[ -e "$WORK/x.dc6" ] && fail "a refused draw-grid wrote a sprite"
run panel export --home "$WORK/before_home" --row 28 -o "$WORK/y.png" --guides "$WORK/no/dir/g.png"
[ "$rc" -eq 2 ] || fail "unwritable guides: exit $rc, expected 2"
expect_in "$err" "no/dir/g.png" "unwritable guides message"
[ -e "$WORK/y.png" ] && fail "export wrote the picture though the guides could not be written"
printf 'not a sprite' >"$WORK/before_home/gfx/TradeStash.dc6"
run panel export --home "$WORK/before_home" --row 28 -o "$WORK/y.png"
[ "$rc" -eq 2 ] || fail "damaged sprite: exit $rc, expected 2"
expect_in "$err" "TradeStash.dc6 is not a sound DC6 sprite" "damaged sprite message"

finish
