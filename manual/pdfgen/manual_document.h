#pragma once

#include <QString>
#include <QTextDocument>

#include <memory>

// The edition the cover names.
struct ManualEdition {
    QString Version;
    QString Date;
};

// The manual's text as styled documents: the cover (the title, its edition line and what comes
// before the first chapter) and the chapters, one after another. Markdown read from source;
// every picture it names alone on a line gets a caption "Figure N: " and its text, is loaded
// from pictureDir and scaled to fit textWidth. Throws std::runtime_error naming the file when
// the source or a picture cannot be read, or the source has no chapter.
struct ManualBook {
    std::unique_ptr<QTextDocument> Cover;
    std::unique_ptr<QTextDocument> Chapters;
};
ManualBook LoadManual(const QString& source, const QString& pictureDir, qreal textWidth,
                      const ManualEdition& edition);

// One styled document of Markdown text, pictures as above.
std::unique_ptr<QTextDocument> StyledDocument(const QString& markdown, const QString& pictureDir,
                                              qreal textWidth);
