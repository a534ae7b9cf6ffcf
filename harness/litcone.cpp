#include "harness/litcone.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include <csignal>

#include <poll.h>
#include <sys/statvfs.h>

#include "harness/keys.hpp"
#include "lifetime/lifetime.hpp"
#include "texts/texts.hpp"

namespace harness {

namespace {

using Clock = std::chrono::steady_clock;

// No further damage for this long after a frame means the picture has
// settled. Longer where the program may draw more than one frame for a
// single event (the first exposure, a resize).
constexpr std::chrono::milliseconds kQuietAfterPress{40};
constexpr std::chrono::milliseconds kQuietAfterReshape{250};

// An X error, such as a request on a window that has just been closed, must
// not end the test process: the test's own checks say what went wrong.
int ignoreXError(::Display*, XErrorEvent*)
{
    return 0;
}

// One 8-bit channel of a TrueColor pixel.
std::uint8_t channel(unsigned long pixel, unsigned long mask)
{
    return static_cast<std::uint8_t>((pixel & mask) >> __builtin_ctzl(mask));
}

// What a program killed by SIGBUS most likely ran into: the renderer keeps
// its shader cache in the private directory, in a memory-mapped file, and
// a page of it that the file system has no room for ends the program with
// SIGBUS as it is written. The message as it is if the temporary directory
// has room.
texts::Message withBusErrorCause(const texts::Message& message)
{
    struct statvfs place {};
    if (::statvfs(lifetime::privateDirectory().c_str(), &place) != 0)
        return message;
    const unsigned long long room = static_cast<unsigned long long>(place.f_bavail) * place.f_frsize;
    constexpr unsigned long long kEnoughRoom = 1 << 20;
    if (room >= kEnoughRoom)
        return message;
    const std::string& directory = lifetime::privateDirectory();
    return texts::Message("harness.temporary-directory-full",
                          {message, texts::Argument::whole(directory.substr(0, directory.rfind('/'))),
                           static_cast<unsigned long>(room / 1024), texts::Argument::whole(directory)});
}

// A window size as the tools write it.
std::string sizeText(int width, int height)
{
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

std::string litconeExecutable()
{
    return LITCONE_EXECUTABLE;
}

std::string freshShaderCache()
{
    static int made = 0;
    std::string path = lifetime::privateDirectory() + "/shader-cache-" + std::to_string(++made);
    std::filesystem::create_directory(path);
    return path;
}

lifetime::Process::Environment softwareRendering(const std::string& displayName, const std::string& shaderCache)
{
    // Mesa looks for its cache in MESA_SHADER_CACHE_DIR, then under
    // XDG_CACHE_HOME, then in the home directory of the password database,
    // whatever HOME says.
    return {{"DISPLAY", displayName},
            {"LIBGL_ALWAYS_SOFTWARE", "1"},
            {"MESA_SHADER_CACHE_DIR", shaderCache},
            {"XDG_CACHE_HOME", shaderCache}};
}

const std::vector<Pipeline>& softwarePipelines()
{
    static const std::vector<Pipeline> pipelines{
        {"llvmpipe", {}},
        {"llvmpipe_128_bit", {{"LP_NATIVE_VECTOR_WIDTH", "128"}}},
        {"softpipe", {{"GALLIUM_DRIVER", "softpipe"}}},
    };
    return pipelines;
}

Litcone::Litcone(const VirtualDisplay& display, const Launch& launch) : patience_(launch.patience)
{
    XSetErrorHandler(ignoreXError);
    display_ = XOpenDisplay(display.name().c_str());
    if (!display_)
        throw texts::Failure(texts::Message("harness.cannot-connect", {display.name()}));
    int major = 0, minor = 0, event = 0, error = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor)
        || !XDamageQueryExtension(display_, &damageEvent_, &error))
        fail(texts::Message("harness.no-extension"));

    // Watch the root for the program's window before the program starts, so
    // that its damage is tracked from its very first frame.
    const ::Window root = DefaultRootWindow(display_);
    XSelectInput(display_, root, SubstructureNotifyMask);
    XSync(display_, False);
    lifetime::Process::Environment changes =
        softwareRendering(display.name(), launch.shaderCache.empty() ? freshShaderCache() : launch.shaderCache);
    for (const auto& [name, value] : launch.environment)
        changes[name] = value;
    std::vector<std::string> command = launch.wrapper;
    command.push_back(launch.executable);
    command.insert(command.end(), launch.arguments.begin(), launch.arguments.end());
    const auto started = Clock::now();
    command_ = command.front();
    process_ = std::make_unique<lifetime::Process>(
        command.front(), std::vector<std::string>(command.begin() + 1, command.end()), changes);

