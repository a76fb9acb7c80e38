// A curve's points of interest: its vertex and where it crosses the axes, from its entries.
#include "PointsOfInterest.h"
#include "PlotDocument.h"
#include "Texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texts(std::int32_t a, double b, std::int32_t c) {
    std::vector<std::string> texts;
    for (const PointOfInterest& point : PointsOfInterest(a, b, c)) {
        texts.push_back(point.text);
    }
    return texts;
}

TEST(PointsOfInterest, TheVertexAndTheCrossingsOfEachKindOfCurve) {
    const struct {
        std::int32_t a;
        double b;
        std::int32_t c;
        std::vector<std::string> texts;
    } cases[] = {
        // The initial entries: 2·(−1 + 2)^(2/3) − 2 = 0; 2·2^(2/3) − 2 = 1,1748.
        {2,
         -2,
         -2,
         {"vrchol [−2; −2]", "průsečík s osou x [−1; 0]", "průsečík s osou y [0; 1,17]"}},
        // Falling from a vertex above the axis: x = 3 + (2/1)^(3/2) = 5,83.
        {-1, 3, 2, {"vrchol [3; 2]", "průsečík s osou x [5,83; 0]"}},
        // c = 0: the vertex is the crossing; b > 0: no crossing with the y axis.
        {3, 0.5, 0, {"vrchol [0,5; 0]", "průsečík s osou x [0,5; 0]"}},
        // a and c of one sign: the curve never meets the x axis.
        {1, -1, 4, {"vrchol [−1; 4]", "průsečík s osou y [0; 5]"}},
        // a = 0: a half-line y = c; with c = 0 it lies on the x axis from its start.
        {0, -3, 2, {"vrchol [−3; 2]", "průsečík s osou y [0; 2]"}},
        {0, -3, 0, {"vrchol [−3; 0]", "průsečík s osou x [−3; 0]", "průsečík s osou y [0; 0]"}},
        // b = 0: the vertex lies on the y axis; never "−0".
        {-2, 0, 0, {"vrchol [0; 0]", "průsečík s osou x [0; 0]", "průsečík s osou y [0; 0]"}},
        {1,
         -0.001,
         0,
         {"vrchol [0; 0]", "průsečík s osou x [0; 0]", "průsečík s osou y [0; 0,01]"}},
        // A vertex far outside any plot area, and a crossing that lies outside it.
        {1, 1e6, -1, {"vrchol [1000000; −1]", "průsečík s osou x [1000001; 0]"}},
        // Beyond what the texts hold: no point.
        {1, 1e300, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Texts(c.a, c.b, c.c), c.texts) << c.a << " " << c.b << " " << c.c;
    }
}

// The points as the description and the trace tool list them: those outside the plot area at
// the curve's scale marked so; none for entries that do not read as a curve with a scale.
TEST(PointsOfInterest, ListedWithThoseOutsideThePlotArea) {
    const struct {
        EntryTexts entries;
        std::vector<std::string> lines;
    } cases[] = {
        {{"2", "-2", "-2", "25"},
         {"vrchol [−2; −2]", "průsečík s osou x [−1; 0]", "průsečík s osou y [0; 1,17]"}},
        // The crossing with the x axis at 5^(3/2) = 11,18, right of the area.
        {{"1", "0", "-5", "25"},
         {"vrchol [0; −5]", "průsečík s osou x [11,18; 0] (mimo oblast grafu)",
          "průsečík s osou y [0; −5]"}},
        // The vertex left of the area, the crossing with the y axis above it.
        {{"1", "-20", "-1", "25"},
         {"vrchol [−20; −1] (mimo oblast grafu)", "průsečík s osou x [−19; 0] (mimo oblast grafu)",
          "průsečík s osou y [0; 6,37] (mimo oblast grafu)"}},
        {{"0", "$A", "0", "40"}, {}},  // b as no number reads it
        {{"2", "-2", "-2", "0"}, {}},  // a scale that faults
        {{"2", "-2", "-2", "-5"}, {}}, // nor a negative one
        {{"2", "0.5", "x", "25"}, {}}, // a malformed entry
        {{"0", "1", "0", "25"}, {"vrchol [1; 0]", "průsečík s osou x [1; 0]"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointLines(PointsOf(c.entries)), c.lines) << Texts::CurveLine(c.entries);
    }
}

TEST(PointsOfInterest, BIsReadAsTheEntryReadsIt) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"-2", -2.0},
        {" 0.5", 0.5},
        {"+1e2", 100.0},
        {"-.25", -0.25},
        {"1e5000", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(EntryNumber(text), value) << text;
    }
}

// An audio output that plays whatever it is given.
struct Silent : SoundOutput {
    bool Play(std::vector<std::int16_t>) override { return true; }
    void Stop() override {}
    bool Playing() const override { return false; }
};

