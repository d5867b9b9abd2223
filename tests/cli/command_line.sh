#!/bin/bash
# ornivale-cli's command line: the program's, every group's and every command's help, with
# no line past 80 columns and one example each, all of it from ornivale-cli alone; the
# version; usage errors with one prefix and exit 2.
. "$(dirname "$0")/lib/harness.bash"
SOURCE=$DATA/../..

# Lines of help text $2 longer than 80 columns fail check $1.
fits_80() {
    local long
    long=$(awk 'length($0) > 80' <<<"$2")
    [ -z "$long" ] || fail "$1: lines past 80 columns: ${long:0:200}"
}

run --help
[ "$rc" -eq 0 ] || fail "--help: exit $rc ($err)"
help=$out
fits_80 "--help" "$help"
for code in "0  success" "1  check found layout warnings" "2  a usage error" "3  content read but refused"; do
    [[ $help == *"$code"* ]] || fail "--help does not document exit code '$code'"
done

# The commands the help lists, one a line, their words before two spaces.
commands=$(sed -n '/^commands:$/,/^$/ s/^  \([a-z0-9]\+\( [a-z0-9-]\+\)\?\)  .*/\1/p' <<<"$help")
[ "$(wc -l <<<"$commands")" -ge 20 ] || fail "too few commands listed: $commands"

# Every group's help lists exactly its commands.
for group in $(cut -d' ' -f1 <<<"$commands" | sort | uniq -d); do
    run "$group" --help
    [ "$rc" -eq 0 ] || fail "$group --help: exit $rc ($err)"
    [[ $out == "usage: ornivale-cli $group COMMAND"* ]] || fail "$group --help: ${out:0:80}"
    fits_80 "$group --help" "$out"
    listed=$(sed -n '/^commands:$/,/^$/ s/^  \([a-z0-9]\+ [a-z0-9-]\+\)  .*/\1/p' <<<"$out")
    [ "$listed" = "$(grep "^$group " <<<"$commands")" ] || fail "$group --help lists: $listed"
done

# Every command: its own help exits 0, starts with its usage line, fits 80 columns and
# gives one example of it; an unknown option is named in a one-line error in lower case,
# followed by the same usage line, exit 2.
while read -r command; do
    # shellcheck disable=SC2086
    run $command --help
    [ "$rc" -eq 0 ] || fail "$command --help: exit $rc ($err)"
    [[ $out == "usage: ornivale-cli $command"* ]] || fail "$command --help: ${out:0:80}"
    [[ $out == *"exit codes:"* ]] || fail "$command --help does not give the exit codes"
    fits_80 "$command --help" "$out"
    example=$(sed -n '/^example:$/{n;p}' <<<"$out")
    [[ $example == "  ornivale-cli $command "* || $example == "  ornivale-cli $command" ]] ||
        fail "$command --help has no example of it: '$example'"
    usage=$(sed -n '1p' <<<"$out")
    # shellcheck disable=SC2086
    run $command --no-such-option
    [ "$rc" -eq 2 ] || fail "$command --no-such-option: exit $rc"
    [[ $err == "ornivale-cli: $command: unknown option 'no-such-option'"$'\n'"$usage"* ]] ||
        fail "$command --no-such-option: $err"
done <<<"$commands"

# The version is the project's.
version=$(sed -n 's/^project(Ornivale VERSION \([0-9.]\+\).*/\1/p' "$SOURCE/CMakeLists.txt")
[ -n "$version" ] || fail "no version in $SOURCE/CMakeLists.txt"
for option in --version -V; do
    run "$option"
    [ "$rc" -eq 0 ] && [ "$out" = "ornivale-cli $version" ] || fail "$option: exit $rc, '$out'"
done

# Usage errors of the program itself and of a command's arguments, all exit 2.
cases=(
    ""
    "no-such-command"
    "table"
    "table no-such-command"
    "check"
    "check a.txt b.txt"
    "table normalize in.txt"
    "table normalize in.txt -o"
    "dc6 import -o out.dc6"
    "render --row 1"
)
for args in "${cases[@]}"; do
    # shellcheck disable=SC2086
    run $args
    [ "$rc" -eq 2 ] || fail "'$args': exit $rc, expected 2"
    [[ $err == "ornivale-cli: "*"usage: ornivale-cli"* ]] || fail "'$args': no usage line in: $err"
    [ -z "$out" ] || fail "'$args': wrote to stdout: $out"
done

# A copy of ornivale-cli alone prints every help as the whole program does and runs the
# table commands; a picture command names the program it is missing.
cp "$CLI" "$WORK/alone"
helps=("--help" "-V")
for group in $(cut -d' ' -f1 <<<"$commands" | sort -u); do helps+=("$group --help"); done
while read -r command; do helps+=("$command --help"); done <<<"$commands"
for args in "${helps[@]}"; do
    # shellcheck disable=SC2086
    run $args
    # shellcheck disable=SC2086
    alone=$("$WORK/alone" $args 2>&1)
    [ $? -eq 0 ] && [ "$alone" = "$out" ] || fail "'$args' without the picture program: ${alone:0:200}"
done
"$WORK/alone" check "$TABLES/INVENTORYC.TXT" >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "check without the picture program: $(cat "$WORK/err")"
"$WORK/alone" render --row 1 -o "$WORK/x.png" 2>"$WORK/err"
[ $? -eq 2 ] || fail "render without the picture program: not exit 2"
grep -q "^ornivale-cli: render: .*ornivale-cli-pictures: cannot start" "$WORK/err" ||
    fail "the missing program is not named: $(cat "$WORK/err")"

finish
