#!/bin/bash
# bash completion of ornivale-cli: commands, a group's commands, a command's options, the
# words an option takes and file names, read from the program's own help.
. "$(dirname "$0")/lib/harness.bash"
# shellcheck source=/dev/null
. "$DATA/../../cli/completion/ornivale-cli"

# Completes the words given after the program's name, the last being the one typed.
complete_words() {
    COMP_WORDS=("$CLI" "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _ornivale_cli
    completed=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
}

mkdir -p "$WORK/mod"
touch "$WORK/mod/Inventory.txt" "$WORK/mod/palette.dat"
cases=(
    "ta|table "
    "table |--help copy diff fix-grid normalize save "
    "table co|copy "
    "dc6 |--help export import info "
    "|--help --version border check dc6 panel render resources table "
    "table copy --|--from --help --offset --output --to "
    "table copy --to a|all-classes "
    "render --mode 800|800c 800e "
    "dc6 import --palette-mode p|palette-safe "
    "check --j|--json "
    "check $WORK/mod/I|$WORK/mod/Inventory.txt "
    "dc6 export x.dc6 --palette $WORK/mod/p|$WORK/mod/palette.dat "
)
for case in "${cases[@]}"; do
    IFS='|' read -r typed wanted <<<"$case"
    read -ra words <<<"$typed"
    # A space typed last starts a new, empty word.
    [[ -z $typed || $typed == *" " ]] && words+=("")
    complete_words "${words[@]}"
    [ "$completed" = "$wanted" ] || fail "'$typed<TAB>': '$completed', expected '$wanted'"
done

finish
