#pragma once
// A file or folder the game cannot use as it stands, and why: in German for the player's notice,
// in English for the line on standard error.
#include <filesystem>
#include <string>

namespace platform {

struct Unusable {
    std::filesystem::path path;
    std::string reason;         // "Kein Ordner"
    std::string reasonEnglish;  // "Not a directory"
};

// The reason an errno value gives.
Unusable unusableFor(std::filesystem::path path, int error);

}  // namespace platform
