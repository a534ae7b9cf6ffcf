// litcone-bench [--full] [--repetitions N] [--presses N] [--sizes WxH,...] [--threads default,1]
//               [--parts model,starts,sizes,held,instructions] [--held-seconds S] [--json PATH]
//
// By default a quick run (the model's frames, the first frames and two
// window sizes, three repetitions); --full measures every part at four
// sizes with seven repetitions. Each part says on standard error when it
// starts.
//
// Measures litcone against two programs with the same window: the floor,
// which only clears and presents, and the lit floor, which is litcone's own
// main routine and view with a frame that sets all of litcone's lighting and
// material state but draws no pixel. The runs alternate (litcone, floor,
// lit floor, litcone, ...) on one private virtual display, so that the
// machine's drift touches all three alike.
//
//   starts  the first frame with a private shader cache, cold (a new empty
//           directory each run) and warm (filled by the run before);
//   model   the independent model drawing one 800x600 frame, per variant;
//           its frame at 400x300 to 4000x4000; and the terms of a track of
//           200 presses (script/explain --track) at 400x300 and 4000x4000
//   sizes   for each window size and render-thread setting: key-to-frame
//           latency, CPU per frame, frames per second when presses arrive
//           faster than frames, the cone's pixels, and from these the cost
//           per window megapixel and per cone pixel;
//   held    litcone alone with keys arriving at 30 and 100 per second and
//           in a burst of 180: keys sent and applied, frames drawn, and the
//           time from the last key to the settled picture;
//   instructions  litcone under callgrind: instructions a frame, of the
//           whole process and of litcone's own code.
//
// Frames are timed where they are presented: at the X server, as damage on
// the window (the Damage extension). That needs nothing inside the measured
// process and sees the frame only once its pixels are on the screen.
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <functional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include "check/picture_check.hpp"
#include "files/output_file.hpp"
#include "harness/litcone.hpp"
#include "lifetime/lifetime.hpp"
#include "model/cone_model.hpp"
#include "options/variant_options.hpp"
#include "texts/texts.hpp"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Program {
    std::string name;
    std::string executable;
};

struct Size {
    int width, height;
    std::string text() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct Options {
    // The quick default: its tables within a couple of minutes. --full
    // measures everything, as the performance page's figures were.
    int repetitions = 3;
    int presses = 100;
    std::vector<Size> sizes{{400, 300}, {800, 600}};
    std::vector<std::string> threads{"default", "1"};
    std::vector<std::string> parts{"model", "starts", "sizes"};
    double heldSeconds = 2.0;  // how long the key is held at each rate
    std::string json;
};

// The time that all the process's threads have run on a CPU, in ms, from
// the scheduler's nanosecond counts (the tick counts of /proc/PID/stat are
// too coarse for frames of a millisecond).
double cpuMs(pid_t pid)
{
    double total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream in(task.path() / "schedstat");
        double nanoseconds = 0;
        if (in >> nanoseconds)
            total += nanoseconds;
    }
    return total / 1e6;
}

// A figure over the repetitions: the median, with the least and the most.
struct Spread {
    double median = 0, min = 0, max = 0;
};

Spread spread(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double middle = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {middle, values.front(), values.back()};
}

std::string json(const Spread& s)
{
    std::ostringstream text;
    text << "{\"median\": " << s.median << ", \"min\": " << s.min << ", \"max\": " << s.max << "}";
    return text.str();
}

