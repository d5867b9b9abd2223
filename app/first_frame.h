#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Calls save once with the window's first frame, as soon as the window has drawn it. The
// frame is read back from the screen rather than drawn a second time; where the platform
// cannot read a window back, or the window is never drawn, the window is drawn into it.
void OnFirstFrame(QWidget& window, std::function<void(const QImage&)> save);
