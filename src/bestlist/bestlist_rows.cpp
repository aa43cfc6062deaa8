/*
 * Passes a grade's list to the rules functions for reading or writing, each call with a newly
 * seeded key stream.
 */
#include "bestlist/bestlist_rows.h"

#include <cstdint>

#include "platform/random.h"
#include "rules/bestlist_scheme.h"

namespace bestlist {

namespace {

// Reading must draw the same keys as writing did, so the shared generator restarts from the same
// seed each time.
rules::KeyStream seededKeyStream() {
    platform::RandSeed(static_cast<std::uint32_t>(rules::scheme::passwort));
    return [] { return platform::Random(static_cast<int>(rules::scheme::keyBound)); };
}

}  // namespace

ReadList readList(const rules::IniFile& file, int keit) { return rules::readList(file, keit, seededKeyStream()); }

void writeList(rules::IniFile& file, int keit, const RowTexts& rows) {
    rules::writeList(file, keit, rows, seededKeyStream());
}

}  // namespace bestlist
