#pragma once

#include "engine/preview/page_cancel_panel.h"

// The guild vault with its cancel button. Layout from [Vault].
class TPage_Vault : public TPage_CancelPanel {
public:
    explicit TPage_Vault(TPage_Main& main);
};
