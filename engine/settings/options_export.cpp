/*
 * Copies one of two compiled-in templates byte for byte to the path with an atomic write, turning
 * a missing resource or a write failure into a WriteOutcome message.
 */
#include "engine/settings/options_export.h"

#include "base/file_bytes.h"
#include "engine/settings/resources.h"

#include <stdexcept>

WriteOutcome ExportOptionsTemplate(bool detailed, const std::string& path) {
    const char* name = detailed ? "OptionsExportL.ini" : "OptionsExportS.ini";
    auto bytes = FindResource(name);
    if (!bytes) return {std::string("Can't load resource: ") + name};
    try {
        WriteFileAtomic(path, *bytes);
    } catch (const std::runtime_error& failure) {
        return {failure.what()};
    }
    return {};
}
