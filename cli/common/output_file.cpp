#include "cli/common/output_file.h"

#include "base/file_bytes.h"
#include "cli/common/command.h"

int ReportWrite(const std::string& problem) {
    return problem.empty() ? int(ExitSuccess) : CliFail("", problem);
}

int WriteOutputFile(const std::string& path, std::span<const uint8_t> bytes) {
    try {
        WriteFileAtomic(path, bytes);
    } catch (const FileWriteError& error) {
        return ReportWrite(error.what());
    }
    return ExitSuccess;
}
