#pragma once

// The project's licence, compiled in from the LICENSE file at build time.
const char* LicenseText();
