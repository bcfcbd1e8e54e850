#include "Wayfinder.h"
#include "support/Playing.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>

using namespace support;

namespace journeys {
namespace {

constexpr double MIB = 1 << 20;
constexpr int LEVELS = 200;
/// By then the player has met every feature, and the caches of sounds, glyphs and templates are full.
constexpr int WARM_UP_LEVELS = 75;
/// Levels and bundles differ in size, so the least of a world's worth of readings is compared.
constexpr int WINDOW = 25;
constexpr double TOLERATED_GROWTH = 1;

/// In MiB. The software renderer keeps its textures on the heap too.
double HeapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MIB;
}

double Resident() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * getpagesize() / MIB;
}

TEST(Memory, IsFlatWhileANewPlayerWinsTwoHundredLevels) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer has a heap of its own";
#endif
    TestGame game;
    Wayfinder wayfinder(game);
    std::vector<double> heap;
    for (int level = 1; level <= LEVELS; ++level) {
        wayfinder.StartLevel([&] { game.Capture(); });
        game.Capture();
        WinLevel(game);
        game.Capture();
        heap.push_back(HeapInUse());
        if (level % WINDOW == 0)
            fmt::print("After {} levels: {:.1f} MiB of heap, {:.1f} MiB resident\n", level, heap.back(), Resident());
    }
    ASSERT_GE(game.state().stars, LEVELS);
    const double early = std::ranges::min(std::span(heap).subspan(WARM_UP_LEVELS, WINDOW));
    const double late = std::ranges::min(std::span(heap).last(WINDOW));
    EXPECT_LT(late - early, TOLERATED_GROWTH);
}

} // namespace
} // namespace journeys
