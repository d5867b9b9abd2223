#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Writes bytes to dir/name; throws std::runtime_error naming the file when it fails.
void WriteOutputFile(const std::filesystem::path& dir, const std::string& name,
                     const std::vector<uint8_t>& bytes);
