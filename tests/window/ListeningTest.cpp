// The curves as sound in the window: "Kresli" > "Přehrát křivku" and H play them, and the
// plot area's arrow keys, Home and End explore the last one, for a pupil who cannot see it.
#include "CurveSound.h"
#include "Entry.h"
#include "RecordingCanvas.h"
#include "Texts.h"
#include "Trace.h"
#include "TraceRun.h"
#include "WindowFixture.h"

#include <cmath>

namespace {

// What the window handed to its audio output.
struct OutputLog {
    bool device = true; // whether the system has an audio output
    int made = 0;
    std::vector<std::vector<std::int16_t>> played;
    bool playing = false;
};

class FakeOutput : public SoundOutput {
  public:
    explicit FakeOutput(std::shared_ptr<OutputLog> log) : log_(std::move(log)) {}
    bool Play(std::vector<std::int16_t> samples) override {
        if (!log_->device) {
            return false;
        }
        log_->played.push_back(std::move(samples));
        log_->playing = true;
        return true;
    }
    void Stop() override { log_->playing = false; }
    bool Playing() const override { return log_->playing; }

  private:
    std::shared_ptr<OutputLog> log_;
};

class ListeningTest : public PlottingTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form.reset();
        form = std::make_unique<TForm1>(nullptr, [log = log] {
            ++log->made;
            return std::make_unique<FakeOutput>(log);
        });
        form->show();
        form->Parabola1->trigger();
    }

    void Key(Qt::Key key) { QTest::keyClick(form->ClientArea, key); }

    std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();
};

TEST_F(ListeningTest, PlayCurvesFollowsParabolaInKresliAndWaitsForACurve) {
    EXPECT_EQ(form->Kresli1->actions().mid(0, 3),
              (QList<QAction*>{form->Parabola1, form->Nahled1, form->PlayCurves}));
    EXPECT_EQ(form->PlayCurves->text(), "Přehrát křivku");
    EXPECT_FALSE(form->PlayCurves->isEnabled());
    Key(Qt::Key_H); // nothing to play
    EXPECT_TRUE(log->played.empty());
    EXPECT_EQ(log->made, 0); // no audio output before the first sound
    SetEntries("2", "-2", "-2", "25");
    Draw();
    EXPECT_TRUE(form->PlayCurves->isEnabled());
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(form->PlayCurves->isEnabled());
    // A curve drawn wholly outside the plot band, or rejected, gives nothing to play.
    SetEntries("1", "0", "100", "25");
    Draw();
    SetEntries("x", "0", "0", "25");
    Draw();
    EXPECT_FALSE(form->PlayCurves->isEnabled());
}

TEST_F(ListeningTest, HPlaysTheCurvesInTheOrderDrawnAndAgainStopsThem) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    Key(Qt::Key_H);
    ASSERT_EQ(log->played.size(), 1u);
    // Each with the signals of its points of interest: the vertex at [−2; −2] (column 178), the
    // crossings at [−1; 0] and [0; 1,17]; the vertex at [0,5; 3] (243), the crossing at
    // [5,7; 0] (399).
    using CurveSound::SignalKind;
    EXPECT_EQ(
        log->played[0],
        CurveSound::Samples(
            {TracedCalls({"2", "-2", "-2", "25"}), TracedCalls({"-1", "0.5", "3", "30"})},
            {{{178, SignalKind::Vertex}, {203, SignalKind::Crossing}, {228, SignalKind::Crossing}},
             {{243, SignalKind::Vertex}, {399, SignalKind::Crossing}}}));
    EXPECT_TRUE(log->playing);
    Key(Qt::Key_H);
    EXPECT_FALSE(log->playing);
    EXPECT_EQ(log->played.size(), 1u);
    form->PlayCurves->trigger(); // the menu item does the same
    EXPECT_EQ(log->played.size(), 2u);
    form->PlayCurves->trigger();
    EXPECT_FALSE(log->playing);
    EXPECT_EQ(log->made, 1);
    // "Vymaž" ends the sound with the curves.
    Key(Qt::Key_H);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_FALSE(log->playing);
}

