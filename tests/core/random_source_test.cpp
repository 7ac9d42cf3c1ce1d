#include <gtest/gtest.h>

#include <vector>

#include "core/random_source.h"

namespace ZimbryCards::Core {
namespace {

// A seeded source gives these draws whatever standard library the game is built with, so a
// seeded scripted run deals the same packs on every platform.
TEST(SystemRandomSource, ASeedGivesTheSameDrawsOnEveryLibrary) {
    SystemRandomSource random(21);
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(random.NextInt(i % 2 ? 1000 : 7));
    EXPECT_EQ(draws, (std::vector<int>{1, 618, 3, 426, 3, 459, 0, 544}));
    EXPECT_EQ(random.NextInt(1), 0);
}

}  // namespace
}  // namespace ZimbryCards::Core
