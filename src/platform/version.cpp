#include "platform/version.h"

#include <elf.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

namespace platform {

// The stamp the build puts into the program: a section of its own in the ELF file, so the version
// can be read from the file without running it.
struct VersionStamp {
    char magic[8];
    std::uint32_t major, minor, patch;
};

}  // namespace platform

// Every program that links the platform library carries the stamp: the library's link options ask
// the linker for this symbol.
extern "C" [[gnu::used, gnu::section(".zelmo_version")]] const platform::VersionStamp zelmoVersionStamp{
    {'Z', 'E', 'L', 'M', 'O', 'V', 'E', 'R'}, ZELMO_VERSION_MAJOR, ZELMO_VERSION_MINOR, ZELMO_VERSION_PATCH};

namespace platform {

namespace {

constexpr const char* stampSection = ".zelmo_version";

// A program file opened for reading pieces of it at given offsets.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& name) : in_(name, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<std::uint64_t>(std::max<std::streamoff>(in_.tellg(), 0));
        }
    }
    std::uint64_t size() const { return size_; }
    bool read(std::uint64_t offset, void* target, std::uint64_t count) {
        if (offset > size_ || size_ - offset < count) return false;
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(target), static_cast<std::streamsize>(count));
        return static_cast<std::uint64_t>(in_.gcount()) == count;
    }
    // A copy of the object of type T at `offset`, when the file is long enough to hold it.
    template <typename T>
    std::optional<T> at(std::uint64_t offset) {
        T value;
        if (!read(offset, &value, sizeof(T))) return std::nullopt;
        return value;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

// The stamp from the section called `stampSection` of an ELF file of this machine's word size.
template <typename Ehdr, typename Shdr>
std::optional<VersionStamp> stampIn(FileReader& file) {
    auto header = file.at<Ehdr>(0);
    if (!header || header->e_shentsize != sizeof(Shdr)) return std::nullopt;
    auto sectionHeader = [&](std::uint64_t i) { return file.at<Shdr>(header->e_shoff + i * sizeof(Shdr)); };
    auto first = sectionHeader(0);
    if (!first) return std::nullopt;
    // Files with very many sections keep the real count and name-table index in section 0.
    std::uint64_t count = header->e_shnum != 0 ? header->e_shnum : first->sh_size;
    std::uint64_t namesIndex = header->e_shstrndx != SHN_XINDEX ? header->e_shstrndx : first->sh_link;
    auto names = sectionHeader(namesIndex);
    if (!names) return std::nullopt;
    const std::size_t nameLength = std::strlen(stampSection) + 1;
    std::vector<char> name(nameLength);
    for (std::uint64_t i = 0; i < count && i * sizeof(Shdr) < file.size(); ++i) {
        auto s = sectionHeader(i);
        if (!s) return std::nullopt;
        if (s->sh_name >= names->sh_size || names->sh_size - s->sh_name < nameLength) continue;
        if (!file.read(names->sh_offset + s->sh_name, name.data(), nameLength)) continue;
        if (std::memcmp(name.data(), stampSection, nameLength) != 0) continue;
        if (s->sh_type == SHT_NOBITS || s->sh_size < sizeof(VersionStamp)) return std::nullopt;
        return file.at<VersionStamp>(s->sh_offset);
    }
    return std::nullopt;
}

std::optional<VersionStamp> stampOf(FileReader& file) {
    unsigned char ident[EI_NIDENT];
    if (!file.read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0) return std::nullopt;
    bool littleEndian = std::endian::native == std::endian::little;
    if (ident[EI_DATA] != (littleEndian ? ELFDATA2LSB : ELFDATA2MSB)) return std::nullopt;
    if (ident[EI_CLASS] == ELFCLASS64) return stampIn<Elf64_Ehdr, Elf64_Shdr>(file);
    if (ident[EI_CLASS] == ELFCLASS32) return stampIn<Elf32_Ehdr, Elf32_Shdr>(file);
    return std::nullopt;
}

}  // namespace

std::string Version(const std::filesystem::path& fileName) {
    std::string result = "x.x";
    FileReader file(fileName);
    auto stamp = stampOf(file);
    if (!stamp || std::memcmp(stamp->magic, zelmoVersionStamp.magic, sizeof stamp->magic) != 0) return result;
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u", stamp->major, stamp->minor);
    result = text;
    return result;
}

std::string buildVersion() {
    return std::to_string(zelmoVersionStamp.major) + "." + std::to_string(zelmoVersionStamp.minor) + "." +
           std::to_string(zelmoVersionStamp.patch);
}

}  // namespace platform
