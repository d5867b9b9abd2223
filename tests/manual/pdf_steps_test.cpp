// The manual's steps on PDF bytes: the outline and links added as an incremental update that
// a reader follows to the right objects, and the creation stamp set to the edition's day.

#include "manual/pdfgen/pdf_creation_date.h"
#include "manual/pdfgen/pdf_outline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Each cross-reference entry is 20 bytes: a ten-digit offset, a five-digit generation, the n and a
// two-byte line end. For example, offset 9 gives "0000000009 00000 n \n".
std::string Offset(std::size_t offset) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    return entry;
}

// Objects 1, 2, ... with these bodies, a cross-reference table and a trailer, in the shape
// QPdfWriter writes (object 1 the information, object 2 the catalog).
std::string MinimalPdf(const std::vector<std::string>& bodies) {
    // The header is 9 bytes long, so object 1 starts at offset 9.
    std::string pdf = "%PDF-1.4\n";
    // Entry 0 is the free head of the list, so the table holds one more entry than there are
    // bodies.
    std::string table = "xref\n0 " + std::to_string(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The offset is taken before the object is appended, so it points at "N 0 obj".
        table += Offset(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + bodies[i] + "\nendobj\n";
    }
    // startxref must give the byte where the table begins, which is the size of the file before
    // the table is added.
    const std::size_t xref = pdf.size();
    return pdf + table + "trailer\n<<\n/Size " + std::to_string(bodies.size() + 1) +
           " \n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(xref) + " \n%%EOF";
}

// Object 3 is the page tree in every file built here. The annotations text is pasted as it stands,
// so it must bring its own line end.
std::string Page(const std::string& annotations) {
    return "<<\n/Type /Page\n/Parent 3 0 R\n" + annotations + "/MediaBox [0 0 595 842]\n>>";
}

// Three pages: annotations in an array object (object 7), inline, and none.
std::string ThreePages() {
    // Objects are numbered 1 info, 2 catalog, 3 page tree, 4–6 the three pages and 7 the
    // annotation array. The creation stamp lies within the first 60 bytes.
    return MinimalPdf({"<<\n/CreationDate (D:20240101123456Z)\n>>",
                       "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
                       "<<\n/Type /Pages\n/Kids \n[\n4 0 R\n5 0 R\n6 0 R\n]\n/Count 3\n>>",
                       Page("/Annots 7 0 R\n"), Page("/Annots [ ]\n"), Page(""), "[ ]"});
}

// Returns -1 when the key is missing. Otherwise it parses the number that follows the first match,
// with leading spaces skipped, so "/Count 3\n" gives 3. A key followed by something other than a
// number makes stol throw.
long NumberAfter(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    return at == std::string::npos ? -1 : std::stol(text.substr(at + key.size()));
}

// A reader's view: the newest version of every object, found through the cross-reference
// sections from the last one back; each entry must point at its own object.
class Reader {
public:
    explicit Reader(const std::string& pdf) : pdf_(pdf) {
        // Reading begins at the last startxref and follows each trailer's /Prev back until a
        // trailer has none.
        long section = NumberAfter(pdf.substr(pdf.rfind("startxref")), "startxref");
        while (section >= 0) {
            const std::size_t trailer = pdf.find("trailer", std::size_t(section));
            // The 4 skips the "xref" keyword, leaving the subsection lines up to the trailer.
            ReadSection(pdf.substr(std::size_t(section) + 4, trailer - std::size_t(section) - 4));
            // The search is limited to the trailer's own dictionary, so a /Prev elsewhere in the
            // file is never picked up.
            section = NumberAfter(pdf.substr(trailer, pdf.find(">>", trailer) - trailer), "/Prev");
        }
    }

    // Returns an empty string for an object that has no entry. It returns "misplaced" when the
    // entry's offset does not land on "N 0 obj", and otherwise the text between that header and
    // endobj.
    std::string Body(long number) const {
        const auto found = offsets_.find(number);
        if (found == offsets_.end()) return {};
        const std::string start = std::to_string(number) + " 0 obj";
        if (pdf_.compare(found->second, start.size(), start) != 0) return "misplaced";
        const std::size_t end = pdf_.find("endobj", found->second);
        return pdf_.substr(found->second + start.size(), end - found->second - start.size());
    }

private:
    // Parses subsections of the form "first count", each followed by count entries. %n moves the
    // cursor past what was consumed. Free entries are skipped, and the loop ends when no further
    // header parses.
    void ReadSection(const std::string& table) {
        std::size_t at = 0;
        long first = 0, count = 0;
        unsigned long offset = 0, generation = 0;
        char kind = 0;
        int used = 0;
        while (std::sscanf(table.c_str() + at, " %ld %ld%n", &first, &count, &used) == 2) {
            at += std::size_t(used);
            for (long n = 0; n < count; ++n) {
                std::sscanf(table.c_str() + at, " %lu %lu %c%n", &offset, &generation, &kind,
                            &used);
                at += std::size_t(used);
                // emplace keeps an existing entry, and sections are read newest first, so the
                // newest offset of each object wins.
                if (kind == 'n') offsets_.emplace(first + n, offset);
            }
        }
    }

    const std::string pdf_;
    std::map<long, std::size_t> offsets_;
};

// Builds a UTF-16 hex string with a byte order mark and four uppercase digits per code unit. For
// example, u"One" gives <FEFF004F006E0065>.
std::string Hex(const std::u16string& text) {
    std::string hex = "<FEFF";
    char unit[5];
    for (char16_t c : text) {
        std::snprintf(unit, sizeof unit, "%04X", unsigned(c));
        hex += unit;
    }
    return hex + ">";
}

// Each bookmark has a title, a level (1 for a chapter, 2 for a section) and a place given as a
// zero-based page index and a height. Page 0 is object 4.
const std::vector<PdfBookmark> TwoChapters{
    {u"One", 1, {0, 800}}, {u"A section \u2192", 2, {1, 500}}, {u"Two", 1, {2, 700}}};

} // namespace

