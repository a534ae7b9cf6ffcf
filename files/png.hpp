// Pictures as PNG files, through libpng.
#pragma once

#include <string>

#include "picture/image.hpp"

namespace files {

// The picture as the bytes of a PNG file.
std::string encodePng(const picture::Image& image);

// Writes the picture as a PNG file by the rules of OutputFile: through a
// temporary file renamed into place, never over anything but a regular
// file. Throws texts::Refusal or texts::Failure naming the path.
void writePng(const std::string& path, const picture::Image& image);

// Reads an 8-bit RGB or RGBA PNG file. Throws texts::Failure on failure.
picture::Image readPng(const std::string& path);

}  // namespace files
