/*
 * A cancel-button panel page laid out from [Vault], using guildvault.dc6 or Vault.dc6.
 */
#include "engine/preview/page_vault.h"

VaultPage::VaultPage(PageHost& host)
    : CancelPanelPage(host, {"Vault", "guildvault.dc6", "Vault.dc6"}) {}
