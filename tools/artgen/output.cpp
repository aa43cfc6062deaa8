#include "output.h"

#include <filesystem>
#include <utility>

#include "bmp_writer.h"

namespace art {

Output::Output(std::string assetRoot) : root_(std::move(assetRoot)) {
    for (const char* sub : {"bitmaps", "cursors", "icons"}) std::filesystem::create_directories(root_ + "/" + sub);
}

void Output::bitmap(const std::string& name, const Image& img) {
    writeBmp24(img, root_ + "/bitmaps/" + name + ".bmp");
    written_.push_back("bitmaps/" + name + ".bmp");
}

void Output::bitmap256(const std::string& name, const Image& img) {
    writeBmp8(img, root_ + "/bitmaps/" + name + ".bmp");
    written_.push_back("bitmaps/" + name + ".bmp");
}

void Output::cursor(const std::string& name, const Image& img) {
    writeBmp32(img, root_ + "/cursors/" + name + ".bmp");
    written_.push_back("cursors/" + name + ".bmp");
}

void Output::icon(const Image& img) {
    const std::string file = "icons/zelmo-" + std::to_string(img.width()) + ".png";
    writePng(img, root_ + "/" + file);
    written_.push_back(file);
}

}  // namespace art
