#pragma once
// Writing pictures as the files the game embeds: BMP with 24 bits, with 256 palette colours, or with
// 32 bits and an alpha channel (the pointers), and PNG (the program icon).
#include <string>

#include "image.h"

namespace art {

void writeBmp24(const Image& img, const std::string& path);
// Reduces the picture to at most 256 colours (median cut); the file holds exactly those pixels.
void writeBmp8(const Image& img, const std::string& path);
void writeBmp32(const Image& img, const std::string& path);
void writePng(const Image& img, const std::string& path);

// The picture as it loads back from a 256-colour file, so that later drawing can build on the very
// pixels the game will see.
Image reducedTo256Colours(const Image& img);
// The same with at most `colours` colours; alpha is kept as it is.
Image reducedColours(const Image& img, int colours);

}  // namespace art
