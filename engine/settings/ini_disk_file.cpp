/*
 * Reads, explains and writes settings files within MaxIniFileSize. LoadIniFile and WriteIniFile
 * share ParseBytes, and IniFileProblem is consulted only to explain a failed read.
 * IniDiskFile::Current compares the file's time and size with its last stamp and reparses only on
 * a change; a hold lets one run of reads skip every check after the first.
 */
#include "engine/settings/ini_disk_file.h"

#include "base/file_bytes.h"

#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string SizeLimitText() {
    return std::to_string(MaxIniFileSize >> 20) + " MiB";
}

// What stands where a settings file should be, in the user's words.
std::string NotAFileReason(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "it is a folder, not a regular file";
    case fs::file_type::fifo:
        return "it is a named pipe (FIFO), not a regular file";
    case fs::file_type::character:
    case fs::file_type::block:
        return "it is a device, not a regular file";
    default:
        return "it is not a regular file";
    }
}

IniFile ParseBytes(const std::vector<uint8_t>& bytes) {
    return IniFile::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace

std::optional<IniFile> LoadIniFile(const std::string& path) {
    auto bytes = ReadFileBytes(path, MaxIniFileSize);
    if (!bytes) return std::nullopt;
    return ParseBytes(*bytes);
}

std::string IniFileProblem(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // A missing path, or one whose status cannot be read, reports no problem.
    if (!fs::exists(status)) return {};
    std::string problem;
    if (!fs::is_regular_file(status))
        problem = NotAFileReason(status.type());
    else if (fs::file_size(path, error) > MaxIniFileSize)
        problem = "it is larger than " + SizeLimitText();
    else if (auto read = ReadFileOrReason(path, MaxIniFileSize); !read.Bytes)
        problem = read.Reason;
    return problem.empty() ? problem : "Cannot read " + path + ": " + problem;
}

WriteOutcome WriteIniFile(const std::string& path, const std::vector<IniAssignment>& assignments) {
    std::error_code error;
    // symlink_status makes a dangling link count as existing, so its failed read stops the write.
    bool exists = fs::exists(fs::symlink_status(path, error));
    auto bytes = exists ? ReadFileBytes(path, MaxIniFileSize) : std::vector<uint8_t>();
    // An existing file that cannot be read is left alone rather than replaced by our keys.
    if (!bytes) {
        std::string problem = IniFileProblem(path);
        // When IniFileProblem finds no reason, for instance for a link that leads nowhere, a plain
        // message still names the file.
        return {problem.empty() ? "Cannot read " + path : problem};
    }
    IniFile file = ParseBytes(*bytes);
    for (const auto& assignment : assignments)
        file.Write(assignment.Section, assignment.Key, assignment.Value);
    std::string text = file.Bytes();
    // A file the program wrote must open at the next start: one over the read limit would lock
    // the user out of their settings for good.
    if (text.size() > MaxIniFileSize)
        return {"Cannot write " + path + ": with these keys it would be larger than " +
                SizeLimitText() + ", more than the program reads back. It is left as it was; " +
                "removing comments or sections it no longer needs makes room."};
    try {
        WriteFileAtomic(path,
                        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::runtime_error& failure) {
        return {failure.what()};
    }
    return {};
}

std::optional<std::string> IniDiskFile::Value(std::string_view section,
                                              std::string_view key) const {
    return Current().Value(section, key);
}

const IniFile& IniDiskFile::Current() const {
    // After the first read under a hold, the parse is returned without touching the disk.
    if (hold_ == HoldState::Checked) return parsed_;
    // Holding becomes Checked here, so only the first read of the run looks at the disk.
    if (hold_ == HoldState::Holding) hold_ = HoldState::Checked;
    std::error_code timeError, sizeError;
    Stamp now{fs::last_write_time(path_, timeError), fs::file_size(path_, sizeError)};
    // A file that vanished or cannot be stat'ed reads as empty, and dropping the stamp forces a
    // reparse once it returns.
    if (timeError || sizeError) {
        stamp_.reset();
        parsed_ = IniFile();
        return parsed_;
    }
    // A failed load also gives an empty store, but the stamp is still kept, so an unreadable file
    // is not retried until its time or size changes.
    if (stamp_ != now) {
        parsed_ = LoadIniFile(path_).value_or(IniFile());
        stamp_ = now;
    }
    return parsed_;
}
