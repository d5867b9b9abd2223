#!/bin/bash
# Writes the system refuses end with the reason, never silently: past the file size limit
# (ulimit -f) every command that writes exits 2 with "File too large" instead of being ended
# by the signal, and a folder that refuses new files is named. The old files stay as they were.
. "$(dirname "$0")/lib/harness.bash"

run resources extract BORDER.DC6 -o "$WORK/border.dc6"
[ "$rc" -eq 0 ] || fail "extract the border sprite: exit $rc ($err)"
run dc6 export "$WORK/border.dc6" -o "$WORK/frames"
[ "$rc" -eq 0 ] || fail "export the border frames: exit $rc ($err)"

# Each command writes more than 4 KiB to its output (the second field) in $WORK/out.
cases=(
    "table save $TABLES/INVENTORYE.TXT -o $WORK/out/table.txt|table.txt"
    "table normalize $TABLES/INVENTORYE.TXT -o $WORK/out/table.txt|table.txt"
    "dc6 export $WORK/border.dc6 -o $WORK/out|border_d0_f0.png"
    "dc6 import $WORK/frames/border_d0_f0.png -o $WORK/out/sprite.dc6|sprite.dc6"
    "border show $WORK/border.dc6 -o $WORK/out/border.png|border.png"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r args name <<<"$entry"
    rm -rf "$WORK/out"
    mkdir "$WORK/out"
    echo old >"$WORK/out/$name"
    # shellcheck disable=SC2086
    (ulimit -f 4 && exec "$CLI" $args) >"$WORK/stdout" 2>"$WORK/stderr"
    rc=$?
    err=$(cat "$WORK/stderr")
    [ "$rc" -eq 2 ] || fail "'$args' past the size limit: exit $rc, expected 2"
    [[ $err == *"$name"*"File too large"* ]] || fail "'$args' past the size limit: '$err'"
    [ "$(cat "$WORK/out/$name")" = old ] || fail "'$args' past the size limit changed $name"
    [ "$(ls -A "$WORK/out")" = "$name" ] || fail "'$args' past the size limit left $(ls -A "$WORK/out")"
done

# A folder without write permission refuses new files, for the superuser too: the message
# names it and nothing changes there.
mkdir "$WORK/locked"
echo old >"$WORK/locked/table.txt"
chmod a-w "$WORK/locked"
cases=(
    "table save $TABLES/INVENTORYE.TXT -o $WORK/locked/table.txt"
    "dc6 import $WORK/frames/border_d0_f0.png -o $WORK/locked/sprite.dc6"
    "dc6 export $WORK/border.dc6 -o $WORK/locked"
)
for args in "${cases[@]}"; do
    # shellcheck disable=SC2086
    run $args
    [ "$rc" -eq 2 ] || fail "'$args' in a locked folder: exit $rc, expected 2"
    [[ $err == "ornivale-cli: "*"the folder $WORK/locked is write protected"* && $err != *$'\n'* ]] ||
        fail "'$args' in a locked folder: '$err'"
done
[ "$(ls -A "$WORK/locked")" = table.txt ] && [ "$(cat "$WORK/locked/table.txt")" = old ] ||
    fail "the locked folder changed: $(ls -A "$WORK/locked")"
chmod u+w "$WORK/locked"

finish
