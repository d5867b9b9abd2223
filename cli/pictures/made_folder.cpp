/*
 * Records, deepest first, each missing folder on the path, then creates them all; the destructor
 * removes the recorded ones, unless Keep has cleared the list.
 */
#include "cli/pictures/made_folder.h"

namespace fs = std::filesystem;

MadeFolder::MadeFolder(const fs::path& folder) {
    fs::path missing = folder.lexically_normal();
    if (missing.filename().empty()) missing = missing.parent_path(); // "out/" names "out"
    std::error_code error;
    // symlink_status makes a link count as existing even when it is dangling, so a link is never
    // recorded for removal.
    for (; !missing.empty() && !fs::exists(fs::symlink_status(missing, error));
         missing = missing.parent_path())
        made_.push_back(missing);
    fs::create_directories(folder, error);
    if (error) Problem = "cannot create the folder: " + error.message();
}

MadeFolder::~MadeFolder() {
    std::error_code error;
    // fs::remove with an error code deletes only an empty folder, so a folder holding files stays,
    // and so do its parents.
    for (const fs::path& folder : made_)
        fs::remove(folder, error);
}
