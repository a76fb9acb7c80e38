/*
 * Checks how entry texts become numbers: ValInteger for 32-bit integers, ParseReal and then
 * ConvertReal for extended reals, and ReadEntries, which fills a PlotState from all four fields.
 * For a real, syntax and range are separate steps: a malformed text comes back as a problem with
 * its position, while a well-formed one beyond the extended range throws FloatFault from the
 * conversion.
 */
#include "Entry.h"
#include "ExtendedText.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

using P = EntryProblem;

// A malformed text, the problem found in it and where (1-based).
struct Rejected {
    const char* text;
    EntryProblem problem;
    std::size_t position;
};

// A template because the parsers return different types, IntegerVal and RealSyntax; either
// converts to ValResult, which has the two members compared here.
template <typename Parse> void ExpectRejected(const std::vector<Rejected>& cases, Parse parse) {
    for (const Rejected& c : cases) {
        const ValResult result = parse(c.text);
        EXPECT_EQ(result.problem, c.problem) << '"' << c.text << '"';
        EXPECT_EQ(result.position, c.position) << '"' << c.text << '"';
    }
}

TEST(ValInteger, AcceptedForms) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"2", 2},
        {"-2", -2},
        {"+25", 25},
        {" 7", 7},
        {"     -0", 0},
        {"0000000000000000000042", 42},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$7fffffff", INT32_MAX},
        {"$80000000", INT32_MIN},
        {"  $1a", 26},
        {"$00000000000000ff", 255}, // leading zeros are not significant
    };
    for (const auto& c : cases) {
        const IntegerVal result = ValInteger(c.text);
        EXPECT_TRUE(result.ok()) << '"' << c.text << '"';
        EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
    }
}

TEST(ValInteger, RejectedFormsSayWhereAndWhy) {
    // A text without content is reported one past its end, so three spaces give 4. A range problem
    // points at the digit that goes too far: 999999999 still fits, the tenth 9 does not, and a
    // minus sign moves that place to 11.
    ExpectRejected(
        {
            {"", P::Empty, 1},
            {"   ", P::Empty, 4},
            {"-", P::NoDigits, 2},
            {"$", P::NoDigits, 2},
            {"7 ", P::UnexpectedChar, 2},
            {"\t7", P::UnexpectedChar, 1},
            {"2.5", P::DecimalPoint, 2},
            {"2,5", P::Comma, 2},
            {"-5x", P::UnexpectedChar, 3},
            {"1e3", P::UnexpectedChar, 2},
            {"--5", P::UnexpectedChar, 2},
            {"-$1F", P::SignBeforeDollar, 2},
            {"$1G", P::UnexpectedChar, 3},
            {"2147483648", P::OutOfRange, 10},
            {"-2147483649", P::OutOfRange, 11},
            {"99999999999999999999999", P::OutOfRange, 10},
            {"$100000000", P::TooManyHexDigits, 10},
            {"\xc4\x9b", P::UnexpectedChar, 1},
        },
        ValInteger);
}

// EXPECT and not ASSERT, which returns without a value and so cannot stand in a function with a
// result. A text that fails to parse still goes on to the conversion.
Extended Real(const std::string& text) {
    const RealSyntax syntax = ParseReal(text);
    EXPECT_TRUE(syntax.ok()) << '"' << text << '"';
    return ConvertReal(syntax);
}

// 0.1 is 12.8 / 2^7, and 12.8 is C.CCC... in hexadecimal; the 64-bit significand holds sixteen
// such digits, and the rest rounds the last C up to D. A lone point or a bare exponent counts as
// zero.
TEST(ValReal, AcceptedFormsConvertToTheNearestExtended) {
    const struct {
        const char* text;
        const char* value; // the exact extended value, in hexadecimal
    } cases[] = {
        {"-2", "-0x2p0"},
        {"1e3", "0x3e8p0"},
        {".5", "0x8p-4"},
        {"2.", "0x2p0"},
        {".", "0x0p0"},
        {"e5", "0x0p0"},
        {"-0", "-0x0p0"},
        {"  +1.25E-2", "0xc.ccccccccccccccdp-10"},
        {"-0.781", "-0xc.7ef9db22d0e5604p-4"},
        {"0.1", "0xc.ccccccccccccccdp-7"},
        {"000123.4500e+02", "0x3039p0"},
        {"1e-5000", "0x0p0"},
        {"1.18973149535723176502e+4932", "0xf.fffffffffffffffp+16380"}, // the largest
        {"3.64519953188247460253e-4951", "0x1p-16445"},                 // the smallest denormal
        {"9.587e-4950", "0x1ap-16445"},                                 // 26.3 denormal units
    };
    for (const auto& c : cases) {
        // Bits are compared because -0 == 0 holds for values, which would hide a lost sign.
        EXPECT_EQ(ExtendedToBits(Real(c.text)), ExtendedToBits(X(c.value))) << '"' << c.text << '"';
    }
}

