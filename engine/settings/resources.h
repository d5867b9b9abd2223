#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Compiled-in resources are addressed by a file-like name: "InventoryE.Txt" is type TXT,
// name INVENTORYE. Names and types compare without regard to case.

// The bytes of a resource, or nothing when it does not exist.
std::optional<std::span<const uint8_t>> FindResource(std::string_view fileLikeName);

// The resource's bytes; throws std::runtime_error "Can't load resource: NAME" (name
// without extension) when it does not exist.
std::span<const uint8_t> ResourceBytes(std::string_view fileLikeName);

// Fills buffer with the resource's bytes; throws as ResourceBytes does.
void LoadResourceStream(std::string_view fileLikeName, std::vector<uint8_t>& buffer);

// The TXT resource with that name; on failure the buffer is left as it was.
bool LoadTxtResource(std::string_view name, std::vector<uint8_t>& buffer);

// Every resource as "NAME.TYPE", in the order they are stored.
std::vector<std::string> ResourceFileNames();
