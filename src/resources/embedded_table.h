#pragma once
// The table of embedded resources that the build generates from the asset folders and the fonts.
#include "resources/resources.h"

#include <array>
#include <cstdint>
#include <span>

namespace resources {

struct Entry {
    Kind kind;
    const char* name;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

// Every embedded resource, in the order the build collected them.
std::span<const Entry> embedded();

}  // namespace resources
