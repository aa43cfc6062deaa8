#pragma once
// The process's memory as the system sees it.
#include <cstdint>
#include <span>

namespace platform {

// Gives the heap that loading has freed back to the system: the allocator keeps freed blocks for
// reuse, and a program that loads much at start and little later would hold them for good.
void returnFreedMemory();
// Called once at start: every large block (a picture, a sound) gets pages of its own, which go
// back to the system when it is freed. The allocator would otherwise raise that size after the
// first large block freed, and the pictures of panels loaded and given back later would stay.
void keepLargeBlocksApart();
// Lets the system drop the pages of read-only bytes mapped from the program file (the embedded
// pictures once they are decoded); whatever is used again is read back from the file.
void dropFilePages(std::span<const std::uint8_t> bytes);

}  // namespace platform
