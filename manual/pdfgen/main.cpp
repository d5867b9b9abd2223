// ornivale-manual SOURCE.md PICTURE_DIR OUT.pdf VERSION DATE: renders the User's Manual.

#include "manual/pdfgen/manual_document.h"
#include "manual/pdfgen/manual_pages.h"

#include <QGuiApplication>
#include <QHashFunctions>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: ornivale-manual SOURCE.md PICTURE_DIR OUT.pdf VERSION DATE\n");
        return 2;
    }
    // Fonts are written in the order of a hash table: a fixed seed keeps that order, and so
    // the file, the same from build to build.
    QHashSeed::setDeterministicGlobalSeed();
    // Fonts and pictures need a Gui application object but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        const ManualEdition edition{QString::fromLocal8Bit(argv[4]),
                                    QString::fromLocal8Bit(argv[5])};
        ManualBook book = LoadManual(QString::fromLocal8Bit(argv[1]),
                                     QString::fromLocal8Bit(argv[2]), ManualTextWidth(), edition);
        WriteManualPdf(book, edition, QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ornivale-manual: %s\n", error.what());
        return 1;
    }
    return 0;
}
