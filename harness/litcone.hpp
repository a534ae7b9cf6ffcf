// The litcone program running on a virtual display, driven as a person
// would drive it: XTest key presses into its focused window, window-manager
// requests to resize or close it, and captures of what its window shows.
//
// Frames are seen where they arrive: at the X server, as damage on the
// window (the Damage extension). Each press of a key that redraws waits for
// the damage its frame causes; a capture first waits until no more damage
// comes and two captures in a row agree.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "harness/virtual_display.hpp"
#include "lifetime/process.hpp"
#include "picture/image.hpp"
#include "texts/texts.hpp"

namespace harness {

// The litcone executable under test.
std::string litconeExecutable();

// A new, empty directory for the renderer's shader cache, inside this
// process's private directory. Each program started with one of its own
// neither reads nor writes the user's cache, so every start is the same
// cold start that a new machine makes.
std::string freshShaderCache();

// The environment that puts a GL program on Mesa's software renderer on the
// given display, with its shader cache in the given directory.
lifetime::Process::Environment softwareRendering(const std::string& displayName,
                                       const std::string& shaderCache = freshShaderCache());

// One of Mesa's software pipelines, chosen through the environment.
struct Pipeline {
    const char* name;
    lifetime::Process::Environment environment;  // on top of softwareRendering()
};

// The pipelines that this machine's Mesa offers on a virtual display:
// llvmpipe with the vectors that the processor gives it (256 bits with
// AVX), llvmpipe held to 128-bit vectors, and softpipe, the plain C one.
const std::vector<Pipeline>& softwarePipelines();

inline void PrintTo(const Pipeline& pipeline, std::ostream* out)
{
    *out << pipeline.name;
}

struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Launch {
    std::string executable = litconeExecutable();  // or another GLUT program to drive alike
    std::vector<std::string> arguments;   // its command line
    lifetime::Process::Environment environment;     // changes on top of softwareRendering()
    std::vector<std::string> wrapper;     // a command to run litcone under, such as valgrind
    std::string shaderCache;              // the renderer's cache directory; empty: a fresh one
    // The program's window: the first new top-level window, or (for a
    // program that makes others first, as Wine does) the one with this title.
    std::string title;
    // How long any one step (start, frame, resize) may take before it counts
    // as a hang: long enough for a loaded two-core machine.
    std::chrono::seconds patience{30};
};

class Litcone {
public:
    // Starts litcone and waits for its first frame. Throws texts::Failure
    // (an std::runtime_error), with what the program wrote, if no window
    // with a frame appears.
    explicit Litcone(const VirtualDisplay& display, const Launch& launch = {});
    ~Litcone();

    Litcone(const Litcone&) = delete;
    Litcone& operator=(const Litcone&) = delete;

    lifetime::Process& process() { return *process_; }
    ::Display* connection() const { return display_; }
    ::Window window() const { return window_; }

    // One press and release of the named X key, then the frame it causes.
    // Returns the time from sending the key to the frame's arrival.
    std::chrono::nanoseconds press(const std::string& key);
    // Each in turn; the words may be "N*KEY" (see keys.hpp). Keys that
    // reach GLUT's special-key callback, all of which redraw, wait for their
    // frame; others (character keys) are only sent.
    void pressAll(const std::vector<std::string>& words);
    // A press of a key that the program does not redraw for: only the
    // events are sent. A later press() shows that it has been handled.
    void pressWithoutFrame(const std::string& key);

    // Presses the keys one after the other at the given interval (zero: all
    // at once), without waiting for frames, and counts the frames that
    // arrive until none has come for a quarter of a second. Frames that
    // reach the server before the harness has seen the one before them count
    // as one, so at high rates this is a lower bound.
    struct Burst {
        int frames = 0;
        std::chrono::nanoseconds firstKeyToLastFrame{0};
        std::chrono::nanoseconds lastKeyToLastFrame{0};
    };
    Burst pressBurst(const std::vector<std::string>& keys, std::chrono::microseconds interval);

    // Resizes the window as a window manager would and waits for the
    // picture at the new size.
    void resize(int width, int height);

    // Asks the window to close as a window manager's close button does
    // (a WM_DELETE_WINDOW message).
    void closeWindow();

    // The window's settled picture.
    picture::Image capture();

    // Closes this side's connection to the display, leaving the program
    // running; nothing but process() may be used afterwards.
    void disconnect();

    // From just before the process was started to its first frame's arrival.
    std::chrono::nanoseconds timeToFirstFrame() const { return timeToFirstFrame_; }

    WindowGeometry geometry() const;
    std::string title() const;

private:
    // Finds the new top-level window with this title; whether it has drawn.
    bool findByTitle(const std::string& title);
    std::string command_;  // what was started: litcone, or the wrapper around it
    // The next event that satisfies the predicate; false at the timeout or
    // as soon as the program has ended.
    bool nextEvent(std::chrono::milliseconds timeout, XEvent& event, const std::function<bool(const XEvent&)>& wanted);
    bool waitForDamage(std::chrono::milliseconds timeout);
    void settle(std::chrono::milliseconds quiet);
    void sendKey(const std::string& key);
    picture::Image grab() const;
    [[noreturn]] void fail(const texts::Message& what);

    ::Display* display_ = nullptr;
    ::Window window_ = 0;
    Damage damage_ = 0;
    int damageEvent_ = 0;
    std::chrono::seconds patience_;
    std::chrono::nanoseconds timeToFirstFrame_{0};
    std::unique_ptr<lifetime::Process> process_;
};

} // namespace harness