// The renderer's own name for itself, from a GL context of this process on
// the same display and with the same settings as the programs get.
std::string rendererName(const harness::VirtualDisplay& display)
{
    ::Display* x = XOpenDisplay(display.name().c_str());
    if (!x)
        return "unknown";
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 16, None};
    std::string name = "unknown";
    if (XVisualInfo* visual = glXChooseVisual(x, DefaultScreen(x), attributes)) {
        XSetWindowAttributes set{};
        set.colormap = XCreateColormap(x, RootWindow(x, visual->screen), visual->visual, AllocNone);
        const ::Window window = XCreateWindow(x, RootWindow(x, visual->screen), 0, 0, 16, 16, 0, visual->depth,
                                              InputOutput, visual->visual, CWColormap, &set);
        if (GLXContext context = glXCreateContext(x, visual, nullptr, True)) {
            if (glXMakeCurrent(x, window, context)) {
                if (const auto* text = glGetString(GL_RENDERER))
                    name = reinterpret_cast<const char*>(text);
            }
            glXMakeCurrent(x, None, nullptr);
            glXDestroyContext(x, context);
        }
        XDestroyWindow(x, window);
        XFree(visual);
    }
    XCloseDisplay(x);
    return name;
}

harness::Launch launchOf(const Program& program, const std::string& threads)
{
    harness::Launch launch;
    launch.executable = program.executable;
    if (threads != "default")
        launch.environment["LP_NUM_THREADS"] = threads;
    return launch;
}

void close(harness::Litcone& window)
{
    window.closeWindow();
    window.process().waitForExit(std::chrono::seconds(30));
}

// ---- starts ----

struct StartFigures {
    std::map<std::string, std::vector<double>> cold, warm;  // by program, ms
};

StartFigures measureStarts(const harness::VirtualDisplay& display, const std::vector<Program>& programs,
                           int repetitions)
{
    StartFigures figures;
    std::map<std::string, std::string> caches;
    for (const Program& program : programs) {
        // The cache that the warm starts use, filled by one run before.
        caches[program.name] = harness::freshShaderCache();
        harness::Launch launch = launchOf(program, "default");
        launch.shaderCache = caches[program.name];
        harness::Litcone filler(display, launch);
        close(filler);
    }
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (const Program& program : programs) {
            for (const bool warm : {false, true}) {
                harness::Launch launch = launchOf(program, "default");
                launch.shaderCache = warm ? caches[program.name] : harness::freshShaderCache();
                harness::Litcone window(display, launch);
                (warm ? figures.warm : figures.cold)[program.name].push_back(
                    Milliseconds(window.timeToFirstFrame()).count());
                close(window);
            }
        }
    }
    return figures;
}

// ---- sizes ----

struct SizeRun {
    double latencyMs = 0;     // median of the run's presses
    double cpuPerFrameMs = 0;
    double framesPerSecond = 0;
    double residentMiB = 0;   // after the presses
    double anonymousMiB = 0;  // of that, memory of the process's own
};

SizeRun measureSize(const harness::VirtualDisplay& display, const Program& program, const std::string& threads,
                    Size size, int presses)
{
    harness::Litcone window(display, launchOf(program, threads));
    if (size.width != 800 || size.height != 600)
        window.resize(size.width, size.height);
    SizeRun run;
    // Left and right in turn keep the picture where it was. The presses
    // come one at a time, each as soon as the frame for the one before it
    // has arrived.
    const pid_t pid = window.process().pid();
    std::vector<double> latencies;
    const double cpuBefore = cpuMs(pid);
    for (int i = 0; i < presses; ++i)
        latencies.push_back(Milliseconds(window.press(i % 2 ? "Right" : "Left")).count());
    run.cpuPerFrameMs = (cpuMs(pid) - cpuBefore) / presses;
    run.latencyMs = spread(latencies).median;
    run.residentMiB = static_cast<double>(window.process().memoryKiB("VmRSS")) / 1024.0;
    run.anonymousMiB = static_cast<double>(window.process().memoryKiB("RssAnon")) / 1024.0;
    // Then presses at 4,000 a second, faster than any frame here: the
    // program draws as fast as it can, folding the presses that wait into
    // the next frame.
    std::vector<std::string> burst;
    for (int i = 0; i < 20 * presses; ++i)
        burst.push_back(i % 2 ? "Right" : "Left");
    const harness::Litcone::Burst drawn = window.pressBurst(burst, std::chrono::microseconds(250));
    const double seconds = std::chrono::duration<double>(drawn.firstKeyToLastFrame).count();
    run.framesPerSecond = seconds > 0 ? drawn.frames / seconds : 0;
    close(window);
    return run;
}

