/*
 * Reads a version stamp back out of ELF program files, with the running test program as the
 * sample. The fixture loads that program into memory, walks its section headers to find the stamp,
 * and writes whole or damaged copies to a scratch folder for platform::Version to open. Intact
 * files must give the build's version; everything unreadable or unstamped must give "x.x".
 */
#include "platform/version.h"

#include <elf.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "settings/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<char>;

Bytes readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class VersionTest : public ::testing::Test {
protected:
    // The size check must be fatal: header() copies a whole Elf64_Ehdr from the buffer without
    // looking at its length, and a failed ASSERT here keeps the test body from running.
    void SetUp() override {
        program = readAll("/proc/self/exe");
        ASSERT_GT(program.size(), sizeof(Elf64_Ehdr));
    }
    // The counter gives each copy a fresh name, and the temporary stream closes at the end of its
    // statement, so the bytes are written out before the path is returned.
    fs::path write(const Bytes& bytes) {
        fs::path p = scratch / ("file" + std::to_string(++count));
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // Copies the header out with memcpy, as the byte buffer promises no alignment for the struct.
    // The index must be below e_shnum; it is not checked here.
    Elf64_Shdr sectionHeader(std::size_t i) const {
        Elf64_Shdr s;
        std::memcpy(&s, program.data() + header().e_shoff + i * sizeof s, sizeof s);
        return s;
    }
    struct StampSection {
        std::size_t index = 0;  // in the section header table
        Elf64_Shdr header{};
        std::size_t nameOffset = 0;  // file offset of the section's name
    };
    StampSection stampSection() const {
        // Section names live in a table of their own, and sh_name is an offset into it: a table at
        // 5000 and an sh_name of 17 put the name at file offset 5017.
        Elf64_Shdr names = sectionHeader(header().e_shstrndx);
        for (std::size_t i = 0; i < header().e_shnum; ++i) {
            Elf64_Shdr s = sectionHeader(i);
            if (std::strcmp(program.data() + names.sh_offset + s.sh_name, ".zelmo_version") == 0) {
                return {i, s, names.sh_offset + s.sh_name};
            }
        }
        // ADD_FAILURE records the failure without returning, which FAIL could not do in a function
        // that returns a value.
        ADD_FAILURE() << "no stamp in the test program";
        return {};
    }
    Elf64_Ehdr header() const {
        Elf64_Ehdr h;
        std::memcpy(&h, program.data(), sizeof h);
        return h;
    }
    ScratchFolder scratchFolder;
    // Must stay below scratchFolder, since members are initialised in the order of their
    // declaration.
    const fs::path scratch = scratchFolder.path();
    Bytes program;
    int count = 0;
};

TEST_F(VersionTest, ProgramFileCarriesTheBuildsVersion) {
    EXPECT_EQ(platform::Version("/proc/self/exe"), ZELMO_TEST_VERSION);
    EXPECT_EQ(platform::Version(write(program)), ZELMO_TEST_VERSION) << "a copy keeps its stamp";
    EXPECT_EQ(platform::buildVersion(), ZELMO_TEST_BUILD_VERSION);
}

TEST_F(VersionTest, FileWithoutAReadableStampGivesXx) {
    // Each case damages a copy of this program file in one way.
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    const Elf64_Ehdr h = header();
    const auto stamp = stampSection();
    auto setHeader = [](Bytes& b, const Elf64_Ehdr& changed) { std::memcpy(b.data(), &changed, sizeof changed); };
    std::vector<Case> cases{
        {"empty file", [](Bytes& b) { b.clear(); }},
        {"text file",
         [](Bytes& b) {
             b.assign({'h', 'e', 'l', 'l', 'o', '\n'});
         }},
        {"cut after the ELF header", [](Bytes& b) { b.resize(sizeof(Elf64_Ehdr)); }},
        {"cut in the section headers", [&](Bytes& b) { b.resize(h.e_shoff + 10); }},
        {"section headers beyond the end",
         [&](Bytes& b) {
             auto c = h;
             c.e_shoff = b.size() + 1;
             setHeader(b, c);
         }},
        {"section header offset overflowing",
         [&](Bytes& b) {
             auto c = h;
             // This is 2^64 - 9, so adding one 64-byte section header wraps round to 55, which
             // looks like a valid end to a check that only compares the sum.
             c.e_shoff = ~0ull - 8;
             setHeader(b, c);
         }},
        {"wrong section header size",
         [&](Bytes& b) {
             auto c = h;
             c.e_shentsize = 12;
             setHeader(b, c);
         }},
        {"name table index out of range",
         [&](Bytes& b) {
             auto c = h;
             c.e_shstrndx = 60000;
             setHeader(b, c);
         }},
        {"foreign byte order", [](Bytes& b) { b[EI_DATA] = ELFDATA2MSB; }},
        {"unknown word size", [](Bytes& b) { b[EI_CLASS] = 7; }},
        {"stamp renamed", [&](Bytes& b) { b[stamp.nameOffset + 1] = 'Z'; }},
        {"stamp contents changed", [&](Bytes& b) { b[stamp.header.sh_offset] = 'X'; }},
        {"stamp section cut short",
         [&](Bytes& b) {
             Elf64_Shdr shorter = stamp.header;
             // Only the size in the section header shrinks; the stamp's bytes stay in the file, so
             // the reader has to go by the size.
             shorter.sh_size = 4;
             std::memcpy(b.data() + h.e_shoff + stamp.index * sizeof shorter, &shorter, sizeof shorter);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damages from adding up.
        Bytes copy = program;
        c.damage(copy);
        EXPECT_EQ(platform::Version(write(copy)), "x.x");
    }
}

TEST_F(VersionTest, OtherProgramsAndMissingFilesGiveXx) {
    EXPECT_EQ(platform::Version("/bin/sh"), "x.x");
    EXPECT_EQ(platform::Version(scratch / "missing"), "x.x");
    EXPECT_EQ(platform::Version(scratch), "x.x") << "a folder";
}

}  // namespace
