// The model's picture of a pose, natively, as a binary PPM on standard
// output, for the web page's tests to compare the WebAssembly build with:
//   model_picture [--size WxH] [VARIANT OPTION ...] [KEY ...]
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "pose/pose.hpp"
#include "tools/capture.hpp"

int main(int argc, char** argv)
{
    try {
        pose::Pose pose;
        model::Variant variant;
        std::vector<std::string> keys;
        for (int i = 1; i < argc; ++i)
            if (!pose::readSize(argc, argv, i, pose) && !options::readVariant(argc, argv, i, variant))
                keys.push_back(argv[i]);
        tools::readKeys(keys, pose);
        const model::Picture picture = model::render(model::turnsAfter(pose.keys), pose.width, pose.height, variant);
        std::printf("P6\n%d %d\n255\n", pose.width, pose.height);
        for (int y = 0; y < pose.height; ++y)
            for (int x = 0; x < pose.width; ++x) {
                const picture::Rgb c = picture.image.at(x, y);
                std::putchar(c.r);
                std::putchar(c.g);
                std::putchar(c.b);
            }
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "model_picture: %s\n", error.what());
        return 2;
    }
}
