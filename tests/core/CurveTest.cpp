#include "Curve.h"
#include "Extended.h"
#include "ExtendedText.h"
#include "FloatFault.h"
#include "PointText.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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
    EXPECT_EQ(ExtendedToBits(TwoThirds()), (ExtendedBits{0x3FFE, 0xAAAAAAAAAAAAAAABull}));
    EXPECT_EQ(TwoThirds(), X("0xa.aaaaaaaaaaaaaabp-4"));
    EXPECT_NE(TwoThirds(), FromDouble(2.0 / 3.0)); // not narrowed through double
}

// Values go to bits and back unchanged, and compare as numbers: the byte order and the
// processor's own long double play no part.
TEST(Extended, BitsAndComparisons) {
    for (const char* text : {"0", "-0", "1", "-2.5", "0x1p-16445", "0xf.fffffffffffffffp+16380",
                             "inf", "-inf", "0x8.000000000000001p-16386"}) {
        const Extended value = X(text);
        const ExtendedBits bits = ExtendedToBits(value);
        EXPECT_EQ(ExtendedToBits(ExtendedFromBits(bits.signExponent, bits.significand)), bits)
            << text;
        EXPECT_EQ(value, value) << text;
    }
    EXPECT_EQ(ExtendedToBits(X("1")), (ExtendedBits{0x3FFF, 0x8000000000000000ull}));
    EXPECT_EQ(ExtendedToBits(X("-0")), (ExtendedBits{Format80::SignBit, 0}));
    EXPECT_EQ(ExtendedToBits(ExtendedFromInteger(INT64_MIN)),
              (ExtendedBits{0xC03E, 0x8000000000000000ull}));
    EXPECT_EQ(ExtendedToBits(ExtendedFromInteger(-3)),
              (ExtendedBits{0xC000, 0xC000000000000000ull}));
    EXPECT_EQ(X("0"), X("-0"));
    const char* ascending[] = {"-inf",       "-0xf.fffffffffffffffp+16380",
                               "-2",         "-0x1p-16445",
                               "0",          "0x1p-16445",
                               "0x8p-16385", "0x8.000000000000001p-16385",
                               "1",          "0xf.fffffffffffffffp+16380",
                               "inf"};
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        const Extended low = X(ascending[i]), high = X(ascending[i + 1]);
        EXPECT_TRUE(low < high && high > low && low <= high && !(high <= low) && !(low == high))
            << ascending[i] << " < " << ascending[i + 1];
    }
    const Extended nan = X("nan");
    EXPECT_TRUE(IsNaN(nan) && !IsInfinite(nan) && IsInfinite(X("-inf")));
    EXPECT_FALSE(nan == nan || nan < X("1") || nan >= X("1") || X("1") > nan);
}

TEST(Extended, RoundsHalvesToEvenWithinThirtyTwoBits) {
    const struct {
        const char* in;
        std::int32_t out;
    } cases[] = {{"2.5", 2},
                 {"3.5", 4},
                 {"-2.5", -2},
                 {"-3.5", -4},
                 {"0.5", 0},
                 {"0.49999", 0},
                 {"-0.5", 0},
                 {"1.5", 2},
                 {"7", 7},
                 {"2147483647.4", 2147483647},
                 {"-2147483648.5", INT32_MIN}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(X(c.in)), c.out) << c.in;
    }
}

TEST(Extended, RoundFaultsOutsideThirtyTwoBits) {
    for (const char* text : {"2147483647.5", "-2147483649", "1e30", "inf", "-inf", "nan"}) {
        EXPECT_EQ(FaultOf([&] { Round(X(text)); }), "Invalid floating point operation") << text;
    }
}

