/*
 * Checks and fills a temporary for each file as Add is called, renames them all in Commit and then
 * syncs the folder once. Added files never committed lose their temporaries when the object is
 * destroyed.
 */
#include "base/folder_write.h"

#include "base/file_bytes.h"
#include "base/os_file.h"
#include "base/write_steps.h"
#include "base/write_temporary.h"

namespace fs = std::filesystem;

// Each target keeps its temporary until Commit; the unique_ptr keeps the temporary in one place
// while the vector grows.
struct FolderWrite::Pending {
    fs::path Target;
    std::unique_ptr<WriteTemporary> Temporary;
};

FolderWrite::FolderWrite(fs::path folder) : folder_(std::move(folder)) {
    // Cleared once per folder, not per file.
    RemoveLeftoverTemporaries(folder_);
}

FolderWrite::~FolderWrite() = default;

void FolderWrite::CheckTargets(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const fs::path target = folder / name;
        if (auto refusal = ReplaceRefusal(target)) throw FileWriteError(target.string(), *refusal);
    }
}

void FolderWrite::Add(const std::string& name, std::span<const uint8_t> bytes) {
    const fs::path target = folder_ / name;
    // The target is judged again when it is added, not only by CheckTargets.
    if (auto refusal = ReplaceRefusal(target)) throw FileWriteError(target.string(), *refusal);
    auto temporary = std::make_unique<WriteTemporary>(target, target.string());
    if (auto failure = FillTemporary(*temporary, target, bytes))
        throw FileWriteError(target.string(), *failure);
    pending_.push_back({target, std::move(temporary)});
}

void FolderWrite::Commit() {
    for (Pending& file : pending_) {
        std::error_code error;
        // A rename replaces whatever lies at the target, a link included, and never writes
        // where a link leads.
        fs::rename(file.Temporary->Name(), file.Target, error);
        if (error) throw FileWriteError(file.Target.string(), error.message());
        // Marked kept only after its rename, so any temporary not yet renamed is removed when its
        // Pending entry is destroyed.
        file.Temporary->Keep();
    }
    pending_.clear();
    // One sync covers every rename made above.
    SyncFolderToDisk(folder_);
}
