#!/bin/bash
# ornivale-cli resources list and extract: names, bytes and failures.
. "$(dirname "$0")/lib/harness.bash"

# Every name is NAME.TYPE in upper case, once, and the settings resources are there.
run resources list
[ "$rc" -eq 0 ] || fail "list: exit $rc ($err)"
cp "$WORK/stdout" "$WORK/names"
bad=$(grep -cvE '^[A-Z0-9_]+\.[A-Z0-9]+$' "$WORK/names")
[ "$bad" -eq 0 ] || fail "list: $bad names not NAME.TYPE"
[ "$(sort "$WORK/names" | uniq -d | wc -l)" -eq 0 ] || fail "list: a name appears twice"
for name in OPTIONS.INI OPTIONSEXPORTS.INI OPTIONSEXPORTL.INI INVENTORYE.TXT PAL_0.PAL; do
    grep -qx "$name" "$WORK/names" || fail "list: $name missing"
done

# Extracting writes the resource's bytes; the name is matched without regard to case.
run resources extract OptionsExportS.ini -o "$WORK/short.ini"
[ "$rc" -eq 0 ] || fail "extract: exit $rc ($err)"
head -c 11 "$WORK/short.ini" | od -c | grep -q '\[   S   t   a   r   t   u   p   ]  \\r  \\n' ||
    fail "extract: the short template does not begin with [Startup] CR LF"
[ "$(tail -c 11 "$WORK/short.ini")" = "RecentTim9=" ] || fail "extract: last line has a line end"

# Every listed resource extracts.
while read -r name; do
    run resources extract "$name" -o "$WORK/one"
    [ "$rc" -eq 0 ] && [ -s "$WORK/one" ] || fail "extract $name: exit $rc ($err)"
done <"$WORK/names"

# A missing resource: one line naming it, non-zero exit, no file.
run resources extract NOTHERE.INI -o "$WORK/none.ini"
[ "$rc" -ne 0 ] || fail "missing resource: exit 0"
[ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "missing resource: not one line: $err"
case "$err" in *NOTHERE.INI*) ;; *) fail "missing resource: name not in '$err'" ;; esac
[ ! -e "$WORK/none.ini" ] || fail "missing resource: a file was written"

# An unwritable target: one line naming the file, non-zero exit.
run resources extract OPTIONS.INI -o "$WORK/no/such/folder/x.ini"
[ "$rc" -ne 0 ] || fail "unwritable: exit 0"
[[ $err == "ornivale-cli: resources extract: $WORK/no/such/folder/x.ini: cannot write the file: "* && $err != *$'\n'* ]] ||
    fail "unwritable: not one line naming the file once: '$err'"

# Wrong arguments are a usage error.
run resources extract OPTIONS.INI
[ "$rc" -eq 2 ] || fail "no -o: exit $rc"
run resources list extra
[ "$rc" -eq 2 ] || fail "list with an argument: exit $rc"

finish
