/*
 * Pins the generator's exact numbers for given seeds and checks how many raw samples the ranged
 * draws use up. The method for the second part is to run two generators from one seed, let one
 * make ranged draws and the other raw ones, and see that they stay aligned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "cards/subtractive_random.h"
#include "core/base/errors.h"

using ZimbryCards::App::SubtractiveRandom;

namespace {

std::vector<int32_t> Raw(int32_t seed, int count) {
    SubtractiveRandom random(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < count; ++i) out.push_back(random.RawSample());
    return out;
}

}  // namespace

TEST(SubtractiveRandom, PublishedRawSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> expected;
    };
    // Three values are needed: seed 0 and the extreme seeds agree on the first two and part at the
    // third, 1649316166 against 1649316172.
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {7, {822959691, 1871007331, 1419354884}},
        {INT32_MIN, {1559595546, 1755192844, 1649316172}},
        {INT32_MAX, {1559595546, 1755192844, 1649316172}},
    };
    for (const Case& c : cases) EXPECT_EQ(Raw(c.seed, 3), c.expected) << "seed " << c.seed;
    // The two extreme seeds share their whole sequence, not only its start.
    EXPECT_EQ(Raw(INT32_MIN, 200), Raw(INT32_MAX, 200));
    // A negative seed behaves as its absolute value.
    EXPECT_EQ(Raw(-7, 60), Raw(7, 60));
}

TEST(SubtractiveRandom, NextDoubleMultipliesByTheReciprocal) {
    SubtractiveRandom random(7);
    // The first raw sample for seed 7 is 822959691, and over 2^31 - 1 that is about 0.3832.
    // Equality is exact because dividing instead can change the last bit.
    EXPECT_EQ(random.NextDouble(), 0.38322046929189024);
    EXPECT_EQ(random.NextDouble(), 0.8712556827213874);
    EXPECT_EQ(random.NextDouble(), 0.6609386227377405);
}

TEST(SubtractiveRandom, RangedDrawsUseOneRawStepOrTwoForLargeRanges) {
    SubtractiveRandom large(0);
    // This range is 2^32 - 1, too wide for one sample. Two are used, so the next raw value is the
    // third of the sequence.
    EXPECT_EQ(large.Next(INT32_MIN, INT32_MAX), -1559595548);
    EXPECT_EQ(large.RawSample(), Raw(0, 3)[2]);

    // Within the 32-bit range: trunc(Sample * range) + min, one raw step per draw.
    SubtractiveRandom a(7), b(7);
    const int32_t first = a.Next(10);
    EXPECT_EQ(first, static_cast<int32_t>(b.Sample() * 10));
    EXPECT_EQ(a.Next(-5, 6), static_cast<int32_t>(b.Sample() * 11) - 5);
    EXPECT_EQ(a.Next(3, 3), 3);
    // An empty range still consumes a sample although its result is fixed, so the twin generator
    // must skip one too.
    b.RawSample();
    EXPECT_EQ(a.Next(0), 0);
    b.RawSample();
    EXPECT_EQ(a.RawSample(), b.RawSample());
    // A range of exactly 2^31 - 1 still takes the one-step form.
    SubtractiveRandom c(0);
    // Scaling by 2^31 - 1 gives back the raw sample itself.
    EXPECT_EQ(c.Next(0, INT32_MAX), 1559595546);
    EXPECT_EQ(c.RawSample(), 1755192844);
}

TEST(SubtractiveRandom, RejectsBadBounds) {
    SubtractiveRandom random(0);
    // Caught by hand rather than with a throw macro, because the name of the blamed parameter is
    // checked too.
    try {
        random.Next(-1);
        FAIL() << "negative bound accepted";
    } catch (const ZimbryCards::Core::OutOfRangeError& e) {
        EXPECT_EQ(e.param, "maxExclusive");
    }
    try {
        random.Next(5, 4);
        FAIL() << "inverted range accepted";
    } catch (const ZimbryCards::Core::InvalidArgumentError& e) {
        EXPECT_EQ(e.param, "min");
    }
    // Rejected calls draw nothing.
    EXPECT_EQ(random.RawSample(), 1559595546);
}
