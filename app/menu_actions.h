#pragma once

class QAction;

// The menu commands, so handlers and tests reach them whatever their captions say.
struct MenuActions {
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* CompareWith = nullptr;
    QAction* EndComparison = nullptr;
    QAction* Quit = nullptr;
    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* Reload = nullptr;
    QAction* CopyInventories = nullptr;
    QAction* FixGrid = nullptr;
    QAction* Border = nullptr;
    QAction* PanelArt = nullptr;
    QAction* Manual = nullptr;
    QAction* About = nullptr;
    QAction* License = nullptr;
    QAction* QuickConfiguration = nullptr;
    QAction* ZoomIn = nullptr;
    QAction* ZoomOut = nullptr;
    QAction* ZoomToFit = nullptr;
    // Frames the compared table's rectangles in the preview; checkable.
    QAction* ComparedOverlay = nullptr;
};
