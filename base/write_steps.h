#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "base/write_temporary.h"

// The steps every atomic write takes, shared by the writer of one file and the writer of a
// folder's files.

// Why the file at target must not be replaced, or nothing when it may be (or is absent).
// target itself is judged, never what a symbolic link there leads to: a link is refused. A
// rename replaces a file whatever its permissions, so write protection is checked here; a
// file without any write permission bit counts as protected even for the superuser, whom
// the system would let write anyway.
std::optional<std::string> ReplaceRefusal(const std::filesystem::path& target);

// Fills the temporary, gives it what the file at target was (owner, group, permissions) and
// puts it on the disk; the first failure's reason, or nothing.
std::optional<std::string> FillTemporary(WriteTemporary& temporary,
                                         const std::filesystem::path& target,
                                         std::span<const uint8_t> bytes);