TEST_F(ListeningTest, ExploringStepsAlongTheLastCurveAndDescribesEachPoint) {
    SetEntries("1", "0", "0", "30"); // an earlier curve: not the one explored
    Draw();
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const std::array<int, CurveSound::Columns> rows =
        CurveSound::SoundingRows(TracedCalls({"2", "-2", "-2", "25"}));
    const QImage picture = form->ClientArea->image();
    form->ClientArea->setFocus();
    const struct {
        Qt::Key key;
        int column;
        const char* description;
    } steps[] = {
        // The first step: the first column, and the curve it is of.
        {Qt::Key_Right, 180, "Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,92; y = −1,63"},
        {Qt::Key_Right, 181, "x = −1,88; y = −1,51"},
        {Qt::Key_Left, 180, "x = −1,92; y = −1,63"},
        {Qt::Key_Left, 179, "mimo křivku"}, // left of the first column the trace draws on
        {Qt::Key_End, 371, "x = 5,72; y = 5,81"},
        {Qt::Key_Right, 372, "mimo křivku"}, // past the top of the plot band
        {Qt::Key_Home, 180, "x = −1,92; y = −1,63"},
        {Qt::Key_Home, 180, "x = −1,92; y = −1,63"},
    };
    for (const auto& step : steps) {
        log->played.clear();
        Key(step.key);
        EXPECT_EQ(form->ClientArea->Marker(), step.column) << step.column;
        EXPECT_EQ(form->ClientArea->accessibleDescription(), QString::fromUtf8(step.description))
            << step.column;
        // Sighted pupils read it in the status bar.
        EXPECT_EQ(form->StatusBar1->currentMessage(), QString::fromUtf8(step.description))
            << step.column;
        if (rows[step.column] == CurveSound::NoRow) {
            EXPECT_TRUE(log->played.empty()) << step.column;
        } else {
            ASSERT_EQ(log->played.size(), 1u) << step.column;
            EXPECT_EQ(log->played[0], CurveSound::ColumnTone(rows[step.column], step.column))
                << step.column;
        }
    }
    // The marker is shown, not drawn: the picture that is copied and saved is unchanged.
    EXPECT_EQ(form->ClientArea->image(), picture);
    const QImage shown = form->ClientArea->grab().toImage();
    EXPECT_EQ(shown.pixel(180, 150) & 0xFFFFFF, 0x00FFFFu);
    EXPECT_EQ(shown.pixel(181, 150) & 0xFFFFFF, 0x000000u);
    // It goes with the focus, and comes back with it: pupils take it for a line of the plot.
    form->Edit1->setFocus();
    EXPECT_EQ(form->ClientArea->grab().toImage().pixel(180, 150) & 0xFFFFFF, 0x000000u);
    form->ClientArea->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->ClientArea->grab().toImage().pixel(180, 150) & 0xFFFFFF, 0x00FFFFu);
    // "Vymaž" takes the marker away, and the keys have nothing to explore.
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(form->ClientArea->Marker(), -1);
    Key(Qt::Key_Right);
    EXPECT_EQ(form->ClientArea->Marker(), -1);
    EXPECT_EQ(form->ClientArea->accessibleDescription(), "Prázdná oblast grafu s osou x a osou y.");
}

// H plays the curves whatever sounds: a column's tone is not the curves, so H does not stop it
// and leave the pupil in silence.
// A click on the plot area explores the column under it, as a key would; with the numbers on,
// the status bar reads the point under the pointer, and gives way when it leaves.
TEST_F(ListeningTest, TheMouseExploresAndReadsThePointUnderIt) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    QTest::mouseClick(form->ClientArea, Qt::LeftButton, {}, QPoint(181, 300));
    EXPECT_EQ(form->ClientArea->Marker(), 181);
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              QString::fromUtf8("Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,88; y = −1,51"));
    EXPECT_EQ(log->played.size(), 1u);
    const QString explored = form->StatusBar1->currentMessage();
    QTest::mouseMove(form->ClientArea, QPoint(228 + 30, 245 - 89));
    EXPECT_EQ(form->StatusBar1->currentMessage(), explored); // the numbers are off
    form->Cisla1->trigger();
    QTest::mouseMove(form->ClientArea, QPoint(228 + 31, 245 - 89));
    EXPECT_EQ(form->StatusBar1->currentMessage(), QString::fromUtf8("x = 1,24; y = 3,56"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->ClientArea, &leave);
    EXPECT_EQ(form->StatusBar1->currentMessage(), QString::fromUtf8(Texts::Prompt));
}

