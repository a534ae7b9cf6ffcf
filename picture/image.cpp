/*
 * Builds a picture filled with one colour and prints its size, as in "a 400x300 picture".
 */
#include "picture/image.hpp"

#include <ostream>

namespace picture {

// Sides must not be negative. Both are widened before multiplying, so the product is not computed
// in int.
Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
}

void PrintTo(const Image& image, std::ostream* out)
{
    *out << "a " << image.width() << "x" << image.height() << " picture";
}

}  // namespace picture
