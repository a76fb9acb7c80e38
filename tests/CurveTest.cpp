/*
 * Checks the extended-precision arithmetic and, on top of it, the curve's heights and rows, down
 * to single bits and exact fault messages. Most tests run a table of cases through one loop; where
 * a fault is expected, FaultOf turns it into text that can be compared like a value. The curve
 * tests build their state with Entries, in the order a, b, c, scale, and expect scale * (a * (x -
 * b)^(2/3) + c), rounded, from Parabola and 245 minus that from YAxis.
 */
#include "Curve.h"
#include "Extended.h"
#include "FloatFault.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Kind = FloatFault::Kind;

// Gives the message of the FloatFault that the call throws, or "no fault" when it returns
// normally, so a missing fault shows up as a failed comparison. An exception of another type
// passes through to the test framework.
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
    // Exponent field 0x3FFE stands for 2^-1, and the significand is 4/3 with its last digit
    // rounded up from A to B.
    EXPECT_EQ(value, ExtendedFromBits(0x3FFE, 0xAAAAAAAAAAAAAAABull));
    int exponent = 0;
    const long double significand = std::frexp(value, &exponent); // in [1/2, 1)
    EXPECT_EQ(exponent, 0);
    // Scaling by 2^64 makes the 64-bit significand a whole number, so the cast drops nothing.
    EXPECT_EQ(static_cast<std::uint64_t>(std::ldexp(significand, 64)), 0xAAAAAAAAAAAAAAABull);
    EXPECT_NE(value, static_cast<long double>(2.0 / 3.0)); // not narrowed through double
}

// The last two cases touch the limits: 2147483647.4 rounds down to the largest value, and
// -2147483648.5 is a tie whose even neighbour is just in range.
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
    // The range is judged after rounding: 2147483647.5 is a tie that goes to the even 2147483648,
    // one too many.
    for (long double v : {2147483647.5L, -2147483649.0L, 1e30L, inf, -inf,
                          std::numeric_limits<long double>::quiet_NaN()}) {
        EXPECT_EQ(FaultOf([&] { Round(v); }), "Invalid floating point operation")
            << static_cast<double>(v);
    }
}

TEST(Extended, PowerOfZeroIsZeroAndOfOneIsOne) {
    EXPECT_EQ(Power(0.0L, TwoThirds()), 0.0L);
    EXPECT_EQ(Power(1.0L, TwoThirds()), 1.0L);
    // The exponent is 2/3 rounded to extended precision, so the result is compared within a
    // tolerance and not for equality.
    EXPECT_NEAR(static_cast<double>(Power(8.0L, TwoThirds())), 4.0, 1e-15);
    EXPECT_EQ(FaultOf([] { Power(-1.0L, TwoThirds()); }), "Invalid floating point operation");
    // e^12000 is about 2^17312, beyond the extended range, which ends just below 2^16384.
    EXPECT_EQ(FaultOf([] { Exp(12000.0L); }), "Floating point overflow");
}

// The operations' faults and special values, which both arithmetics must give alike.
TEST(Extended, FaultsAndSpecialValuesAreTheX87s) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double max = ExtendedFromBits(0x7FFE, ~0ull); // the largest extended value
    const struct {
        const char* what;
        std::function<long double()> call;
        const char* fault; // or nullptr
    } cases[] = {
        {"inf - inf", [&] { return Add(inf, -inf); }, "Invalid floating point operation"},
        {"max + max", [&] { return Add(max, max); }, "Floating point overflow"},
        {"max - -max", [&] { return Subtract(max, -max); }, "Floating point overflow"},
        {"inf * 0", [&] { return Multiply(inf, 0.0L); }, "Invalid floating point operation"},
        {"max * 2", [&] { return Multiply(max, 2.0L); }, "Floating point overflow"},
        {"1 / 0", [&] { return Divide(1.0L, 0.0L); }, "Floating point division by zero"},
        {"0 / 0", [&] { return Divide(0.0L, 0.0L); }, "Invalid floating point operation"},
        {"inf / inf", [&] { return Divide(inf, inf); }, "Invalid floating point operation"},
        {"max / 0.5", [&] { return Divide(max, 0.5L); }, "Floating point overflow"},
        {"ln 0", [&] { return Ln(0.0L); }, "Floating point division by zero"},
        {"ln -1", [&] { return Ln(-1.0L); }, "Invalid floating point operation"},
        {"ln -inf", [&] { return Ln(-inf); }, "Invalid floating point operation"},
        {"exp inf", [&] { return Exp(inf); }, "Invalid floating point operation"},
        {"exp -inf", [&] { return Exp(-inf); }, "Invalid floating point operation"},
        {"exp 12000", [&] { return Exp(12000.0L); }, "Floating point overflow"},
        {"exp max", [&] { return Exp(max); }, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOf(c.call), c.fault) << c.what;
    }
    // An infinite operand is no overflow: infinity passes through where the result is defined,
    // while the table's overflows come from finite operands.
    EXPECT_EQ(Add(inf, 1.0L), inf);
    EXPECT_EQ(Divide(inf, 2.0L), inf);
    EXPECT_EQ(Ln(inf), inf);
    EXPECT_EQ(Exp(-12000.0L), 0.0L); // underflow is no fault
    // A quiet NaN operand gives NaN without a fault; rounding it faults.
    EXPECT_TRUE(std::isnan(Add(nan, 1.0L)));
    EXPECT_TRUE(std::isnan(Multiply(nan, 2.0L)));
    EXPECT_TRUE(std::isnan(Divide(nan, 2.0L)));
    EXPECT_TRUE(std::isnan(Ln(nan)));
    EXPECT_TRUE(std::isnan(Exp(nan)));
    EXPECT_EQ(FaultOf([&] { Round(nan); }), "Invalid floating point operation");
}

