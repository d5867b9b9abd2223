#pragma once

#include "resources/artgen/shapes.h"

// Item outlines for empty equipment slots, each fitted to a w x h slot picture.
Field SwordShape(float w, float h);
Field HelmShape(float w, float h);
Field GloveShape(float w, float h);
Field AmuletShape(float w, float h);
Field RingShape(float w, float h);
Field ArmorShape(float w, float h);
Field BeltShape(float w, float h);
Field BootShape(float w, float h);
