// A private X server (Xvfb) for one test, on a display number that the server
// picks itself, so that any number of tests can run side by side.
#pragma once

#include <string>

#include <sys/types.h>

namespace harness {

class VirtualDisplay {
public:
    // Starts Xvfb with one screen of the given size and waits until it
    // accepts connections: only from clients that hold this process's
    // authorisation cookie, which XAUTHORITY names from then on for this
    // process and the programs it starts. Throws texts::Failure if it
    // cannot start. GL drawn in this process from then on uses a private
    // shader cache.
    explicit VirtualDisplay(int width = 1280, int height = 1024);
    ~VirtualDisplay();

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The display name, such as ":3", for DISPLAY or XOpenDisplay.
    const std::string& name() const { return name_; }

    // Ends the server now, as if it had gone away under its clients.
    void stop();

private:
    pid_t pid_ = -1;
    std::string name_;
};

} // namespace harness