// PageDown and PageUp jump along the points of interest of the last curve that lie in the plot
// area, each named exactly; PageUp from the first drawn column goes to the vertex.
TEST(PointsOfInterest, KeysJumpFromPointToPoint) {
    const struct {
        EntryTexts entries;
        std::vector<std::pair<bool, std::string>> jumps; // previous?, what is said ("" none)
    } cases[] = {
        {{"2", "-2", "-2", "25"},
         {{false, "Křivka a = 2, b = -2, c = -2, měřítko 25: Vrchol [−2; −2]"},
          {false, "Průsečík s osou x [−1; 0]"},
          {false, "Průsečík s osou y [0; 1,17]"},
          {false, ""},
          {true, "Průsečík s osou x [−1; 0]"},
          {true, "Vrchol [−2; −2]"},
          {true, ""}}},
        {{"-1", "3", "2", "25"},
         {{true, "Křivka a = -1, b = 3, c = 2, měřítko 25: Průsečík s osou x [5,83; 0]"},
          {true, "Vrchol [3; 2]"},
          {true, ""},
          {false, "Průsečík s osou x [5,83; 0]"}}},
        {{"1", "-20", "-1", "25"}, {{false, ""}, {true, ""}}}, // all three outside the area
    };
    for (const auto& c : cases) {
        PlotState state;
        PlotDocument document(state, [] { return std::make_unique<Silent>(); });
        document.Run(Command::Parabola);
        document.Draw(c.entries);
        for (const auto& [previous, said] : c.jumps) {
            const std::string before = document.View().status;
            const auto point = document.Explore(ToPoint{previous});
            EXPECT_EQ(point.has_value(), !said.empty()) << said;
            EXPECT_EQ(document.View().status, said.empty() ? before : said);
        }
    }
    PlotState state;
    PlotDocument document(state, [] { return std::make_unique<Silent>(); });
    document.Run(Command::Parabola);
    document.Draw({"2", "-2", "-2", "25"});
    const auto first = document.Explore(CurveSound::Step::Home);
    ASSERT_TRUE(first);
    const auto vertex = document.Explore(ToPoint{true});
    ASSERT_TRUE(vertex);
    EXPECT_LT(vertex->column, first->column);
    EXPECT_EQ(vertex->column, 228 - 50);
    EXPECT_EQ(document.View().status, "Vrchol [−2; −2]");
}

// An audio output that keeps what it was last given to play.
struct Recorded : SoundOutput {
    std::vector<std::int16_t>& last;
    explicit Recorded(std::vector<std::int16_t>& samples) : last(samples) {}
    bool Play(std::vector<std::int16_t> samples) override {
        last = std::move(samples);
        return true;
    }
    void Stop() override { last.clear(); }
    bool Playing() const override { return false; }
};

// A signal found in a sound: the 10-ms window it starts in, its pitch, and how many bursts it
// has (runs of loud windows at most two quiet ones apart).
struct Heard {
    int window;
    double hertz;
    int bursts;
};

// The signals above the curves' tones (which reach 2,000 Hz at most): in each window of 441
// frames, both channels summed under a Hann window, the strongest frequency from 2,300 to
// 6,000 Hz where its amplitude is over 1,500.
std::vector<Heard> SignalsIn(const std::vector<std::int16_t>& samples) {
    constexpr int Frames = 441;
    std::vector<Heard> heard;
    int quiet = 3; // windows since the last loud one
    for (std::size_t start = 0; start + 2 * Frames <= samples.size(); start += 2 * Frames) {
        double best = 0, bestHertz = 0;
        for (double hertz = 2300; hertz <= 6000; hertz += 25) {
            const double w = 2 * std::numbers::pi * hertz / 44100;
            double c = 0, s = 0;
            for (int i = 0; i < Frames; ++i) {
                const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (Frames - 1));
                const double x = (samples[start + 2 * i] + samples[start + 2 * i + 1]) * hann;
                c += x * std::cos(w * i);
                s += x * std::sin(w * i);
            }
            const double amplitude = 4 * std::hypot(c, s) / Frames; // Hann's gain is a half
            if (amplitude > best) {
                best = amplitude, bestHertz = hertz;
            }
        }
        const int window = static_cast<int>(start / (2 * Frames));
        if (best > 1500) {
            if (quiet > 2) {
                heard.push_back({window, bestHertz, 1});
            } else if (quiet > 0) {
                ++heard.back().bursts;
            }
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return heard;
}

// "Přehrát křivku" plays a signal where the curve passes a point of interest: two bursts at the
// vertex, where the sound starts, and one at each axis crossing, all of one pitch but the
// vertex's; exploring plays the same signal on a point's column.
TEST(PointsOfInterest, HeardWhereTheCurvePassesThem) {
    std::vector<std::int16_t> played;
    PlotState state;
    PlotDocument document(state, [&] { return std::make_unique<Recorded>(played); });
    document.Run(Command::Parabola);
    document.Draw({"2", "-2", "-2", "25"});
    document.Run(Command::Play);
    const std::vector<Heard> heard = SignalsIn(played);
    // The vertex [−2; −2], and the crossings [−1; 0] and [0; 1,17], at 25 px a unit from the
    // origin's column 228.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].window, 228 - 2 * 25);
    EXPECT_EQ(heard[1].window, 228 - 25);
    EXPECT_EQ(heard[2].window, 228);
    EXPECT_EQ(heard[0].bursts, 2);
    EXPECT_EQ(heard[1].bursts, 1);
    EXPECT_EQ(heard[2].bursts, 1);
    EXPECT_NEAR(heard[1].hertz, heard[2].hertz, 50);
    EXPECT_GT(std::fabs(heard[0].hertz - heard[1].hertz), 200);
    const auto first = std::find_if(played.begin(), played.end(), [](auto v) { return v != 0; });
    EXPECT_EQ((first - played.begin()) / (2 * 441), heard[0].window) << "the sound starts later";

    // Exploring: the vertex's column (where no curve is drawn yet) plays its signal alone; a
    // column beside a crossing's plays none.
    ASSERT_TRUE(document.Explore(ToPoint{false}));
    std::vector<Heard> at = SignalsIn(played);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0].window, 0);
    EXPECT_EQ(at[0].bursts, 2);
    ASSERT_TRUE(document.Explore(ToPoint{false}));
    at = SignalsIn(played);
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0].bursts, 1);
    EXPECT_FALSE(played.empty());
    ASSERT_TRUE(document.Explore(CurveSound::Step::Right));
    EXPECT_FALSE(played.empty()) << "the tone";
    EXPECT_TRUE(SignalsIn(played).empty());
}

} // namespace
