/*
 * Finds compiled-in resources by splitting a file-like name at its last dot into name and type. It
 * then scans the embedded table for a case-insensitive match. The public calls differ in whether a
 * miss gives nothing, false or an exception, and in whether the bytes are copied into a caller's
 * buffer.
 */
#include "engine/settings/resources.h"

#include "base/ascii_case.h"
#include "resources/embedded_resources.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct SplitName {
    std::string_view Name;
    std::string_view Type;
};

SplitName Split(std::string_view fileLikeName) {
    auto dot = fileLikeName.rfind('.');
    // Without a dot the type is empty. "a.b.txt" splits into name "a.b" and type "txt".
    if (dot == std::string_view::npos) return {fileLikeName, {}};
    return {fileLikeName.substr(0, dot), fileLikeName.substr(dot + 1)};
}

std::optional<std::span<const uint8_t>> Find(std::string_view type, std::string_view name) {
    // The scan is linear; if two stored resources match, the first one wins.
    for (const auto& resource : EmbeddedResources())
        if (EqualNoCase(resource.Type, type) && EqualNoCase(resource.Name, name))
            return std::span<const uint8_t>(resource.Data, resource.Size);
    return std::nullopt;
}

} // namespace

std::optional<std::span<const uint8_t>> FindResource(std::string_view fileLikeName) {
    auto split = Split(fileLikeName);
    return Find(split.Type, split.Name);
}

std::span<const uint8_t> ResourceBytes(std::string_view fileLikeName) {
    auto bytes = FindResource(fileLikeName);
    if (!bytes)
        throw std::runtime_error("Can't load resource: " + std::string(Split(fileLikeName).Name));
    return *bytes;
}

void LoadResourceStream(std::string_view fileLikeName, std::vector<uint8_t>& buffer) {
    const auto bytes = ResourceBytes(fileLikeName);
    buffer.assign(bytes.begin(), bytes.end());
}

bool LoadTxtResource(std::string_view name, std::vector<uint8_t>& buffer) {
    // The type is fixed to TXT and name is taken whole, so a dot in it stays part of the name.
    auto bytes = Find("TXT", name);
    if (!bytes) return false;
    buffer.assign(bytes->begin(), bytes->end());
    return true;
}

std::vector<std::string> ResourceFileNames() {
    std::vector<std::string> names;
    for (const auto& resource : EmbeddedResources())
        names.push_back(std::string(resource.Name) + "." + resource.Type);
    return names;
}
