#pragma once

#include "engine/preview/preview_state.h"

// What the document commands ask of the window that shows the document.
class DocumentView {
public:
    // The status bar's document hint and kind of table.
    virtual void ShowDocumentHint() = 0;
    // The status bar's count of graphics read from files and built in.
    virtual void ShowGraphicsOrigins() = 0;
    // The status bar's note that mod art shows in the built-in palette, while it does.
    virtual void ShowPaletteNote() = 0;
    // The border the options ask for.
    virtual BorderChoice BorderOption() const = 0;
    // A replaced document: the choices of [Startup], the panel list and the selection.
    virtual void ShowNewDocument() = 0;
    // Checks the layout again and lists what it found.
    virtual void RefreshWarnings() = 0;
    virtual void ShowPreviewPage() = 0;
    // A configuration's table was read: a classic one allows only the classic choices.
    virtual void FitChoicesToTable() = 0;
    // After a configuration switch: the pages, the panel list, the selection, the orbs and
    // the table page follow the choices.
    virtual void RedrawConfiguration() = 0;

protected:
    ~DocumentView() = default;
};
