#!/bin/bash
# ornivale-cli's command line: help for the program and every command, usage errors with
# one prefix and exit 2, the exit codes documented where --help lists them.
. "$(dirname "$0")/lib/harness.bash"

run --help
[ "$rc" -eq 0 ] || fail "--help: exit $rc ($err)"
help=$out
for code in "0 success" "1 check found warnings" "2 usage error" "3 content read but refused"; do
    [[ $help == *"$code"* ]] || fail "--help does not document exit code '$code'"
done

# Every command the help lists: its own help exits 0 and starts with its usage line; an
# unknown option is named in a one-line error, followed by the same usage line, exit 2.
commands=$(echo "$help" | sed -n 's/^  \([a-z0-9]\+\( [a-z0-9-]\+\)\?\) .*/\1/p; s/^  \([a-z0-9]\+ [a-z0-9-]\+\)$/\1/p')
[ "$(echo "$commands" | wc -l)" -ge 10 ] || fail "too few commands listed: $commands"
while read -r command; do
    # shellcheck disable=SC2086
    run $command --help
    [ "$rc" -eq 0 ] || fail "$command --help: exit $rc ($err)"
    [[ $out == "usage: ornivale-cli $command"* ]] || fail "$command --help: ${out:0:80}"
    [[ $out == *"exit codes: "* ]] || fail "$command --help does not give the exit codes"
    # shellcheck disable=SC2086
    run $command --no-such-option
    [ "$rc" -eq 2 ] || fail "$command --no-such-option: exit $rc"
    [[ $err == "ornivale-cli: $command: Unknown option 'no-such-option'."$'\n'"usage: ornivale-cli $command"* ]] ||
        fail "$command --no-such-option: $err"
done <<<"$commands"

# Usage errors of the program itself and of a command's arguments, all exit 2.
cases=(
    ""
    "no-such-command"
    "table"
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
    [[ $err == *"usage: ornivale-cli"* ]] || fail "'$args': no usage line in: $err"
    [ -z "$out" ] || fail "'$args': wrote to stdout: $out"
done

# The table commands run without the picture module; a picture command names it when it
# is missing.
cp "$CLI" "$WORK/alone"
"$WORK/alone" check "$TABLES/INVENTORYC.TXT" >/dev/null 2>"$WORK/err"
[ $? -eq 1 ] || fail "check without the picture module: $(cat "$WORK/err")"
"$WORK/alone" render --row 1 -o "$WORK/x.png" 2>"$WORK/err"
[ $? -eq 2 ] || fail "render without the picture module: not exit 2"
grep -q "ornivale-cli-pictures" "$WORK/err" || fail "the missing module is not named: $(cat "$WORK/err")"

finish
