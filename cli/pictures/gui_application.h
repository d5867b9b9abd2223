#pragma once

#include <QCoreApplication>

#include <memory>

// A Gui application for commands that draw text: fonts need one, a display does not.
std::unique_ptr<QCoreApplication> StartGuiApplication(int& argc, char** argv);
