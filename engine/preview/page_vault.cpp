#include "engine/preview/page_vault.h"

TPage_Vault::TPage_Vault(TPage_Main& main)
    : TPage_CancelPanel(main, {"Vault", "guildvault.dc6", "Vault.dc6"}) {}
