#!/bin/bash
# The documents say what the program does: every command's synopsis and example in the
# manual page are those of its --help, and the exit codes are worded in --help, the manual
# page, the README and the User's Manual exactly as cli/common/exit_codes.txt words them.
. "$(dirname "$0")/lib/harness.bash"
SOURCE=$DATA/../..
MAN=$SOURCE/packaging/ornivale-cli.1.in

# Manual page text as it reads: a bold line's macro and quotes, font changes dropped,
# escaped characters plain.
plain_roff() { sed 's/^\.B "\(.*\)"$/\1/; s/^\.B //; s/\\f[BIRP]//g; s/\\-/-/g; s/\\e/\\/g'; }

# One line per code, "N wording", as exit_codes.txt holds them.
wording=$(grep -v '^$' "$SOURCE/cli/common/exit_codes.txt")
[ "$(wc -l <<<"$wording")" -eq 4 ] || fail "exit_codes.txt holds $(wc -l <<<"$wording") codes"

run --help
commands=$(sed -n '/^commands:$/,/^$/ s/^  \([a-z0-9]\+\( [a-z0-9-]\+\)\?\)  .*/\1/p' <<<"$out")
# The help's exit codes, each code's wrapped lines joined, "N  wording" made "N wording".
help_codes=$(sed -n '/^exit codes:$/,$ p' <<<"$out" | tail -n +2 |
    awk '/^  [0-9]/ { if (line) print line; line = substr($0, 3); next } { line = line " " substr($0, 6) }
         END { print line }' | sed 's/^\([0-9]\)  /\1 /')
[ "$help_codes" = "$wording" ] || fail "--help words the exit codes: $help_codes"

# The manual page: each command's heading line in COMMANDS, its example, and EXIT STATUS.
man_synopses=$(sed -n '/^\.SH COMMANDS/,/^\.SH OPTIONS/ { /^\.TP$/ { n; p } }' "$MAN" | plain_roff)
man_examples=$(sed -n '/^\.SH COMMANDS/,/^\.SH OPTIONS/ { /^Example:$/ { n; p } }' "$MAN" | plain_roff)
man_codes=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH / p' "$MAN" |
    awk '/^\.B [0-9]$/ { code = $2; next } code != "" && !/^\./ { print code " " $0; code = "" }')
[ "$man_codes" = "$wording" ] || fail "the manual page words the exit codes: $man_codes"
[ "$(wc -l <<<"$man_synopses")" -eq "$(wc -l <<<"$commands")" ] ||
    fail "the manual page describes $(wc -l <<<"$man_synopses") commands, --help lists $(wc -l <<<"$commands")"

while read -r command; do
    # shellcheck disable=SC2086
    run $command --help
    # The usage line, its wrapped lines joined.
    synopsis=$(awk 'NR == 1 { line = $0; next } /^ / { sub(/^ +/, ""); line = line " " $0; next }
                    { print line; exit }' <<<"$out")
    synopsis=${synopsis#usage: ornivale-cli }
    grep -qxF -- "$synopsis" <<<"$man_synopses" ||
        fail "the manual page lacks the synopsis of --help: '$synopsis'"
    example=$(sed -n '/^example:$/ { n; s/^  //; p }' <<<"$out")
    grep -qxF -- "$example" <<<"$man_examples" ||
        fail "the manual page lacks the example of $command: '$example'"
done <<<"$commands"

# The README and the User's Manual list the codes in a table, "| N | wording |".
for document in README.md manual/manual.md; do
    codes=$(sed -n 's/^| \([0-9]\) | \(.*\) |$/\1 \2/p' "$SOURCE/$document")
    [ "$codes" = "$wording" ] || fail "$document words the exit codes: $codes"
done

finish
