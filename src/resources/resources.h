#pragma once
// The catalogue of embedded resources: every picture, pointer, sound, track and font is built into
// the program and found by its kind and name. Names compare without regard to case; the stone
// pictures are named by their numbers ("1" ... "119"). Pictures that belong to a window's layout
// are named "<window class>.<control>", for example "TFORM1.Image1" or "TFORME.Image2".
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace resources {

enum class Kind {
    bitmap,  // BMP, 24-bit or 256 colours
    cursor,  // BMP, 32 x 32, hot spot (0, 0); see the catalogue for its transparent colour
    wave,    // RIFF WAVE, PCM
    data,    // raw bytes (the MIDI tracks)
    font,    // TrueType, named by file ("LiberationSans-Bold.ttf")
    icon,    // PNG, the program icon the desktop entry uses, named by its size ("zelmo-48")
};

class Missing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of a resource; throws Missing when there is none of that kind and name.
std::span<const std::uint8_t> find(Kind kind, std::string_view name);
bool has(Kind kind, std::string_view name);
// Every name of a kind, as stored.
std::vector<std::string> names(Kind kind);
// The bytes of all resources together, as the program file holds them.
std::span<const std::uint8_t> everything();

}  // namespace resources
