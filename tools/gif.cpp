#include "gif.hpp"

#include <gif_lib.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace tools {

namespace {

[[noreturn]] void fail(const char* what, int error)
{
    const char* reason = GifErrorString(error);
    throw std::runtime_error(std::string(what) + ": " + (reason ? reason : "unknown giflib error"));
}

int appendBytes(GifFileType* file, const GifByteType* bytes, int length)
{
    static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(bytes),
                                                      static_cast<std::size_t>(length));
    return length;
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::string encodeGif(const std::vector<harness::Image>& frames, int hundredths)
{
    if (frames.empty())
        throw std::runtime_error("no frames for the animation");
    std::string bytes;
    int error = 0;
    GifFileType* file = EGifOpen(&bytes, appendBytes, &error);
    if (!file)
        fail("cannot start the GIF", error);
    const int width = frames.front().width(), height = frames.front().height();
    const auto close = [&] {
        int ignored = 0;
        EGifCloseFile(file, &ignored);
    };
    try {
        EGifSetGifVersion(file, true);
        if (EGifPutScreenDesc(file, width, height, 8, 0, nullptr) == GIF_ERROR)
            fail("cannot write the GIF's screen", file->Error);
        // The Netscape extension makes the animation loop for ever.
        const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        const GifByteType loop[] = {1, 0, 0};
        if (EGifPutExtensionLeader(file, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(file, sizeof application, application) == GIF_ERROR
            || EGifPutExtensionBlock(file, sizeof loop, loop) == GIF_ERROR
            || EGifPutExtensionTrailer(file) == GIF_ERROR)
            fail("cannot write the GIF's loop", file->Error);

        const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indices(pixels);
        for (const harness::Image& frame : frames) {
            if (frame.width() != width || frame.height() != height)
                throw std::runtime_error("the animation's frames differ in size");
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                                          + static_cast<std::size_t>(x);
                    red[i] = frame.at(x, y).r;
                    green[i] = frame.at(x, y).g;
                    blue[i] = frame.at(x, y).b;
                }
            }
            int colours = 256;
            std::unique_ptr<ColorMapObject, MapDeleter> palette(GifMakeMapObject(colours, nullptr));
            if (!palette
                || GifQuantizeBuffer(static_cast<unsigned>(width), static_cast<unsigned>(height), &colours, red.data(),
                                     green.data(), blue.data(), indices.data(), palette->Colors)
                       == GIF_ERROR)
                throw std::runtime_error("cannot quantise a frame of the animation");
            GraphicsControlBlock timing{};
            timing.DisposalMode = DISPOSE_DO_NOT;
            timing.DelayTime = hundredths;
            timing.TransparentColor = NO_TRANSPARENT_COLOR;
            GifByteType control[4];
            EGifGCBToExtension(&timing, control);
            if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, sizeof control, control) == GIF_ERROR
                || EGifPutImageDesc(file, 0, 0, width, height, false, palette.get()) == GIF_ERROR)
                fail("cannot write a frame of the animation", file->Error);
            for (int y = 0; y < height; ++y) {
                if (EGifPutLine(file, indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                                width)
                    == GIF_ERROR)
                    fail("cannot write a frame of the animation", file->Error);
            }
        }
    } catch (...) {
        close();
        throw;
    }
    if (EGifCloseFile(file, &error) == GIF_ERROR)
        fail("cannot finish the GIF", error);
    return bytes;
}

std::vector<harness::Image> readGif(const std::string& path)
{
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    if (!file)
        fail(("cannot read " + path).c_str(), error);
    if (DGifSlurp(file) == GIF_ERROR) {
        error = file->Error;
        DGifCloseFile(file, nullptr);
        fail(("cannot read " + path).c_str(), error);
    }
    std::vector<harness::Image> frames;
    harness::Image canvas(file->SWidth, file->SHeight);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y) {
            for (int x = 0; x < at.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * at.Width + x]];
                canvas.at(at.Left + x, at.Top + y) = {c.Red, c.Green, c.Blue};
            }
        }
        frames.push_back(canvas);
    }
    DGifCloseFile(file, nullptr);
    return frames;
}

} // namespace tools
