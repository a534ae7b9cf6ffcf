// litcone-same-picture A B
//
// Whether two pictures (PNG, or GIF animations frame by frame) show the
// same within the picture tests' tolerance: every channel of every pixel
// within 3/255. GL's own pictures can come out a level apart in a few pixels
// from one run to the next; the documents' refresh keeps a committed picture
// that a fresh one matches so, instead of committing the noise. Exit status
// 0: the same; 1: different (sizes, frames or pixels); 2: a picture cannot
// be read.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "files/png.hpp"
#include "texts/texts.hpp"
#include "tools/gif.hpp"

namespace {

constexpr int kTolerance = 3;

std::vector<picture::Image> framesOf(const std::string& path)
{
    if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".gif") == 0)
        return tools::readGif(path);
    return {files::readPng(path)};
}

bool same(const picture::Image& a, const picture::Image& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const picture::Rgb p = a.at(x, y), q = b.at(x, y);
            if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > kTolerance)
                return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "%s\n", texts::Message("usage.same-picture").english().c_str());
        return 2;
    }
    try {
        const std::vector<picture::Image> a = framesOf(argv[1]), b = framesOf(argv[2]);
        if (a.size() != b.size())
            return 1;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i]))
                return 1;
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-same-picture: %s\n", error.what());
        return 2;
    }
}
