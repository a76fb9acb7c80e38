/*
 * Checks the sound made from a plotted curve by measuring the samples themselves, then checks the
 * steps between columns and the text of a curve's point. Drawing calls are reduced to one row per
 * column, and each sounding row becomes a tone whose pitch the tests compute independently.
 * ColumnOf cuts the interleaved samples into columns, and MeasuredPitch finds the tone in them by
 * repeated calls to Residual. What a fitted sinusoid leaves over then tells a plain tone from one
 * with static.
 */
#include "CurveSound.h"
#include "Entry.h"
#include "FloatFault.h"
#include "Geometry.h"
#include "PointText.h"
#include "RecordingCanvas.h"
#include "Trace.h"
#include "TraceRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using CurveSound::Columns;
using CurveSound::FramesPerColumn;
using CurveSound::NoRow;

// Row 385 gives 200 Hz and row 100 gives 2000 Hz. Equal steps in rows are equal ratios in pitch,
// so row 245 gives 200 · 10^(140/285), about 620 Hz.
double Pitch(int row) {
    return 200 * std::pow(10.0, (385.0 - row) / 285);
}

// One column of the left and right channels.
struct Column {
    // Held as doubles because the tests sum squares: 441 squared 16-bit samples can exceed a
    // 32-bit int.
    std::vector<double> left, right;
};

Column ColumnOf(const std::vector<std::int16_t>& samples, int column) {
    Column result;
    for (int i = 0; i < FramesPerColumn; ++i) {
        // Samples alternate left and right, so a frame takes two of them. With 441 frames to a
        // column, column 2 starts at frame 882, which is sample 1764. The caller must have checked
        // the length of the samples first.
        const std::size_t frame = std::size_t(column) * FramesPerColumn + i;
        result.left.push_back(samples[2 * frame]);
        result.right.push_back(samples[2 * frame + 1]);
    }
    return result;
}

// The sinusoid of frequency f that fits `signal` best by least squares: what is left over,
// as a root mean square.
double Residual(const std::vector<double>& signal, double f) {
    // The phase advance per sample in radians. The frequency has to lie strictly between 0 and
    // half the sample rate: at either end the sine is zero at every sample and det below vanishes.
    const double w = 2 * std::numbers::pi * f / CurveSound::SampleRate;
    double cc = 0, ss = 0, cs = 0, xc = 0, xs = 0, xx = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double c = std::cos(w * double(i)), s = std::sin(w * double(i));
        cc += c * c, ss += s * s, cs += c * s;
        xc += signal[i] * c, xs += signal[i] * s, xx += signal[i] * signal[i];
    }
    // Solves the two normal equations for a·cos + b·sin, which covers every amplitude and phase at
    // this frequency. The cross term cs matters because a column seldom holds a whole number of
    // periods, so sine and cosine are not orthogonal over it.
    const double det = cc * ss - cs * cs;
    const double a = (xc * ss - xs * cs) / det, b = (xs * cc - xc * cs) / det;
    // For a near-perfect fit, rounding can push the remaining energy slightly below zero, and the
    // square root would then give NaN; hence the clamp.
    return std::sqrt(std::max(0.0, xx - a * xc - b * xs) / double(signal.size()));
}

// The frequency within 10 % of `near` whose sinusoid fits best: a coarse search, then a
// golden-section one around its best.
double MeasuredPitch(const std::vector<double>& signal, double near) {
    double best = near * 0.9;
    // Steps of half a percent: near 600 Hz this tries 540, 543, 546 and so on up to about 660. The
    // coarse pass comes first because the residual of a short signal has several dips, and the
    // refinement needs a bracket around the deepest.
    for (double f = near * 0.9; f <= near * 1.1; f += near * 0.005) {
        if (Residual(signal, f) < Residual(signal, best)) {
            best = f;
        }
    }
    double lo = best - near * 0.005, hi = best + near * 0.005;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 30; ++i) {
        // The two probes lie symmetrically about the middle of the bracket, so their mean is its
        // midpoint. Each round therefore keeps the half on the side of the better probe, and
        // thirty rounds leave a width far below the tolerances used here.
        const double m1 = hi - golden * (hi - lo), m2 = lo + golden * (hi - lo);
        (Residual(signal, m1) < Residual(signal, m2) ? hi : lo) = (m1 + m2) / 2;
    }
    return (lo + hi) / 2;
}

