#!/bin/bash
# ornivale-cli dc6 exit codes tell the truth: a full disk, a sprite without pictures, pipes
# and devices given as files, pictures too large for a frame.
. "$(dirname "$0")/lib/harness.bash"

# A full disk: writes beyond 8 KiB fail (the first border frame's PNG is larger). The export
# stops with exit 2 naming the picture, and leaves neither it nor a temporary behind.
run resources extract BORDER.DC6 -o "$WORK/border.dc6"
[ "$rc" -eq 0 ] || fail "extract the border sprite: exit $rc ($err)"
mkdir "$WORK/full"
(
    ulimit -f 8
    trap '' XFSZ
    exec "$CLI" dc6 export "$WORK/border.dc6" -o "$WORK/full"
) >"$WORK/stdout" 2>"$WORK/stderr"
rc=$?
err=$(cat "$WORK/stderr")
[ "$rc" -eq 2 ] || fail "full disk: exit $rc, expected 2 ($err)"
[[ $err == *"border_d0_f0.png"* ]] || fail "full disk: the picture is not named: $err"
[ -z "$(ls -A "$WORK/full")" ] || fail "full disk left files: $(ls "$WORK/full")"
# Without the limit the same export writes every frame.
run dc6 export "$WORK/border.dc6" -o "$WORK/room"
[ "$rc" -eq 0 ] && [ -s "$WORK/room/border_d0_f0.png" ] || fail "export with room: exit $rc ($err)"

# A sprite without frames writes nothing: exit 2.
printf '\006\0\0\0\001\0\0\0\0\0\0\0\356\356\356\356\0\0\0\0\0\0\0\0' >"$WORK/empty.dc6"
run dc6 export "$WORK/empty.dc6" -o "$WORK/none"
[ "$rc" -eq 2 ] || fail "sprite without frames: exit $rc, expected 2"
[[ $err == *"empty.dc6"*"nothing written"* ]] || fail "sprite without frames: $err"

# Pipes and devices are refused at once (exit 2, naming them) instead of waiting for data.
mkfifo "$WORK/pipe.png" "$WORK/pipe.dc6"
cases=(
    "dc6 import $WORK/pipe.png -o $WORK/out.dc6|pipe.png"
    "dc6 import /dev/zero -o $WORK/out.dc6|/dev/zero"
    "dc6 info $WORK/pipe.dc6|pipe.dc6"
    "dc6 export $WORK/pipe.dc6 -o $WORK/pipe_out|pipe.dc6"
    "dc6 export $WORK/border.dc6 -o $WORK/out --palette $WORK/pipe.dc6|pipe.dc6"
)
for entry in "${cases[@]}"; do
    args=${entry%|*}
    name=${entry#*|}
    # shellcheck disable=SC2086
    timeout 20 "$CLI" $args >/dev/null 2>"$WORK/err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "'$args': exit $rc, expected 2"
    grep -q "$name" "$WORK/err" || fail "'$args': $name not named: $(cat "$WORK/err")"
done
[ -e "$WORK/out.dc6" ] && fail "a sprite was written from a pipe or device"

# A picture larger than 256 x 256 is read but refused for its shape: exit 3.
mkdir "$WORK/home"
run render --home "$WORK/home" --row 0 -o "$WORK/panel.png"
[ "$rc" -eq 0 ] || fail "render a panel: exit $rc ($err)"
run dc6 import "$WORK/panel.png" -o "$WORK/out.dc6"
[ "$rc" -eq 3 ] || fail "picture larger than a frame: exit $rc, expected 3"
[[ $err == *"panel.png"*"256 x 256"* ]] || fail "picture larger than a frame: $err"
[ -e "$WORK/out.dc6" ] && fail "a sprite was written from a picture too large"

finish
