// The snapshot tool: its refusals name what is wrong, exit with status 2
// and leave no file behind; it never loses or damages a file that was
// there; and interrupted, it leaves no process and no temporary file.
// (Its pictures are checked by the docs test.)
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lifetime/process.hpp"
#include "options/variant_options.hpp"
#include "tests/small_stack.hpp"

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

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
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
        arguments.push_back(word == "@" ? output : word == "@dir.png" ? (directory.path / "made.png").string() : word);
    const bool directoryAsOutput = std::find(call.words.begin(), call.words.end(), "@dir.png") != call.words.end();
    if (directoryAsOutput)
        fs::create_directory(directory.path / "made.png");

    lifetime::Process snapshot(LITCONE_SNAPSHOT, arguments, {});
    const lifetime::ExitStatus status = snapshot.waitForExit(60s);
    EXPECT_TRUE(status.exited && status.code == 2) << "expected a refusal with status 2, got " << status.describe();
    EXPECT_NE(snapshot.standardError().find(call.message), std::string::npos)
        << "expected the message to contain \"" << call.message << "\", got: " << snapshot.standardError();
    if (directoryAsOutput)
        fs::remove(directory.path / "made.png");
    EXPECT_TRUE(fs::is_empty(directory.path))
        << "left behind in " << directory.path << ":" << show(listing(directory.path));
}

INSTANTIATE_TEST_SUITE_P(
    BadCalls, SnapshotRefusal,
    ::testing::Values(
        BadCall{"no_output", {}, "no output file given"},
        BadCall{"unknown_key", {"@", "Left", "Lefty"}, "not an X key name: \"Lefty\""},
        BadCall{"bad_count", {"@", "x*Down"}, "not a press count in \"x*Down\""},
        BadCall{"zero_count", {"@", "0*Down"}, "not a press count in \"0*Down\""},
        BadCall{"bad_size", {"@", "--size", "800by600"}, "not a window size: \"800by600\""},
        BadCall{"zero_size", {"@", "--size", "0x600"}, "not a window size: \"0x600\""},
        BadCall{"missing_size", {"@", "--size"}, "--size needs a value"},
        BadCall{"missing_directory", {"/nonexistent-directory/out.png"}, "cannot write /nonexistent-directory/out.png"},
        BadCall{"directory_as_output", {"@dir.png"}, "made.png: it is a directory"},
        BadCall{"empty_output", {"", "20*Right"}, "the picture's file name is empty"},
        BadCall{"keys_as_output", {"20*Right"}, "\"20*Right\" looks like key presses"},
        BadCall{"option_as_output", {"--quiet"}, "\"--quiet\" looks like an option"},
        BadCall{"output_not_png_or_gif", {"/tmp/litcone-out.jpg"}, "must end in .png (a picture) or .gif"},
        BadCall{"key_not_on_the_keyboard", {"@", "Greek_alpha"}, "not a key of the virtual display's keyboard"},
        BadCall{"too_many_presses", {"@", "999999*Right"}, "too many presses"},
        BadCall{"too_long_an_animation",
                {"/tmp/litcone-turn.GIF", "--size", "4000x4000", "--every", "1", "999*Right"},
                "would take too long"},
        BadCall{"animation_without_every", {"/tmp/litcone-turn.gif", "Right"}, "needs --every N"},
        BadCall{"every_for_a_picture", {"@", "--every", "6"}, "--every makes an animation"},
        BadCall{"bad_every", {"/tmp/litcone-turn.gif", "--every", "0"}, "out of range for --every: 0"},
        BadCall{"negative_every", {"/tmp/litcone-turn.gif", "--every", "-1"}, "out of range for --every: -1"},
        BadCall{"size_too_large", {"@", "--size", "100000x100000"}, "window size too large"},
        BadCall{"a_million_presses", {"@", "1000000*Right"}, "too many presses at \"1000000*Right\""},
        BadCall{"ten_digit_every", {"/tmp/litcone-turn.gif", "--every", "9999999999"},
                "out of range for --every: 9999999999 (a whole number from 1 to 9999)"}),
    [](const auto& test) { return std::string(test.param.name); });

