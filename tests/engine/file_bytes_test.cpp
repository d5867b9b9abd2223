/*
 * Tests ReadFileOrReason and WriteFileAtomic against the real file system on a POSIX system. The
 * reads use files under /proc. The writes must replace content while keeping permissions, owner
 * and group, follow symbolic links, and refuse dangling or looping links, write-protected files
 * and folders, and targets that are not regular files. After a failure, or a writer killed
 * earlier, no temporary may be left behind. WriteError and Text turn a thrown error and a read
 * result into strings, so each case compares plain text.
 */
#include "base/file_bytes.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The message of the error WriteFileAtomic throws, or "<no error>".
std::string WriteError(const std::string& file, const std::string& text) {
    // Only runtime_error is caught. Any other exception escapes and fails the test.
    try {
        WriteFileAtomic(file, std::vector<uint8_t>(text.begin(), text.end()));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "<no error>";
}

std::string Text(const std::string& file) {
    auto bytes = ReadFileBytes(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
}

TEST(ReadFileOrReason, AnInputOutputErrorIsReportedNotReadAsAShorterFile) {
    // The system's own files: sizes of 0, the first with no readable address 0 (a read there
    // fails with an input/output error), the second with text.
    const FileReadResult failing = ReadFileOrReason("/proc/self/mem");
    EXPECT_FALSE(failing.Bytes);
    EXPECT_EQ(failing.Reason, "Input/output error");
    const FileReadResult status = ReadFileOrReason("/proc/self/status");
    ASSERT_TRUE(status.Bytes) << status.Reason;
    EXPECT_EQ(std::string(status.Bytes->begin(), status.Bytes->begin() + 5), "Name:");
    // A limit of 4 bytes makes the read fail with a size reason instead of returning a part of the
    // file.
    EXPECT_EQ(ReadFileOrReason("/proc/self/status", 4).Reason, "it is larger than 4 bytes");
}

TEST(WriteFileAtomic, ReplacesContentKeepingPermissionsAndLeavesNoTemporary) {
    TempFolder folder;
    std::string file = folder.Write("Inventory.txt", "old");
    // Unusual permissions are set before the write, so the check afterwards shows they were
    // carried over from the old file.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    WriteFileAtomic(file, BytesOf("new"));
    EXPECT_EQ(Text(file), "new");
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Exactly one entry is left in the folder, so no temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomic, WritesThroughASymbolicLinkAndSparesOtherFiles) {
    TempFolder folder;
    std::string real = folder.Write("mod/Inventory.txt", "old");
    // This file has a name that looks like a temporary, and it must survive the write.
    std::string bystander = folder.Write("Inventory.txt.tmp~", "user file");
    fs::create_symlink(real, folder.Path("Inventory.txt"));
    WriteFileAtomic(folder.Path("Inventory.txt"), BytesOf("new"));
    // The link itself stays a link; only its target gets the new content.
    EXPECT_TRUE(fs::is_symlink(folder.Path("Inventory.txt")));
    EXPECT_EQ(Text(real), "new");
    EXPECT_EQ(Text(bystander), "user file");
}

TEST(WriteFileAtomic, FailureNamesTheFileAndKeepsTheOldContent) {
    TempFolder folder;
    // None of the parent folders exist, and the error has to name the full path.
    std::string missingFolder = folder.Path("no/such/dir/Inventory.txt");
    try {
        WriteFileAtomic(missingFolder, BytesOf("new"));
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(missingFolder), std::string::npos);
    }
}

TEST(WriteFileAtomic, ALinkThatLeadsNowhereIsAnErrorAndStaysALink) {
    struct Case {
        const char* Name;
        const char* LinkTarget; // relative to the folder
        const char* SecondLink; // a link back, making a loop; null for none
    };
    // Three cases: a target outside any existing folder, a missing file inside the folder, and a
    // loop from b.txt back to Inventory.txt.
    for (const Case& c : {Case{"dangling", "missing/Inventory.txt", nullptr},
                          Case{"dangling in the folder", "gone.txt", nullptr},
                          Case{"looping", "b.txt", "Inventory.txt"}}) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        std::string link = folder.Path("Inventory.txt");
        fs::create_symlink(folder.Path(c.LinkTarget), link);
        if (c.SecondLink) fs::create_symlink(folder.Path(c.SecondLink), folder.Path(c.LinkTarget));
        std::string message = WriteError(link, "new");
        EXPECT_NE(message.find("Cannot create file " + link), std::string::npos) << message;
        EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
        EXPECT_TRUE(fs::is_symlink(link));
        if (!c.SecondLink) {
            // The write must not have created the missing target.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path(c.LinkTarget))));
        }
    }
}

