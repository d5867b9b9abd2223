// ornivale-manual SOURCE.md PICTURE_DIR OUT.pdf VERSION DATE: renders the User's Manual.

#include "manual/pdfgen/manual_document.h"
#include "manual/pdfgen/manual_pages.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: ornivale-manual SOURCE.md PICTURE_DIR OUT.pdf VERSION DATE\n");
        return 2;
    }
    // Fonts and pictures need a Gui application object but never a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        ManualBook book = LoadManual(
            QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), ManualTextWidth(),
            {QString::fromLocal8Bit(argv[4]), QString::fromLocal8Bit(argv[5])});
        WriteManualPdf(book, QString::fromLocal8Bit(argv[3]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ornivale-manual: %s\n", error.what());
        return 1;
    }
    return 0;
}
