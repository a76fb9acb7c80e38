// The quick height in double (QuickHeight.h) against the x87's own rows: given only where it
// is the x87's row without a fault, on random entries, on entries built to sit on a tie, and
// on every fault; and how often the exact sequence is still needed.
#include "QuickHeight.h"
#include "AgreementEntries.h"
#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <random>

namespace {

// The columns that the walk computes, and those of them that the quick height gives.
struct Count {
    long columns = 0, quick = 0;
};

// Every column of the plot area: the quick height, where given, is the x87's row.
Count Compare(const PlotState& state, const std::string& what) {
    PrepareArithmetic();
    const std::int64_t k = std::int64_t{state.A} * state.Scale;
    const std::int64_t m = std::int64_t{state.C} * state.Scale;
    const double b = QuickDouble(ExtendedToBits(state.B));
    Count count;
    std::int32_t start = 0; // the walk's first column, which the rates count from
    try {
        start = StartColumn(state);
    } catch (const FloatFault&) {
        start = Geometry::PlotRight;
    }
    for (std::int32_t X = 0; X < Geometry::PlotRight; ++X) {
        count.columns += X >= start;
        const auto quick =
            QuickHeightOf(std::int64_t{X} - Geometry::OriginColumn, state.Scale, b, k, m);
        if (!quick) {
            continue;
        }
        count.quick += X >= start;
        const std::int64_t row = std::clamp<std::int64_t>(
            Geometry::OriginRow - std::int64_t{*quick}, INT32_MIN, INT32_MAX);
        try {
            EXPECT_EQ(YAxis(state, X), row) << what << " column " << X;
        } catch (const FloatFault&) {
            ADD_FAILURE() << what << " column " << X << ": a quick height where the x87 faults";
        }
    }
    return count;
}

PlotState Read(const EntryTexts& texts) {
    PlotState state;
    EXPECT_FALSE(ReadEntries(texts, state).has_value()) << texts.b;
    return state;
}

std::string Line(const EntryTexts& texts) {
    return texts.a + " " + texts.b + " " + texts.c + " " + texts.scale;
}

TEST(QuickHeight, IsTheX87sRowWhereverItIsGiven) {
    Count initial = Compare(Read({"2", "-2", "-2", "25"}), "the initial entries");
    Count random, ties;
    const auto entries = AgreementEntries(1000);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Count count = Compare(Read(entries[i]), Line(entries[i]));
        Count& into = i % 4 == 3 ? ties : random;
        into.columns += count.columns;
        into.quick += count.quick;
    }
    const auto rate = [](const Count& count) {
        return 100.0 * double(count.columns - count.quick) / double(count.columns);
    };
    std::cout << "the exact sequence for " << rate(initial)
              << " % of the initial entries' columns, " << rate(random) << " % of random entries', "
              << rate(ties) << " % of entries with a near-tie\n";
    EXPECT_GT(initial.quick, 0);
}

// Entries that sit on a tie: b made of a decimal that is exactly a half-integer height at one
// column, then moved by a few units in its last place either way, at many scales; and
// vertices a column away. The quick height gives way at the tie, and agrees elsewhere.
TEST(QuickHeight, GivesWayAtTiesAndNearTheVertex) {
    std::mt19937 random(20261218);
    long given = 0, tied = 0;
    for (int i = 0; i < 400; ++i) {
        const int scale = std::array{1, 2, 5, 10, 25, 40, 125, 1000}[random() % 8];
        const int q = 2 * static_cast<int>(random() % 10) + 1;
        const int t = 1 + static_cast<int>(random() % 228);
        PlotState state;
        state.A = 2 + 4 * (static_cast<int>(random() % 21) - 10);
        state.C = static_cast<int>(random() % 11) - 5;
        state.Scale = scale;
        // x - b = q^3 / 8 at column 228 + t makes a * scale * q^2 / 4 (+ c * scale) a
        // half-integer for a = 2 mod 4 and odd q, scale: b = t / scale - q^3 / 8, exactly.
        const Extended exact =
            Subtract(Divide(ExtendedFromInteger(t), ExtendedFromInteger(scale)),
                     Divide(ExtendedFromInteger(q * q * q), ExtendedFromInteger(8)));
        ExtendedBits bits = ExtendedToBits(exact);
        bits.significand += static_cast<std::uint64_t>(static_cast<int>(random() % 9) - 4);
        state.B = ExtendedFromBits(bits.signExponent, bits.significand);
        const std::string what = std::to_string(state.A) + " b~" + std::to_string(t) + "/" +
                                 std::to_string(scale) + "-" + std::to_string(q) + "^3/8 " +
                                 std::to_string(state.C);
        given += Compare(state, what).quick;
        const std::int64_t k = std::int64_t{state.A} * scale, m = std::int64_t{state.C} * scale;
        if (scale % 2 == 1 && !QuickHeightOf(t, scale, QuickDouble(bits), k, m)) {
            ++tied; // an odd scale keeps the tie a tie
        }
        // The vertex a column away: b just left of a column.
        state.B = Divide(ExtendedFromInteger(t * 1000 - 1), ExtendedFromInteger(scale * 1000));
        Compare(state, what + " by the vertex");
    }
    EXPECT_GT(given, 0);
    EXPECT_GT(tied, 0);
}

// Wherever the x87 faults, the quick height is not given: a scale of 0 or below, the columns
// left of the vertex, heights beyond 32 bits, b beyond double's range, and unnormal b.
TEST(QuickHeight, IsNeverGivenWhereTheX87Faults) {
    const struct {
        std::int32_t a, c, scale;
        Extended b;
    } cases[] = {
        {2, -2, 0, ExtendedFromInteger(-2)},
        {2, -2, -25, ExtendedFromInteger(-2)},
        {2, -2, 25, ExtendedFromInteger(3)},
        {1000000, 0, 1000, ExtendedFromInteger(-9)},
        {INT32_MAX, INT32_MAX, INT32_MAX, ExtendedFromInteger(0)},
        {1, 0, 1, ExtendedFromBits(0x7FFE, 0x8000000000000000ull)},          // 2^16383
        {1, 0, 1, ExtendedFromBits(0x8000 | 0x4500, 0x8000000000000000ull)}, // -2^1282
        {1, 0, 1, ExtendedFromBits(0x3FFF, 0x4000000000000000ull)},          // unnormal
        {1, 0, 1, ExtendedFromBits(0x0000, 0x0000000000000001ull)},          // denormal
    };
    for (const auto& test : cases) {
        PlotState state;
        state.A = test.a;
        state.C = test.c;
        state.Scale = test.scale;
        state.B = test.b;
        Compare(state, std::to_string(test.a) + " " + std::to_string(test.scale));
    }
}

} // namespace
