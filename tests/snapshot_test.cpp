// The snapshot tool: its refusals name what is wrong, exit with status 2
// and leave no file behind; it never loses or damages a file that was
// there; and interrupted, it leaves no process and no temporary file.
// (Its pictures are checked by the docs test.)
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <thread>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A directory of the test's own, removed afterwards.
struct Scratch {
    fs::path path;
    explicit Scratch(const std::string& tag)
        : path(fs::temp_directory_path() / ("litcone-snapshot-test-" + tag + "-" + std::to_string(::getpid())))
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Scratch() { fs::remove_all(path); }
};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool isPng(const std::string& bytes)
{
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// What a directory holds, entry by entry: the kind, the permissions and
// the contents (a link's target), as text that a failure message can show.
std::map<std::string, std::string> listing(const fs::path& directory)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(directory)) {
        struct stat status {};
        ::lstat(entry.path().c_str(), &status);
        std::ostringstream text;
        text << std::oct << (status.st_mode & 07777) << std::dec << " ";
        if (S_ISLNK(status.st_mode))
            text << "link to " << fs::read_symlink(entry.path()).string();
        else if (S_ISREG(status.st_mode)) {
            const std::string bytes = readFile(entry.path());
            text << (isPng(bytes) ? "a PNG" : "file \"" + bytes + "\"");
        } else if (S_ISFIFO(status.st_mode))
            text << "FIFO";
        else if (S_ISSOCK(status.st_mode))
            text << "socket";
        else if (S_ISDIR(status.st_mode))
            text << "directory";
        else
            text << "other";
        entries[entry.path().filename().string()] = text.str();
    }
    return entries;
}

std::string show(const std::map<std::string, std::string>& entries)
{
    std::string text;
    for (const auto& [name, what] : entries)
        text += "\n    " + name + ": " + what;
    return text.empty() ? " (nothing)" : text;
}

struct BadCall {
    const char* name;
    std::vector<std::string> words;  // after the output path; "@" stands for it
    const char* message;
};

void PrintTo(const BadCall& call, std::ostream* out)
{
    *out << call.name;
}

class SnapshotRefusal : public ::testing::TestWithParam<BadCall> {};

TEST_P(SnapshotRefusal, NamesTheFaultAndLeavesNoFile)
{
    const BadCall& call = GetParam();
    const Scratch directory("refusal");
    const std::string output = (directory.path / "out.png").string();
    std::vector<std::string> arguments;
    for (const std::string& word : call.words)
        arguments.push_back(word == "@" ? output : word);

    harness::Process snapshot(LITCONE_SNAPSHOT, arguments, {});
    const harness::ExitStatus status = snapshot.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code == 2) << "expected a refusal with status 2, got " << status.describe();
    EXPECT_NE(snapshot.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << snapshot.standardError();
    EXPECT_TRUE(fs::is_empty(directory.path)) << "left behind in " << directory.path << ":" << show(listing(directory.path));
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, SnapshotRefusal,
    ::testing::Values(BadCall{"no_output", {}, "no output file given"},
                      BadCall{"unknown_key", {"@", "Left", "Lefty"}, "not an X key name: \"Lefty\""},
                      BadCall{"bad_count", {"@", "x*Down"}, "not a press count in \"x*Down\""},
                      BadCall{"zero_count", {"@", "0*Down"}, "not a press count in \"0*Down\""},
                      BadCall{"bad_size", {"@", "--size", "800by600"}, "not a window size: \"800by600\""},
                      BadCall{"zero_size", {"@", "--size", "0x600"}, "not a window size: \"0x600\""},
                      BadCall{"missing_size", {"@", "--size"}, "--size needs a value"},
                      BadCall{"missing_directory", {"/nonexistent-directory/out.png"},
                              "cannot write /nonexistent-directory/out.png"},
                      BadCall{"directory_as_output", {"/tmp"}, "cannot write /tmp: it is a directory"},
                      BadCall{"animation_without_every", {"/tmp/litcone-turn.gif", "Right"}, "needs --every N"},
                      BadCall{"every_for_a_picture", {"@", "--every", "6"}, "--every makes an animation"},
                      BadCall{"bad_every", {"/tmp/litcone-turn.gif", "--every", "0"}, "out of range for --every: 0"}),
    [](const auto& test) { return std::string(test.param.name); });

