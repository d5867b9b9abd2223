#pragma once

#include <cstdio>
#include <filesystem>

// The few file-system and process calls the standard library lacks, kept in one place.

// Flushes what was written to file down to the disk; false when the disk refused it.
bool SyncFileToDisk(std::FILE* file);

// Makes a rename inside folder survive a power cut; best effort, as some file systems
// cannot sync a folder.
void SyncFolderToDisk(const std::filesystem::path& folder);

// Gives file the owner and group of model, a regular file (a link is not followed), where this
// process may set them (the group alone when only that is allowed); nothing otherwise.
void CopyOwnerAndGroup(const std::filesystem::path& model, std::FILE* file);

long CurrentProcessId();
// False only when no process with that id exists on this machine.
bool ProcessIsRunning(long id);
