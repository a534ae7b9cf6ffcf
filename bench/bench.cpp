// litcone-bench [--repetitions N] [--presses N] [--json PATH]
//
// Measures litcone against two programs with the same window: the floor,
// which only clears and presents, and the lit floor, which also sets all of
// litcone's lighting and material state. The runs alternate (litcone,
// floor, lit floor, litcone, ...) on one private virtual display, so that
// the machine's drift touches all three alike.
//
// Frames are timed where they are presented: at the X server, as damage on
// the window (the Damage extension). That needs nothing inside the measured
// process and sees the frame only once its pixels are on the screen, which
// a hook on glXSwapBuffers, run inside the process before the copy, would
// not.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "litcone.hpp"

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Program {
    std::string name;
    std::string executable;
};

struct Run {
    double firstFrameMs = 0;
    std::vector<double> latenciesMs;
    double cpuPerFrameMs = 0;
    double peakResidentMiB = 0;
};

struct Options {
    int repetitions = 7;
    int presses = 200;
    std::string json;
};

// User plus system time of the whole process (all its threads), in ms.
double cpuMs(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14 || i == 15)
            ticks += std::stol(field);
    }
    return 1000.0 * static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Nearest-rank percentile.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return 0;
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(p / 100.0 * static_cast<double>(values.size()))));
    return values[std::min(rank, values.size()) - 1];
}

Run measure(const harness::VirtualDisplay& display, const Program& program, int presses)
{
    harness::Launch launch;
    launch.executable = program.executable;
    harness::Litcone window(display, launch);
    Run run;
    run.firstFrameMs = Milliseconds(window.timeToFirstFrame()).count();

    // Left and right in turn keep the picture where it was. The presses
    // come one at a time, each as soon as the frame for the one before it
    // has arrived.
    const pid_t pid = window.process().pid();
    const double cpuBefore = cpuMs(pid);
    for (int i = 0; i < presses; ++i)
        run.latenciesMs.push_back(Milliseconds(window.press(i % 2 ? "Right" : "Left")).count());
    run.cpuPerFrameMs = (cpuMs(pid) - cpuBefore) / presses;
    run.peakResidentMiB = static_cast<double>(window.process().memoryKiB("VmHWM")) / 1024.0;
    window.closeWindow();
    window.process().waitForExit(std::chrono::seconds(30));
    return run;
}

struct Summary {
    double firstFrameMs, latencyMedianMs, latencyP99Ms, cpuPerFrameMs, peakResidentMiB;
};

Summary summarise(const std::vector<Run>& runs)
{
    std::vector<double> first, latencies, cpu, memory;
    for (const Run& run : runs) {
        first.push_back(run.firstFrameMs);
        latencies.insert(latencies.end(), run.latenciesMs.begin(), run.latenciesMs.end());
        cpu.push_back(run.cpuPerFrameMs);
        memory.push_back(run.peakResidentMiB);
    }
    return {median(first), median(latencies), percentile(latencies, 99), median(cpu), median(memory)};
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--repetitions" && hasValue)
            options.repetitions = std::max(1, std::atoi(argv[++i]));
        else if (word == "--presses" && hasValue)
            options.presses = std::max(1, std::atoi(argv[++i]));
        else if (word == "--json" && hasValue)
            options.json = argv[++i];
        else
            throw std::invalid_argument("usage: litcone-bench [--repetitions N] [--presses N] [--json PATH]");
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = parse(argc, argv);
        const std::vector<Program> programs{
            {"litcone", harness::litconeExecutable()},
            {"floor", LITCONE_FLOOR},
            {"lit floor", LITCONE_LIT_FLOOR},
        };
        harness::VirtualDisplay display;
        std::map<std::string, std::vector<Run>> runs;
        for (int repetition = 0; repetition < options.repetitions; ++repetition)
            for (const Program& program : programs)
                runs[program.name].push_back(measure(display, program, options.presses));

        std::map<std::string, Summary> summary;
        for (const Program& program : programs)
            summary[program.name] = summarise(runs[program.name]);
        const Summary& litcone = summary["litcone"];
        const Summary& floor = summary["floor"];
        const Summary& lit = summary["lit floor"];

        struct Row {
            const char* figure;
            double Summary::*value;
            const char* format;
            double floorTarget, litTarget;  // ratio targets, 0 for none
        };
        const Row rows[] = {
            {"first frame (ms)", &Summary::firstFrameMs, "%10.1f", 1.15, 1.03},
            {"key to frame, median (ms)", &Summary::latencyMedianMs, "%10.2f", 1.10, 1.05},
            {"key to frame, p99 (ms)", &Summary::latencyP99Ms, "%10.2f", 0, 0},
            {"CPU per frame (ms)", &Summary::cpuPerFrameMs, "%10.2f", 0, 1.10},
            {"peak resident (MiB)", &Summary::peakResidentMiB, "%10.1f", 1.25, 1.02},
        };
        std::printf("litcone benchmark: %d alternating repetitions of each program, %d presses each; medians\n\n",
                    options.repetitions, options.presses);
        std::printf("%-27s %10s %10s %10s %16s %18s\n", "", "litcone", "floor", "lit floor", "litcone/floor",
                    "litcone/lit floor");
        const auto ratio = [](double value, double target) {
            char text[32];
            std::snprintf(text, sizeof text, target > 0 ? "%.3f (<= %.2f)" : "%.3f", value, target);
            return std::string(text);
        };
        std::ostringstream json;
        json << "{\n  \"cores\": " << ::sysconf(_SC_NPROCESSORS_ONLN) << ",\n  \"repetitions\": " << options.repetitions
             << ",\n  \"presses\": " << options.presses
             << ",\n  \"figures\": {";
        bool firstRow = true;
        for (const Row& row : rows) {
            std::printf("%-27s ", row.figure);
            std::printf(row.format, litcone.*row.value);
            std::printf(" ");
            std::printf(row.format, floor.*row.value);
            std::printf(" ");
            std::printf(row.format, lit.*row.value);
            std::printf(" %16s %18s\n", ratio(litcone.*row.value / floor.*row.value, row.floorTarget).c_str(),
                        ratio(litcone.*row.value / lit.*row.value, row.litTarget).c_str());
            json << (firstRow ? "" : ",") << "\n    \"" << row.figure << "\": {\"litcone\": " << litcone.*row.value
                 << ", \"floor\": " << floor.*row.value << ", \"lit floor\": " << lit.*row.value
                 << ", \"litcone/floor\": " << litcone.*row.value / floor.*row.value
                 << ", \"litcone/lit floor\": " << litcone.*row.value / lit.*row.value << "}";
            firstRow = false;
        }
        json << "\n  }\n}\n";
        if (!options.json.empty()) {
            std::ofstream out(options.json);
            out << json.str();
            if (!out)
                throw std::runtime_error("cannot write " + options.json);
            std::printf("\nThe same figures as JSON: %s\n", options.json.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
