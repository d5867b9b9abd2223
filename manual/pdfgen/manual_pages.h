#pragma once

#include "manual/pdfgen/manual_document.h"

#include <QString>

// The width of the text on a page, in the documents' units (pixels at 96 dots per inch).
qreal ManualTextWidth();

// Writes the book as an A4 PDF: the cover on its own pages, the table of contents (chapters
// and their sections with page numbers, each line a link to its place), then the chapters
// flowing on, a heading never last on its page and a picture never parted from its caption;
// the title and page number at the foot of every page, and an outline of the cover, the
// contents, every chapter and its sections. The PDF's creation stamp is the edition's date.
// The file is written only when whole. Throws std::runtime_error naming the file when it
// cannot be written.
void WriteManualPdf(ManualBook& book, const ManualEdition& edition, const QString& pdfPath);
