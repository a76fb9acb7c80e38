// The portable arithmetic against the x87 (or the x87 under an emulator against the real
// one): the rows of every column for the agreement
// entries, as the x87 build prints them (AGREEMENT_ROWS), must be this build's rows but for
// near-ties, rows whose exact height lies within a few units in the last place of a
// half-integer, where the x87's logarithm and exponential, not always correctly rounded, may
// land on the other side.
#include "AgreementEntries.h"
#include "AgreementRows.h"
#include "Curve.h"
#include "Extended.h"
#include "ExtendedMpfrLoad.h"
#include "FloatFault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

// How far the exact height at a column lies from the nearest half-integer, in units in the
// last place of the extended height (a * scale * (x - b)^(2/3), before c * scale is added).
double UlpsFromHalfInteger(const PlotState& state, std::int32_t column) {
    const Extended d =
        Subtract(Divide(ExtendedFromInteger(column - 228), ExtendedFromInteger(state.Scale)),
                 state.B); // the operations the curve does
    MPFR_DECL_INIT(power, 256);
    MPFR_DECL_INIT(exponent23, 64);
    MPFR_DECL_INIT(height, 256);
    MPFR_DECL_INIT(distance, 256);
    extended_mpfr::Load(power, d);
    mpfr_log(power, power, MPFR_RNDN);
    extended_mpfr::Load(exponent23, TwoThirds()); // the extended 2/3, exactly
    mpfr_mul(power, power, exponent23, MPFR_RNDN);
    mpfr_exp(power, power, MPFR_RNDN);
    mpfr_mul_si(height, power, std::int64_t{state.A} * state.Scale, MPFR_RNDN);
    const mpfr_exp_t exponent = mpfr_get_exp(height);
    mpfr_add_si(height, height, std::int64_t{state.C} * state.Scale, MPFR_RNDN);
    mpfr_sub_d(distance, height, 0.5, MPFR_RNDN);
    mpfr_rint(distance, distance, MPFR_RNDN);
    mpfr_add_d(distance, distance, 0.5, MPFR_RNDN);
    mpfr_sub(distance, height, distance, MPFR_RNDN); // from the nearest half-integer
    mpfr_abs(distance, distance, MPFR_RNDN);
    mpfr_mul_2si(distance, distance, 64 - exponent, MPFR_RNDN); // in units of 2^(exponent-64)
    return mpfr_get_d(distance, MPFR_RNDN);
}

// A row as the x87 rows print it: the row, or "F" and the fault kind's number.
std::string RowText(const PlotState& state, std::int32_t column) {
    try {
        return std::to_string(YAxis(state, column));
    } catch (const FloatFault& fault) {
        return "F" + std::to_string(static_cast<int>(fault.kind()));
    }
}

// The next word of `line` from `at` on, past the space before it.
std::string_view Word(std::string_view line, std::size_t& at) {
    while (at < line.size() && line[at] == ' ') {
        ++at;
    }
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ') {
        ++at;
    }
    return line.substr(start, at - start);
}

// The x87 build's rows: its agreement_rows program's output, or (for a build on another
// processor) a file that it wrote there; PARABOLA_X87_ROWS_COMMAND or PARABOLA_X87_ROWS_FILE
// name others. `complete` says whether the program, or the file's reading, ended well.
struct Rows {
    std::string text;
    bool complete = false;
};

Rows X87Rows() {
    Rows rows;
    char buffer[65536];
    auto read = [&](FILE* from) {
        for (std::size_t n; from && (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;) {
            rows.text.append(buffer, n);
        }
    };
    const char* command = std::getenv("PARABOLA_X87_ROWS_COMMAND");
    const char* file = command ? nullptr : std::getenv("PARABOLA_X87_ROWS_FILE");
    if (!command && !file) {
#ifdef AGREEMENT_ROWS_FILE
        file = AGREEMENT_ROWS_FILE;
#else
        command = AGREEMENT_ROWS;
#endif
    }
    if (command) {
        FILE* pipe = popen(command, "r");
        read(pipe);
        rows.complete = pipe && pclose(pipe) == 0;
    } else if (FILE* in = std::fopen(file, "r")) {
        read(in);
        rows.complete = !std::ferror(in);
        std::fclose(in);
    }
    return rows;
}

TEST(Agreement, PortableRowsAreTheX87RowsButForNearTies) {
    constexpr double NearTieUlps = 4;
    // At most ten rows, or one in ten thousand: the x87's near-ties that MPFR rounds the other
    // way.
    constexpr long RowsPerDifference = 10000;
    const Rows rows = X87Rows();
    ASSERT_TRUE(rows.complete) << "the x87 rows could not be read, or their writer failed";
    std::string_view output = rows.text;
    // The x87 rows may be for the first entries only: they come in the same order, after
    // their count, and end with a line of their own.
    const auto line = [&output] {
        const std::size_t end = std::min(output.find('\n'), output.size());
        const std::string_view first = output.substr(0, end);
        output.remove_prefix(std::min(end + 1, output.size()));
        return first;
    };
    int count = 0;
    {
        const std::string_view header = line();
        ASSERT_EQ(header.substr(0, 5), "rows ") << "no count of rows";
        count = std::atoi(std::string(header.substr(5)).c_str());
        ASSERT_GT(count, 0) << "no count of rows";
    }
    const std::vector<EntryTexts> entries = AgreementEntries(count);
    long compared = 0, differences = 0;
    double nearest = 0;
    for (const EntryTexts& texts : entries) {
        ASSERT_FALSE(output.empty()) << "the x87 rows end early";
        const std::string_view fields = line();
        std::size_t at = 0;
        for (const std::string* text : {&texts.a, &texts.b, &texts.c, &texts.scale}) {
            ASSERT_EQ(Word(fields, at), *text);
        }
        PlotState state;
        ASSERT_FALSE(ReadEntries(texts, state).has_value());
        EXPECT_EQ(Word(fields, at), BitsText(state.B)) << "b = " << texts.b;
        for (std::int32_t column = 0; column < Geometry::PlotRight; ++column) {
            const std::string_view x87 = Word(fields, at);
            ASSERT_FALSE(x87.empty()) << "the x87 row of " << texts.b << " ends at " << column;
            const std::string own = RowText(state, column);
            ++compared;
            if (own == x87) {
                continue;
            }
            ++differences;
            const std::string where = texts.a + " " + texts.b + " " + texts.c + " " + texts.scale +
                                      " column " + std::to_string(column);
            ASSERT_TRUE(own[0] != 'F' && x87[0] != 'F') << where << ": " << own << " " << x87;
            EXPECT_EQ(std::abs(std::stoi(own) - std::stoi(std::string(x87))), 1) << where;
            const double ulps = UlpsFromHalfInteger(state, column);
            nearest = std::max(nearest, ulps);
            EXPECT_LE(ulps, NearTieUlps) << where << ": not a near-tie";
        }
    }
    ASSERT_EQ(line(), "end") << "the x87 rows end early";
    std::cout << differences << " of " << compared << " rows differ, each within " << nearest
              << " units in the last place of a half-integer\n";
    EXPECT_LE(differences, std::max(10L, compared / RowsPerDifference));
}

} // namespace
