#pragma once

#include <cstddef>
#include <span>

// One file compiled into the program, named as it was on disk: Type is the upper-cased
// extension without its dot, Name the upper-cased rest.
struct EmbeddedResource {
    const char* Type;
    const char* Name;
    const unsigned char* Data;
    std::size_t Size;
};

std::span<const EmbeddedResource> EmbeddedResources();
