#include "cli/common/output_file.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"

namespace {

// The writers name the file as the editor's boxes do; a command names it in its own place.
std::string WithoutFileName(const std::string& path, std::string problem) {
    if (const std::string created = "Cannot create file " + path + ": ";
        problem.starts_with(created))
        return "cannot write the file: " + problem.substr(created.size());
    if (problem.starts_with(path + ": ")) return problem.substr(path.size() + 2);
    return problem;
}

} // namespace

int ReportWrite(const std::string& path, const std::string& problem) {
    return problem.empty() ? int(ExitSuccess) : CliFail(path, WithoutFileName(path, problem));
}

int WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
    try {
        WriteFileAtomic(path, bytes);
    } catch (const FileWriteError& error) {
        return CliFail(path, "cannot write the file: " + error.Reason);
    }
    return ExitSuccess;
}
