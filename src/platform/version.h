#pragma once
// The version of a program file, as the title shows it.
#include <filesystem>
#include <string>

namespace platform {

// "major.minor" of the version that the build stamped into the program file, "x.x" when the file
// carries no stamp or cannot be read.
std::string Version(const std::filesystem::path& fileName);
// "major.minor.patch" of this program's own build, as `zelmo --version` prints it.
std::string buildVersion();

}  // namespace platform
