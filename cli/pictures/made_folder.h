#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The folder a command writes its files into, made with the folders missing above it. Unless
// kept, the folders it made go again when the command ends (those still empty), so a
// command that writes nothing leaves nothing behind.
class MadeFolder {
public:
    explicit MadeFolder(const std::filesystem::path& folder);
    ~MadeFolder();
    MadeFolder(const MadeFolder&) = delete;
    MadeFolder& operator=(const MadeFolder&) = delete;

    // The files are written: the folders stay.
    void Keep() { made_.clear(); }

    // Why the folder could not be made; empty when it stands.
    std::string Problem;

private:
    std::vector<std::filesystem::path> made_; // the deepest first
};
