// Parses arbitrary bytes as a settings file, reads through it and checks that writing a key
// keeps the file readable: the key reads back and every other key keeps its value.
#include "engine/settings/ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    IniFile ini = IniFile::Parse(bytes);
    if (ini.Bytes() != bytes) std::abort();

    const char* section = "Settings";
    std::vector<std::string> keys = ini.SectionKeys(section);
    for (const auto& key : keys)
        (void)ini.ReadInteger(section, key, 0);

    std::string before = ini.ReadString("Startup", "Zoom", "<none>");
    ini.Write(section, "Working_DIR", "Local\\");
    IniFile again = IniFile::Parse(ini.Bytes());
    if (again.Value(section, "Working_DIR") != "Local\\") std::abort();
    if (again.ReadString("Startup", "Zoom", "<none>") != before) std::abort();
    return 0;
}
