#pragma once

#include "resources/artgen/shapes.h"

// Button and slot symbols as shapes centred on (cx, cy), about size pixels across.
Field CoinIcon(float cx, float cy, float size);
Field ArrowIcon(float cx, float cy, float size, float dx, float dy); // pointing along dx, dy
Field HammerIcon(float cx, float cy, float size);
Field AnvilIcon(float cx, float cy, float size);
Field CrossIcon(float cx, float cy, float size);
Field PlusIcon(float cx, float cy, float size);
Field ChevronsIcon(float cx, float cy, float size, int count);
Field PouchIcon(float cx, float cy, float size);
Field CoinStackIcon(float cx, float cy, float size);