TEST(ValReal, LongTextsRoundCorrectly) {
    // Texts far longer than the digits kept for rounding.
    EXPECT_EQ(Real("0.1" + std::string(20000, '0') + "1"), X("0xc.ccccccccccccccdp-7"));
    EXPECT_EQ(Real(std::string(30000, '0') + "7"), X("0x7p0"));
    // The zeros cancel the exponent, 10^4000 * 10^-4000 being exactly 1, so digits not kept for
    // rounding must still count towards the magnitude.
    EXPECT_EQ(Real("1" + std::string(4000, '0') + "e-4000"), X("0x1p0"));
    // 2^64 + 1 is halfway between two extended values (2^64 and 2^64 + 2): the exact tie
    // goes to even, a nonzero digit far past the kept ones rounds up.
    const Extended below = X("0x1p64");
    const Extended above = X("0x8.000000000000001p61");
    EXPECT_EQ(Real("18446744073709551617"), below);
    // The zeros and the 1 add 15001 digits, which e-15001 moves behind the point: the value is
    // 2^64 + 1 + 10^-15001, just above the tie.
    EXPECT_EQ(Real("18446744073709551617" + std::string(15000, '0') + "1e-15001"), above);
}

TEST(ValReal, RejectedForms) {
    ExpectRejected(
        {
            {"", P::Empty, 1},
            {"  ", P::Empty, 3},
            {"-", P::NoDigits, 2},
            {"-2,5", P::Comma, 3},
            {"1.5.3", P::DecimalPoint, 4},
            {"1e", P::NoDigits, 3},
            {"1e+", P::NoDigits, 4},
            {"2 ", P::UnexpectedChar, 2},
            {"$1F", P::UnexpectedChar, 1},
            {"1e3.5", P::DecimalPoint, 4},
            {"inf", P::UnexpectedChar, 1},
            {"nan", P::UnexpectedChar, 1},
            {"0x10", P::UnexpectedChar, 2},
        },
        ParseReal);
}

TEST(ValReal, BeyondTheExtendedRangeIsAnOverflow) {
    // The largest extended value is about 1.1897e4932, so -1.2e4932 is just beyond it. The long
    // row of nines fits no 64-bit integer, yet must end as an overflow and not wrap to a small
    // exponent.
    for (const char* text : {"1e4933", "-1.2e4932", "1e999999999999999999999", "1e6000"}) {
        const RealSyntax syntax = ParseReal(text);
        ASSERT_TRUE(syntax.ok()) << text;
        EXPECT_THROW(ConvertReal(syntax), FloatFault) << text;
    }
}

TEST(ValReal, IgnoresTheUserLocale) {
    // A copy: the string setlocale returns is freed by the next call that changes the locale.
    const char* current = std::setlocale(LC_NUMERIC, "C.UTF-8");
    const std::string previous = current ? current : "C";
    // Whatever the locale, '.' is the separator; a locale with ',' must not change that.
    if (std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") != nullptr) {
        EXPECT_EQ(Real("2.5"), X("0x2.8p0"));
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(Real("2.5"), X("0x2.8p0"));
}

TEST(ReadEntries, InitialTextsFillThePlotState) {
    PlotState state;
    EXPECT_FALSE(ReadEntries({"2", "-2", "-2", "25"}, state).has_value());
    EXPECT_EQ(state.A, 2);
    EXPECT_EQ(state.B, ExtendedFromInteger(-2));
    EXPECT_EQ(state.C, -2);
    EXPECT_EQ(state.Scale, 25);
}

TEST(ReadEntries, AMalformedTextChangesNothingAndNamesItsField) {
    const struct {
        EntryTexts texts;
        Field field;
        EntryProblem problem;
    } cases[] = {
        {{"2.5", "-2", "-2", "25"}, Field::A, P::DecimalPoint},
        {{"2", "-2,5", "-2", "25"}, Field::B, P::Comma},
        {{"2", "-2", "", "25"}, Field::C, P::Empty},
        {{"2", "-2", "-2", "25 "}, Field::Scale, P::UnexpectedChar},
        {{"x", "y", "z", "w"}, Field::A, P::UnexpectedChar}, // the first field is named
    };
    for (const auto& c : cases) {
        PlotState state;
        // Values that no text in the table gives, so a field stored too early shows. The Scale row
        // asks the most: three good texts come first, and none may reach the state before the
        // fourth is checked.
        state.A = 11;
        state.B = ExtendedFromInteger(12);
        state.C = 13;
        state.Scale = 14;
        const auto rejection = ReadEntries(c.texts, state);
        ASSERT_TRUE(rejection.has_value());
        EXPECT_EQ(rejection->field, c.field);
        EXPECT_EQ(rejection->problem, c.problem);
        EXPECT_EQ(state.A, 11);
        EXPECT_EQ(state.B, ExtendedFromInteger(12));
        EXPECT_EQ(state.C, 13);
        EXPECT_EQ(state.Scale, 14);
    }
}

// 1e5000 is well-formed, so it passes the syntax check that would leave the state alone and fails
// only in the conversion. By then a is 5, while c, which comes after b, keeps its 13.
TEST(ReadEntries, AnOverflowingBFaultsAfterAIsStored) {
    PlotState state;
    state.C = 13;
    try {
        ReadEntries({"5", "1e5000", "-2", "25"}, state);
        FAIL() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_STREQ(fault.what(), "Floating point overflow");
    }
    EXPECT_EQ(state.A, 5);
    EXPECT_EQ(state.C, 13);
}

} // namespace
