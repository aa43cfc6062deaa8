/*
 * Answers resource queries by scanning the generated table from front to back. find and has share
 * lookup, so they agree on which names exist; find turns a null result into an exception. The
 * spans handed out point at the embedded bytes themselves, uncopied.
 */
#include "resources/resources.h"

#include "embedded_table.h"

#include <algorithm>
#include <cctype>

namespace resources {
namespace {

// tolower is undefined for negative values other than EOF, so each char passes through unsigned
// char first.
bool sameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::bitmap: return "bitmap";
    case Kind::cursor: return "cursor";
    case Kind::wave: return "wave";
    case Kind::data: return "data";
    case Kind::font: return "font";
    case Kind::icon: return "icon";
    }
    return "unknown";
}

// The first match wins if two names of a kind differ in case alone.
const Entry* lookup(Kind kind, std::string_view name) {
    const auto all = embedded();
    const auto found =
        std::ranges::find_if(all, [&](const Entry& entry) { return entry.kind == kind && sameName(entry.name, name); });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace

std::span<const std::uint8_t> find(Kind kind, std::string_view name) {
    const Entry* entry = lookup(kind, name);
    if (entry == nullptr) {
        throw Missing("no " + std::string(kindName(kind)) + " resource named \"" + std::string(name) + "\"");
    }
    return {entry->begin, entry->end};
}

bool has(Kind kind, std::string_view name) { return lookup(kind, name) != nullptr; }

std::vector<std::string> names(Kind kind) {
    std::vector<std::string> result;
    for (const Entry& entry : embedded()) {
        if (entry.kind == kind) result.emplace_back(entry.name);
    }
    return result;
}

std::span<const std::uint8_t> everything() {
    const auto all = embedded();
    // min and max need a non-empty range.
    if (all.empty()) return {};
    // Entries need not be in address order, so the lowest begin and the highest end are searched
    // for separately; bytes lying between resources fall inside the span too.
    const std::uint8_t* first = std::ranges::min(all, {}, &Entry::begin).begin;
    const std::uint8_t* last = std::ranges::max(all, {}, &Entry::end).end;
    return {first, last};
}

}  // namespace resources
