/*
 * Writes an animated GIF frame by frame and reads one back as full pictures. The first add opens
 * the stream and writes the header; each add then turns its frame into palette indices, exactly if
 * the colours fit and by quantising if not, and writes them row by row. giflib hands the bytes to
 * take, which calls the sink. What the sink throws waits in sinkError_ until giflib has returned,
 * and then goes ahead of giflib's own error. finish closes the stream after the last add and
 * reports what went wrong in closing. readGif paints the stored frames over one canvas and copies
 * it after each.
 */
#include "tools/gif.hpp"

#include <gif_lib.h>
#include <libimagequant.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>

#include "texts/texts.hpp"

namespace tools {

namespace {

// giflib's words for its error.
texts::Argument reasonOf(int error)
{
    // GifErrorString returns null for a code it does not know, hence the fallback text.
    const char* reason = GifErrorString(error);
    return reason ? texts::Argument::whole(reason) : texts::Argument(texts::Message("gif.unknown-error"));
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using Palette = std::unique_ptr<ColorMapObject, MapDeleter>;

// A frame as palette indices, one a pixel, and the palette they index.
struct Indexed {
    std::vector<GifByteType> indices;
    Palette palette;
};

// A frame of at most 256 colours needs no quantising: its palette holds
// its colours exactly.
bool exactly(const picture::Image& frame, Indexed& out)
{
    // Maps a colour packed as 0xRRGGBB to its palette index; indices are given in the order in
    // which the colours first appear, row by row.
    std::map<std::uint32_t, GifByteType> colours;
    const std::size_t pixels = static_cast<std::size_t>(frame.width()) * static_cast<std::size_t>(frame.height());
    out.indices.resize(pixels);
    std::size_t i = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x, ++i) {
            const picture::Rgb c = frame.at(x, y);
            const std::uint32_t key = (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
            const auto found = colours.find(key);
            if (found != colours.end()) {
                out.indices[i] = found->second;
                continue;
            }
            // Tested only for a colour not seen before, so 256 colours pass and the 257th ends the
            // attempt. Until then the next index is at most 255 and fits a byte. The indices
            // written so far are left in out; quantised overwrites them.
            if (colours.size() == 256)
                return false;
            const auto index = static_cast<GifByteType>(colours.size());
            colours.emplace(key, index);
            out.indices[i] = index;
        }
    }
    // giflib takes palettes of a power of two.
    int size = 2;
    // Five colours give 2, 4, 8: a palette of 8 with three entries unused. A single colour still
    // gets a palette of 2.
    while (size < static_cast<int>(colours.size()))
        size *= 2;
    out.palette.reset(GifMakeMapObject(size, nullptr));
    if (!out.palette)
        throw texts::Failure(texts::Message("gif.no-palette"));
    // Unpacks the key by letting the cast drop the higher bytes: 0xFF8000 gives 0xFF, then 0xFF80
    // cut to 0x80, then 0x00.
    for (const auto& [key, index] : colours)
        out.palette->Colors[index] = {static_cast<GifByteType>(key >> 16), static_cast<GifByteType>(key >> 8),
                                      static_cast<GifByteType>(key)};
    return true;
}

struct AttrDeleter {
    void operator()(liq_attr* attr) const { liq_attr_destroy(attr); }
};
struct ImageDeleter {
    void operator()(liq_image* image) const { liq_image_destroy(image); }
};
struct ResultDeleter {
    void operator()(liq_result* result) const { liq_result_destroy(result); }
};

// The others: libimagequant's palette of 256, without dithering, so that
// every pixel takes the palette's colour nearest to its own.
void quantised(const picture::Image& frame, Indexed& out)
{
    const int width = frame.width(), height = frame.height();
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // libimagequant reads these pixels in place, so the buffer has to outlive the image made from
    // it; being declared first, it is destroyed last.
    std::vector<unsigned char> rgba(pixels * 4);
    std::size_t i = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, i += 4) {
            const picture::Rgb c = frame.at(x, y);
            rgba[i] = c.r;
            rgba[i + 1] = c.g;
            rgba[i + 2] = c.b;
            // Opaque throughout, since the frame has no alpha.
            rgba[i + 3] = 255;
        }
    }
    const std::unique_ptr<liq_attr, AttrDeleter> attr(liq_attr_create());
    if (!attr)
        throw texts::Failure(texts::Message("gif.no-quantiser"));
    const std::unique_ptr<liq_image, ImageDeleter> image(
        liq_image_create_rgba(attr.get(), rgba.data(), width, height, 0));
    // The result comes back through a plain pointer and gets its owner only after success; on
    // failure there is nothing to free.
    liq_result* raw = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK)
        throw texts::Failure(texts::Message("gif.cannot-quantise"));
    const std::unique_ptr<liq_result, ResultDeleter> result(raw);
    liq_set_dithering_level(result.get(), 0.0f);
    out.indices.resize(pixels);
    if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        throw texts::Failure(texts::Message("gif.cannot-quantise"));
    // Fetched after the remapping, because libimagequant may still refine the palette while it
    // remaps. The result owns it, so its entries are copied into giflib's map before the result
    // goes.
    const liq_palette* palette = liq_get_palette(result.get());
    out.palette.reset(GifMakeMapObject(256, nullptr));
    if (!out.palette)
        throw texts::Failure(texts::Message("gif.no-palette"));
    for (unsigned int c = 0; c < palette->count; ++c)
        out.palette->Colors[c] = {palette->entries[c].r, palette->entries[c].g, palette->entries[c].b};
}

} // namespace