    bool drawn = false;
    if (launch.title.empty()) {
        XEvent created;
        const bool appeared = nextEvent(patience_, created, [&](const XEvent& e) {
            return e.type == CreateNotify && e.xcreatewindow.parent == root;
        });
        if (!appeared)
            fail(texts::Message("harness.no-window"));
        window_ = created.xcreatewindow.window;
        damage_ = XDamageCreate(display_, window_, XDamageReportNonEmpty);
        XSelectInput(display_, window_, StructureNotifyMask);
        XSync(display_, False);
    } else {
        drawn = findByTitle(launch.title);
    }

    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    XEvent mapped;
    if (attributes.map_state != IsViewable && !nextEvent(patience_, mapped, [&](const XEvent& e) {
            return e.type == MapNotify && e.xmap.window == window_;
        }))
        fail(texts::Message("harness.never-mapped"));
    if (!drawn && !waitForDamage(patience_))
        fail(texts::Message("harness.no-first-frame"));
    timeToFirstFrame_ = Clock::now() - started;
    settle(kQuietAfterReshape);

    // With no window manager, keys go where the focus is; the pointer is put
    // inside too, as a user's would be.
    XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
    const WindowGeometry size = geometry();
    XWarpPointer(display_, None, window_, 0, 0, 0, 0, size.width / 2, size.height / 2);
    XSync(display_, False);
}

bool Litcone::findByTitle(const std::string& title)
{
    // Every new top-level window is watched from its creation, its damage
    // too, until one has the title; whether that one has drawn already is
    // remembered, since its first frame may come before its title is seen.
    const ::Window root = DefaultRootWindow(display_);
    std::map<::Window, Damage> candidates;
    std::set<::Window> drawn;
    const auto titled = [&](::Window window) {
        char* name = nullptr;
        const bool same = XFetchName(display_, window, &name) && name && title == name;
        if (name)
            XFree(name);
        return same;
    };
    XEvent event;
    const bool found = nextEvent(patience_, event, [&](const XEvent& e) {
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            const ::Window window = e.xcreatewindow.window;
            candidates[window] = XDamageCreate(display_, window, XDamageReportNonEmpty);
            XSelectInput(display_, window, StructureNotifyMask | PropertyChangeMask);
            XSync(display_, False);
            window_ = window;
            return titled(window);
        }
        if (e.type == PropertyNotify && candidates.count(e.xproperty.window) && e.xproperty.atom == XA_WM_NAME) {
            window_ = e.xproperty.window;
            return titled(window_);
        }
        if (e.type == damageEvent_ + XDamageNotify) {
            const ::Window window = reinterpret_cast<const XDamageNotifyEvent&>(e).drawable;
            drawn.insert(window);
        }
        return false;
    });
    if (!found)
        fail(texts::Message("harness.no-window-titled", {title}));
    for (const auto& [window, damage] : candidates) {
        if (window == window_)
            damage_ = damage;
        else
            XDamageDestroy(display_, damage);
    }
    XDamageSubtract(display_, damage_, None, None);
    return drawn.count(window_) > 0;
}

bool Litcone::nextEvent(std::chrono::milliseconds timeout, XEvent& event,
                        const std::function<bool(const XEvent&)>& wanted)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (XPending(display_) > 0) {
            XNextEvent(display_, &event);
            if (wanted(event))
                return true;
        }
        // A program that has ended draws nothing more: no need to wait on.
        if (!process_->running())
            return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd input{ConnectionNumber(display_), POLLIN, 0};
        ::poll(&input, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
}

Litcone::~Litcone()
{
    process_.reset();
    disconnect();
}

void Litcone::disconnect()
{
    if (display_)
        XCloseDisplay(display_);
    display_ = nullptr;
}

void Litcone::fail(const texts::Message& what)
{
    texts::Message message("harness.failed", {what});
    if (process_) {
        if (!process_->running()) {
            const lifetime::ExitStatus status = process_->waitForExit(std::chrono::seconds(0));
            message = texts::Message("harness.program-ended", {message, status.description()});
            if (status.signal == SIGBUS)
                message = withBusErrorCause(message);
            // The status of an exec that found nothing to run.
            if (status.exited && status.code == 127 && process_->standardError().empty())
                message = texts::Message("harness.not-installed", {message, texts::Argument::whole(command_)});
        }
        const std::string errors = process_->standardError();
        if (!errors.empty())
            message = texts::Message("harness.it-wrote", {message, texts::Argument::whole(errors)});
    }
    throw texts::Failure(message);
}

bool Litcone::waitForDamage(std::chrono::milliseconds timeout)
{
    XEvent event;
    const bool damaged = nextEvent(timeout, event, [&](const XEvent& e) {
        return e.type == damageEvent_ + XDamageNotify
               && reinterpret_cast<const XDamageNotifyEvent&>(e).drawable == window_;
    });
    if (damaged)
        XDamageSubtract(display_, damage_, None, None);
    return damaged;
}

