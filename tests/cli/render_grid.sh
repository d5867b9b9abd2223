#!/bin/bash
# ornivale-cli render with the grid layer: the selected part, its choice by name or number,
# and clicks that select parts instead of pressing the panel's buttons.
. "$(dirname "$0")/lib/harness.bash"
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"

render() {
    "$CLI" render --home "$HOME_DIR" --row 16 "$@" 2>"$WORK/err"
}

same() { cmp -s "$WORK/$1.png" "$WORK/$2.png"; }

# Column $1 (1-based) of Amazon2's line of the built-in expansion table.
amazon2() {
    awk -F'\t' -v col="$1" '$1 == "Amazon2" { print $col }' "$TABLES/INVENTORYE.TXT"
}

render --layers panel -o "$WORK/plain.png" || fail "plain: exit $?"
render --layers panel,grid -o "$WORK/grid.png" || fail "grid layer: exit $?"
render --layers panel,grid --part grid -o "$WORK/grid_named.png" || fail "--part grid: exit $?"
render --layers panel,grid --part torso -o "$WORK/torso.png" || fail "--part torso: exit $?"
render --layers panel,grid --part 3 -o "$WORK/torso3.png" || fail "--part 3: exit $?"
render --layers panel,grid --part main -o "$WORK/main.png" || fail "--part main: exit $?"
same plain grid && fail "the grid layer drew nothing"
same grid grid_named || fail "the grid is not the default part"
same grid torso && fail "the selected part does not show"
same torso torso3 || fail "a part by number differs from the same part by name"

# A click inside the grid selects it; one on the close button selects the panel and
# leaves the button as it was.
x=$((($(amazon2 8) + $(amazon2 9)) / 2))
y=$((($(amazon2 10) + $(amazon2 11)) / 2))
render --layers panel,grid --part torso --click "$x,$y" -o "$WORK/clicked.png" ||
    fail "click: exit $?"
same clicked grid || fail "a click at $x,$y did not select the grid"
render --layers panel,grid --part torso --click 420,450 -o "$WORK/button.png" ||
    fail "click on the button: exit $?"
same button main || fail "a click on the close button did not select the panel"

render --layers panel,grid --part wrist -o "$WORK/bad.png"
[ $? -eq 2 ] || fail "an unknown part was accepted"
render --layers panel,grid --part 12 -o "$WORK/bad.png"
[ $? -eq 2 ] || fail "part 12 was accepted"

finish
