#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The temporary file an atomic write fills before renaming it over its target. Temporaries
// are hidden files named ".NAME.ornivale-tmp.PID.N", so one left behind by a write killed
// midway is recognised and removed by the next write into the same folder.
class WriteTemporary {
public:
    // Creates a file beside target that did not exist before, so no file of the user's is
    // ever overwritten by it. Throws FileWriteError naming fileName when it cannot, and the
    // folder when that is what refuses: one without any write permission bit, like a file,
    // counts as write protected even for the superuser.
    WriteTemporary(const std::filesystem::path& target, const std::string& fileName);
    // Removes the file unless Keep was called.
    ~WriteTemporary();
    WriteTemporary(const WriteTemporary&) = delete;
    WriteTemporary& operator=(const WriteTemporary&) = delete;

    std::FILE* File() const { return file_; }
    const std::string& Name() const { return name_; }
    // Closes the file; false when the system reports a failure.
    bool Close();
    // The file was renamed into place and is no temporary any more.
    void Keep() { kept_ = true; }

private:
    std::string name_;
    std::FILE* file_ = nullptr;
    bool kept_ = false;
};

// Removes the temporaries in folder whose write is over: made by a process that no longer
// runs, or by this one outside a write in progress. Best effort.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);
