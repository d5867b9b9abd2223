# Sprites made by the panel tests; sourced after harness.bash.

# Writes to $1 a one-direction DC6 sprite with a frame for each "W H OFFSET_X OFFSET_Y" of
# $2 (frames separated by ";"): indices of the upper palette range (225..255) in diagonal
# bands 16 pixels wide, frame k's bands three colours on from frame k-1's, and a transparent
# hole of 10 x 4 pixels at 20,10 of every frame.
write_band_sprite() {
    # awk writes octal escapes, which printf turns into the file's bytes.
    # shellcheck disable=SC2059
    printf "$(awk -v shapes="$2" '
        function hole(x, y) { return x >= 20 && x < 30 && y >= 10 && y < 14 }
        function put(v) { if (emit) printf "\\%03o", v; count++ }
        function le32(v,   i) { if (v < 0) v += 4294967296
            for (i = 0; i < 4; i++) { put(v % 256); v = int(v / 256) } }
        # The frame codes, bottom line first: transparent runs, literal runs, line ends.
        function frame(k,   x, y, run) {
            for (y = H[k] - 1; y >= 0; y--) {
                for (x = 0; x < W[k];) {
                    run = 0
                    if (hole(x, y)) {
                        while (x < W[k] && hole(x, y) && run < 127) { x++; run++ }
                        put(128 + run)
                        continue
                    }
                    while (x + run < W[k] && !hole(x + run, y) && run < 127) run++
                    put(run)
                    for (; run > 0; run--) { put(225 + (int((x + y) / 16) + 3 * k) % 31); x++ }
                }
                put(128)
            }
        }
        BEGIN {
            n = split(shapes, shape, ";")
            for (k = 0; k < n; k++) {
                split(shape[k + 1], f, " ")
                W[k] = f[1]; H[k] = f[2]; OX[k] = f[3]; OY[k] = f[4]
                count = 0; frame(k); length_[k] = count
            }
            at = 24 + 4 * n
            for (k = 0; k < n; k++) { start[k] = at; at += 32 + length_[k] + 3 }
            start[n] = at
            emit = 1
            le32(6); le32(1); le32(0); le32(4008636142); le32(1); le32(n)
            for (k = 0; k < n; k++) le32(start[k])
            for (k = 0; k < n; k++) {
                le32(0); le32(W[k]); le32(H[k]); le32(OX[k]); le32(OY[k]); le32(0)
                le32(start[k + 1]); le32(length_[k])
                frame(k)
                put(238); put(238); put(238)
            }
        }')" >"$1"
}
