#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

class WriteTemporary;

// Writes files into one folder under names the program made (a sprite's frames), none of
// them chosen by the user: a symbolic link at any of them is never written through.
// Every target is judged before anything is written, every file is then written to a
// temporary in the folder, and only when all are on the disk are they renamed into place,
// so a failure part-way (a full disk) leaves every target as it was. A link planted after
// the check is replaced itself by its file, never followed. Leftover temporaries of killed
// writes go once per folder, and the folder is synced once, so the cost grows with the
// number of files, not with its square.
class FolderWrite {
public:
    explicit FolderWrite(std::filesystem::path folder);
    ~FolderWrite();
    FolderWrite(const FolderWrite&) = delete;
    FolderWrite& operator=(const FolderWrite&) = delete;

    // Throws FileWriteError naming the first of names in folder that must not be replaced:
    // a symbolic link (leading somewhere or nowhere), anything but a regular file, a
    // write-protected file. The folder may not exist yet.
    static void CheckTargets(const std::filesystem::path& folder,
                             const std::vector<std::string>& names);

    // Writes bytes to a temporary that Commit renames to name; throws FileWriteError naming
    // the file.
    void Add(const std::string& name, std::span<const uint8_t> bytes);
    // Puts every added file in place; throws FileWriteError naming the first that cannot be.
    void Commit();

private:
    struct Pending;
    std::filesystem::path folder_;
    std::vector<Pending> pending_;
};
