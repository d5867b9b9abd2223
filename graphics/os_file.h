#pragma once

#include <cstdio>
#include <filesystem>

// The few file-system calls the standard library lacks, kept in one place.

// Flushes what was written to file down to the disk; false when the disk refused it.
bool SyncFileToDisk(std::FILE* file);

// Makes a rename inside folder survive a power cut; best effort, as some file systems
// cannot sync a folder.
void SyncFolderToDisk(const std::filesystem::path& folder);
