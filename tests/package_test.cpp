// What a lab administrator installs: the Debian package that cpack makes and
// the tree that cmake --install lays out. Each holds the executable that
// starts and shows the model's first frame, and the package names its
// libraries, carries the key table, the manual page, the changelog and the
// copyright file, and passes lintian with no error or warning.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "check/picture_check.hpp"
#include "harness/litcone.hpp"
#include "lifetime/lifetime.hpp"
#include "model/cone_model.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs a command to its end; fails the test with its output if it fails.
std::string run(const std::string& command, const std::vector<std::string>& arguments)
{
    lifetime::Process process(command, arguments, {});
    const lifetime::ExitStatus status = process.waitForExit(120s);
    EXPECT_TRUE(status.cleanExit()) << command << " failed with " << status.describe() << ":\n"
                                    << process.standardOutput() << process.standardError();
    return process.standardOutput();
}

// The installed executable starts on a virtual display and its first frame
// is the model's.
void expectFirstFrame(const fs::path& executable, const std::string& name)
{
    ASSERT_TRUE(fs::is_regular_file(executable)) << "expected the executable at " << executable;
    harness::VirtualDisplay display;
    harness::Launch launch;
    launch.executable = executable.string();
    harness::Litcone litcone(display, launch);
    const check::PictureCheck check =
        check::checkPicture(litcone.capture(), model::render(model::identity(), 800, 600), name);
    EXPECT_TRUE(check.matches) << executable << ": " << check.report;
}

TEST(Package, TheDebianPackageNamesItsLibrariesAndRuns)
{
    const fs::path out = fs::path(lifetime::privateDirectory()) / "package";
    run(LITCONE_CPACK, {"-G", "DEB", "--config", LITCONE_BINARY_DIR "/CPackConfig.cmake", "-B", out.string()});
    fs::path package;
    for (const auto& entry : fs::directory_iterator(out))
        if (entry.path().extension() == ".deb")
            package = entry.path();
    ASSERT_FALSE(package.empty()) << "cpack made no .deb in " << out;
    // Made again a second later, from the same files touched anew, the
    // package has the same bytes: its times are the commit's.
    const auto readAll = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    };
    std::this_thread::sleep_for(1100ms);
    fs::last_write_time(LITCONE_BINARY_DIR "/keys.md", fs::file_time_type::clock::now());
    const fs::path again = fs::path(lifetime::privateDirectory()) / "package-again";
    run(LITCONE_CPACK, {"-G", "DEB", "--config", LITCONE_BINARY_DIR "/CPackConfig.cmake", "-B", again.string()});
    EXPECT_TRUE(readAll(package) == readAll(again / package.filename()))
        << "two packages made from one commit differ: " << package << " and " << again / package.filename();
    const std::string architecture = run("dpkg", {"--print-architecture"});
    EXPECT_EQ(package.filename().string(),
              "litcone_" LITCONE_VERSION "_" + architecture.substr(0, architecture.find('\n')) + ".deb");

    EXPECT_EQ(run("dpkg-deb", {"-f", package.string(), "Package"}), "litcone\n");
    EXPECT_EQ(run("dpkg-deb", {"-f", package.string(), "Version"}), LITCONE_VERSION "\n");
    EXPECT_EQ(run("dpkg-deb", {"-f", package.string(), "Architecture"}), architecture);
    const std::string depends = run("dpkg-deb", {"-f", package.string(), "Depends"});
    for (const char* library : {"libglut", "libglu1", "libopengl0"})
        EXPECT_NE(depends.find(library), std::string::npos)
            << "expected " << library << " among the dependencies, found: " << depends;

    const fs::path root = out / "root";
    run("dpkg-deb", {"-x", package.string(), root.string()});
    std::ifstream keys(root / "usr/share/doc/litcone/keys.md");
    std::stringstream text;
    text << keys.rdbuf();
    EXPECT_NE(text.str().find("| Left / Right | turn the scene"), std::string::npos)
        << "expected the key table in usr/share/doc/litcone/keys.md, found: " << text.str();
    EXPECT_EQ(text.str().find("<!--"), std::string::npos)
        << "expected the README's markers for the docs test left out of keys.md, found: " << text.str();
    for (const char* document : {"usr/share/doc/litcone/copyright", "usr/share/doc/litcone/changelog.gz",
                                 "usr/share/man/man6/litcone.6.gz"})
        EXPECT_TRUE(fs::is_regular_file(root / document)) << "expected " << document << " in the package";
    expectFirstFrame(root / "usr/bin/litcone", "package_first_frame");

    // Debian's own checks of a package: no error and no warning. Lintian's
    // temporary files (which it leaves) go with the test's directory.
    const fs::path lintianTemporary = out / "lintian-tmp";
    fs::create_directory(lintianTemporary);
    lifetime::Process lintian("lintian", {"--tag-display-limit", "0", package.string()},
                             {{"TMPDIR", lintianTemporary.string()}});
    const lifetime::ExitStatus checked = lintian.waitForExit(300s);
    std::string findings;
    std::istringstream lines(lintian.standardOutput() + lintian.standardError());
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0)
            findings += "\n  " + line;
    EXPECT_FALSE(checked.exited && checked.code == 127) << "lintian is needed (script/bootstrap installs it)";
    EXPECT_EQ(findings, "") << "lintian found in " << package.filename() << ":" << findings;
}

TEST(Package, TheInstalledTreeRuns)
{
    const fs::path prefix = fs::path(lifetime::privateDirectory()) / "prefix";
    run(LITCONE_CMAKE, {"--install", LITCONE_BINARY_DIR, "--prefix", prefix.string()});
    expectFirstFrame(prefix / "bin/litcone", "installed_first_frame");
}

} // namespace
