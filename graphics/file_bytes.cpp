#include "graphics/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& fileName,
                                                  std::size_t maxSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fileName, error)) return std::nullopt;
    auto size = std::filesystem::file_size(fileName, error);
    if (error || size > maxSize) return std::nullopt;
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

void WriteFileAtomic(const std::string& fileName, std::span<const uint8_t> bytes) {
    std::string temporary = fileName + ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (out) out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            throw std::runtime_error("Cannot create file " + fileName);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, fileName, error);
    if (error) {
        std::remove(temporary.c_str());
        throw std::runtime_error("Cannot create file " + fileName + ": " + error.message());
    }
}
