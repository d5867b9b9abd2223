#pragma once

#include <QString>
#include <QTextDocument>

#include <memory>
#include <vector>

using ManualChapters = std::vector<std::unique_ptr<QTextDocument>>;

// The manual's text as styled documents, one per chapter (a "# " heading starts one; the
// first holds the title and what comes before the first chapter): Markdown read from
// source, every picture it names loaded from pictureDir and scaled to fit textWidth.
// Throws std::runtime_error naming the file when the source or a picture cannot be read.
ManualChapters LoadManual(const QString& source, const QString& pictureDir, qreal textWidth);

// One styled document of Markdown text, pictures as above.
std::unique_ptr<QTextDocument> StyledDocument(const QString& markdown, const QString& pictureDir,
                                              qreal textWidth);