GifEncoder::GifEncoder(int hundredths, Sink sink) : hundredths_(hundredths), sink_(std::move(sink)) {}

// giflib's output function: no exception may cross giflib, so the sink's is
// kept and the write reported as failed.
int GifEncoder::take(GifFileType* file, const GifByteType* bytes, int length)
{
    // UserData is the encoder that add passed to EGifOpen, so the encoder has to stay at one
    // address while the file is open.
    auto* encoder = static_cast<GifEncoder*>(file->UserData);
    // After one failure the sink is not called again, even for the bytes that giflib writes on
    // closing. Returning fewer bytes than asked for is how giflib learns that a write failed.
    if (encoder->sinkError_)
        return 0;
    try {
        encoder->sink_(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
        return length;
    } catch (...) {
        encoder->sinkError_ = std::current_exception();
        return 0;
    }
}

void GifEncoder::fail(const texts::Message& message)
{
    // A failed write is then only the consequence of the sink's exception, so the caller gets the
    // cause.
    if (sinkError_)
        std::rethrow_exception(sinkError_);
    throw texts::Failure(message);
}

GifEncoder::~GifEncoder()
{
    // Reached with an open file if finish was not called or an add threw. Closing can still send
    // bytes to the sink, but take lets no exception out, and the error is dropped because a
    // destructor must not throw.
    if (file_) {
        int ignored = 0;
        EGifCloseFile(file_, &ignored);
    }
}

void GifEncoder::add(const picture::Image& frame)
{
    if (finished_)
        throw std::logic_error("the animation is finished");
    if (!file_) {
        int error = 0;
        file_ = EGifOpen(this, take, &error);
        if (!file_)
            throw texts::Failure(texts::Message("gif.cannot-start", {reasonOf(error)}));
        width_ = frame.width();
        height_ = frame.height();
        // Has to come before the screen descriptor, which writes the version at the head of the
        // file; the extensions below belong to GIF89a.
        EGifSetGifVersion(file_, true);
        if (EGifPutScreenDesc(file_, width_, height_, 8, 0, nullptr) == GIF_ERROR)
            fail(texts::Message("gif.cannot-write-screen", {reasonOf(file_->Error)}));
        // The Netscape extension makes the animation loop for ever.
        const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        // The sub-block's number, then the repeat count as two bytes, low byte first; a count of 0
        // means without end.
        const GifByteType loop[] = {1, 0, 0};
        if (EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR
            || EGifPutExtensionBlock(file_, sizeof application, application) == GIF_ERROR
            || EGifPutExtensionBlock(file_, sizeof loop, loop) == GIF_ERROR
            || EGifPutExtensionTrailer(file_) == GIF_ERROR)
            fail(texts::Message("gif.cannot-write-loop", {reasonOf(file_->Error)}));
    }
    if (frame.width() != width_ || frame.height() != height_)
        throw std::logic_error("the animation's frames differ in size");
    Indexed indexed;
    if (!exactly(frame, indexed))
        quantised(frame, indexed);
    GraphicsControlBlock timing{};
    // Each frame covers the whole screen, so the one before can stay until it is painted over.
    timing.DisposalMode = DISPOSE_DO_NOT;
    timing.DelayTime = hundredths_;
    timing.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType control[4];
    EGifGCBToExtension(&timing, control);
    // A graphics control extension applies to the image that follows it, so it is written before
    // the descriptor.
    if (EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE, sizeof control, control) == GIF_ERROR
        || EGifPutImageDesc(file_, 0, 0, width_, height_, false, indexed.palette.get()) == GIF_ERROR)
        fail(texts::Message("gif.cannot-write-frame", {reasonOf(file_->Error)}));
    for (int y = 0; y < height_; ++y) {
        // The indices lie row after row without padding: at a width of 640, row 2 starts at index
        // 1280.
        if (EGifPutLine(file_, indexed.indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                        width_)
            == GIF_ERROR)
            fail(texts::Message("gif.cannot-write-frame", {reasonOf(file_->Error)}));
    }
}