TEST(Extended, PowerOfZeroIsZeroAndOfOneIsOne) {
    EXPECT_EQ(Power(X("0"), TwoThirds()), X("0"));
    EXPECT_EQ(Power(X("1"), TwoThirds()), X("1"));
    const Extended four = Power(X("8"), TwoThirds());
    EXPECT_TRUE(four > X("3.999999999999999") && four < X("4.000000000000001"));
    EXPECT_EQ(FaultOf([] { Power(X("-1"), TwoThirds()); }), "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] { Exp(X("12000")); }), "Floating point overflow");
}

// The operations' faults and special values, which both arithmetics must give alike.
TEST(Extended, FaultsAndSpecialValuesAreTheX87s) {
    const Extended inf = X("inf"), nan = X("nan"), zero = X("0"), one = X("1"), two = X("2");
    const Extended max = ExtendedFromBits(0x7FFE, ~0ull); // the largest extended value
    const struct {
        const char* what;
        std::function<Extended()> call;
        const char* fault; // or nullptr
    } cases[] = {
        {"inf - inf", [&] { return Add(inf, -inf); }, "Invalid floating point operation"},
        {"max + max", [&] { return Add(max, max); }, "Floating point overflow"},
        {"max - -max", [&] { return Subtract(max, -max); }, "Floating point overflow"},
        {"inf * 0", [&] { return Multiply(inf, zero); }, "Invalid floating point operation"},
        {"max * 2", [&] { return Multiply(max, two); }, "Floating point overflow"},
        {"1 / 0", [&] { return Divide(one, zero); }, "Floating point division by zero"},
        {"0 / 0", [&] { return Divide(zero, zero); }, "Invalid floating point operation"},
        {"inf / inf", [&] { return Divide(inf, inf); }, "Invalid floating point operation"},
        {"max / 0.5", [&] { return Divide(max, X("0.5")); }, "Floating point overflow"},
        {"ln 0", [&] { return Ln(zero); }, "Floating point division by zero"},
        {"ln -1", [&] { return Ln(-one); }, "Invalid floating point operation"},
        {"ln -inf", [&] { return Ln(-inf); }, "Invalid floating point operation"},
        {"exp inf", [&] { return Exp(inf); }, "Invalid floating point operation"},
        {"exp -inf", [&] { return Exp(-inf); }, "Invalid floating point operation"},
        {"exp 12000", [&] { return Exp(X("12000")); }, "Floating point overflow"},
        {"exp max", [&] { return Exp(max); }, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOf(c.call), c.fault) << c.what;
    }
    EXPECT_EQ(Add(inf, one), inf);
    EXPECT_EQ(Divide(inf, two), inf);
    EXPECT_EQ(Divide(inf, zero), inf); // no division by zero: the dividend is not finite
    EXPECT_EQ(Divide(one, inf), zero);
    EXPECT_EQ(Ln(inf), inf);
    EXPECT_EQ(Exp(X("-12000")), zero); // underflow is no fault
    // A quiet NaN operand gives NaN without a fault; rounding it faults.
    EXPECT_TRUE(IsNaN(Add(nan, one)));
    EXPECT_TRUE(IsNaN(Multiply(nan, two)));
    EXPECT_TRUE(IsNaN(Divide(nan, two)));
    EXPECT_TRUE(IsNaN(Divide(nan, zero)));
    EXPECT_TRUE(IsNaN(Ln(nan)));
    EXPECT_TRUE(IsNaN(Exp(nan)));
    EXPECT_EQ(FaultOf([&] { Round(nan); }), "Invalid floating point operation");
}

// Results below the normal range are denormals rounded once, to nearest.
TEST(Extended, DenormalResultsAreRoundedOnce) {
    const Extended smallestNormal = ExtendedFromBits(0x0001, 0x8000000000000000ull);
    // 2^-16382 / 3 = (2^63 / 3) * 2^-16445, and 2^63 / 3 = 3074457345618258602.67
    EXPECT_EQ(Divide(smallestNormal, X("3")), ExtendedFromBits(0, 3074457345618258603ull));
    EXPECT_EQ(Multiply(smallestNormal, X("0x1p-63")), ExtendedFromBits(0, 1)); // the smallest
    EXPECT_EQ(Multiply(smallestNormal, X("0x1p-64")), X("0"));                 // a tie: to even, 0
    EXPECT_EQ(Multiply(smallestNormal, X("0x1.8p-64")), ExtendedFromBits(0, 1));
    EXPECT_EQ(DecimalToExtended("123e-4950"), ExtendedFromBits(0, 337)); // 337.43 units
    // A denormal result that rounds up into the normal range.
    EXPECT_EQ(Add(ExtendedFromBits(0, 0x7FFFFFFFFFFFFFFFull), ExtendedFromBits(0, 1)),
              smallestNormal);
}

// Worked values with the initial entries a = 2, b = -2, c = -2, scale 25.
TEST(Curve, InitialEntriesGiveTheWorkedRows) {
    const PlotState state = Entries(2, "-2", -2, 25);
    const struct {
        std::int32_t column;
        std::int32_t parabola;
        std::int32_t row;
    } cases[] = {{180, -41, 286}, {228, 29, 216}, {300, 94, 151}, {370, 145, 100}, {456, 199, 46}};
    for (const auto& c : cases) {
        const Extended x = Divide(ExtendedFromInteger(c.column - 228), X("25"));
        EXPECT_EQ(Parabola(state, x), c.parabola) << c.column;
        EXPECT_EQ(YAxis(state, c.column), c.row) << c.column;
    }
}

// A row within a few units in the last place of a half-integer: it rounds as the x87
// sequence does (glibc's expl/logl would give 365).
TEST(Curve, NearHalfIntegerRoundsAsTheX87Does) {
    const PlotState state = Entries(-2, "-0xc.7ef9db22d0e5604p-4", 4, 25); // -0.781
    EXPECT_EQ(YAxis(state, 440), 366);
}

TEST(Curve, AtTheVertexTheHeightIsCTimesScale) {
    EXPECT_EQ(Parabola(Entries(7, "1.25", -3, 40), X("1.25")), -120);
    // a = 0: the same row right of the vertex everywhere.
    const PlotState flat = Entries(0, "-2", -2, 25);
    for (std::int32_t column : {180, 228, 400, 456}) {
        EXPECT_EQ(YAxis(flat, column), 295);
    }
}

TEST(Curve, ProductsDoNotWrap) {
    // a * scale = 10^10 lies beyond 32 bits; at x - b = 1 the height is exactly that, which is
    // out of range for a row, and so faults instead of plotting a wrapped value.
    const PlotState state = Entries(100000, "0", 0, 100000);
    EXPECT_EQ(FaultOf([&] { Parabola(state, X("1")); }), "Invalid floating point operation");
    // Exact products: a * scale = 2^31 and c * scale = -2^31 cancel at x - b = 1.
    const PlotState cancelling = Entries(65536, "0", -65536, 32768);
    EXPECT_EQ(Parabola(cancelling, X("1")), 0);
}

TEST(Curve, RowsBeyondThirtyTwoBitsAreClamped) {
    // Parabola = -2^31 would make the row 245 + 2^31.
    const PlotState state = Entries(0, "0", -65536, 32768);
    EXPECT_EQ(Parabola(state, X("1")), INT32_MIN);
    EXPECT_EQ(YAxis(state, 228 + 32768), INT32_MAX);
}

TEST(Curve, FaultsAndTheirMessages) {
    const struct {
        const char* what;
        PlotState state;
        std::int32_t column;
        const char* message;
    } cases[] = {
        {"left of the vertex", Entries(2, "1", 0, 25), 228, "Invalid floating point operation"},
        {"negative scale", Entries(2, "-2", -2, -25), 280, "Invalid floating point operation"},
        {"zero scale", Entries(2, "-2", -2, 0), 180, "Floating point division by zero"},
        {"zero scale at the origin", Entries(2, "-2", -2, 0), 228,
         "Invalid floating point operation"},
        {"height beyond 32 bits", Entries(2000000, "-2", 0, 1000), 456,
         "Invalid floating point operation"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FaultOf([&] { YAxis(c.state, c.column); }), c.message) << c.what;
    }
}

// The point a screen reader reads at a column: x straight from the column, rounded once to its
// decimals, hundredths here (halves to even, as everywhere), and y from the curve. At scale 40
// a column is 0.025 wide, so every other column's x lies on a half hundredth.
TEST(PointText, ReadsXRoundedOnceAndTheCurvesY) {
    const struct {
        PlotState state;
        std::int32_t column;
        const char* text; // null: no point
    } cases[] = {
        {Entries(1, "-5", 0, 40), 31, "x = \u22124,92; y = 0,18"}, // x = -4.925
        {Entries(1, "-5", 0, 40), 33, "x = \u22124,88; y = 0,25"}, // x = -4.875
        {Entries(1, "-5", 0, 40), 235, "x = 0,18; y = 2,99"},      // x = 0.175
        {Entries(2, "-2", -2, 40), 237, "x = 0,22; y = 1,41"},     // x = 0.225
        {Entries(-3, "-0.5", 2, 40), 213, "x = \u22120,38; y = 1,25"},
        {Entries(1, "-5", 0, 40), 28, "x = \u22125; y = 0"}, // the vertex, no trailing zeros
        // Where the axes' numbers need more decimals, so does the point (PointDecimals), and a
        // y beyond 32 bits at that many has fewer.
        {Entries(1, "0", 0, 400), 229, "x = 0,002; y = 0,018"},         // x = 0.0025
        {Entries(1, "0", 5, 2147483647), 229, "x = 0; y = 5,0000006"},  // 8 decimals, not 9
        {Entries(1, "0", 3000000, 1000), 229, "x = 0; y = 3000000,01"}, // 2, not 3
        {Entries(1, "-5", 0, 40), 27, nullptr},                         // left of it
        {Entries(1, "-5", 0, 0), 300, nullptr},                         // no scale
    };
    for (const auto& c : cases) {
        const std::optional<std::string> text = PointText(c.state, c.column);
        if (c.text) {
            EXPECT_EQ(text, std::string(c.text)) << c.column;
        } else {
            EXPECT_EQ(text, std::nullopt) << c.column;
        }
    }
}

} // namespace
