// A curve's points of interest: its vertex and where it crosses the axes, from its entries.
#include "PointsOfInterest.h"
#include "PlotDocument.h"

#include <gtest/gtest.h>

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
        document.PaintArea();
        document.Draw(c.entries);
        for (const auto& [previous, said] : c.jumps) {
            const std::string before = document.View().status;
            const auto point = document.Jump(previous);
            EXPECT_EQ(point.has_value(), !said.empty()) << said;
            EXPECT_EQ(document.View().status, said.empty() ? before : said);
        }
    }
    PlotState state;
    PlotDocument document(state, [] { return std::make_unique<Silent>(); });
    document.PaintArea();
    document.Draw({"2", "-2", "-2", "25"});
    const auto first = document.Explore(CurveSound::Step::Home);
    ASSERT_TRUE(first);
    const auto vertex = document.Jump(true);
    ASSERT_TRUE(vertex);
    EXPECT_LT(vertex->column, first->column);
    EXPECT_EQ(vertex->column, 228 - 50);
    EXPECT_EQ(document.View().status, "Vrchol [−2; −2]");
}

} // namespace