void GifEncoder::finish()
{
    if (!file_)
        throw std::logic_error("no frames for the animation");
    int error = 0;
    const int closed = EGifCloseFile(file_, &error);
    // EGifCloseFile frees the file even when it fails. Clearing the pointer before anything can
    // throw keeps the destructor from closing it twice, and makes a second finish a logic_error.
    file_ = nullptr;
    finished_ = true;
    if (closed == GIF_ERROR)
        fail(texts::Message("gif.cannot-finish", {reasonOf(error)}));
    if (sinkError_)
        std::rethrow_exception(sinkError_);
}

std::vector<picture::Image> readGif(const std::string& path, std::vector<int>* hundredths)
{
    int error = 0;
    GifFileType* file = DGifOpenFileName(path.c_str(), &error);
    // Captures error by reference, so it reports the value set last, whether by opening or by
    // reading.
    const auto cannotRead = [&] {
        throw texts::Failure(texts::Message("files.cannot-read", {texts::Argument::whole(path), reasonOf(error)}));
    };
    if (!file)
        cannotRead();
    if (DGifSlurp(file) == GIF_ERROR) {
        // The code is saved first, because closing frees the file that holds it.
        error = file->Error;
        DGifCloseFile(file, nullptr);
        cannotRead();
    }
    std::vector<picture::Image> frames;
    // Kept from frame to frame: an image that covers only part of the screen changes that part,
    // and the rest still shows what was painted before.
    picture::Image canvas(file->SWidth, file->SHeight);
    for (int i = 0; i < file->ImageCount; ++i) {
        const SavedImage& image = file->SavedImages[i];
        // An image's own palette goes before the one shared by the file.
        const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
        const GifImageDesc& at = image.ImageDesc;
        for (int y = 0; y < at.Height; ++y) {
            for (int x = 0; x < at.Width; ++x) {
                const GifColorType c = map->Colors[image.RasterBits[y * at.Width + x]];
                canvas.at(at.Left + x, at.Top + y) = {c.Red, c.Green, c.Blue};
            }
        }
        frames.push_back(canvas);
        if (hundredths) {
            GraphicsControlBlock control{};
            // -1 stands for a frame without a graphics control extension, so the times stay in
            // step with the frames.
            hundredths->push_back(DGifSavedExtensionToGCB(file, i, &control) == GIF_OK ? control.DelayTime : -1);
        }
    }
    DGifCloseFile(file, nullptr);
    return frames;
}

} // namespace tools
