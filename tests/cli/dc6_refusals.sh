#!/bin/bash
# ornivale-cli refuses a file that is no sprite or no palette, and never writes through a
# symbolic link at a name it made itself: exit 2 with the reason, nothing written, no
# folder made. A file the user names with -o may still be a link, written through.
. "$(dirname "$0")/lib/harness.bash"
SPRITE=$DATA/dc6/two_frames.dc6

# Exit 2, nothing on stdout, one line on stderr naming the file and the reason.
expect_refusal() { # description, file named, reason
    [ "$rc" -eq 2 ] || fail "$1: exit $rc, expected 2 ($err)"
    [ -z "$out" ] || fail "$1: printed ${out:0:200}"
    [[ $err == "ornivale-cli: "*"$2"*"$3"* && $err != *$'\n'* ]] ||
        fail "$1: not one line naming $2 and '$3': $err"
}

# Fixtures of other kinds: bytes of no pattern, a short text, a table, a picture, a program;
# a sprite whose second frame lies far outside the file; palettes too short.
LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' \
    >"$WORK/random.bin"
printf 'hello\n' >"$WORK/short.txt"
cp "$TABLES/INVENTORYE.TXT" "$WORK/table.txt"
run dc6 export "$SPRITE" -o "$WORK/pictures"
[ "$rc" -eq 0 ] || fail "export the fixture's pictures: exit $rc ($err)"
PICTURE=$WORK/pictures/two_frames_d0_f0.png
cp "$SPRITE" "$WORK/far.dc6"
printf '\377\377\0\0' | dd of="$WORK/far.dc6" bs=1 seek=28 conv=notrunc status=none
: >"$WORK/empty.dat"
head -c 1000 /dev/zero >"$WORK/short.PL2"

not_sprite="not a DC6 sprite: "
cases=(
    "dc6 info $WORK/random.bin|random.bin|${not_sprite}version "
    "dc6 info $WORK/short.txt|short.txt|${not_sprite}the file has 6 bytes, fewer than a header's 24"
    "dc6 info $WORK/table.txt --json|table.txt|${not_sprite}version "
    "dc6 info $WORK/far.dc6|far.dc6|${not_sprite}direction 0 frame 1 starts at byte 65535, outside the file of 116 bytes"
    "dc6 export /bin/ls -o $WORK/out|/bin/ls|${not_sprite}version "
    "dc6 export $WORK/far.dc6 -o $WORK/out|far.dc6|${not_sprite}direction 0 frame 1"
    "border show $WORK/table.txt -o $WORK/out.png|table.txt|${not_sprite}version "
    "border show $PICTURE -o $WORK/out.png|two_frames_d0_f0.png|${not_sprite}version "
    "dc6 export $SPRITE -o $WORK/out --palette $WORK/empty.dat|empty.dat|not a palette: the file has 0 bytes, where a palette of this kind has at least 768"
    "dc6 import $PICTURE -o $WORK/out.dc6 --palette $WORK/empty.dat|empty.dat|not a palette: "
    "border show $SPRITE -o $WORK/out.png --palette $WORK/short.PL2|short.PL2|not a palette: the file has 1000 bytes, where a palette of this kind has at least 1024"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r args name reason <<<"$entry"
    # shellcheck disable=SC2086
    run $args
    expect_refusal "'$args'" "$name" "$reason"
done
for written in out out.png out.dc6; do
    [ -e "$WORK/$written" ] && fail "$written was written from a refused file"
done

# A symbolic link at any name the export makes, leading to a file of the user's or nowhere:
# exit 2 naming it, the link and what it leads to untouched, no picture written.
mkdir "$WORK/decoy"
echo victim >"$WORK/decoy/victim.txt"
for link in ../decoy/victim.txt ../decoy/missing.txt; do
    rm -rf "$WORK/linked"
    mkdir "$WORK/linked"
    ln -s "$link" "$WORK/linked/two_frames_d0_f1.png"
    run dc6 export "$SPRITE" -o "$WORK/linked"
    expect_refusal "link to $link" "linked/two_frames_d0_f1.png" "symbolic link"
    [ "$(ls "$WORK/linked")" = two_frames_d0_f1.png ] || fail "link to $link: wrote $(ls "$WORK/linked")"
    [ "$(readlink "$WORK/linked/two_frames_d0_f1.png")" = "$link" ] || fail "link to $link replaced"
done
[ "$(cat "$WORK/decoy/victim.txt")" = victim ] || fail "the linked file was written"
[ "$(ls "$WORK/decoy")" = victim.txt ] || fail "a file was made where a link led: $(ls "$WORK/decoy")"

# Exported again over its own pictures, the export replaces them.
printf '%768s' '' | tr ' ' '\100' >"$WORK/grey.dat"
cp "$PICTURE" "$WORK/before.png"
run dc6 export "$SPRITE" -o "$WORK/pictures" --palette "$WORK/grey.dat"
[ "$rc" -eq 0 ] || fail "export over its own pictures: exit $rc ($err)"
cmp -s "$PICTURE" "$WORK/before.png" && fail "export over its own pictures changed nothing"

# Files the user names may be links to regular files: written through, the link kept.
mkdir "$WORK/real"
ln -s real/sprite.dc6 "$WORK/sprite_link.dc6"
ln -s real/border.png "$WORK/picture_link.png"
: >"$WORK/real/sprite.dc6"
: >"$WORK/real/border.png"
run dc6 import "$PICTURE" -o "$WORK/sprite_link.dc6"
[ "$rc" -eq 0 ] && [ -L "$WORK/sprite_link.dc6" ] && [ -s "$WORK/real/sprite.dc6" ] ||
    fail "import through a link the user named: exit $rc ($err)"
run resources extract BORDER.DC6 -o "$WORK/border.dc6"
run border show "$WORK/border.dc6" -o "$WORK/picture_link.png"
[ "$rc" -eq 0 ] && [ -L "$WORK/picture_link.png" ] && [ -s "$WORK/real/border.png" ] ||
    fail "border show through a link the user named: exit $rc ($err)"

# An export that writes nothing makes no folder.
printf '\006\0\0\0\001\0\0\0\0\0\0\0\356\356\356\356\0\0\0\0\0\0\0\0' >"$WORK/no_frames.dc6"
for args in "$WORK/no_frames.dc6" "$WORK/random.bin" "$SPRITE --palette $WORK/empty.dat" \
            "$SPRITE --palette $WORK/missing.dat"; do
    # shellcheck disable=SC2086
    run dc6 export $args -o "$WORK/new/folder"
    [ "$rc" -eq 2 ] || fail "export of $args: exit $rc, expected 2"
    [ -e "$WORK/new" ] && fail "export of $args made a folder"
    rm -rf "$WORK/new"
done
run dc6 export "$SPRITE" -o "$WORK/new/folder"
[ "$rc" -eq 0 ] && [ -f "$WORK/new/folder/two_frames_d0_f1.png" ] ||
    fail "export into a new folder: exit $rc ($err)"

finish