// What may be where the picture goes, and what must become of it. In every
// row, nothing else in the directory changes.
struct Target {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // fills the directory
    const char* output;        // the path given, in the directory; "-" for standard output
    const char* becomesPng;    // the entry that must hold the picture afterwards, if any
    int status;                // 0, or 2 for a refusal
    const char* message = "";  // part of the refusal
};

void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

void write(const fs::path& path, const std::string& text, fs::perms permissions = fs::perms(0644))
{
    std::ofstream(path) << text;
    fs::permissions(path, permissions);
}

class SnapshotTarget : public ::testing::TestWithParam<Target> {};

TEST_P(SnapshotTarget, NeverLosesOrDamagesAFile)
{
    const Target& target = GetParam();
    const Scratch directory("target");
    target.prepare(directory.path);
    auto expected = listing(directory.path);
    const std::string output = target.output == std::string("-") ? "-" : (directory.path / target.output).string();

    harness::Process snapshot(LITCONE_SNAPSHOT, {output, "--size", "64x48", "Right"}, {});
    const harness::ExitStatus status = snapshot.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code == target.status)
        << "expected exit status " << target.status << ", got " << status.describe() << ": "
        << snapshot.standardError();
    EXPECT_NE(snapshot.standardError().find(target.message), std::string::npos)
        << "expected \"" << target.message << "\" on standard error, got: " << snapshot.standardError();
    if (target.output == std::string("-")) {
        EXPECT_TRUE(isPng(snapshot.standardOutput())) << "expected the PNG on standard output";
    }

    if (target.becomesPng) {
        auto& entry = expected[target.becomesPng];
        const mode_t mask = ::umask(0);
        ::umask(mask);
        std::ostringstream mode;
        mode << std::oct << (entry.empty() ? 0666 & ~mask : std::stoi(entry, nullptr, 8));
        entry = mode.str() + " a PNG";
    }
    const auto found = listing(directory.path);
    EXPECT_EQ(found, expected) << "expected the directory to hold:" << show(expected) << "\nit holds:" << show(found);
}

void makeSocket(const fs::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SnapshotTarget,
    ::testing::Values(
        Target{"new_file", [](const fs::path&) {}, "out.png", "out.png", 0},
        Target{"existing_file_keeps_its_mode", [](const fs::path& d) { write(d / "out.png", "old", fs::perms(0640)); },
               "out.png", "out.png", 0},
        Target{"existing_part_file_is_left_alone", [](const fs::path& d) { write(d / "out.png.part", "mine"); },
               "out.png", "out.png", 0},
        Target{"symbolic_link_is_written_through",
               [](const fs::path& d) {
                   write(d / "real.png", "old", fs::perms(0600));
                   fs::create_symlink("real.png", d / "link.png");
               },
               "link.png", "real.png", 0},
        Target{"fifo_is_refused", [](const fs::path& d) { ::mkfifo((d / "pipe.png").c_str(), 0644); }, "pipe.png",
               nullptr, 2, "pipe.png: it is a FIFO"},
        Target{"socket_is_refused", [](const fs::path& d) { makeSocket(d / "socket.png"); }, "socket.png", nullptr, 2,
               "socket.png: it is a socket"},
        Target{"dash_is_standard_output", [](const fs::path& d) { write(d / "-", "a file named dash"); }, "-", nullptr,
               0}),
    [](const auto& test) { return std::string(test.param.name); });

