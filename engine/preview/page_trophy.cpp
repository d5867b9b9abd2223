#include "engine/preview/page_trophy.h"

TPage_Trophy::TPage_Trophy(TPage_Main& main)
    : TPage_CancelPanel(main, {"Trophy", "trophycase.dc6", "Trophy.dc6"}) {}