// A value of any length is refused with its message, also on a small stack.
TEST(Snapshot, RefusesEndlessValuesWithAMessage)
{
    const Scratch directory("endless");
    const std::string endless(40000, '2'), picture = (directory.path / "out.png").string();
    const struct {
        std::vector<std::string> words;
        const char* message;
    } rows[] = {
        {{picture, "--size", endless + "x600"}, "window size too large: \"2222"},
        {{picture, "--size", "800x600" + endless}, "window size too large: \"800x6002222"},
        {{(directory.path / "turn.gif").string(), "--every", endless}, "out of range for --every: 2222"},
        {{picture, endless + "*Right"}, "too many presses at \"2222"},
    };
    for (const auto& row : rows) {
        const SmallStackRun run = onASmallStack(LITCONE_SNAPSHOT, row.words);
        EXPECT_TRUE(run.status.exited && run.status.code == 2)
            << row.message << ": expected a refusal with status 2, got " << run.status.describe();
        EXPECT_NE(run.error.find(row.message), std::string::npos)
            << "expected \"" << row.message << "\", got: " << run.error.substr(0, 400);
        EXPECT_TRUE(fs::is_empty(directory.path))
            << "left behind in " << directory.path << ":" << show(listing(directory.path));
    }
}

// What may be where the picture goes, and what must become of it. In every
// row, nothing else in the directory changes.
struct Target {
    const char* name;
    std::function<void(const fs::path&)> prepare;  // fills the directory
    const char* output;        // the path given, in the directory; "-" for standard output
    const char* becomesPng;    // the entry that must hold the picture afterwards, if any
    int status;                // 0, or 2 for a refusal
    const char* message = "";  // part of the refusal
    const char* mode = nullptr;  // the picture's mode afterwards, if not the old file's
    const char* limit = nullptr; // a shell command run before, such as a ulimit
    bool asAnotherUser = false;  // run as a user who owns neither the directory nor its files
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

// A user who owns a file in the sticky directory, and (one less) the user
// who runs the tool: neither exists, so neither owns anything else.
constexpr int kOtherUser = 65500;

// A name as long as a file's name may be but for its ".png".
const std::string kLongNameText = std::string(246, 'n') + ".png";
const char* const kLongName = kLongNameText.c_str();

TEST_P(SnapshotTarget, NeverLosesOrDamagesAFile)
{
    const Target& target = GetParam();
    if (target.asAnotherUser && ::geteuid() != 0)
        GTEST_SKIP() << "only root can run the tool as another user";
    const Scratch directory("target");
    target.prepare(directory.path);
    auto expected = listing(directory.path);
    const std::string output = target.output == std::string("-") ? "-" : (directory.path / target.output).string();

    const std::vector<std::string> words{output, "--size", target.limit ? "2000x2000" : "64x48", "Right"};
    std::unique_ptr<lifetime::Process> started;
    if (target.asAnotherUser) {
        std::vector<std::string> call{"--reuid=" + std::to_string(kOtherUser - 1),
                                      "--regid=" + std::to_string(kOtherUser - 1), "--clear-groups", LITCONE_SNAPSHOT};
        call.insert(call.end(), words.begin(), words.end());
        started = std::make_unique<lifetime::Process>("setpriv", call, lifetime::Process::Environment{});
    } else if (target.limit) {
        std::vector<std::string> shell{"-c", std::string(target.limit) + "; exec \"$0\" \"$@\"", LITCONE_SNAPSHOT};
        shell.insert(shell.end(), words.begin(), words.end());
        started = std::make_unique<lifetime::Process>("sh", shell, lifetime::Process::Environment{});
    } else {
        started = std::make_unique<lifetime::Process>(LITCONE_SNAPSHOT, words, lifetime::Process::Environment{});
    }
    lifetime::Process& snapshot = *started;
    const lifetime::ExitStatus status = snapshot.waitForExit(60s);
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
        entry = (target.mode ? std::string(target.mode) : mode.str()) + " a PNG";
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
               0},
        // The new file is the writer's: it keeps the permissions, never a
        // setuid, setgid or sticky bit.
        Target{"setuid_bits_are_not_kept", [](const fs::path& d) { write(d / "out.png", "old", fs::perms(07750)); },
               "out.png", "out.png", 0, "", "750"},
        Target{"name_of_250_characters", [](const fs::path&) {}, kLongName, kLongName, 0},
        // Refused before any work, as the rename at the end would be.
        Target{"another_users_file_in_a_sticky_directory",
               [](const fs::path& d) {
                   fs::permissions(d, fs::perms(01777));
                   write(d / "out.png", "theirs");
                   ASSERT_EQ(::chown((d / "out.png").c_str(), kOtherUser, kOtherUser), 0);
               },
               "out.png", nullptr, 2, "it belongs to another user, in a directory with the sticky bit: Operation not "
               "permitted", nullptr, nullptr, true},
        // A write that fails (past a file-size limit) keeps the old file
        // and leaves no temporary.
        Target{"write_past_a_file_size_limit", [](const fs::path& d) { write(d / "out.png", "old"); }, "out.png",
               nullptr, 1, "cannot write", nullptr, "ulimit -f 64"}),
    [](const auto& test) { return std::string(test.param.name); });

