#pragma once

// Rows of the standard tables that tests name: 0..15 are the 640x480 panels, 16..31 the
// same panels at 800x600.

constexpr int Amazon640 = 0;
constexpr int Merchant640 = 5;
constexpr int Bank640 = 8;
constexpr int Trophy640 = 11;
constexpr int BigBank640 = 12;
constexpr int Hireling640 = 13;
constexpr int Amazon800 = 16;
constexpr int Merchant800 = 21;
constexpr int Bank800 = 24;
constexpr int Transmogrify800 = 25;
constexpr int Vault800 = 26;
constexpr int BigBank800 = 28;
constexpr int Hireling800 = 29;
