#!/bin/bash
# The widget-test program runs only the class of the file it is named for and passes the
# rest of its arguments to Qt Test; a missing or unknown name lists the files and fails.
. "$(dirname "$0")/../cli/lib/harness.bash"

for name in "" no_such_test keys; do
    run ${name:+"$name"}
    [ "$rc" -ne 0 ] || fail "name '$name': exit 0"
    for listed in keys_test qt_glue_test window_test; do
        [[ $err == *"$listed"* ]] || fail "name '$name': $listed not listed in: ${err:0:300}"
    done
done

run theme_test -functions
[ "$rc" -eq 0 ] || fail "theme_test -functions: exit $rc ($err)"
[[ $out == *stateMarksStandOutFromTheWindow* ]] || fail "theme_test functions: $out"
[[ $out != *escapeOnTheWindowAsksOnce* ]] || fail "theme_test lists keys_test's functions"
finish
