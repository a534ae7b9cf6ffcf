/*
 * Keeps a picture as one contiguous block of RGB pixels and hands libpng the address of pixel (0,
 * 0) to write or fill the whole block, turning failures into std::runtime_error with the path.
 */
#include "image.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace harness {

Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

void writePng(const std::string& path, const Image& image)
{
    static_assert(sizeof(Rgb) == 3, "Rgb rows must be packed for libpng");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGB;
    const std::string temporary = path + ".part";
    // A stride of 0 means tightly packed rows. The rename runs only after a complete write, so a
    // failed write leaves whatever was at path untouched.
    if (!png_image_write_to_file(&png, temporary.c_str(), 0, &image.at(0, 0), 0, nullptr)
        || std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = png.warning_or_error ? png.message : std::strerror(errno);
        ::unlink(temporary.c_str());
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

Image readPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw std::runtime_error("cannot read " + path + ": " + png.message);
    // Set after the header has been read, which stores the file's own format here; libpng then
    // converts the rows to three bytes per pixel.
    png.format = PNG_FORMAT_RGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr)) {
        png_image_free(&png);
        throw std::runtime_error("cannot read " + path + ": " + png.message);
    }
    return image;
}

} // namespace harness
