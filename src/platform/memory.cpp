#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

void returnFreedMemory() { malloc_trim(0); }

void keepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

void dropFilePages(std::span<const std::uint8_t> bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<std::uintptr_t>(bytes.data()) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()) / page * page;
    // madvise takes whole pages, whose first address is found by rounding the address as a number.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

}  // namespace platform