// Results below the normal range are denormals rounded once, to nearest.
TEST(Extended, DenormalResultsAreRoundedOnce) {
    // This is 2^-16382. With exponent field 0 the significand counts units of 2^-16445, which is
    // how the expected values below are written.
    const long double smallestNormal = ExtendedFromBits(0x0001, 0x8000000000000000ull);
    // 2^-16382 / 3 = (2^63 / 3) * 2^-16445, and 2^63 / 3 = 3074457345618258602.67
    EXPECT_EQ(Divide(smallestNormal, 3.0L), ExtendedFromBits(0, 3074457345618258603ull));
    EXPECT_EQ(Multiply(smallestNormal, 0x1p-63L), ExtendedFromBits(0, 1)); // the smallest
    EXPECT_EQ(Multiply(smallestNormal, 0x1p-64L), 0.0L);                   // a tie: to even, 0
    // Three quarters of a unit, so it rounds up to one, unlike the tie before it.
    EXPECT_EQ(Multiply(smallestNormal, 0x1.8p-64L), ExtendedFromBits(0, 1));
    EXPECT_EQ(DecimalToExtended("0.123e-4947"), ExtendedFromBits(0, 337)); // 337.43 units
}

// Worked values with the initial entries a = 2, b = -2, c = -2, scale 25.
TEST(Curve, InitialEntriesGiveTheWorkedRows) {
    // For column 180, x = -48 / 25 = -1.92 and x - b = 0.08; 0.08^(2/3) is about 0.186, so the
    // height is 25 * (2 * 0.186 - 2), about -40.7, which rounds to -41, and the row is 245 + 41 =
    // 286. The last case, row 46, lies above the plot band's top row 100: YAxis does not clip to
    // the band.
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
    // Here x = 212 / 25 = 8.48 and x - b is about 9.261 = 2.1^3, whose power 2/3 is 4.41. The
    // height is then 25 * (4 - 8.82) = -120.5 but for the last bits: -121 gives row 366, -120
    // gives 365.
    const PlotState state = Entries(-2, -0xc.7ef9db22d0e5604p-4L, 4, 25); // -0.781
    EXPECT_EQ(YAxis(state, 440), 366);
}

TEST(Curve, AtTheVertexTheHeightIsCTimesScale) {
    // At x = b the power is 0, so a = 7 adds nothing and -3 * 40 remains.
    EXPECT_EQ(Parabola(Entries(7, 1.25L, -3, 40), 1.25L), -120);
    // a = 0: the same row right of the vertex everywhere.
    const PlotState flat = Entries(0, -2.0L, -2, 25);
    // The vertex b = -2 lies at column 228 - 50 = 178, so each of these columns is right of it;
    // the height is -2 * 25 = -50 and the row 245 + 50.
    for (std::int32_t column : {180, 228, 400, 456}) {
        EXPECT_EQ(YAxis(flat, column), 295);
    }
}

TEST(Curve, ProductsDoNotWrap) {
    // a * scale = 10^10 lies beyond 32 bits; at x - b = 1 the height is exactly that, which is
    // out of range for a row, and so faults instead of plotting a wrapped value.
    const PlotState state = Entries(100000, 0.0L, 0, 100000);
    // Wrapped to 32 bits, 10^10 would be 1410065408, a plausible height that would hide the error.
    EXPECT_EQ(FaultOf([&] { Parabola(state, 1.0L); }), "Invalid floating point operation");
    // Exact products: a * scale = 2^31 and c * scale = -2^31 cancel at x - b = 1.
    const PlotState cancelling = Entries(65536, 0.0L, -65536, 32768);
    // Only the finished height has to fit 32 bits, not the products it is made from.
    EXPECT_EQ(Parabola(cancelling, 1.0L), 0);
}

TEST(Curve, RowsBeyondThirtyTwoBitsAreClamped) {
    // Parabola = -2^31 would make the row 245 + 2^31.
    const PlotState state = Entries(0, 0.0L, -65536, 32768);
    // -65536 * 32768 is exactly -2^31, the lowest height that still rounds without a fault.
    EXPECT_EQ(Parabola(state, 1.0L), INT32_MIN);
    // Column 228 + 32768 is x = 1 at this scale. The subtraction from 245 saturates, whereas a
    // height out of range faults.
    EXPECT_EQ(YAxis(state, 228 + 32768), INT32_MAX);
}

TEST(Curve, FaultsAndTheirMessages) {
    // The first two cases raise a negative number to the power 2/3: x - b is 0 - 1 = -1, then 52 /
    // -25 + 2 = -0.08. With scale 0 the column decides the message, as -48 / 0 is a division by
    // zero but 0 / 0 an invalid operation. In the last, x - b = 2.228 gives a height of about 3.4
    // * 10^9, above 2147483647.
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
