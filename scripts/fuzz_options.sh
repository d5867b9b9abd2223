# Sanitizer settings shared by the fuzz runs. Each input frees little, so a 16 MiB
# quarantine still catches a use after free within a run, where ASan's default of 256 MiB
# hands every allocation fresh pages and spends a third of the run on page faults.
export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}"
