/*
 * Converts between picture::Image and PNG through libpng's simplified API, with packed 8-bit RGB
 * as the pixel layout in both directions. A failure in libpng becomes a texts::Failure carrying
 * its message.
 */
#include "files/png.hpp"

#include <png.h>

#include <stdexcept>

#include "files/output_file.hpp"
#include "texts/texts.hpp"

namespace files {

std::string encodePng(const picture::Image& image)
{
    static_assert(sizeof(picture::Rgb) == 3, "Rgb rows must be packed for libpng");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out the size, which the second call takes as the
    // buffer's capacity. Stride 0 means rows without gaps: 100 pixels take 300 bytes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, &image.at(0, 0), 0, nullptr))
        throw texts::Failure(texts::Message("files.cannot-encode", {texts::Argument::whole(png.message)}));
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, &image.at(0, 0), 0, nullptr))
        throw texts::Failure(texts::Message("files.cannot-encode", {texts::Argument::whole(png.message)}));
    bytes.resize(size);
    return bytes;
}

void writePng(const std::string& path, const picture::Image& image)
{
    // Made before encoding, so a bad path is refused first; if encoding throws, the destructor
    // removes the temporary file.
    OutputFile file(path);
    file.commit(encodePng(image));
}

picture::Image readPng(const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw texts::Failure(
            texts::Message("files.cannot-read", {texts::Argument::whole(path), texts::Argument::whole(png.message)}));
    // Asks libpng to convert whatever the header announced to three bytes per pixel, the layout
    // that the image's buffer holds.
    png.format = PNG_FORMAT_RGB;
    picture::Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, &image.at(0, 0), 0, nullptr)) {
        png_image_free(&png);
        throw texts::Failure(
            texts::Message("files.cannot-read", {texts::Argument::whole(path), texts::Argument::whole(png.message)}));
    }
    return image;
}

}  // namespace files