// The processes that are this process's children, as their command lines.
std::vector<std::string> childrenOf(pid_t pid)
{
    std::vector<std::string> found;
    std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
    for (pid_t child = 0; list >> child;) {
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

// What happens to a running snapshot, and what must come of it.
enum class Event {
    Signal,             // the signal, sent to the snapshot
    ParentKilled,       // its parent, a shell, is killed with the signal
    IgnoredSignal,      // the signal, which it inherited as ignored (as under nohup)
    GroupSignal,        // the signal, which it inherited as ignored, sent to its whole process group (as a
                        // terminal that closes hangs up its jobs)
    NohupParentKilled,  // its parent, a shell that ignores SIGHUP (as under nohup), is killed
    ThreadEnds,         // it was started from a thread of this process, which then ends
    DirectoryMoved,     // the directory of its picture is renamed
    FifoAtTarget,       // a FIFO is made where its picture is to go
};

struct Interruption {
    const char* name;
    Event event;
    int signal = 0;
};

void PrintTo(const Interruption& interruption, std::ostream* out)
{
    *out << interruption.name;
}

class SnapshotInterrupted : public ::testing::TestWithParam<Interruption> {};

// A snapshot started from a thread of this process, which ends when told:
// while the snapshot runs, its parent process lives on.
class StartedFromAThread {
public:
    StartedFromAThread(const std::vector<std::string>& arguments, const std::string& tmpdir)
    {
        std::vector<std::string> words{LITCONE_SNAPSHOT};
        words.insert(words.end(), arguments.begin(), arguments.end());
        thread_ = std::thread([this, words, tmpdir]() mutable {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::setenv("TMPDIR", tmpdir.c_str(), 1);
                std::vector<char*> argv;
                for (auto& word : words)
                    argv.push_back(word.data());
                argv.push_back(nullptr);
                const int null = ::open("/dev/null", O_RDWR);
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
                ::execv(argv[0], argv.data());
                ::_exit(127);
            }
            pid_.store(pid);
            while (!end_.load())
                std::this_thread::sleep_for(1ms);
        });
        while (pid_.load() == 0)
            std::this_thread::sleep_for(1ms);
    }
    ~StartedFromAThread() { endThread(); }

    pid_t pid() const { return pid_.load(); }
    void endThread()
    {
        end_.store(true);
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::atomic<pid_t> pid_{0};
    std::atomic<bool> end_{false};
    std::thread thread_;
};

// The test adopts every orphan (it is a subreaper), so an X server or a
// program that outlives the snapshot becomes its child and shows.
TEST_P(SnapshotInterrupted, LeavesNoProcessAndNoFile)
{
    const Interruption& interruption = GetParam();
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const Scratch temporary("tmpdir"), out("out"), moved("moved");
    fs::remove_all(moved.path);
    const std::string output = (out.path / "out.png").string();
    const lifetime::Process::Environment environment{{"TMPDIR", temporary.path.string()}};
    const bool completes = interruption.event == Event::IgnoredSignal || interruption.event == Event::GroupSignal
                           || interruption.event == Event::NohupParentKilled || interruption.event == Event::ThreadEnds
                           || interruption.event == Event::DirectoryMoved;
    const bool orphaned = interruption.event == Event::ParentKilled || interruption.event == Event::NohupParentKilled;
    // Long enough to be caught running; short enough to finish when it should.
    const std::vector<std::string> arguments{output, "--size", "64x48", completes ? "60*Right" : "180*Right",
                                             "180*Up"};

    // The snapshot, directly or under a shell that is its parent.
    std::unique_ptr<lifetime::Process> started;
    std::unique_ptr<StartedFromAThread> threaded;
    pid_t snapshot = 0;
    if (interruption.event != Event::Signal && interruption.event != Event::ThreadEnds
        && interruption.event != Event::DirectoryMoved) {
        // The shell leads a process group of its own (the harness starts
        // every child so), as a job of an interactive shell would.
        const std::string ignore = interruption.event == Event::ParentKilled
                                       ? ""
                                       : "trap '' " + std::to_string(interruption.signal) + "; ";
        const std::string run = orphaned ? "\"$0\" \"$@\" & wait" : "exec \"$0\" \"$@\"";
        std::vector<std::string> shell{"-c", ignore + run, LITCONE_SNAPSHOT};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        started = std::make_unique<lifetime::Process>("sh", shell, environment);
    } else if (interruption.event == Event::ThreadEnds) {
        threaded = std::make_unique<StartedFromAThread>(arguments, temporary.path.string());
        snapshot = threaded->pid();
    } else {
        started = std::make_unique<lifetime::Process>(LITCONE_SNAPSHOT, arguments, environment);
    }
    if (started)
        snapshot = started->pid();
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Interrupted once it runs both its X server and litcone.
    for (;;) {
        if (orphaned) {
            const auto shellChildren = childrenOf(started->pid());
            snapshot = shellChildren.empty() ? 0 : std::stoi(shellChildren.front());
        }
        if (snapshot > 0 && childrenOf(snapshot).size() >= 2)
            break;
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the snapshot never started its X server and litcone";
        std::this_thread::sleep_for(1ms);
    }
    switch (interruption.event) {
    case Event::Signal:
    case Event::IgnoredSignal:
        ::kill(snapshot, interruption.signal);
        break;
    case Event::GroupSignal:
        ::kill(-started->pid(), interruption.signal);
        break;
    case Event::ParentKilled:
        ::kill(started->pid(), interruption.signal);
        break;
    case Event::NohupParentKilled:
        ::kill(started->pid(), SIGKILL);
        break;
    case Event::DirectoryMoved:
        fs::rename(out.path, moved.path);
        break;
    case Event::FifoAtTarget:
        ASSERT_EQ(::mkfifo(output.c_str(), 0644), 0);
        break;
    case Event::ThreadEnds:
        threaded->endThread();
        break;
    }

    // How it ended.
    lifetime::ExitStatus status;
    if (started && !orphaned) {
        status = started->waitForExit(60s);
    } else {
        if (started)
            started->waitForExit(10s);
        // The orphaned snapshot (or the one started from a thread) is this
        // test's child.
        int raw = 0;
        while (::waitpid(snapshot, &raw, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline + 30s)
            std::this_thread::sleep_for(10ms);
        status.exited = WIFEXITED(raw);
        status.code = status.exited ? WEXITSTATUS(raw) : 0;
        status.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    }
    if (completes) {
        EXPECT_TRUE(status.cleanExit()) << "expected the snapshot to finish its picture, got " << status.describe();
        const fs::path picture = (interruption.event == Event::DirectoryMoved ? moved.path : out.path) / "out.png";
        EXPECT_TRUE(isPng(readFile(picture))) << "expected the picture in " << picture;
        fs::remove(picture);
    } else if (interruption.event == Event::Signal) {
        EXPECT_EQ(status.signal, interruption.signal) << "expected the snapshot to end by the signal, got "
                                                      << status.describe();
    } else if (interruption.event == Event::FifoAtTarget) {
        // Never renamed over: the FIFO stays, and the tool says why.
        EXPECT_TRUE(status.exited && status.code == 1) << "expected exit status 1, got " << status.describe();
        EXPECT_NE(started->standardError().find("out.png: it is now a FIFO"), std::string::npos)
            << "expected \"out.png: it is now a FIFO\", got: " << started->standardError();
        EXPECT_TRUE(fs::is_fifo(output)) << "expected the FIFO at " << output << " to stay";
        fs::remove(output);
    }
    if (interruption.event == Event::Signal && interruption.signal == SIGKILL) {
        // Killed outright, it could not remove its private directory: the
        // next run removes it, once it is a few seconds old.
        std::this_thread::sleep_for(5500ms);
        lifetime::Process next(LITCONE_SNAPSHOT, {(out.path / "next.png").string(), "--size", "64x48"}, environment);
        EXPECT_TRUE(next.waitForExit(60s).cleanExit()) << next.standardError();
        fs::remove(out.path / "next.png");
    }

    std::this_thread::sleep_for(1s);
    const auto left = childrenOf(::getpid());
    std::string names;
    for (const auto& process : left)
        names += "\n    " + process;
    EXPECT_TRUE(left.empty()) << "still running a second later:" << names;
    for (const Scratch* directory : {&temporary, &out, &moved}) {
        if (fs::exists(directory->path)) {
            EXPECT_TRUE(fs::is_empty(directory->path))
                << "left behind in " << directory->path << ":" << show(listing(directory->path));
        }
    }
    fs::remove_all(moved.path);
    for (const auto& process : left)
        ::kill(std::stoi(process), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, SnapshotInterrupted,
    ::testing::Values(Interruption{"SIGINT", Event::Signal, SIGINT}, Interruption{"SIGTERM", Event::Signal, SIGTERM},
                      Interruption{"SIGHUP", Event::Signal, SIGHUP}, Interruption{"SIGQUIT", Event::Signal, SIGQUIT},
                      Interruption{"SIGPIPE", Event::Signal, SIGPIPE},
                      // Its children go with it; its private directory goes at the next run.
                      Interruption{"SIGKILL", Event::Signal, SIGKILL},
                      Interruption{"parent_killed", Event::ParentKilled, SIGKILL},
                      Interruption{"SIGHUP_under_nohup", Event::IgnoredSignal, SIGHUP},
                      Interruption{"SIGHUP_to_the_group_under_nohup", Event::GroupSignal, SIGHUP},
                      Interruption{"parent_killed_under_nohup", Event::NohupParentKilled, SIGHUP},
                      Interruption{"SIGPIPE_ignored", Event::IgnoredSignal, SIGPIPE},
                      Interruption{"started_from_a_thread_that_ends", Event::ThreadEnds},
                      Interruption{"directory_moved", Event::DirectoryMoved},
                      Interruption{"fifo_made_at_the_target", Event::FifoAtTarget}),
    [](const auto& test) { return std::string(test.param.name); });

// What a run does with the private directories it finds under TMPDIR: only
// one that this harness made, whose owner has gone, and that is more than a
// few seconds old, is removed; another program's, or another version's,
// stays whatever its owner file says.
struct Leftover {
    const char* name;
    const char* record;    // the owner file's name, or "" for none
    std::string contents;  // what it says
    int ageSeconds;
    bool removed;
};

void PrintTo(const Leftover& leftover, std::ostream* out)
{
    *out << leftover.name;
}

class StaleDirectories : public ::testing::TestWithParam<Leftover> {};

// A process number that no process has: past the kernel's largest.
std::string deadOwner()
{
    std::ifstream max("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    max >> pidMax;
    return std::to_string(pidMax + 1) + " 12345";
}

// This process, with its start time, as the harness writes it.
std::string livingOwner()
{
    const std::string stat = readFile("/proc/self/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    return std::to_string(::getpid()) + " " + field;
}

TEST_P(StaleDirectories, RemovesOnlyItsOwnDeadOnes)
{
    const Leftover& leftover = GetParam();
    const Scratch temporary("tmpdir"), out("out");
    const fs::path directory = temporary.path / "litcone-Stale1";
    fs::create_directory(directory);
    fs::permissions(directory, fs::perms::owner_all, fs::perm_options::replace);
    writeFile(directory / "payload", "the directory's contents");
    const fs::path record = directory / (*leftover.record ? leftover.record : "payload");
    if (*leftover.record)
        writeFile(record, leftover.contents);
    fs::last_write_time(record, fs::file_time_type::clock::now() - std::chrono::seconds(leftover.ageSeconds));

    lifetime::Process run(LITCONE_SNAPSHOT, {(out.path / "out.png").string(), "--size", "64x48"},
                         {{"TMPDIR", temporary.path.string()}});
    ASSERT_TRUE(run.waitForExit(60s).cleanExit()) << run.standardError();
    EXPECT_EQ(fs::exists(directory), !leftover.removed)
        << "expected the directory to be " << (leftover.removed ? "removed" : "kept") << ", but it was "
        << (leftover.removed ? "kept" : "removed");
    fs::remove_all(directory);
    fs::remove(out.path / "out.png");
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, StaleDirectories,
    ::testing::Values(
        Leftover{"its_own_with_its_owner_gone", ".litcone-harness-owner",
                 "litcone-harness-owner-1 " + deadOwner() + "\n", 60, true},
        Leftover{"its_own_made_a_moment_ago", ".litcone-harness-owner",
                 "litcone-harness-owner-1 " + deadOwner() + "\n", 0, false},
        Leftover{"its_own_with_its_owner_alive", ".litcone-harness-owner",
                 "litcone-harness-owner-1 " + livingOwner() + "\n", 60, false},
        Leftover{"another_versions_owner_record", ".litcone-harness-owner",
                 "litcone-harness-owner-0 " + deadOwner() + "\n", 60, false},
        Leftover{"another_programs_owner_file", "owner", deadOwner() + "\n", 60, false},
        Leftover{"no_owner_record", "", "", 60, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Output that cannot be written and a machine that cannot hold the run: a
// write that fails is exit status 1 with a message that says why (the full
// device, the file size limit that also keeps Xvfb from starting, the full
// temporary directory where the renderer's shader cache could not grow),
// never success and never a signal's death without a word; a path the
// tool may not write is one line naming it, exit status 2.
struct Unwritable {
    const char* name;
    const char* shell;               // bash, before the tool: a limit, a redirection
    std::vector<std::string> words;  // "@" stands for the output's path
    int status;
    const char* message;             // "@tmp" stands for the temporary directory
    enum { Plain, UnwritableDirectory, FullTemporaryDirectory } where = Plain;
};

void PrintTo(const Unwritable& row, std::ostream* out)
{
    *out << row.name;
}

class SnapshotUnwritable : public ::testing::TestWithParam<Unwritable> {};

TEST_P(SnapshotUnwritable, IsAnErrorThatSaysWhy)
{
    const Unwritable& row = GetParam();
    const Scratch directory("unwritable"), temporary("full-tmpdir");
    const std::string output = (directory.path / "out.png").string();
    std::string shell = std::string(row.shell) + "; exec \"$0\" \"$@\"";
    std::vector<std::string> words;
    for (const std::string& word : row.words)
        words.push_back(word == "@" ? output : word);
    std::string program = "/bin/bash";  // whose ulimit -f counts KiB
    std::vector<std::string> call;
    if (row.where == Unwritable::FullTemporaryDirectory) {
        // A temporary directory of 8 KiB, in a mount namespace of the
        // tool's own: full once the harness has written its two records.
        if (!lifetime::Process("unshare", {"-rm", "true"}, {}).waitForExit(10s).cleanExit())
            GTEST_SKIP() << "this machine gives no mount namespace (unshare -rm) to make a small file system in";
        program = "unshare";
        call = {"-rm", "/bin/bash", "-c", "mount -t tmpfs -o size=8k tmpfs \"$TMPDIR\" && " + shell};
    } else if (row.where == Unwritable::UnwritableDirectory) {
        fs::permissions(directory.path, fs::perms(0555));
        // Root may write any directory: the tool runs as a user who owns nothing.
        if (::geteuid() == 0) {
            program = "setpriv";
            call = {"--reuid=" + std::to_string(kOtherUser - 1), "--regid=" + std::to_string(kOtherUser - 1),
                    "--clear-groups", "/bin/bash"};
        }
        call.insert(call.end(), {"-c", shell});
    } else {
        call = {"-c", shell};
    }
    call.push_back(LITCONE_SNAPSHOT);
    call.insert(call.end(), words.begin(), words.end());
    lifetime::Process snapshot(program, call, {{"TMPDIR", temporary.path.string()}});
    const lifetime::ExitStatus status = snapshot.waitForExit(60s);
    const std::string said = snapshot.standardError();
    std::string message = row.message;
    if (message.rfind("@tmp", 0) == 0)
        message = "the temporary directory " + temporary.path.string() + message.substr(4);
    EXPECT_TRUE(status.exited && status.code == row.status)
        << "expected exit status " << row.status << ", got " << status.describe() << ": " << said;
    EXPECT_NE(said.find(message), std::string::npos) << "expected \"" << message << "\" in: " << said;
    if (row.status == 2) {
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "expected one line, without the usage: " << said;
    }
    fs::permissions(directory.path, fs::perms(0755));
    EXPECT_TRUE(fs::is_empty(directory.path)) << "left behind:" << show(listing(directory.path));
}

INSTANTIATE_TEST_SUITE_P(
    Unwritables, SnapshotUnwritable,
    ::testing::Values(
        Unwritable{"help_to_a_full_device", "exec >/dev/full", {"--help"}, 1,
                   "litcone-snapshot: cannot write the output: No space left on device"},
        Unwritable{"picture_to_a_full_device", "exec >/dev/full", {"-", "--size", "64x48"}, 1,
                   "litcone-snapshot: cannot write -: No space left on device"},
        Unwritable{"xvfb_under_a_file_size_limit", "ulimit -f 4", {"@", "--size", "64x48"}, 1,
                   "Xvfb: ended with exit status 1 before it took connections, under a file size limit (ulimit -f) "
                   "of 4096 bytes"},
        Unwritable{"a_full_temporary_directory", "true", {"@", "--size", "64x48"}, 1, "@tmp is full",
                   Unwritable::FullTemporaryDirectory},
        Unwritable{"a_directory_it_may_not_write", "true", {"@", "--size", "64x48"}, 2,
                   "out.png: Permission denied", Unwritable::UnwritableDirectory}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
