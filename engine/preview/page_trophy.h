#pragma once

#include "engine/preview/page_cancel_panel.h"

// The trophy case with its cancel button. Layout from [Trophy].
class TPage_Trophy : public TPage_CancelPanel {
public:
    explicit TPage_Trophy(TPage_Main& main);
};
