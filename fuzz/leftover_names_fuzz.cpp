// Feeds the names the game meets in a folder others may also use, where a run that was killed left
// its files: "<prefix><pid>-<anything>". Any name must be read without a crash, and only a name of
// that form, with a pid above 0, is taken for a leftover.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/leftovers.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    for (const std::string_view prefix : {"zelmo-", "zelmrk.tmp-"}) {
        const auto pid = platform::leftoverPid(name, prefix);
        if (!pid) continue;
        check(*pid > 0 && name.starts_with(prefix));
        const std::string digits = std::to_string(*pid);
        check(name.substr(prefix.size()).starts_with(digits + "-"));
    }
    return 0;
}
