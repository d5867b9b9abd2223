/*
 * Appends an outline and link annotations to a finished PDF as an incremental update. ReadOriginal
 * follows startxref to the last cross-reference table, records where each in-use object starts,
 * and takes /Size and /Root from the trailer. Update hands out new object numbers from /Size on
 * and collects new or replacement bodies, which AddOutline, AddLinks and then the catalog edit
 * fill. Bytes appends them after the untouched original bytes.
 */
#include "manual/pdfgen/pdf_outline.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

std::runtime_error Unreadable(const std::string& what) {
    return std::runtime_error("the PDF cannot take an outline: " + what);
}

// The number written after key in text (from), e.g. "/Size 40" gives 40.
long NumberAfter(const std::string& text, const std::string& key, std::size_t from = 0) {
    // std::stol skips leading whitespace and stops at the first non-digit, so "/Root 1 0 R" gives
    // 1.
    const std::size_t at = text.find(key, from);
    if (at == std::string::npos) throw Unreadable("no " + key);
    return std::stol(text.substr(at + key.size()));
}

struct Original {
    std::string Bytes;
    std::map<long, std::size_t> Offsets; // object number -> where "N 0 obj" starts
    long Size = 0;
    long Root = 0;
    std::size_t LastXref = 0;
};

void ReadCrossReferences(Original& pdf) {
    std::size_t at = pdf.Bytes.find("xref", pdf.LastXref);
    if (at != pdf.LastXref) throw Unreadable("startxref does not point at a table");
    at += 4;
    const std::size_t trailer = pdf.Bytes.find("trailer", at);
    if (trailer == std::string::npos) throw Unreadable("no trailer");
    long first = 0, count = 0;
    int used = 0;
    // Each pass reads a subsection header "first count" and then count entries; e.g. "0 3" covers
    // objects 0, 1 and 2. The loop ends where the text no longer parses as two numbers, which is
    // at the trailer keyword.
    while (at < trailer &&
           std::sscanf(pdf.Bytes.c_str() + at, " %ld %ld%n", &first, &count, &used) == 2) {
        at += std::size_t(used);
        for (long n = 0; n < count; ++n) {
            unsigned long offset = 0, generation = 0;
            char kind = 0;
            if (std::sscanf(pdf.Bytes.c_str() + at, " %lu %lu %c%n", &offset, &generation, &kind,
                            &used) != 3)
                throw Unreadable("a broken cross-reference entry");
            at += std::size_t(used);
            if (kind == 'n') pdf.Offsets[first + n] = offset;
        }
    }
}

Original ReadOriginal(const std::string& bytes) {
    Original pdf{bytes, {}, 0, 0, 0};
    const std::size_t start = bytes.rfind("startxref");
    if (start == std::string::npos) throw Unreadable("no startxref");
    pdf.LastXref = std::size_t(NumberAfter(bytes, "startxref", start));
    ReadCrossReferences(pdf);
    const std::size_t trailer = bytes.rfind("trailer", start);
    pdf.Size = NumberAfter(bytes, "/Size", trailer);
    pdf.Root = NumberAfter(bytes, "/Root", trailer);
    return pdf;
}

// What object number holds between "obj" and "endobj".
std::string ObjectBody(const Original& pdf, long number) {
    const auto found = pdf.Offsets.find(number);
    if (found == pdf.Offsets.end()) throw Unreadable("object " + std::to_string(number));
    // The stored offset points at "N 0 obj", so the first "obj" after it is the keyword, and the
    // body starts three characters on.
    const std::size_t begin = pdf.Bytes.find("obj", found->second);
    const std::size_t end = pdf.Bytes.find("endobj", begin);
    if (begin == std::string::npos || end == std::string::npos)
        throw Unreadable("object " + std::to_string(number) + " has no end");
    return pdf.Bytes.substr(begin + 3, end - begin - 3);
}

std::vector<long> PageObjects(const Original& pdf) {
    const long tree = NumberAfter(ObjectBody(pdf, pdf.Root), "/Pages");
    const std::string pages = ObjectBody(pdf, tree);
    // Kids are kept in array order, so index 0 is the first page, the same way PdfPlace counts
    // pages.
    const std::size_t open = pages.find('[', pages.find("/Kids"));
    const std::size_t close = pages.find(']', open);
    if (open == std::string::npos || close == std::string::npos) throw Unreadable("no /Kids");
    std::vector<long> kids;
    const std::string list = pages.substr(open + 1, close - open - 1);
    std::size_t at = 0;
    long number = 0, generation = 0;
    int used = 0;
    while (std::sscanf(list.c_str() + at, " %ld %ld R%n", &number, &generation, &used) == 2) {
        // A leaf's "/Type /Page" does not contain "/Type /Pages", so only an intermediate node
        // matches and is rejected.
        if (ObjectBody(pdf, number).find("/Type /Pages") != std::string::npos)
            throw Unreadable("a nested page tree");
        kids.push_back(number);
        at += std::size_t(used);
    }
    return kids;
}

