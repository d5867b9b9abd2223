#pragma once

#include "engine/preview/page_cancel_panel.h"

// The trophy case with its cancel button. Layout from [Trophy].
class TrophyPage : public CancelPanelPage {
public:
    explicit TrophyPage(PageHost& host);
};