// The processes that are this process's children, as their command lines.
std::vector<std::string> childrenOf(pid_t pid)
{
    std::vector<std::string> found;
    std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child; list >> child;) {
        std::string command = readFile("/proc/" + std::to_string(child) + "/cmdline");
        std::replace(command.begin(), command.end(), '\0', ' ');
        // Children that have ended and wait to be reaped are gone already.
        const std::string stat = readFile("/proc/" + std::to_string(child) + "/stat");
        const auto close = stat.rfind(')');
        if (close != std::string::npos && stat.size() > close + 2 && stat[close + 2] == 'Z')
            continue;
        found.push_back(std::to_string(child) + " " + command);
    }
    return found;
}

struct Interruption {
    const char* name;
    int signal;            // sent to the snapshot, or to its parent
    bool toParent = false; // the parent is killed instead
};

void PrintTo(const Interruption& interruption, std::ostream* out)
{
    *out << interruption.name;
}

class SnapshotInterrupted : public ::testing::TestWithParam<Interruption> {};

// The test adopts every orphan (it is a subreaper), so an X server or a
// program that outlives the snapshot becomes its child and shows.
TEST_P(SnapshotInterrupted, LeavesNoProcessAndNoFile)
{
    const Interruption& interruption = GetParam();
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const Scratch temporary("tmpdir"), out("out");
    const std::string output = (out.path / "out.png").string();
    const harness::Process::Environment environment{{"TMPDIR", temporary.path.string()}};
    const std::vector<std::string> arguments{output, "180*Right", "180*Up"};

    // The snapshot, directly or under a shell that is its parent.
    std::unique_ptr<harness::Process> started;
    if (interruption.toParent) {
        std::vector<std::string> shell{"-c", "\"$0\" \"$@\" & wait", LITCONE_SNAPSHOT};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        started = std::make_unique<harness::Process>("sh", shell, environment);
    } else {
        started = std::make_unique<harness::Process>(LITCONE_SNAPSHOT, arguments, environment);
    }
    pid_t snapshot = started->pid();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Interrupted once it runs both its X server and litcone.
    for (;;) {
        if (interruption.toParent) {
            const auto shellChildren = childrenOf(started->pid());
            snapshot = shellChildren.empty() ? 0 : std::stoi(shellChildren.front());
        }
        if (snapshot > 0 && childrenOf(snapshot).size() >= 2)
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the snapshot never started its X server and litcone";
        std::this_thread::sleep_for(1ms);
    }
    ::kill(interruption.toParent ? started->pid() : snapshot, interruption.signal);

    if (interruption.toParent) {
        started->waitForExit(10s);
        // The orphaned snapshot is now this test's child.
        while (::kill(snapshot, 0) == 0 && childrenOf(::getpid()).size() > 0
               && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            ::waitpid(snapshot, &status, WNOHANG);
            std::this_thread::sleep_for(10ms);
        }
    } else {
        const harness::ExitStatus status = started->waitForExit(10s);
        EXPECT_EQ(status.signal, interruption.signal) << "expected the snapshot to end by the signal, got "
                                                      << status.describe();
    }
    std::this_thread::sleep_for(1s);
    const auto left = childrenOf(::getpid());
    std::string names;
    for (const auto& process : left)
        names += "\n    " + process;
    EXPECT_TRUE(left.empty()) << "still running a second later:" << names;
    for (const Scratch* directory : {&temporary, &out})
        EXPECT_TRUE(fs::is_empty(directory->path))
            << "left behind in " << directory->path << ":" << show(listing(directory->path));
    for (const auto& process : left)
        ::kill(std::stoi(process), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Interruptions, SnapshotInterrupted,
                         ::testing::Values(Interruption{"SIGINT", SIGINT}, Interruption{"SIGTERM", SIGTERM},
                                           Interruption{"SIGHUP", SIGHUP},
                                           Interruption{"parent_killed", SIGKILL, true}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