// PageDown and PageUp jump along the last curve's vertex and axis crossings, each named.
TEST_F(ListeningTest, PageKeysJumpAlongThePointsOfInterest) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    form->ClientArea->setFocus();
    const struct {
        Qt::Key key;
        int column;
        const char* said;
    } jumps[] = {
        {Qt::Key_PageDown, 178, "Křivka a = 2, b = -2, c = -2, měřítko 25: Vrchol [−2; −2]"},
        {Qt::Key_PageDown, 203, "Průsečík s osou x [−1; 0]"},
        {Qt::Key_PageDown, 228, "Průsečík s osou y [0; 1,17]"},
        {Qt::Key_PageDown, 228, "Průsečík s osou y [0; 1,17]"}, // none further
        {Qt::Key_PageUp, 203, "Průsečík s osou x [−1; 0]"},
    };
    for (const auto& jump : jumps) {
        Key(jump.key);
        EXPECT_EQ(form->ClientArea->Marker(), jump.column) << jump.said;
        EXPECT_EQ(form->StatusBar1->currentMessage(), QString::fromUtf8(jump.said));
        EXPECT_EQ(form->ClientArea->accessibleDescription(), QString::fromUtf8(jump.said));
    }
}

// Ctrl+Z on the plot area, as "Kresli › Odebrat poslední křivku", takes back the last curve:
// the plot area shows the first as it was drawn, and the item is off with nothing to take.
TEST_F(ListeningTest, CtrlZTakesBackTheLastCurve) {
    EXPECT_FALSE(form->OdebratKrivku1->isEnabled());
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    form->ClientArea->setFocus(); // its ring in both pictures
    // The plot area alone, below the fields' panel.
    const auto plotArea = [&] {
        return form->ClientArea->grab(QRect(0, PictureTop, PictureWidth, PictureHeight)).toImage();
    };
    const QImage two = plotArea();
    SetEntries("1", "3", "-4", "40");
    Draw();
    EXPECT_TRUE(form->OdebratKrivku1->isEnabled());
    EXPECT_NE(plotArea(), two);
    form->ClientArea->setFocus(); // "Kresli" took it
    QTest::keyClick(form->ClientArea, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(plotArea(), two);
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              QString::fromUtf8("Poslední křivka je odebrána."));
    form->OdebratKrivku1->trigger();
    form->OdebratKrivku1->trigger();
    EXPECT_FALSE(form->OdebratKrivku1->isEnabled());
    EXPECT_FALSE(form->PlayCurves->isEnabled());
}

TEST_F(ListeningTest, HWhileAColumnsToneSoundsPlaysTheCurves) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    Key(Qt::Key_Right);
    ASSERT_TRUE(log->playing); // the first column's tone
    log->played.clear();
    Key(Qt::Key_H);
    ASSERT_EQ(log->played.size(), 1u);
    using CurveSound::SignalKind;
    EXPECT_EQ(log->played[0], CurveSound::Samples({TracedCalls({"2", "-2", "-2", "25"})},
                                                  {{{178, SignalKind::Vertex},
                                                    {203, SignalKind::Crossing},
                                                    {228, SignalKind::Crossing}}}));
    EXPECT_TRUE(log->playing);
}