TEST(CurveSound, EachColumnSoundsAtTheLastPointDrawnOnItWithinThePlotArea) {
    using Op = CanvasCall::Op;
    // Column 10 is touched at rows 200 and 210 and keeps the later one. Rows 99 and 386 lie just
    // outside the plot area while 100 and 385 are its edges, columns -1 and 457 fall off either
    // side, and the rectangle must leave columns 20 to 30 silent.
    const std::vector<CanvasCall> calls = {
        {Op::PenColor, {0, 255, 0}}, {Op::MoveTo, {10, 200}},
        {Op::LineTo, {10, 210}},     {Op::LineTo, {11, 99}},
        {Op::LineTo, {12, 100}},     {Op::LineTo, {13, 385}},
        {Op::LineTo, {14, 386}},     {Op::LineTo, {-1, 200}},
        {Op::LineTo, {457, 200}},    {Op::Rectangle, {20, 150, 30, 160}},
    };
    const auto rows = CurveSound::SoundingRows(calls);
    for (int column = 0; column < Columns; ++column) {
        const int expected = column == 10 ? 210 : column == 12 ? 100 : column == 13 ? 385 : NoRow;
        EXPECT_EQ(rows[column], expected) << "column " << column;
    }
}

TEST(CurveSound, PitchRisesTenfoldFromTheBottomRowToTheTop) {
    for (const int row : {385, 245, 100, 300, 101}) {
        // The step is a fraction of a full turn of 2^32 added per frame, so step · rate / 2^32 is
        // the frequency. For 200 Hz the step is about 19,478,310.
        const double hertz =
            CurveSound::PhaseStep(row) * double(CurveSound::SampleRate) / 4294967296.0;
        EXPECT_NEAR(hertz, Pitch(row), Pitch(row) * 1e-4) << "row " << row;
    }
}

// The sound of traced curves against their calls: its length, silence exactly where no column
// sounds, the pitch, the balance between the ears, and static only below the x axis.
TEST(CurveSound, FollowsTheTracedCurve) {
    std::vector<EntryTexts> entries = {{"2", "-2", "-2", "25"}, {"-2", "-0.781", "4", "25"}};
    // The fixed seed brings the same entries back on the next run, so a failure can be repeated.
    std::mt19937 random(2512);
    const char* limit = std::getenv("PARABOLA_SOUND_ENTRIES");
    // Text that is not a number reads as 0, and then only the two worked entries run.
    const int count = limit != nullptr ? std::atoi(limit) : 20;
    for (int i = 0; i < count; ++i) {
        // Gives a from -30 to 30, c from -10 to 10 and a scale from 5 to 84. The remainders are
        // cast to int before the subtraction, which would otherwise wrap round as unsigned. The
        // fraction of b is not padded: -5 and 42 make "-5.42".
        entries.push_back(
            {std::to_string(int(random() % 61) - 30),
             std::to_string(int(random() % 10) - 5) + "." + std::to_string(random() % 1000),
             std::to_string(int(random() % 21) - 10), std::to_string(int(random() % 80) + 5)});
    }
    int sounded = 0;
    for (const EntryTexts& texts : entries) {
        SCOPED_TRACE(texts.a + " " + texts.b + " " + texts.c + " " + texts.scale);
        std::vector<CanvasCall> calls;
        try {
            calls = TracedCalls(texts);
        } catch (const FloatFault&) {
            continue; // a fault draws nothing to sound
        }
        const auto rows = CurveSound::SoundingRows(calls);
        const std::vector<std::int16_t> samples = CurveSound::Samples({calls});
        // Stops the test on a wrong length, since ColumnOf indexes the samples without a check.
        ASSERT_EQ(samples.size(), std::size_t(2) * Columns * FramesPerColumn);
        for (int x = 0; x < Columns; ++x) {
            SCOPED_TRACE("column " + std::to_string(x) + ", row " + std::to_string(rows[x]));
            const Column column = ColumnOf(samples, x);
            double left = 0, right = 0;
            for (int i = 0; i < FramesPerColumn; ++i) {
                left += column.left[i] * column.left[i];
                right += column.right[i] * column.right[i];
            }
            if (rows[x] == NoRow) {
                // A sum of squares is zero only when each sample is, so this asks for exact
                // silence in both ears.
                EXPECT_EQ(left + right, 0);
                continue;
            }
            ASSERT_GT(left + right, 0);
            // Constant-power panning: the right ear's share of the energy is the squared sine of
            // an angle going from 0 at column 0 to a quarter turn at column 456. Column 228 gives
            // one half.
            const double share = std::sin(std::numbers::pi / 2 * x / 456);
            EXPECT_NEAR(right / (left + right), share * share, 0.01);
            // Away from the fades at the ends of a run, one tone with or without static.
            const bool inside =
                x > 0 && x + 1 < Columns && rows[x - 1] != NoRow && rows[x + 1] != NoRow;
            // One pitch measurement runs Residual well over a hundred times, so only every third
            // column gets it; silence and balance are checked on all.
            if (!inside || x % 3 != 0) {
                continue;
            }
            std::vector<double> both(FramesPerColumn);
            for (int i = 0; i < FramesPerColumn; ++i) {
                // Adding the channels keeps the tone strong in every column, as one ear alone is
                // almost silent near its far edge.
                both[i] = column.left[i] + column.right[i];
            }
            const double pitch = MeasuredPitch(both, Pitch(rows[x]));
            EXPECT_NEAR(pitch, Pitch(rows[x]), Pitch(rows[x]) * 0.01);
            const double rest = Residual(both, pitch);
            // Rows grow downwards, so a larger row is below the axis; the axis row itself must be
            // free of static.
            if (rows[x] > Geometry::OriginRow) {
                EXPECT_GT(rest, 600) << "no static below the x axis";
            } else {
                EXPECT_LT(rest, 30) << "static above the x axis";
            }
            ++sounded;
        }
    }
    // Keeps the test from passing without measuring anything, for instance if the traces were
    // skipped or silent.
    EXPECT_GT(sounded, 50); // the worked entries alone sound on more
}