void Litcone::settle(std::chrono::milliseconds quiet)
{
    while (waitForDamage(quiet)) {
    }
}

void Litcone::sendKey(const std::string& key)
{
    const KeySym symbol = XStringToKeysym(key.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
    if (code == 0)
        throw texts::Refusal(texts::Message("harness.no-key", {key}));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

std::chrono::nanoseconds Litcone::press(const std::string& key)
{
    const auto sent = Clock::now();
    sendKey(key);
    if (!waitForDamage(patience_))
        fail(texts::Message("harness.no-frame-after-press", {key}));
    return Clock::now() - sent;
}

void Litcone::pressAll(const std::vector<std::string>& words)
{
    for (const std::string& key : expandKeyPresses(words)) {
        if (isGlutSpecialKey(key))
            press(key);
        else
            pressWithoutFrame(key);
    }
}

Litcone::Burst Litcone::pressBurst(const std::vector<std::string>& keys, std::chrono::microseconds interval)
{
    Burst burst;
    const auto first = Clock::now();
    auto lastKey = first, lastFrame = first;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        sendKey(keys[i]);
        lastKey = Clock::now();
        // Frames that come while the keys are still being sent count too.
        const auto next = first + interval * static_cast<long>(i + 1);
        while (interval.count() > 0 && Clock::now() < next) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now());
            if (waitForDamage(std::max(left, std::chrono::milliseconds(0)))) {
                ++burst.frames;
                lastFrame = Clock::now();
            }
        }
    }
    while (waitForDamage(kQuietAfterReshape)) {
        ++burst.frames;
        lastFrame = Clock::now();
    }
    burst.firstKeyToLastFrame = lastFrame - first;
    burst.lastKeyToLastFrame = lastFrame > lastKey ? lastFrame - lastKey : std::chrono::nanoseconds(0);
    return burst;
}

void Litcone::pressWithoutFrame(const std::string& key)
{
    sendKey(key);
}

void Litcone::resize(int width, int height)
{
    XResizeWindow(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XEvent event;
    if (!nextEvent(patience_, event, [&](const XEvent& e) {
            return e.type == ConfigureNotify && e.xconfigure.window == window_ && e.xconfigure.width == width
                   && e.xconfigure.height == height;
        }))
        fail(texts::Message("harness.not-resized", {sizeText(width, height)}));
    // The server's own painting of what the resize uncovered is damage too,
    // but only over part of the window: the frame covers all of it. (Two
    // damages that arrive together are reported once, as the first one's
    // area, so after a partial one the frame is waited for only as long as
    // a frame could take.)
    bool partial = false;
    for (;;) {
        XEvent damage;
        const bool damaged = nextEvent(partial ? kQuietAfterReshape * 4 : patience_, damage, [&](const XEvent& e) {
            return e.type == damageEvent_ + XDamageNotify
                   && reinterpret_cast<const XDamageNotifyEvent&>(e).drawable == window_;
        });
        if (!damaged && partial)
            break;
        if (!damaged)
            fail(texts::Message("harness.no-frame-after-resize", {sizeText(width, height)}));
        XDamageSubtract(display_, damage_, None, None);
        const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(damage).area;
        if (area.x == 0 && area.y == 0 && area.width >= width && area.height >= height)
            break;
        partial = true;
    }
    settle(kQuietAfterReshape);
}

void Litcone::closeWindow()
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window_;
    message.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window_, False, NoEventMask, &message);
    XFlush(display_);
}

picture::Image Litcone::capture()
{
    settle(kQuietAfterPress);
    picture::Image previous = grab();
    for (int attempt = 0; attempt < 100; ++attempt) {
        picture::Image current = grab();
        if (current == previous)
            return current;
        previous = std::move(current);
        settle(kQuietAfterPress);
    }
    fail(texts::Message("harness.did-not-settle"));
}

picture::Image Litcone::grab() const
{
    const WindowGeometry size = geometry();
    XImage* shot = XGetImage(display_, window_, 0, 0, static_cast<unsigned>(size.width),
                             static_cast<unsigned>(size.height), AllPlanes, ZPixmap);
    if (!shot)
        throw texts::Failure(texts::Message("harness.failed", {texts::Message("harness.not-captured")}));
    picture::Image image(size.width, size.height);
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.at(x, y) = {channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                              channel(pixel, shot->blue_mask)};
        }
    }
    XDestroyImage(shot);
    return image;
}

WindowGeometry Litcone::geometry() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window_, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string Litcone::title() const
{
    char* name = nullptr;
    std::string text;
    if (XFetchName(display_, window_, &name) && name) {
        text = name;
        XFree(name);
    }
    return text;
}

} // namespace harness
