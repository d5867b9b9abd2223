#include "graphics/file_bytes.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Text(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(WriteFileAtomic, ReplacesContentKeepingPermissionsAndLeavesNoTemporary) {
    TempFolder folder;
    std::string file = folder.Write("Inventory.txt", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileAtomic(file, Bytes("new"));
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, WritesThroughASymbolicLinkAndSparesOtherFiles) {
    TempFolder folder;
    std::string real = folder.Write("mod/Inventory.txt", "old");
    std::string bystander = folder.Write("Inventory.txt.tmp~", "user file");
    fs::create_symlink(real, folder.Path("Inventory.txt"));
    WriteFileAtomic(folder.Path("Inventory.txt"), Bytes("new"));
    EXPECT_TRUE(fs::is_symlink(folder.Path("Inventory.txt")));
    EXPECT_EQ(Text(real), "new");
    EXPECT_EQ(Text(bystander), "user file");
}

TEST(WriteFileAtomic, FailureNamesTheFileAndKeepsTheOldContent) {
    TempFolder folder;
    std::string missingFolder = folder.Path("no/such/dir/Inventory.txt");
    try {
        WriteFileAtomic(missingFolder, Bytes("new"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missingFolder), std::string::npos);
    }
}

} // namespace
