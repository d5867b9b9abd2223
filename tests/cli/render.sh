#!/bin/bash
# ornivale-cli render: image sizes per mode, clicks and options changing the picture,
# the surface alone, and argument errors.
. "$(dirname "$0")/lib/harness.bash"
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"

render() {
    "$CLI" render --home "$HOME_DIR" "$@" 2>"$WORK/err"
}

# Width and height from a PNG header, "W H".
png_size() { echo "$(be32 "$1" 16) $(be32 "$1" 20)"; }

render --row 16 -o "$WORK/amazon800.png" || fail "row 16: exit $?"
[ "$(png_size "$WORK/amazon800.png")" = "800 600" ] || fail "row 16 size: $(png_size "$WORK/amazon800.png")"
render --row 0 -o "$WORK/amazon640.png" || fail "row 0: exit $?"
[ "$(png_size "$WORK/amazon640.png")" = "640 480" ] || fail "row 0 size: $(png_size "$WORK/amazon640.png")"
render --row 0 --mode 800c -o "$WORK/amazon0_800c.png" || fail "row 0 in 800c: exit $?"
[ "$(png_size "$WORK/amazon0_800c.png")" = "800 600" ] || fail "800c size"

# The close button (800x600 area 418,445 32x32) shows pressed after a click.
render --row 16 --click 420,450 -o "$WORK/pressed.png" || fail "click: exit $?"
cmp -s "$WORK/amazon800.png" "$WORK/pressed.png" && fail "a click on the close button changed nothing"
# Two clicks restore it.
render --row 16 --click 420,450 --click 420,450 -o "$WORK/twice.png" || fail "two clicks: exit $?"
cmp -s "$WORK/amazon800.png" "$WORK/twice.png" || fail "two clicks differ from none"
# With buttons hidden a click does nothing.
render --row 16 --options hide-buttons -o "$WORK/hidden.png" || fail "hide-buttons: exit $?"
cmp -s "$WORK/amazon800.png" "$WORK/hidden.png" && fail "hide-buttons changed nothing"
render --row 16 --options hide-buttons --click 420,450 -o "$WORK/hidden_click.png"
cmp -s "$WORK/hidden.png" "$WORK/hidden_click.png" || fail "a click with hidden buttons changed the picture"

# Layers: without any layer the surface is fully transparent, so it equals an empty row.
render --row 16 --layers "" --surface -o "$WORK/empty16.png" || fail "no layers: exit $?"
render --row 21 --layers "" --surface -o "$WORK/empty21.png" || fail "no layers row 21: exit $?"
cmp -s "$WORK/empty16.png" "$WORK/empty21.png" || fail "empty surfaces differ"
render --row 16 --layers panel --surface -o "$WORK/panel16.png" || fail "panel surface: exit $?"
cmp -s "$WORK/empty16.png" "$WORK/panel16.png" && fail "the panel surface is empty"
# Both border halves differ from one half.
render --row 21 --options both-border -o "$WORK/both.png" || fail "both-border: exit $?"
render --row 21 -o "$WORK/half.png"
cmp -s "$WORK/both.png" "$WORK/half.png" && fail "both-border changed nothing"
render --row 16 --orb poisoned,unused,40 -o "$WORK/orb.png" || fail "orb: exit $?"
cmp -s "$WORK/amazon800.png" "$WORK/orb.png" && fail "the orb state changed nothing"

# Argument errors and an unwritable output: exit 2 with a message.
for args in "-o $WORK/x.png" "--row 32 -o $WORK/x.png" "--row 1 --mode 700e -o $WORK/x.png" \
            "--row 1 --layers panel,sky -o $WORK/x.png" "--row 1 --click 1 -o $WORK/x.png" \
            "--row 1 --click 1, -o $WORK/x.png" "--row 1 --click 99999999999,1 -o $WORK/x.png" \
            "--row 1 --click a,b -o $WORK/x.png" "--row 1 --orb -1 -o $WORK/x.png" \
            "--row 1 --options hide-all -o $WORK/x.png" "--row 1"; do
    # shellcheck disable=SC2086
    render $args
    rc=$?
    [ "$rc" -eq 2 ] || fail "'$args': exit $rc, expected 2"
    grep -q "usage: ornivale-cli render" "$WORK/err" || fail "'$args': no usage line"
done
# A home folder that does not exist is an error, not a silent fall back to built-in settings.
"$CLI" render --home "$WORK/no_home" --row 1 -o "$WORK/x.png" 2>"$WORK/err"
[ $? -eq 2 ] || fail "missing --home folder: expected exit 2"
grep -q "no_home" "$WORK/err" || fail "missing --home folder: message does not name it"
ORNIVALE_HOME="$WORK/no_home" "$CLI" render --row 1 -o "$WORK/x.png" 2>/dev/null
[ $? -eq 2 ] || fail "missing ORNIVALE_HOME folder: expected exit 2"
[ -e "$WORK/x.png" ] && fail "a picture was written without its home folder"
# A configured table that does not read fails the command as --table does: one line naming
# the file and the reason, the same exit code, nothing drawn.
BAD_HOME=$WORK/bad_home
mkdir -p "$BAD_HOME"
printf 'not a table\r\n' >"$BAD_HOME/bad.txt"
printf 'header\r\nAmazon\t1\tx\t3\r\n' >"$BAD_HOME/garbled.txt"
for table in bad garbled; do
    printf '[Settings]\r\nWorking_TXT=%s.txt\r\n' "$table" >"$BAD_HOME/Options.ini"
    "$CLI" render --table "$BAD_HOME/$table.txt" --row 1 -o "$WORK/x.png" 2>"$WORK/err"
    table_rc=$?
    table_err=$(cat "$WORK/err")
    "$CLI" render --home "$BAD_HOME" --row 1 -o "$WORK/x.png" 2>"$WORK/err"
    rc=$?
    [ "$rc" -ne 0 ] && [ "$rc" -eq "$table_rc" ] ||
        fail "unreadable configured $table.txt: exit $rc, --table gives $table_rc"
    [ "$(cat "$WORK/err")" = "$table_err" ] && [[ $table_err == "ornivale-cli: render: $BAD_HOME/$table.txt: "?* ]] ||
        fail "unreadable configured $table.txt: '$(cat "$WORK/err")', --table gives '$table_err'"
    [ -e "$WORK/x.png" ] && fail "a picture was drawn without its table $table.txt"
done
# A configured table that is missing is said so; the built-in table is drawn, as the editor
# opens it.
printf '[Settings]\r\nWorking_TXT=gone.txt\r\n' >"$BAD_HOME/Options.ini"
"$CLI" render --home "$BAD_HOME" --row 16 -o "$WORK/built_in.png" 2>"$WORK/err"
[ $? -eq 0 ] || fail "missing configured table: exit $?"
[ "$(cat "$WORK/err")" = "ornivale-cli: render: $BAD_HOME/gone.txt: the table Options.ini names is missing; drawing the built-in table instead" ] ||
    fail "missing configured table: '$(cat "$WORK/err")'"
cmp -s "$WORK/built_in.png" "$WORK/amazon800.png" || fail "missing configured table: not the built-in table"
render --row 1 -o "$WORK/missing/dir/x.png"
[ $? -eq 2 ] || fail "unwritable output: expected exit 2"
grep -q "x.png" "$WORK/err" || fail "unwritable output: message does not name the file"

finish
