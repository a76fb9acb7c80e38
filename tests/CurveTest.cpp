#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Kind = FloatFault::Kind;

template <typename F> std::string FaultOf(F&& call) {
    try {
        call();
    } catch (const FloatFault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(Extended, TwoThirdsHasTheExactBits) {
    const long double value = TwoThirds();
    EXPECT_EQ(value, ExtendedFromBits(0x3FFE, 0xAAAAAAAAAAAAAAABull));
    int exponent = 0;
    const long double significand = std::frexp(value, &exponent); // in [1/2, 1)
    EXPECT_EQ(exponent, 0);
    EXPECT_EQ(static_cast<std::uint64_t>(std::ldexp(significand, 64)), 0xAAAAAAAAAAAAAAABull);
    EXPECT_NE(value, static_cast<long double>(2.0 / 3.0)); // not narrowed through double
}

TEST(Extended, RoundsHalvesToEvenWithinThirtyTwoBits) {
    const struct {
        long double in;
        std::int32_t out;
    } cases[] = {{2.5L, 2},
                 {3.5L, 4},
                 {-2.5L, -2},
                 {-3.5L, -4},
                 {0.5L, 0},
                 {0.49999L, 0},
                 {-0.5L, 0},
                 {1.5L, 2},
                 {7.0L, 7},
                 {2147483647.4L, 2147483647},
                 {-2147483648.5L, INT32_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.in), c.out) << static_cast<double>(c.in);
    }
}

TEST(Extended, RoundFaultsOutsideThirtyTwoBits) {
    const long double inf = std::numeric_limits<long double>::infinity();
    for (long double v : {2147483647.5L, -2147483649.0L, 1e30L, inf, -inf,
                          std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_EQ(FaultOf([&] { Round(v); }), "Invalid floating point operation")
            << static_cast<double>(v);
    }
}

TEST(Extended, PowerOfZeroIsZeroAndOfOneIsOne) {
    EXPECT_EQ(Power(0.0L, TwoThirds()), 0.0L);
    EXPECT_EQ(Power(1.0L, TwoThirds()), 1.0L);
    EXPECT_NEAR(static_cast<double>(Power(8.0L, TwoThirds())), 4.0, 1e-15);
    EXPECT_EQ(FaultOf([] { Power(-1.0L, TwoThirds()); }), "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] { Exp(12000.0L); }), "Floating point overflow");
}

// Worked values with the initial entries a = 2, b = -2, c = -2, scale 25.
TEST(Curve, InitialEntriesGiveTheWorkedRows) {
    const PlotState state = Entries(2, -2.0L, -2, 25);
    const struct {
        std::int32_t column;
        std::int32_t parabola;
        std::int32_t row;
    } cases[] = {{180, -41, 286}, {228, 29, 216}, {300, 94, 151}, {370, 145, 100}, {456, 199, 46}};
    for (const auto& c : cases) {
        const long double x = static_cast<long double>(c.column - 228) / 25;
        EXPECT_EQ(Parabola(state, x), c.parabola) << c.column;
        EXPECT_EQ(YAxis(state, c.column), c.row) << c.column;
    }
}

// A row within a few units in the last place of a half-integer: it rounds as the x87
// sequence does (glibc's expl/logl would give 365).
TEST(Curve, NearHalfIntegerRoundsAsTheX87Does) {
    const PlotState state = Entries(-2, -0xc.7ef9db22d0e5604p-4L, 4, 25); // -0.781
    EXPECT_EQ(YAxis(state, 440), 366);
}

TEST(Curve, AtTheVertexTheHeightIsCTimesScale) {
    EXPECT_EQ(Parabola(Entries(7, 1.25L, -3, 40), 1.25L), -120);
    // a = 0: the same row right of the vertex everywhere.
    const PlotState flat = Entries(0, -2.0L, -2, 25);
    for (std::int32_t column : {180, 228, 400, 456}) {
        EXPECT_EQ(YAxis(flat, column), 295);
    }
}

TEST(Curve, ProductsDoNotWrap) {
    // a * scale = 10^10 lies beyond 32 bits; at x - b = 1 the height is exactly that, which is
    // out of range for a row, and so faults instead of plotting a wrapped value.
    const PlotState state = Entries(100000, 0.0L, 0, 100000);
    EXPECT_EQ(FaultOf([&] { Parabola(state, 1.0L); }), "Invalid floating point operation");
    // Exact products: a * scale = 2^31 and c * scale = -2^31 cancel at x - b = 1.
    const PlotState cancelling = Entries(65536, 0.0L, -65536, 32768);
    EXPECT_EQ(Parabola(cancelling, 1.0L), 0);
}

TEST(Curve, RowsBeyondThirtyTwoBitsAreClamped) {
    // Parabola = -2^31 would make the row 245 + 2^31.
    const PlotState state = Entries(0, 0.0L, -65536, 32768);
    EXPECT_EQ(Parabola(state, 1.0L), INT32_MIN);
    EXPECT_EQ(YAxis(state, 228 + 32768), INT32_MAX);
}

TEST(Curve, FaultsAndTheirMessages) {
    const struct {
        const char* what;
        PlotState state;
        std::int32_t column;
        const char* message;
    } cases[] = {
        {"left of the vertex", Entries(2, 1.0L, 0, 25), 228, "Invalid floating point operation"},
        {"negative scale", Entries(2, -2.0L, -2, -25), 280, "Invalid floating point operation"},
        {"zero scale", Entries(2, -2.0L, -2, 0), 180, "Floating point division by zero"},
        {"zero scale at the origin", Entries(2, -2.0L, -2, 0), 228,
         "Invalid floating point operation"},
        {"height beyond 32 bits", Entries(2000000, -2.0L, 0, 1000), 456,
         "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOf([&] { YAxis(c.state, c.column); }), c.message) << c.what;
    }
}

} // namespace
