// The table reader under a limit on the memory it may take: files of the largest size it
// reads, made of millions of tiny lines, need a small multiple of their size at most.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <new>
#include <ostream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/document/table_reader.h"

#include "table_text.h"

#if defined(__SANITIZE_ADDRESS__)
#define ORNIVALE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORNIVALE_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

enum class ReadOutcome { Read, Refused, OutOfMemory, Crashed };

void PrintTo(ReadOutcome outcome, std::ostream* out) {
    const char* names[] = {"read", "refused", "out of memory", "crashed or read wrong"};
    *out << names[int(outcome)];
}

// The address space the process holds now, in bytes.
size_t AddressSpaceInUse() {
    size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * size_t(sysconf(_SC_PAGESIZE));
}

// Reads text in a child process allowed extra bytes of address space beyond what it holds
// when it starts reading.
ReadOutcome ReadUnderLimit(const std::string& text, size_t extra,
                           const std::function<bool(const InventoryTable&)>& expected) {
    pid_t child = fork();
    if (child == 0) {
        const rlim_t limit = AddressSpaceInUse() + extra;
        rlimit space{limit, limit};
        setrlimit(RLIMIT_AS, &space);
        try {
            InventoryTable table;
            ReadText(table, text);
            _exit(expected(table) ? int(ReadOutcome::Read) : int(ReadOutcome::Crashed));
        } catch (const TableReadError&) {
            _exit(int(ReadOutcome::Refused));
        } catch (const std::bad_alloc&) {
            _exit(int(ReadOutcome::OutOfMemory));
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? ReadOutcome(WEXITSTATUS(status)) : ReadOutcome::Crashed;
}

// As many copies of filler as fit in bytes.
std::string Repeated(const std::string& filler, size_t bytes) {
    std::string text;
    text.reserve(bytes);
    for (size_t copies = bytes / filler.size(); copies > 0; --copies)
        text += filler;
    return text;
}

TEST(TableReaderMemory, MillionsOfTinyLinesTakeASmallMultipleOfTheFilesSize) {
#ifdef ORNIVALE_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit here";
#endif
    const std::string standard = ResourceText("InventoryE.Txt");
    const auto values = ValuesOf(ReadText(standard));
    auto sameValues = [&](const InventoryTable& table) { return ValuesOf(table) == values; };
    // Room for the filler in a file of the largest size the reader takes.
    const size_t room = MaxTableFileSize - standard.size();
    auto lines = SplitCrLf(standard);
    const std::string classicPart =
        JoinLines({lines.begin(), lines.begin() + 1 + ClassicRowCount}, "\r\n");
    const std::string expansionPart =
        JoinLines({lines.begin() + 1 + ClassicRowCount, lines.end()}, "\r\n");
    struct Case {
        const char* Name;
        std::string Text;
        ReadOutcome Outcome;
    };
    const Case cases[] = {
        {"blank lines after the table", standard + Repeated("\n", room), ReadOutcome::Read},
        {"blank lines alone", Repeated("\n", MaxTableFileSize), ReadOutcome::Refused},
        {"row lines after the last row", standard + Repeated("\t\n", room), ReadOutcome::Read},
        {"surplus cells on a row line",
         standard.substr(0, standard.size() - 2) + Repeated("\t", room) + "\r\n",
         ReadOutcome::Read},
        {"separator lines among the rows",
         classicPart + Repeated("Expansion\n", room) + expansionPart, ReadOutcome::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ReadUnderLimit(c.Text, 3 * c.Text.size(), sameValues), c.Outcome);
    }
}

} // namespace
