#pragma once

#include "engine/settings/ini_file.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Settings files on disk.

// Settings files are a few kilobytes; a larger one is treated as unreadable. The bound also
// bounds the parsed lines' memory (a file of nothing but line ends costs most).
constexpr size_t MaxIniFileSize = size_t(1) << 20;

// The parsed file, or nothing when it is missing, unreadable or too large.
std::optional<IniFile> LoadIniFile(const std::string& path);

// Why an existing settings file cannot be read (a folder, pipe or device in its place, too
// large, refused by the system, an input/output error while reading), naming it; empty when
// it can be read or does not exist.
std::string IniFileProblem(const std::string& path);

// Success, or why a file could not be written, naming the file.
struct WriteOutcome {
    std::string Error;
    explicit operator bool() const { return Error.empty(); }
};

struct IniAssignment {
    std::string Section;
    std::string Key;
    std::string Value;
};

// Reads path (a missing file counts as empty), applies the assignments in order and writes
// the file back atomically, creating it when missing. False when it cannot be read or
// written, or would grow past MaxIniFileSize; the file is then unchanged.
WriteOutcome WriteIniFile(const std::string& path, const std::vector<IniAssignment>& assignments);

// A settings file read through on every access, so a change on disk shows at the next read;
// the parsed copy is reused while the file's size and modification time stay the same.
// A missing or unreadable file reads as empty.
class IniDiskFile {
public:
    explicit IniDiskFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    // The text after "=" when the file's section lists the key.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // While held, the file is checked for changes at the first read only: a run of reads
    // (one load of the layouts reads hundreds of keys) sees one state of the file.
    void Hold(bool held) const { hold_ = held ? HoldState::Holding : HoldState::Off; }

private:
    enum class HoldState { Off, Holding, Checked };
    struct Stamp {
        std::filesystem::file_time_type Time;
        std::uintmax_t Size = 0;
        bool operator==(const Stamp&) const = default;
    };
    const IniFile& Current() const;

    std::string path_;
    mutable IniFile parsed_;
    mutable std::optional<Stamp> stamp_;
    mutable HoldState hold_ = HoldState::Off;
};
