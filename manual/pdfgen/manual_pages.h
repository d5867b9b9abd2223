#pragma once

#include "manual/pdfgen/manual_document.h"

#include <QString>

// The width of the text on a page, in the documents' units (pixels at 96 dots per inch).
qreal ManualTextWidth();

// Writes the chapters as an A4 PDF: the first (the title) on its own pages, then the table
// of contents (chapters and their sections with page numbers), then every chapter from a
// new page, with the title and page number at the foot of every page. Throws
// std::runtime_error naming the file when it cannot be written.
void WriteManualPdf(const ManualChapters& chapters, const QString& pdfPath);