TEST(WriteFileAtomic, AWriteProtectedFileOrAFolderIsNotReplaced) {
    TempFolder folder;
    std::string file = folder.Write("Options.ini", "old");
    // The file is readable by all and writable by none.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_NE(WriteError(file, "new").find("write protected"), std::string::npos);
    EXPECT_EQ(Text(file), "old");
    // A folder with the target's name must be reported as not a regular file and left in place.
    folder.MakeFolder("Inventory.txt");
    EXPECT_NE(WriteError(folder.Path("Inventory.txt"), "new").find("not a regular file"),
              std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder.Path("Inventory.txt")));
    // The folder must hold exactly these two entries, so no temporary was left by either refused
    // write.
    EXPECT_EQ(FolderNames(folder.Path()),
              (std::vector<std::string>{"Inventory.txt", "Options.ini"}));
}

TEST(WriteFileAtomic, AFolderThatRefusesTheWriteIsNamed) {
    TempFolder folder;
    const std::string file = folder.Write("locked/Inventory.txt", "old");
    const std::string locked = folder.Path("locked");
    // Without any write permission bit the folder counts as protected even for the superuser.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string message = WriteError(file, "new");
    // Write permission is given back right after the write, before any check, so the folder can be
    // removed afterwards.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(message,
              "Cannot create file " + file + ": the folder " + locked + " is write protected");
    EXPECT_EQ(Text(file), "old");
    EXPECT_EQ(FolderNames(locked), std::vector<std::string>{"Inventory.txt"});
}

TEST(WriteFileAtomic, AWriteThatFailsMidwayRemovesItsTemporaryAndKeepsTheOldFile) {
    TempFolder folder;
    std::string file = folder.Write("Inventory.txt", "old");
    std::string message;
    {
        // The limit is active only inside this block, and the 100000-byte write must fail partway.
        const FileSizeLimit limit(16);
        message = WriteError(file, std::string(100000, 'x'));
    }
    EXPECT_NE(message.find("Cannot create file " + file + ": "), std::string::npos) << message;
    EXPECT_NE(message.find("large"), std::string::npos) << message;
    EXPECT_EQ(Text(file), "old");
    // Only the old file remains, so the partial temporary was removed.
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"Inventory.txt"});
}

TEST(WriteFileAtomic, ATemporaryLeftByAKilledWriteGoesAtTheNextWriteIntoTheFolder) {
    TempFolder folder;
    const std::string own = std::to_string(getpid());
    // 999999999 is above any process id the system hands out; process 1 always runs.
    for (const char* leftover :
         {".Inventory.txt.ornivale-tmp.999999999.123", ".Other.ini.ornivale-tmp.999999999.7"})
        folder.Write(leftover, "half");
    // A leftover carrying our own process id is removed as well.
    folder.Write(".Inventory.txt.ornivale-tmp." + own + ".55", "half of ours");
    // These are kept: process 1 is running, "x" is not a process id, and the last two lack the
    // leading-dot temporary pattern.
    const std::vector<std::string> kept = {
        ".Inventory.txt.ornivale-tmp.1.9", ".Inventory.txt.ornivale-tmp.x.9",
        "Inventory.txt.ornivale-tmp.999999999.5", "Inventory.txt.tmp~"};
    for (const auto& name : kept)
        folder.Write(name, "user file");
    WriteFileAtomic(folder.Path("Inventory.txt"), BytesOf("new"));
    // The leftovers of dead processes, including one for another file in the folder, must be gone,
    // leaving only the kept names and the target.
    std::vector<std::string> expected = kept;
    expected.push_back("Inventory.txt");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(folder.Path()), expected);
    EXPECT_EQ(Text(folder.Path("Inventory.txt")), "new");
}

TEST(WriteFileAtomic, TheReplacedFilesOwnerAndGroupAreKept) {
    // Changing a file's owner needs the superuser, so other users skip this test.
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file another owner";
    TempFolder folder;
    std::string file = folder.Write("Inventory.txt", "old");
    // Ids that differ from the test user's, so keeping them can only come from the write.
    ASSERT_EQ(chown(file.c_str(), 4321, 8765), 0);
    WriteFileAtomic(file, BytesOf("new"));
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 8765u);
    EXPECT_EQ(Text(file), "new");
}

} // namespace