TEST(PdfOutline, TheUpdateFollowsTheOriginalBytesAndPointsAtItsObjects) {
    const std::string original = ThreePages();
    const std::string updated = WithOutlineAndLinks(original, TwoChapters, {});
    // The update is appended, so the original bytes must remain as an unchanged prefix.
    ASSERT_EQ(updated.compare(0, original.size(), original), 0);
    const Reader reader(updated);
    const std::string catalog = reader.Body(2);
    EXPECT_NE(catalog.find("/PageMode /UseOutlines"), std::string::npos) << catalog;
    EXPECT_NE(catalog.find("/Pages 3 0 R"), std::string::npos) << catalog;
    const long root = NumberAfter(catalog, "/Outlines");
    // New objects are numbered after the existing seven.
    ASSERT_GE(root, 8);
    const std::string outline = reader.Body(root);
    EXPECT_NE(outline.find("/Type /Outlines"), std::string::npos);
    EXPECT_EQ(NumberAfter(outline, "/Count"), 2);
    const std::string trailer = updated.substr(updated.rfind("trailer"));
    // The outline root and three bookmark objects give four new numbers from the root on. For
    // example, a root of 8 gives a Size of 12.
    EXPECT_EQ(NumberAfter(trailer, "/Size"), root + 4);
    EXPECT_EQ(NumberAfter(trailer, "/Info"), 1);
}

TEST(PdfOutline, SectionsHangUnderTheirChapterAndPointAtTheirPage) {
    const Reader reader(WithOutlineAndLinks(ThreePages(), TwoChapters, {}));
    const std::string outline = reader.Body(NumberAfter(reader.Body(2), "/Outlines"));
    const long one = NumberAfter(outline, "/First");
    const long two = NumberAfter(outline, "/Last");
    const std::string first = reader.Body(one);
    EXPECT_NE(first.find("/Title " + Hex(u"One")), std::string::npos) << first;
    // Page index 0 resolves to object 4, and the height is written with two decimals.
    EXPECT_NE(first.find("/Dest [4 0 R /XYZ null 800.00 null]"), std::string::npos) << first;
    EXPECT_EQ(NumberAfter(first, "/Next"), two);
    EXPECT_EQ(NumberAfter(first, "/Count"), 1);
    const std::string section = reader.Body(NumberAfter(first, "/First"));
    EXPECT_NE(section.find("/Title " + Hex(u"A section \u2192")), std::string::npos) << section;
    EXPECT_EQ(NumberAfter(section, "/Parent"), one);
    EXPECT_NE(section.find("/Dest [5 0 R /XYZ null 500.00 null]"), std::string::npos);
    const std::string last = reader.Body(two);
    EXPECT_EQ(NumberAfter(last, "/Prev"), one);
    // The last chapter has no sections, so it has no /First.
    EXPECT_EQ(last.find("/First"), std::string::npos);
}

