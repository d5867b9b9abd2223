#pragma once

// The project's licence and the licence of the fonts compiled into the program, from their
// files at build time.
const char* LicenseText();
