/*
 * Writes bytes to dir/name, replacing any existing file.
 */
#include "resources/artgen/output_files.h"

#include <fstream>
#include <stdexcept>

void WriteOutputFile(const std::filesystem::path& dir, const std::string& name,
                     const std::vector<uint8_t>& bytes) {
    std::filesystem::path path = dir / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    // The stream state is checked only after close, so a failed open, write or flush all raise the
    // same error.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
