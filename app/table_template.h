#pragma once

#include <string>

class TPage_Main;

// Writes the compiled-in table template ("inventoryc" or "inventorye") byte for byte to
// path, offering Retry and Cancel through the engine's error box while the write fails.
// False when the user cancelled.
bool WriteTableTemplate(TPage_Main& engine, const std::string& name, const std::string& path);
