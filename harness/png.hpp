// Pictures as PNG files, through libpng.
#pragma once

#include <string>

#include "image.hpp"

namespace harness {

// The picture as the bytes of a PNG file.
std::string encodePng(const Image& image);

// Writes the picture as a PNG file by the rules of OutputFile: through a
// temporary file renamed into place, never over anything but a regular
// file. Throws std::invalid_argument or std::runtime_error naming the path.
void writePng(const std::string& path, const Image& image);

// Reads an 8-bit RGB or RGBA PNG file. Throws std::runtime_error on failure.
Image readPng(const std::string& path);

} // namespace harness