// Two decimals and a point whatever the locale (the program's locale may write a comma).
std::string Number(double value) {
    char text[32];
    // Fixed notation with two digits: e.g. 5.5 is written "5.50".
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

std::string Reference(long number) {
    return std::to_string(number) + " 0 R";
}

// UTF-16 big-endian with its byte-order mark, as a hexadecimal string: any title reads.
std::string TextString(const std::u16string& text) {
    std::string hex = "<FEFF";
    char unit[5];
    for (char16_t c : text) {
        // Each code unit becomes four uppercase hex digits; e.g. "A" gives <FEFF0041>.
        std::snprintf(unit, sizeof unit, "%04X", unsigned(c));
        hex += unit;
    }
    return hex + ">";
}

// The new objects, numbered from the original's size on, and the replaced ones.
class Update {
public:
    // A PDF's /Size is one more than its highest object number, so numbering new objects from it
    // cannot collide with existing ones.
    explicit Update(const Original& pdf) : pdf_(pdf), next_(pdf.Size), pages_(PageObjects(pdf)) {}

    long Reserve() { return next_++; }
    void Set(long number, const std::string& body) { objects_[number] = body; }

    // A null left and a null zoom in /XYZ keep the viewer's current values; only the height is
    // fixed.
    std::string Destination(const PdfPlace& place) const {
        if (place.Page < 0 || std::size_t(place.Page) >= pages_.size())
            throw std::runtime_error("the PDF has no page " + std::to_string(place.Page + 1));
        return "[" + Reference(pages_[std::size_t(place.Page)]) + " /XYZ null " +
               Number(place.Top) + " null]";
    }

    long PageObject(int page) const {
        Destination({page, 0});
        return pages_[std::size_t(page)];
    }

    std::string Bytes() const {
        std::string out = pdf_.Bytes;
        if (!out.empty() && out.back() != '\n') out += '\n';
        std::string table = "xref\n";
        for (const auto& [number, body] : objects_) {
            char entry[32];
            // Each entry is the standard 20 bytes. Its offset is taken before the object is
            // appended, so it points at "N 0 obj".
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", out.size());
            table += std::to_string(number) + " 1\n" + entry;
            out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
        }
        const std::size_t xref = out.size();
        // /Prev chains back to the original table so unchanged objects are still found; /Root and
        // /Info carry over as they were.
        out += table + "trailer\n<<\n/Size " + std::to_string(next_) + "\n/Root " +
               Reference(pdf_.Root) + "\n/Prev " + std::to_string(pdf_.LastXref) + InfoOf() +
               "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return out;
    }

    const Original& Source() const { return pdf_; }

private:
    std::string InfoOf() const {
        const std::size_t trailer = pdf_.Bytes.rfind("trailer");
        if (pdf_.Bytes.find("/Info", trailer) == std::string::npos) return {};
        return "\n/Info " + Reference(NumberAfter(pdf_.Bytes, "/Info", trailer));
    }

    // Held by reference, so the Original must outlive the Update, as the local one in
    // WithOutlineAndLinks does.
    const Original& pdf_;
    long next_;
    std::vector<long> pages_;
    std::map<long, std::string> objects_;
};

// The outline's items, linked as siblings under their parents; returns the outline root.
long AddOutline(Update& update, const std::vector<PdfBookmark>& bookmarks) {
    // The root is reserved first, then one number per bookmark in order, so every reference can be
    // written before any body exists.
    const long root = update.Reserve();
    std::vector<long> numbers;
    std::vector<long> parents;
    long chapter = root;
    for (const PdfBookmark& bookmark : bookmarks) {
        numbers.push_back(update.Reserve());
        // A level 1 bookmark hangs under the root and becomes the parent of every deeper bookmark
        // until the next level 1 one.
        if (bookmark.Level <= 1) chapter = numbers.back();
        parents.push_back(bookmark.Level <= 1 ? root : chapter);
        if (bookmark.Level > 1 && chapter == root) throw Unreadable("a section before a chapter");
    }
    std::map<long, std::vector<std::size_t>> children;
    // Children keep bookmark order. E.g. with /Size 40 and bookmarks Cover, Contents, A (level 1),
    // then A1 and A2 (level 2): the root is 40, the items are 41 to 45, and 43 holds 44 and 45.
    for (std::size_t i = 0; i < bookmarks.size(); ++i)
        children[parents[i]].push_back(i);
    // Gives a node its /First, /Last and /Count (the number of its direct children), or nothing
    // when it has none.
    auto family = [&](long parent) {
        const auto found = children.find(parent);
        if (found == children.end()) return std::string();
        const std::vector<std::size_t>& kids = found->second;
        return "/First " + Reference(numbers[kids.front()]) + "\n/Last " +
               Reference(numbers[kids.back()]) + "\n/Count " + std::to_string(kids.size()) + "\n";
    };
    for (const auto& [parent, kids] : children)
        for (std::size_t k = 0; k < kids.size(); ++k) {
            const std::size_t i = kids[k];
            std::string body = "<<\n/Title " + TextString(bookmarks[i].Title) + "\n/Parent " +
                               Reference(parent) + "\n/Dest " +
                               update.Destination(bookmarks[i].Target) + "\n";
            if (k > 0) body += "/Prev " + Reference(numbers[kids[k - 1]]) + "\n";
            if (k + 1 < kids.size()) body += "/Next " + Reference(numbers[kids[k + 1]]) + "\n";
            update.Set(numbers[i], body + family(numbers[i]) + ">>");
        }
    update.Set(root, "<<\n/Type /Outlines\n" + family(root) + ">>");
    return root;
}

// A page's annotations with more added: its inline array, or the array object it names.
void AddAnnotations(Update& update, long page, const std::vector<long>& annotations) {
    std::string added;
    for (long annotation : annotations)
        added += " " + Reference(annotation);
    // The page body is always read from the original, so each page must come here once with all
    // its annotations.
    std::string body = ObjectBody(update.Source(), page);
    const std::size_t key = body.find("/Annots");
    if (key == std::string::npos) {
        // There is no /Annots yet, so a new inline array goes right after the dictionary's opening
        // "<<".
        body.insert(body.find("<<") + 2, "\n/Annots [" + added + " ]");
        update.Set(page, body);
        return;
    }
    // Skips the seven characters of "/Annots" and any whitespace to see whether an inline array or
    // a reference follows.
    const std::size_t value = body.find_first_not_of(" \r\n", key + 7);
    if (body[value] == '[') {
        body.insert(value + 1, added);
        update.Set(page, body);
        return;
    }
    // Otherwise /Annots names an array object, which is replaced in the update while the page
    // stays as it was.
    const long array = NumberAfter(body, "/Annots");
    std::string list = ObjectBody(update.Source(), array);
    const std::size_t open = list.find('[');
    if (open == std::string::npos) throw Unreadable("an annotation list that is no array");
    list.insert(open + 1, added);
    update.Set(array, list);
}

void AddLinks(Update& update, const std::vector<PdfLink>& links) {
    std::map<int, std::vector<long>> perPage;
    for (const PdfLink& link : links) {
        const long number = update.Reserve();
        // /Rect is written left, bottom, right, top, and /Border [0 0 0] draws no frame around the
        // link.
        update.Set(number, "<<\n/Type /Annot\n/Subtype /Link\n/Rect [" + Number(link.Left) + " " +
                               Number(link.Bottom) + " " + Number(link.Right) + " " +
                               Number(link.Top) + "]\n/Border [0 0 0]\n/Dest " +
                               update.Destination(link.Target) + "\n>>");
        perPage[link.Page].push_back(number);
    }
    for (const auto& [page, annotations] : perPage)
        AddAnnotations(update, update.PageObject(page), annotations);
}

} // namespace

std::string WithOutlineAndLinks(const std::string& pdf, const std::vector<PdfBookmark>& bookmarks,
                                const std::vector<PdfLink>& links) {
    const Original original = ReadOriginal(pdf);
    Update update(original);
    const long outline = AddOutline(update, bookmarks);
    AddLinks(update, links);
    std::string catalog = ObjectBody(original, original.Root);
    const std::size_t open = catalog.find("<<");
    if (open == std::string::npos) throw Unreadable("a catalog that is no dictionary");
    // The catalog is changed only after the outline exists, so the outline's number is known;
    // /PageMode /UseOutlines opens the file with the outline shown.
    catalog.insert(open + 2, "\n/Outlines " + Reference(outline) + "\n/PageMode /UseOutlines");
    update.Set(original.Root, catalog);
    return update.Bytes();
}