// The pixels that the cone covers in the pose of the size runs.
long conePixels(Size size)
{
    const model::Picture picture = model::render(model::identity(), size.width, size.height);
    return static_cast<long>(
        std::count_if(picture.surface.begin(), picture.surface.end(), [](int s) { return s >= 0; }));
}

// ---- held ----

struct HeldRun {
    std::string name;
    Size size;
    int sent = 0;
    bool applied = false;  // the final picture is the model's after all of them
    int frames = 0;
    double lastKeyToSettledMs = 0;
};

HeldRun measureHeld(const harness::VirtualDisplay& display, const std::string& name, Size size, int keys,
                    std::chrono::microseconds interval)
{
    harness::Litcone window(display);
    if (size.width != 800 || size.height != 600)
        window.resize(size.width, size.height);
    const std::vector<std::string> presses(static_cast<std::size_t>(keys), "Right");
    const harness::Litcone::Burst burst = window.pressBurst(presses, interval);
    HeldRun run{name, size, keys};
    run.frames = burst.frames;
    run.lastKeyToSettledMs = Milliseconds(burst.lastKeyToLastFrame).count();
    const model::Picture expected = model::render(model::turnsAfter(presses), size.width, size.height);
    run.applied = check::resembles(window.capture(), expected);
    close(window);
    return run;
}

// ---- instructions ----

// Instruction counts of litcone under callgrind: of the whole process and of
// the functions that are litcone's own or that it calls itself, summed from
// callgrind_annotate's listing.
struct Instructions {
    double total = 0, drawScene = 0, sincos = 0, turns = 0;
};

Instructions countInstructions(const harness::VirtualDisplay& display, int presses)
{
    const std::string out = lifetime::privateDirectory() + "/callgrind-" + std::to_string(presses) + ".out";
    harness::Launch launch;
    launch.wrapper = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out};
    launch.environment["VALGRIND_OPTS"] = std::nullopt;
    launch.patience = std::chrono::seconds(300);
    {
        harness::Litcone window(display, launch);
        for (int i = 0; i < presses; ++i)
            window.press(i % 2 ? "Right" : "Left");
        window.closeWindow();
        window.process().waitForExit(std::chrono::seconds(300));
    }
    lifetime::Process annotate("callgrind_annotate", {"--threshold=100", out}, {});
    annotate.waitForExit(std::chrono::seconds(120));
    Instructions counts;
    std::istringstream listing(annotate.standardOutput());
    for (std::string line; std::getline(listing, line);) {
        std::string digits;
        for (const char c : line.substr(0, line.find('(')))
            if (std::isdigit(static_cast<unsigned char>(c)))
                digits += c;
        if (digits.empty())
            continue;
        const double count = std::stod(digits);
        if (line.find("PROGRAM TOTALS") != std::string::npos)
            counts.total = count;
        else if (line.find("drawScene()") != std::string::npos)
            counts.drawScene += count;
        else if (line.find("__sincos_fma") != std::string::npos || line.find("__sincos ") != std::string::npos)
            counts.sincos += count;
        else if (line.find("turnByArrowKey(") != std::string::npos)
            counts.turns += count;
    }
    std::filesystem::remove(out);
    return counts;
}

// What the benchmark is doing, on standard error, as it goes.
void progress(const texts::Message& part)
{
    std::fprintf(stderr, "litcone-bench: %s\n", part.english().c_str());
}

// The variants whose frames the model draws, natively here and in the
// browser (bench/browser.mjs), by their options.
const std::vector<std::pair<const char*, std::vector<std::string>>> kModelVariants{
    {"litcone (Gouraud)", {}},
    {"flat", {"--shading", "flat"}},
    {"per-pixel", {"--shading", "per-pixel"}},
    {"slant normals", {"--normals", "slant"}},
    {"40 segments", {"--segments", "40"}},
    {"local viewer", {"--viewer", "local"}},
    {"two-sided", {"--two-sided", "on"}},
    {"spot", {"--spot-direction", "0,-1,0.4", "--spot-cutoff", "30", "--spot-exponent", "5"}},
};

