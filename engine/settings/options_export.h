#pragma once

#include "engine/settings/ini_disk_file.h"

#include <string>

// Writes the detailed (OPTIONSEXPORTL) or short (OPTIONSEXPORTS) Options.ini template to
// path, replacing the file. Says why when it cannot be written.
WriteOutcome ExportOptionsTemplate(bool detailed, const std::string& path);
