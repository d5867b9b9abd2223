/*
 * A cancel-button panel page laid out from [Trophy], using trophycase.dc6 or Trophy.dc6.
 */
#include "engine/preview/page_trophy.h"

TrophyPage::TrophyPage(PageHost& host)
    : CancelPanelPage(host, {"Trophy", "trophycase.dc6", "Trophy.dc6"}) {}