// One 800x600 frame of the model after 15 presses of Right, in ms: the
// median of ten frames, once for each repetition.
std::vector<double> modelFrameMs(const model::Variant& variant, int repetitions)
{
    const model::Matrix turns = model::turnsAfter(std::vector<std::string>(15, "Right"));
    std::vector<double> medians;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        std::vector<double> frames;
        for (int frame = 0; frame < 10; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const model::Picture picture = model::render(turns, 800, 600, variant);
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (picture.image.empty())
                throw std::logic_error("the model drew nothing");
        }
        std::sort(frames.begin(), frames.end());
        medians.push_back(frames[frames.size() / 2]);
    }
    return medians;
}

// The model's frame at each of the sizes the page offers, in ms: the median
// of a few frames after 15 presses of Right, once for each repetition.
const std::vector<Size> kModelSizes{{400, 300}, {800, 600}, {1600, 1200}, {4000, 4000}};

std::vector<double> modelFrameAtSizeMs(const model::Variant& variant, Size size, int repetitions)
{
    const model::Matrix turns = model::turnsAfter(std::vector<std::string>(15, "Right"));
    const int frames = size.width * size.height > 4'000'000 ? 3 : 10;
    std::vector<double> medians;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        std::vector<double> times;
        for (int frame = 0; frame < frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            const model::Picture picture = model::render(turns, size.width, size.height, variant);
            times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
            if (picture.image.empty())
                throw std::logic_error("the model drew nothing");
        }
        medians.push_back(spread(times).median);
    }
    return medians;
}

// The work of script/explain --track (and --plot) for 200 presses of Right
// in a window of the size, in ms: the terms of the 201 poses, each from
// explainTerms (no picture), or for comparison from explain, which draws
// each pose's picture as the track did before. Once for each repetition.
std::vector<double> trackMs(Size size, bool withPictures, int repetitions)
{
    std::vector<double> times;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        double factors = 0;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::string> keys;
        for (int press = 0; press <= 200; ++press) {
            const model::Matrix turns = model::turnsAfter(keys);
            const model::Explanation e = withPictures ? model::explain(turns, size.width, size.height)
                                                      : model::explainTerms(turns, size.width, size.height);
            for (const model::ExplainedVertex& vertex : e.vertices)
                factors += vertex.terms.specularFactor;
            keys.push_back("Right");
        }
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
        if (!(factors > 0))
            throw std::logic_error("the track found no highlight");
    }
    return times;
}

// A call that is refused before any work, with exit status 2: its message,
// and after it what else helps (the usage).
struct Refusal : std::invalid_argument {
    explicit Refusal(const texts::Message& message, const std::string& after = "")
        : std::invalid_argument(message.english() + after)
    {
    }
};

// A comma-separated list of which no item is empty and each is allowed.
std::vector<std::string> list(const std::string& option, const std::string& text,
                              const std::function<bool(const std::string&)>& allowed, const char* what)
{
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text + ",");
    while (std::getline(in, item, ',')) {
        if (item.empty() || !allowed(item))
            throw Refusal(texts::Message("bench.not-an-item", {texts::Message(what), option, text, item}));
        items.push_back(item);
    }
    if (text.empty() || items.empty())
        throw Refusal(texts::Message("bench.empty-list", {option}));
    return items;
}

int wholeNumber(const std::string& option, const std::string& text, int low, int high)
{
    if (!std::regex_match(text, std::regex("[0-9]{1,7}")) || std::stol(text) < low || std::stol(text) > high)
        throw Refusal(texts::Message("bench.not-whole", {low, high, option, text}));
    return static_cast<int>(std::stol(text));
}

