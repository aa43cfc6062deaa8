/*
 * Writes the pictures below one asset root and lists the files that stay there. Pictures for the
 * bitmaps folder go through keep, which picks the path by the current language; cursors and icons
 * go to their own folders whatever the language. The German set has to be written before
 * setLanguage is called, because later bitmaps are compared with the German files on disk.
 */
#include "output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include <cairo-svg.h>

#include "bmp_writer.h"

namespace art {

namespace {

bool sameBytes(const std::string& a, const std::string& b) {
    std::ifstream one(a, std::ios::binary), other(b, std::ios::binary);
    // Passing both ends makes std::equal compare the lengths too. A file that cannot be opened
    // reads as empty, so a picture with no German counterpart counts as different and is kept.
    return std::equal(std::istreambuf_iterator<char>(one), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(other), std::istreambuf_iterator<char>());
}

}  // namespace

Output::Output(std::string assetRoot) : root_(std::move(assetRoot)) {
    for (const char* sub : {"bitmaps", "cursors", "icons"}) std::filesystem::create_directories(root_ + "/" + sub);
}

void Output::setLanguage(const std::string& language) {
    language_ = language;
    std::filesystem::create_directories(root_ + "/bitmaps/" + language);
}

void Output::keep(const std::string& name, const std::function<void(const std::string&)>& write) {
    const std::string german = "bitmaps/" + name + ".bmp";
    const std::string file = language_.empty() ? german : "bitmaps/" + language_ + "/" + name + ".bmp";
    write(root_ + "/" + file);
    // The comparison needs the finished file, so the picture is written first and removed again if
    // it adds nothing.
    if (!language_.empty() && sameBytes(root_ + "/" + file, root_ + "/" + german)) {
        std::filesystem::remove(root_ + "/" + file);
        return;
    }
    written_.push_back(file);
}

void Output::bitmap(const std::string& name, const Image& img) {
    keep(name, [&](const std::string& path) { writeBmp24(img, path); });
}

void Output::bitmap256(const std::string& name, const Image& img) {
    keep(name, [&](const std::string& path) { writeBmp8(img, path); });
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

void Output::scalableIcon(double size, const std::function<void(cairo_t*, double)>& draw) {
    const std::string file = "icons/zelmo.svg";
    cairo_surface_t* surface = cairo_svg_surface_create((root_ + "/" + file).c_str(), size, size);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    draw(cr, size);
    cairo_destroy(cr);
    // Finishing writes out the rest of the SVG, so the status is read after it, and before the
    // surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file + ": " + cairo_status_to_string(status));
    written_.push_back(file);
}

}  // namespace art