// Each page's links join its annotations wherever the page keeps them.
TEST(PdfOutline, LinksJoinEachPagesAnnotations) {
    const PdfPlace target{2, 700};
    const Reader reader(WithOutlineAndLinks(
        ThreePages(), TwoChapters,
        {{0, 10, 20, 30, 40, target}, {1, 10, 20, 30, 40, target}, {2, 10, 20, 30, 40, target}}));
    // Each pair is a page index and the object holding its annotations. Page 0 keeps them in array
    // object 7, page 1 inline in page object 5, and page 2 has none, so its list must be added to
    // object 6.
    const std::pair<long, long> annotationLists[] = {{0, 7}, {1, 5}, {2, 6}};
    for (const auto& [page, list] : annotationLists) {
        const std::string body = reader.Body(list);
        // For object 7 the body is the array itself, so the search starts at 0. For a page object
        // the search starts at /Annots.
        const std::size_t open = body.find('[', body.find(list == 7 ? "" : "/Annots"));
        ASSERT_NE(open, std::string::npos) << page << body;
        // The lists start empty, so the first number after the bracket is the new link's object.
        const long link = std::stol(body.substr(open + 1));
        const std::string annotation = reader.Body(link);
        EXPECT_NE(annotation.find("/Subtype /Link"), std::string::npos) << page << annotation;
        EXPECT_NE(annotation.find("/Rect [10.00 20.00 30.00 40.00]"), std::string::npos);
        EXPECT_NE(annotation.find("/Dest [6 0 R /XYZ null 700.00 null]"), std::string::npos);
    }
}

TEST(PdfOutline, RefusesWhatItCannotPlace) {
    const std::string good = ThreePages();
    struct Case {
        const char* Name;
        std::string Pdf;
        std::vector<PdfBookmark> Bookmarks;
        std::vector<PdfLink> Links;
    };
    // Each case must throw. The cases are a file without cross-references, a bookmark or link on
    // page index 3 of a three-page file, a link aimed at page -1, a section before any chapter,
    // and a page tree whose kid is itself a Pages node.
    const Case cases[] = {
        {"no cross-references", "%PDF-1.4\n1 0 obj\n<<>>\nendobj\n", TwoChapters, {}},
        {"a bookmark past the last page", good, {{u"One", 1, {3, 0}}}, {}},
        {"a link past the last page", good, TwoChapters, {{3, 0, 0, 1, 1, {0, 0}}}},
        {"a link to past the last page", good, TwoChapters, {{0, 0, 0, 1, 1, {-1, 0}}}},
        {"a section before any chapter", good, {{u"A", 2, {0, 0}}}, {}},
        {"a nested page tree",
         MinimalPdf({"<<>>", "<<\n/Type /Catalog\n/Pages 3 0 R\n>>",
                     "<<\n/Type /Pages\n/Kids [4 0 R]\n>>", "<<\n/Type /Pages\n/Kids []\n>>"}),
         TwoChapters,
         {}}};
    for (const Case& c : cases)
        EXPECT_THROW(WithOutlineAndLinks(c.Pdf, c.Bookmarks, c.Links), std::runtime_error)
            << c.Name;
}

TEST(PdfCreationDay, TheStampTakesTheDayAtMidnightInPlace) {
    const std::string original = ThreePages();
    const std::string dated = WithCreationDay(original, "2026-12-14");
    // The stamp keeps its length, so it is rewritten in place without moving any offsets.
    ASSERT_EQ(dated.size(), original.size());
    EXPECT_NE(dated.find("/CreationDate (D:20261214000000Z)"), std::string::npos);
    // The old stamp ends before byte 60, so everything after that point must match the original.
    EXPECT_EQ(dated.substr(60), original.substr(60)) << "only the stamp changes";
}

TEST(PdfCreationDay, RefusesNoStampAndNoDate) {
    // A file with no /CreationDate is refused. So is any day not written as four, two and two
    // digits joined by hyphens.
    EXPECT_THROW(WithCreationDay("%PDF-1.4\n", "2026-12-14"), std::runtime_error);
    for (const char* day : {"14.12.2026", "2026-12-1", "20261214", "2026-1a-14"})
        EXPECT_THROW(WithCreationDay(ThreePages(), day), std::runtime_error) << day;
}