Options parse(int argc, char** argv)
{
    Options options;
    const std::string usage = texts::Message("usage.bench").english();
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::puts(usage.c_str());
            std::exit(files::closeStandardOutput("litcone-bench") ? 0 : 1);
        }
        if (word == "--full") {
            options.repetitions = 7;
            options.sizes = {{400, 300}, {800, 600}, {1920, 1080}, {3840, 2160}};
            options.parts = {"model", "starts", "sizes", "held", "instructions"};
            continue;
        }
        // An option that takes a value; any other word is named for what it
        // is before a missing value would be.
        static const char* const kTakeValues[] = {"--repetitions", "--presses", "--json",  "--held-seconds",
                                                  "--threads",     "--parts",   "--sizes"};
        if (std::find(std::begin(kTakeValues), std::end(kTakeValues), word) == std::end(kTakeValues))
            throw Refusal(word.rfind("--", 0) == 0 ? texts::Message("bench.unknown-option", {word})
                                                   : texts::Message("bench.unknown-word", {word}),
                          "\n" + usage);
        if (i + 1 == argc)
            throw Refusal(texts::Message("option.needs-value", {word}), "\n" + usage);
        const std::string value = argv[++i];
        if (word == "--repetitions") {
            options.repetitions = wholeNumber(word, value, 1, 1000);
        } else if (word == "--presses") {
            options.presses = wholeNumber(word, value, 1, 100000);
        } else if (word == "--json") {
            if (value.empty())
                throw Refusal(texts::Message("bench.json-needs-name"));
            options.json = value;
        } else if (word == "--held-seconds") {
            if (!std::regex_match(value, std::regex("[0-9]{1,3}(\\.[0-9]{1,3})?")) || std::stod(value) < 0.1)
                throw Refusal(texts::Message("bench.not-seconds", {value}));
            options.heldSeconds = std::stod(value);
        } else if (word == "--threads") {
            options.threads = list(word, value, [](const std::string& item) {
                return item == "default" || std::regex_match(item, std::regex("[1-9][0-9]{0,2}"));
            }, "bench.item-thread-count");
        } else if (word == "--parts") {
            options.parts = list(
                word, value,
                [](const std::string& item) {
                    return item == "model" || item == "starts" || item == "sizes" || item == "held"
                           || item == "instructions";
                },
                "bench.item-part");
        } else if (word == "--sizes") {
            options.sizes.clear();
            for (const std::string& item : list(word, value, [](const std::string& item) {
                     return std::regex_match(item, std::regex("[1-9][0-9]{0,3}x[1-9][0-9]{0,3}"));
                 }, "bench.item-size")) {
                Size size{};
                std::sscanf(item.c_str(), "%dx%d", &size.width, &size.height);
                if (size.width > 3840 || size.height > 2160)
                    throw Refusal(texts::Message("bench.size-too-large", {item}));
                options.sizes.push_back(size);
            }
        }
    }
    return options;
}

bool wanted(const Options& options, const std::string& part)
{
    return std::find(options.parts.begin(), options.parts.end(), part) != options.parts.end();
}

} // namespace

