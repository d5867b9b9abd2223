/*
 * Tests FolderWrite's two stages: the static CheckTargets, which checks target names in a folder
 * and throws FileWriteError naming the file and the reason, and an instance that collects named
 * byte buffers with Add and places them in the folder at Commit. The tests plant symbolic links, a
 * folder, a read-only file and an oversized buffer under a FileSizeLimit. They then compare the
 * folder's listing and file contents with what was there before. CheckError turns the throw into a
 * string so each expectation can search the message.
 */
#include "base/file_bytes.h"
#include "base/folder_write.h"
#include "tests/engine/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// What CheckTargets throws for names in folder, or "<no error>".
std::string CheckError(const std::string& folder, const std::vector<std::string>& names) {
    // Only FileWriteError is caught here; any other exception type propagates out of the helper
    // and fails the test.
    try {
        FolderWrite::CheckTargets(folder, names);
    } catch (const FileWriteError& error) {
        return error.what();
    }
    return "<no error>";
}

} // namespace

// Each case points the middle of three names at a different link target. The check must throw on
// that name, leave the folder holding just the link, and leave the decoy file unchanged.
TEST(FolderWrite, ALinkAtAnyTargetIsRefusedByNameBeforeAnythingIsWritten) {
    struct Case {
        const char* Name;
        const char* LinkTarget; // relative to the folder
    };
    for (const Case& c :
         {Case{"to a file of the user's", "decoy/victim.txt"},
          Case{"leading nowhere", "decoy/missing.txt"}, Case{"to a folder", "decoy"}}) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        folder.Write("decoy/victim.txt", "victim");
        folder.MakeFolder("out");
        // Only f1 is a link while f0 and f2 do not exist, so the error must name the link's path
        // and not merely the first target.
        fs::create_symlink(folder.Path(c.LinkTarget), folder.Path("out/s_d0_f1.png"));
        const std::string message =
            CheckError(folder.Path("out"), {"s_d0_f0.png", "s_d0_f1.png", "s_d0_f2.png"});
        EXPECT_NE(message.find("Cannot create file " + folder.Path("out/s_d0_f1.png") + ": "),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
        // No file for f0 or f2 appears, not even for the name listed before the link, so the check
        // wrote nothing.
        EXPECT_EQ(FolderNames(folder.Path("out")), std::vector<std::string>{"s_d0_f1.png"});
        EXPECT_EQ(folder.Read("decoy/victim.txt"), "victim");
    }
}

// A folder at a target name and a file with only owner-read permission are each refused with their
// own reason. An absent file passes, and so does one in an absent folder.
TEST(FolderWrite, TargetsThatAreNoRegularWritableFileAreRefused) {
    TempFolder folder;
    folder.MakeFolder("out/a.png");
    folder.Write("out/b.png", "old");
    // std::filesystem::permissions replaces by default, so the owner loses write permission and
    // nobody else keeps any.
    fs::permissions(folder.Path("out/b.png"), fs::perms::owner_read);
    EXPECT_NE(CheckError(folder.Path("out"), {"a.png"}).find("not a regular file"),
              std::string::npos);
    EXPECT_NE(CheckError(folder.Path("out"), {"b.png"}).find("write protected"), std::string::npos);
    EXPECT_EQ(CheckError(folder.Path("out"), {"c.png"}), "<no error>");
    EXPECT_EQ(CheckError(folder.Path("missing"), {"c.png"}), "<no error>");
}

// The link is planted after Add but before Commit, so a check made earlier could not have seen it.
// Commit must replace the link with a regular file and leave the file it pointed to as it was.
TEST(FolderWrite, ALinkPlantedAfterTheCheckIsReplacedNeverFollowed) {
    TempFolder folder;
    folder.Write("decoy/victim.txt", "victim");
    folder.MakeFolder("out");
    FolderWrite write(folder.Path("out"));
    write.Add("s_d0_f0.png", BytesOf("picture"));
    fs::create_symlink(folder.Path("decoy/victim.txt"), folder.Path("out/s_d0_f0.png"));
    write.Commit();
    EXPECT_FALSE(fs::is_symlink(folder.Path("out/s_d0_f0.png")));
    EXPECT_EQ(folder.Read("out/s_d0_f0.png"), "picture");
    EXPECT_EQ(folder.Read("decoy/victim.txt"), "victim");
}

// Add only buffers: the old a.png and the absence of b.png stay visible until Commit. Afterwards
// the folder holds exactly the two new files.
TEST(FolderWrite, NothingIsInPlaceBeforeCommitAndEverythingAfter) {
    TempFolder folder;
    folder.Write("out/a.png", "old a");
    FolderWrite write(folder.Path("out"));
    write.Add("a.png", BytesOf("new a"));
    write.Add("b.png", BytesOf("new b"));
    EXPECT_EQ(folder.Read("out/a.png"), "old a");
    EXPECT_FALSE(fs::exists(folder.Path("out/b.png")));
    write.Commit();
    // An exact listing, so no extra or temporary file may remain beside the targets.
    EXPECT_EQ(FolderNames(folder.Path("out")), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(folder.Read("out/a.png"), "new a");
    EXPECT_EQ(folder.Read("out/b.png"), "new b");
}

// a.png is added first and its 5 bytes fit under the 16-byte limit, while b.png's 100000 bytes do
// not. The test requires that the failure on b.png leave a.png's old content in place too.
TEST(FolderWrite, AFailurePartWayLeavesEveryTargetAsItWas) {
    TempFolder folder;
    folder.Write("out/a.png", "old a");
    folder.Write("out/b.png", "old b");
    std::string message = "<no error>";
    try {
        // The limit object lives only inside the try block, not during the checks that follow.
        const FileSizeLimit limit(16);
        FolderWrite write(folder.Path("out"));
        write.Add("a.png", BytesOf("new a"));
        write.Add("b.png", std::vector<uint8_t>(100000, 'x'));
        write.Commit();
    } catch (const FileWriteError& error) {
        message = error.what();
    }
    EXPECT_NE(message.find("Cannot create file " + folder.Path("out/b.png") + ": File too large"),
              std::string::npos)
        << message;
    // The same two names as before: the failed commit left no partial or temporary file behind.
    EXPECT_EQ(FolderNames(folder.Path("out")), (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(folder.Read("out/a.png"), "old a");
    EXPECT_EQ(folder.Read("out/b.png"), "old b");
}
