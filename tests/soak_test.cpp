// The soak: one run takes thousands of arrow presses in a seeded random mix
// with resizes in between. It answers every press with a frame, its picture
// at the end is the model's for the same presses (the turns, accumulated in
// single precision, must not drift visibly), and its memory does not grow
// with the work.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <sstream>

#include "check/picture_check.hpp"
#include "harness/litcone.hpp"
#include "model/cone_model.hpp"

namespace {

TEST(Soak, ThousandsOfPressesAndResizesLeaveThePictureTrueAndMemoryFlat)
{
    constexpr int kRounds = 30;
    constexpr int kPressesPerRound = 170;  // 5100 presses in all
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> arrow(0, 3), width(160, 1300), height(120, 1000);
    const char* const arrows[] = {"Left", "Right", "Up", "Down"};

    // Resident memory is to show live memory. By default glibc keeps freed
    // blocks for reuse, and the renderer's buffers, freed and made anew at
    // every new window size, read as growth of a few MiB that changes from
    // run to run, in a bare GLUT window that only clears too. Told to give
    // freed memory back at once, glibc shows what is really held.
    harness::Launch launch;
    launch.environment = {{"MALLOC_TRIM_THRESHOLD_", "0"}, {"MALLOC_MMAP_THRESHOLD_", "65536"}};
    harness::VirtualDisplay display(1400, 1100);
    harness::Litcone litcone(display, launch);
    std::vector<std::string> presses;
    std::vector<long> resident;  // after each round, always measured at 800x600
    int resizes = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Half the presses at a random size, half back at the start size.
        litcone.resize(width(random), height(random));
        for (int i = 0; i < kPressesPerRound; ++i) {
            if (i == kPressesPerRound / 2)
                litcone.resize(800, 600);
            presses.push_back(arrows[arrow(random)]);
            litcone.press(presses.back());
        }
        resizes += 2;
        resident.push_back(litcone.process().memoryKiB("VmRSS"));
    }

    const model::Picture expected = model::render(model::turnsAfter(presses), 800, 600);
    const check::PictureCheck check = check::checkPicture(litcone.capture(), expected, "soak_end");
    EXPECT_TRUE(check.matches) << "after " << presses.size() << " presses: " << check.report;

    const long atTwoThirds = resident[kRounds * 2 / 3 - 1];
    const long growth = resident.back() - atTwoThirds;
    std::ostringstream figures;
    figures << "soak: " << presses.size() << " presses, " << resizes << " resizes; resident memory "
            << resident.front() << " KiB after the first round, " << atTwoThirds << " KiB at two thirds, "
            << resident.back() << " KiB at the end: growth over the last third " << growth << " KiB";
    std::cout << figures.str() << "\n";
    RecordProperty("figures", figures.str());
    EXPECT_LT(growth, 1024) << figures.str();
    EXPECT_TRUE(litcone.process().running()) << "litcone ended during the soak";
}

} // namespace
