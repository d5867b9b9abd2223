#include "cli/command.h"

#include "engine/settings/resources.h"
#include "graphics/file_bytes.h"

#include <cstdio>
#include <stdexcept>

namespace {

int ListResources(const std::vector<std::string>& args) {
    if (!args.empty()) return CliFail("", "resources list takes no arguments", 2);
    for (const auto& name : ResourceFileNames())
        std::printf("%s\n", name.c_str());
    return 0;
}

int ExtractResource(const std::vector<std::string>& args) {
    if (args.size() != 3 || args[1] != "-o")
        return CliFail("", "usage: resources extract NAME.TYPE -o FILE", 2);
    const std::string& name = args[0];
    const std::string& out = args[2];
    auto bytes = FindResource(name);
    if (!bytes) return CliFail(name, "no such resource (see 'resources list')");
    try {
        WriteFileAtomic(out, *bytes);
    } catch (const std::runtime_error&) {
        return CliFail(out, "cannot write the file");
    }
    return 0;
}

const CliRegistration listCommand({"resources list", "", ListResources});
const CliRegistration extractCommand({"resources extract", "NAME.TYPE -o FILE", ExtractResource});

} // namespace
