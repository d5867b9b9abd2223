#pragma once

#include "engine/preview/page_cancel_panel.h"

// The guild vault with its cancel button. Layout from [Vault].
class VaultPage : public CancelPanelPage {
public:
    explicit VaultPage(PageHost& host);
};
