/*
 * Gives a test a temporary folder that lasts as long as its object, and two helpers that read and
 * write a whole file in binary mode, so line ends are compared byte for byte.
 */
#pragma once
// A fresh folder for one test's files, removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelmo-test-XXXXXX").string();
        // mkdtemp creates the folder and writes its name over the six X, hence the string that can
        // be changed. If it fails, the constructor throws and the destructor does not run.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
        path_ = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::string contentsOf(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
    // Opening this way empties a file that is already there.
    std::ofstream(file, std::ios::binary) << text;
}
