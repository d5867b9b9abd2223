#pragma once

class QApplication;

// The program's one dark skin: Fusion, a dark palette and a short style sheet.
void ApplyDarkTheme(QApplication& application);