TEST(CurveSound, CurvesFollowEachOtherWithHalfASecondBetween) {
    const std::vector<CanvasCall> first = TracedCalls({"2", "-2", "-2", "25"});
    const std::vector<CanvasCall> second = TracedCalls({"-1", "0", "3", "40"});
    const auto one = CurveSound::Samples({first}), two = CurveSound::Samples({second});
    const auto both = CurveSound::Samples({first, second});
    // Each curve 4.57 s (457 columns of 10 ms), half a second between them: 44,100 frames a
    // second of two channels each.
    const std::size_t gap = 22050 * 2;
    ASSERT_EQ(one.size(), 201537u * 2);
    ASSERT_EQ(two.size(), 201537u * 2);
    // 403,074 samples, a gap of 44,100 and another 403,074 make 850,248. The comparisons below
    // rely on this length for their iterators.
    ASSERT_EQ(both.size(), one.size() + gap + two.size());
    EXPECT_TRUE(std::equal(one.begin(), one.end(), both.begin()));
    EXPECT_TRUE(std::all_of(both.begin() + one.size(), both.begin() + one.size() + gap,
                            [](std::int16_t sample) { return sample == 0; }));
    // The second curve must match its sound when alone, sample for sample, so no phase or static
    // may carry over from the first.
    EXPECT_TRUE(std::equal(two.begin(), two.end(), both.begin() + one.size() + gap));
    EXPECT_TRUE(CurveSound::Samples({}).empty());
}

TEST(CurveSound, WavIsLittleEndianPcmStereoAt44100) {
    const std::string wav = CurveSound::Wav({1, -2, 0x1234, -32768});
    // The explicit length of 52 is needed because the text holds zero bytes and would otherwise
    // end at the first. The last eight bytes are the four samples, low byte first: 0x1234 becomes
    // 34 12.
    const std::string expected("RIFF\x2C\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0"
                               "\x10\xB1\x02\0\x04\0\x10\0data\x08\0\0\0"
                               "\x01\0\xFE\xFF\x34\x12\0\x80",
                               52);
    EXPECT_EQ(wav, expected);
}