int main(int argc, char** argv)
{
    lifetime::ignoreFileSizeSignal();
    Options parsed;
    std::unique_ptr<files::OutputFile> output;
    try {
        parsed = parse(argc, argv);
        // A path that cannot be written is refused before any work.
        if (!parsed.json.empty())
            output = std::make_unique<files::OutputFile>(parsed.json);
    } catch (const std::invalid_argument& refusal) {
        std::fprintf(stderr, "litcone-bench: %s\n", refusal.what());
        return 2;
    }
    try {
        const Options& options = parsed;
        const std::vector<Program> programs{
            {"litcone", harness::litconeExecutable()},
            {"floor", LITCONE_FLOOR},
            {"lit floor", LITCONE_LIT_FLOOR},
        };
        // Room for the largest window at its place (30, 30).
        harness::VirtualDisplay display(3904, 2240);
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        const std::string renderer = rendererName(display);
        // The cores this run may use (taskset narrows them), of those online.
        const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        const long usable = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed) : online;
        std::ostringstream out;
        out << "{\n  \"machine\": {\"cores online\": " << online << ", \"cores used\": " << usable
            << ", \"renderer\": \"" << renderer << "\"},\n"
            << "  \"repetitions\": " << options.repetitions << ",\n  \"presses\": " << options.presses;
        std::printf("litcone benchmark on %ld of %ld cores, %s; %d alternating repetitions, medians [least, most]\n",
                    usable, online, renderer.c_str(), options.repetitions);

        if (wanted(options, "model")) {
            progress(texts::Message("bench.measuring-model"));
            std::printf("\nThe model drawing one 800x600 frame, natively (ms)\n");
            out << ",\n  \"model frame ms\": {";
            const char* separator = "";
            for (const auto& [name, words] : kModelVariants) {
                const Spread time = spread(modelFrameMs(options::variantOf(words), options.repetitions));
                std::printf("%-34s %8.2f [%5.2f, %5.2f]\n", name, time.median, time.min, time.max);
                std::fflush(stdout);
                out << separator << "\n    \"" << name << "\": " << json(time);
                separator = ",";
            }
            out << "\n  }";

            std::printf("\nThe model's frame at each size, natively (ms)\n");
            std::printf("%-10s %24s %24s\n", "size", "litcone (Gouraud)", "per-pixel");
            out << ",\n  \"model frame ms by size\": [";
            separator = "";
            for (const Size size : kModelSizes) {
                const Spread gouraud = spread(modelFrameAtSizeMs({}, size, options.repetitions));
                const Spread perPixel = spread(modelFrameAtSizeMs(options::variantOf({"--shading", "per-pixel"}), size,
                                                                  options.repetitions));
                std::printf("%-10s %10.2f [%5.2f, %5.2f] %10.2f [%5.2f, %5.2f]\n", size.text().c_str(),
                            gouraud.median, gouraud.min, gouraud.max, perPixel.median, perPixel.min, perPixel.max);
                std::fflush(stdout);
                out << separator << "\n    {\"size\": \"" << size.text() << "\", \"litcone (Gouraud)\": "
                    << json(gouraud) << ", \"per-pixel\": " << json(perPixel) << "}";
                separator = ",";
            }
            out << "\n  ]";

            std::printf("\nscript/explain --track 200*Right: the terms of 201 poses, natively (ms)\n");
            out << ",\n  \"track of 200 presses ms\": {";
            const struct {
                const char* name;
                Size size;
                bool withPictures;
            } tracks[] = {{"400x300, terms alone", {400, 300}, false},
                          {"4000x4000, terms alone", {4000, 4000}, false},
                          {"400x300, with a picture each", {400, 300}, true}};
            separator = "";
            for (const auto& track : tracks) {
                const Spread time = spread(trackMs(track.size, track.withPictures, options.repetitions));
                std::printf("%-34s %8.2f [%5.2f, %5.2f]\n", track.name, time.median, time.min, time.max);
                std::fflush(stdout);
                out << separator << "\n    \"" << track.name << "\": " << json(time);
                separator = ",";
            }
            out << "\n  }";
        }

        if (wanted(options, "starts")) {
            progress(texts::Message("bench.measuring-starts"));
            const StartFigures starts = measureStarts(display, programs, options.repetitions);
            std::printf("\nProcess start to first frame, 800x600 (ms)\n");
            std::printf("%-10s %24s %24s %10s\n", "", "cold shader cache", "warm shader cache", "cold/warm");
            out << ",\n  \"first frame ms\": {";
            const char* separator = "";
            for (const Program& program : programs) {
                const Spread cold = spread(starts.cold.at(program.name)), warm = spread(starts.warm.at(program.name));
                std::printf("%-10s %8.1f [%5.1f, %5.1f] %8.1f [%5.1f, %5.1f] %10.2f\n", program.name.c_str(),
                            cold.median, cold.min, cold.max, warm.median, warm.min, warm.max,
                            cold.median / warm.median);
                out << separator << "\n    \"" << program.name << "\": {\"cold\": " << json(cold)
                    << ", \"warm\": " << json(warm) << "}";
                separator = ",";
            }
            out << "\n  }";
        }

        if (wanted(options, "sizes")) {
            progress(texts::Message("bench.measuring-sizes"));
            out << ",\n  \"sizes\": [";
            const char* separator = "";
            for (const std::string& threads : options.threads) {
                std::printf("\nRender threads: %s\n", threads == "default" ? "llvmpipe's default (one per core)"
                                                                          : threads.c_str());
                std::printf("%-10s %-10s %20s %20s %16s\n", "size", "program", "key to frame (ms)",
                            "CPU per frame (ms)", "frames/s (burst)");
                for (const Size size : options.sizes) {
                    std::map<std::string, std::vector<double>> latency, cpu, fps, resident, anonymous;
                    for (int repetition = 0; repetition < options.repetitions; ++repetition) {
                        for (const Program& program : programs) {
                            const SizeRun run = measureSize(display, program, threads, size, options.presses);
                            latency[program.name].push_back(run.latencyMs);
                            cpu[program.name].push_back(run.cpuPerFrameMs);
                            fps[program.name].push_back(run.framesPerSecond);
                            resident[program.name].push_back(run.residentMiB);
                            anonymous[program.name].push_back(run.anonymousMiB);
                        }
                    }
                    for (const Program& program : programs) {
                        const Spread l = spread(latency[program.name]), c = spread(cpu[program.name]),
                                     f = spread(fps[program.name]);
                        std::printf("%-10s %-10s %6.2f [%5.2f, %5.2f] %6.2f [%5.2f, %5.2f] %6.0f [%3.0f, %3.0f]\n",
                                    size.text().c_str(), program.name.c_str(), l.median, l.min, l.max, c.median,
                                    c.min, c.max, f.median, f.min, f.max);
                    }
                    std::printf("%-10s resident MiB (of it anonymous): litcone %.1f (%.1f), floor %.1f (%.1f), "
                                "lit floor %.1f (%.1f)\n",
                                size.text().c_str(), spread(resident["litcone"]).median,
                                spread(anonymous["litcone"]).median, spread(resident["floor"]).median,
                                spread(anonymous["floor"]).median, spread(resident["lit floor"]).median,
                                spread(anonymous["lit floor"]).median);
                    const double cone = static_cast<double>(conePixels(size));
                    const double megapixels = size.width * size.height / 1e6;
                    const double floorPerMegapixel = spread(cpu["floor"]).median / megapixels;
                    const double coneCpu = spread(cpu["litcone"]).median - spread(cpu["lit floor"]).median;
                    const double coneLatency =
                        spread(latency["litcone"]).median - spread(latency["lit floor"]).median;
                    std::printf("%-10s cone %.0f pixels; floor CPU %.2f ms per window megapixel; cone over lit floor: "
                                "CPU %+.3f ms (%+.1f ns per cone pixel, ratio %.2f), latency %+.3f ms (ratio %.2f)\n",
                                size.text().c_str(), cone, floorPerMegapixel, coneCpu, 1e6 * coneCpu / cone,
                                spread(cpu["litcone"]).median / spread(cpu["lit floor"]).median, coneLatency,
                                spread(latency["litcone"]).median / spread(latency["lit floor"]).median);
                    out << separator << "\n    {\"threads\": \"" << threads << "\", \"size\": \"" << size.text()
                        << "\", \"cone pixels\": " << cone << ", \"floor CPU ms per megapixel\": " << floorPerMegapixel
                        << ", \"cone CPU ms\": " << coneCpu << ", \"cone CPU ns per pixel\": " << 1e6 * coneCpu / cone
                        << ", \"cone latency ms\": " << coneLatency;
                    for (const Program& program : programs)
                        out << ",\n     \"" << program.name << "\": {\"key to frame ms\": "
                            << json(spread(latency[program.name])) << ", \"CPU per frame ms\": "
                            << json(spread(cpu[program.name])) << ", \"frames per second\": "
                            << json(spread(fps[program.name])) << ", \"resident MiB\": "
                            << json(spread(resident[program.name])) << ", \"anonymous MiB\": "
                            << json(spread(anonymous[program.name])) << "}";
                    out << "}";
                    separator = ",";
                }
            }
            out << "\n  ]";
        }

        if (wanted(options, "held")) {
            progress(texts::Message("bench.measuring-held"));
            std::printf("\nA held key (litcone): keys sent, all applied (final picture = model's), frames drawn, "
                        "last key to settled picture\n");
            out << ",\n  \"held\": [";
            const char* separator = "";
            // At the program's own size and at the largest one measured.
            std::vector<Size> sizes{{800, 600}};
            if (options.sizes.back().width != 800 || options.sizes.back().height != 600)
                sizes.push_back(options.sizes.back());
            for (const Size size : sizes) {
                // A key held at 30 and at 100 presses a second, and 180
                // presses (a full turn) at once.
                const auto held = [&](double rate) {
                    return std::max(1, static_cast<int>(std::lround(rate * options.heldSeconds)));
                };
                for (const HeldRun& run :
                     {measureHeld(display, "30 per second", size, held(30), std::chrono::microseconds(33333)),
                      measureHeld(display, "100 per second", size, held(100), std::chrono::microseconds(10000)),
                      measureHeld(display, "180 at once", size, 180, std::chrono::microseconds(0))}) {
                    std::printf("%-10s %-15s %4d keys, %s, %4d frames, %6.1f ms\n", run.size.text().c_str(),
                                run.name.c_str(), run.sent, run.applied ? "all applied" : "NOT ALL APPLIED",
                                run.frames, run.lastKeyToSettledMs);
                    out << separator << "\n    {\"size\": \"" << run.size.text() << "\", \"keys\": \"" << run.name
                        << "\", \"sent\": " << run.sent << ", \"all applied\": " << (run.applied ? "true" : "false")
                        << ", \"frames\": " << run.frames << ", \"last key to settled ms\": "
                        << run.lastKeyToSettledMs << "}";
                    separator = ",";
                }
            }
            out << "\n  ]";
        }
        if (wanted(options, "instructions")) {
            progress(texts::Message("bench.measuring-instructions"));
            // The difference between a run of N presses and one of 3N is
            // what 2N frames cost, without the start and the end.
            const int few = options.presses, many = 3 * options.presses;
            const Instructions a = countInstructions(display, few), b = countInstructions(display, many);
            const double frames = many - few;
            const auto perFrame = [&](double Instructions::*field) { return (b.*field - a.*field) / frames; };
            std::printf("\nInstructions a frame under callgrind (runs of %d and %d presses): whole process %.0f; "
                        "drawScene itself %.0f, sincos %.0f, turnByArrowKey %.0f\n",
                        few, many, perFrame(&Instructions::total), perFrame(&Instructions::drawScene),
                        perFrame(&Instructions::sincos), perFrame(&Instructions::turns));
            out << ",\n  \"instructions per frame\": {\"process\": " << perFrame(&Instructions::total)
                << ", \"drawScene\": " << perFrame(&Instructions::drawScene)
                << ", \"sincos\": " << perFrame(&Instructions::sincos)
                << ", \"turnByArrowKey\": " << perFrame(&Instructions::turns) << "}";
        }
        out << "\n}\n";
        if (output) {
            output->commit(out.str());
            std::printf("\nThe same figures as JSON: %s\n", options.json.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-bench: %s\n", error.what());
        return 1;
    }
    return files::closeStandardOutput("litcone-bench") ? 0 : 1;
}
