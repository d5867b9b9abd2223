/*
 * Copies a compiled-in text resource to a path with an atomic write, offering Retry through the
 * engine's error box each time the write throws.
 */
#include "app/table_template.h"

#include "engine/page_main.h"
#include "engine/resources.h"
#include "graphics/file_bytes.h"

#include <stdexcept>
#include <vector>

namespace {

const char* const WriteFailedText =
    "File can't be modified\r\nInventory.txt is read only or used by another "
    "application.\r\nPlease remove read protection or close other aplication and try again.";

bool TryWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    try {
        WriteFileAtomic(path, bytes);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

bool WriteTableTemplate(TPage_Main& engine, const std::string& name, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!LoadTxtResource(name, bytes)) return false;
    // Loops until a write succeeds or the user answers anything but Retry. A resource that cannot
    // be loaded returns false before any prompt.
    while (!TryWrite(path, bytes))
        if (engine.ShowErrorBox(WriteFailedText, PromptButtons::RetryCancel, PromptButton::Retry) !=
            PromptButton::Retry)
            return false;
    return true;
}