TEST(CurveSound, ColumnToneIsTheCurvesToneForATenthOfASecond) {
    for (const int row : {100, 200, 245, 300, 385}) {
        const std::vector<std::int16_t> tone = CurveSound::ColumnTone(row, 300);
        ASSERT_EQ(tone.size(), 2u * 4410) << row;
        EXPECT_EQ(tone[0], 0) << row; // faded in from silence
        EXPECT_EQ(tone[tone.size() - 2], 0) << row;
        std::vector<double> left;
        // Leaves out 200 frames at each end, where the fades change the amplitude and would spoil
        // the fit of a steady sinusoid.
        for (std::size_t i = 2 * 200; i < tone.size() - 2 * 200; i += 2) {
            left.push_back(tone[i]);
        }
        const double measured = MeasuredPitch(left, Pitch(row));
        EXPECT_NEAR(measured, Pitch(row), Pitch(row) / 100) << row;
    }
    // Panned as the curve is: the column's tone sounds louder on the right than on the left
    // right of the middle.
    const std::vector<std::int16_t> right = CurveSound::ColumnTone(200, 400);
    double l = 0, r = 0;
    for (std::size_t i = 0; i < right.size(); i += 2) {
        l += std::abs(right[i]), r += std::abs(right[i + 1]);
    }
    // At column 400 the panning angle is about 79 degrees, whose tangent is about 5.1, so a factor
    // of 3 leaves a margin.
    EXPECT_GT(r, 3 * l);
}

TEST(CurveSound, ExploringMovesAlongTheColumnsAndJumpsToTheCurvesEnds) {
    std::array<int, Columns> rows;
    rows.fill(NoRow);
    for (int column = 100; column <= 200; ++column) {
        rows[column] = 150;
    }
    rows[300] = 120; // a second piece of the curve
    using CurveSound::NoColumn;
    using CurveSound::Step;
    // Left and Right move by one column even onto a silent one, as from 100 to 99, and stop at 0
    // and 456. Home and End go to the first and last sounding columns, across the gap between the
    // pieces. With no column chosen yet, Left also starts at the first sounding one.
    const struct {
        int at;
        Step step;
        int to;
    } cases[] = {
        {NoColumn, Step::Right, 100}, // the first step starts at the curve's first column
        {NoColumn, Step::Left, 100},  {NoColumn, Step::Home, 100}, {NoColumn, Step::End, 300},
        {150, Step::Right, 151},      {150, Step::Left, 149},      {100, Step::Left, 99},
        {250, Step::Home, 100},       {0, Step::End, 300},         {0, Step::Left, 0},
        {456, Step::Right, 456},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CurveSound::Explore(rows, c.at, c.step), c.to) << c.at << " " << int(c.step);
    }
    rows.fill(NoRow); // a curve that sounds nowhere: its edges
    EXPECT_EQ(CurveSound::Explore(rows, NoColumn, Step::Right), 0);
    EXPECT_EQ(CurveSound::Explore(rows, NoColumn, Step::End), 456);
    EXPECT_EQ(CurveSound::Explore(rows, 7, Step::Right), 8);
}

TEST(PointText, TheCurvesPointInTwoDecimalsAtMostWithTheCzechCommaAndAMinusSign) {
    // Column 228 is x = 0 and the scale is columns per unit, so column 180 at scale 25 is (180 −
    // 228) / 25 = −1,92. Column 177 would be −2,04, left of the vertex at −2, where the curve has
    // no point.
    const struct {
        EntryTexts entries;
        int column;
        const char* text; // "" where there is no point
    } cases[] = {
        {{"2", "-2", "-2", "25"}, 228, "x = 0; y = 1,17"},
        {{"2", "-2", "-2", "25"}, 180, "x = \u22121,92; y = \u22121,63"},
        {{"2", "-2", "-2", "25"}, 456, "x = 9,12; y = 7,96"},
        {{"2", "-2", "-2", "25"}, 178, "x = \u22122; y = \u22122"}, // the vertex
        {{"2", "-2", "-2", "25"}, 177, ""},                         // left of the vertex
        {{"1", "0", "0", "30"}, 228, "x = 0; y = 0"},
        {{"-3", "0.5", "4", "7"}, 300, "x = 10,29; y = \u22129,73"},
        {{"1", "0", "0", "0"}, 300, ""}, // no scale
    };
    for (const auto& c : cases) {
        PlotState state;
        // ReadEntries returns a value when the texts do not read. A scale of 0 does read, and it
        // is PointText that then gives no point.
        ASSERT_FALSE(ReadEntries(c.entries, state).has_value());
        EXPECT_EQ(PointText(state, c.column).value_or(""), c.text)
            << c.entries.a << " " << c.entries.b << " " << c.column;
    }
}

} // namespace
