#pragma once

#include <string>
#include <vector>

// A place in the PDF: a page (0 the first) and a height on it in points from its bottom.
struct PdfPlace {
    int Page = 0;
    double Top = 0;
};

// A bookmark: level 1 entries are the outline's top; level 2 entries belong to the level 1
// entry before them.
struct PdfBookmark {
    std::u16string Title;
    int Level = 1;
    PdfPlace Target;
};

// A clickable rectangle on a page (points from the page's bottom-left corner).
struct PdfLink {
    int Page = 0;
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
    PdfPlace Target;
};

// The PDF with an outline, shown when the file opens, and link annotations added as an
// incremental update: the original bytes stay as they are, new and changed objects follow
// them with their own cross-reference section. Reads the shape QPdfWriter writes (a classic
// cross-reference table, one flat page tree, annotations inline or in an array object);
// throws std::runtime_error on any other shape, or a target on a page the PDF lacks.
std::string WithOutlineAndLinks(const std::string& pdf, const std::vector<PdfBookmark>& bookmarks,
                                const std::vector<PdfLink>& links);
