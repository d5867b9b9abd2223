/*
 * Makes the Gui application that text drawing needs, running offscreen unless QT_QPA_PLATFORM
 * already names a platform.
 */
#include "cli/pictures/gui_application.h"

#include <QGuiApplication>

std::unique_ptr<QCoreApplication> StartGuiApplication(int& argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}