// After "Vymaž" a new curve is explored from its start, not from where the cursor stood on the
// curve before.
TEST_F(ListeningTest, AfterVymazExploringStartsAgainOnTheNewCurve) {
    SetEntries("1", "0", "0", "30");
    Draw();
    Key(Qt::Key_End);
    ASSERT_NE(form->ClientArea->Marker(), 180);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    SetEntries("2", "-2", "-2", "25");
    Draw();
    Key(Qt::Key_Right);
    EXPECT_EQ(form->ClientArea->Marker(), 180);
    EXPECT_EQ(form->ClientArea->accessibleDescription(),
              "Křivka a = 2, b = -2, c = -2, měřítko 25: x = −1,92; y = −1,63");
}

// Exploring walks the last curve with a point in the plot area, and says which: a curve drawn
// after it wholly outside the area is not the one the keys read.
TEST_F(ListeningTest, ExploringNamesTheCurveItWalks) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    EXPECT_EQ(form->ClientArea->accessibleDescription(), "x = −1,88; y = −1,51");
    SetEntries("-1", "0.5", "3", "30"); // a new curve in the area: named on its first step
    Draw();
    Key(Qt::Key_Home);
    EXPECT_TRUE(form->ClientArea->accessibleDescription().startsWith(
        "Křivka a = -1, b = 0.5, c = 3, měřítko 30: x = "))
        << form->ClientArea->accessibleDescription().toStdString();
    SetEntries("1", "0", "100", "25"); // wholly above the area: the keys go on along the last
    Draw();
    Key(Qt::Key_Home);
    EXPECT_TRUE(form->ClientArea->accessibleDescription().startsWith("x = "))
        << form->ClientArea->accessibleDescription().toStdString();
}

// The point explored stays in the status bar while the plot area has the focus; the prompt
// comes back when the focus leaves it.
TEST_F(ListeningTest, ThePromptComesBackWhenThePlotAreaLosesTheFocus) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const QString prompt = form->StatusBar1->currentMessage();
    ASSERT_EQ(prompt, "Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na jednotku osy).");
    form->ClientArea->setFocus();
    Key(Qt::Key_End);
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "Křivka a = 2, b = -2, c = -2, měřítko 25: x = 5,72; y = 5,81");
    QTest::keyClick(form->ClientArea, Qt::Key_Tab);
    ASSERT_FALSE(form->ClientArea->hasFocus());
    EXPECT_EQ(form->StatusBar1->currentMessage(), prompt);
    // Back on the plot area, the keys show the point again, this time without the curve.
    form->ClientArea->setFocus();
    Key(Qt::Key_Home);
    EXPECT_EQ(form->StatusBar1->currentMessage(), "x = −1,92; y = −1,63");
}

TEST_F(ListeningTest, WithoutAnAudioOutputTheStatusBarSaysSoAndExploringGoesOn) {
    log->device = false;
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const QString prompt = form->StatusBar1->currentMessage();
    Key(Qt::Key_H);
    const QString noOutput = "Nebyl nalezen žádný zvukový výstup, zvuk nelze přehrát.";
    EXPECT_EQ(form->StatusBar1->currentMessage(), noOutput);
    Key(Qt::Key_End);
    const QString point = "Křivka a = 2, b = -2, c = -2, měřítko 25: x = 5,72; y = 5,81";
    EXPECT_EQ(form->ClientArea->accessibleDescription(), point);
    EXPECT_EQ(form->StatusBar1->currentMessage(), point + "    " + noOutput);
    // An output that appears later (headphones plugged in) is found, and the prompt is back.
    log->device = true;
    Key(Qt::Key_H);
    EXPECT_EQ(log->played.size(), 1u);
    EXPECT_EQ(form->StatusBar1->currentMessage(), prompt);
}

TEST_F(ListeningTest, ThePlotAreaFollowsTheEntriesInTheTabOrder) {
    QWidget* next = form->Edit4->nextInFocusChain();
    while (!(next->focusPolicy() & Qt::TabFocus)) {
        next = next->nextInFocusChain();
    }
    EXPECT_EQ(next, form->ClientArea);
}

} // namespace
