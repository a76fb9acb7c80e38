// The plotting commands driven through the window's menu and buttons, read off the surface.
#include "WindowFixture.h"

#include "Entry.h"
#include "RecordingCanvas.h"
#include "Trace.h"
#include "TraceRun.h"

#include <QTest>

namespace {

// Plain RGB without an alpha byte, the form in which these tests compare what Pixel returns.
constexpr QRgb Black = 0x000000, Lime = 0x00FF00;

class CommandsTest : public PlottingTest {
  protected:
    // Scans the whole 457 x 385 surface, not just the plot area, so a result of 0 means that no
    // pixel anywhere has the colour.
    int CountOf(QRgb colour) const {
        int count = 0;
        for (int y = 0; y < 385; ++y) {
            for (int x = 0; x < 457; ++x) {
                count += Pixel(x, y) == colour;
            }
        }
        return count;
    }
};

TEST_F(CommandsTest, ParabolaShowsThePanelThePlotAreaAndThePrompt) {
    EXPECT_FALSE(form->Image1->isVisible());
    for (QWidget* w : {(QWidget*)form->Panel1, (QWidget*)form->Edit1, (QWidget*)form->Edit4,
                       (QWidget*)form->Label4, (QWidget*)form->Button1, (QWidget*)form->Button3}) {
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    }
    EXPECT_EQ(form->Color(), clBtnFace());
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              QString::fromUtf8("Zadejte koeficienty    a, b, c    a měřítko (počet pixlí na "
                                "jednotku osy)."));
    EXPECT_TRUE(ShowsPlotArea());
}

TEST_F(CommandsTest, KresliDrawsTheTraceWithoutItsEndPoints) {
    // No SetEntries comes first, so the expected calls below hold only while the fixture leaves 2,
    // -2, -2 and 25 in the fields.
    EXPECT_FALSE(Draw().shown);
    const auto calls = TracedCalls({"2", "-2", "-2", "25"});
    // The pen position, replayed from the recorded calls.
    std::int32_t x = 0, y = 0;
    for (const CanvasCall& call : calls) {
        // A segment paints its start but not its end, so one that ends where it starts paints
        // nothing and is skipped.
        if (call.op == CanvasCall::Op::LineTo && (call.v[0] != x || call.v[1] != y)) {
            EXPECT_EQ(Pixel(x, y), Lime) << "line start " << x << "," << y;
        }
        // Moved on only after the check, so that x and y are still the segment's start when its
        // pixel is read.
        if (call.op == CanvasCall::Op::MoveTo || call.op == CanvasCall::Op::LineTo) {
            x = call.v[0];
            y = call.v[1];
        }
    }
    // The segments' last points and the one-point segment on row 100 stay unpainted.
    EXPECT_NE(Pixel(369, 101), Lime);
    EXPECT_NE(Pixel(370, 100), Lime);
    EXPECT_NE(Pixel(371, 100), Lime);
    // Right of the last segment, rows 99 to 101 must be free of the curve up to the surface's edge
    // at column 456.
    for (int column = 372; column < 457; ++column) {
        for (int row = 99; row < 102; ++row) {
            EXPECT_NE(Pixel(column, row), Lime) << column;
        }
    }
    EXPECT_EQ(Pixel(179, 287), Black); // nothing left of the first column
}

TEST_F(CommandsTest, VymazRemovesEveryCurve) {
    Draw();
    SetEntries("-1", "0", "3", "30");
    Draw();
    // Without this guard the zero count below would also pass if the second draw had painted
    // nothing.
    ASSERT_GT(CountOf(Lime), 0);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(CountOf(Lime), 0);
    EXPECT_TRUE(ShowsPlotArea());
    EXPECT_EQ(form->Edit1->text(), "-1"); // the entries stay as typed
}

TEST_F(CommandsTest, TwoDrawsLeaveBothCurves) {
    Draw();
    // The second count must be strictly greater: it grows only if the second curve paints pixels
    // that the first left in another colour.
    const int first = CountOf(Lime);
    SetEntries("-1", "0", "3", "30");
    Draw();
    EXPECT_EQ(Pixel(180, 286), Lime); // the first curve's first point is still there
    EXPECT_GT(CountOf(Lime), first);
}

TEST_F(CommandsTest, ParabolaAgainKeepsTheEntriesAndPaintsOverTheCurves) {
    SetEntries("1", "0.5", "0", "40");
    Draw();
    ASSERT_GT(CountOf(Lime), 0);
    form->Parabola1->trigger();
    EXPECT_EQ(CountOf(Lime), 0);
    EXPECT_TRUE(ShowsPlotArea());
    EXPECT_EQ(form->Edit2->text(), "0.5");
}

TEST_F(CommandsTest, FaultsAreReportedAndDrawNothing) {
    // The scale is 25 in the last two cases, so there b alone decides the fault: 1e8 gives an
    // invalid operation, 1e5000 an overflow.
    const struct {
        const char* b;
        const char* scale;
        const char* message;
    } cases[] = {
        {"-2", "0", "Floating point division by zero."},
        {"-2", "-25", "Invalid floating point operation."},
        {"1e8", "25", "Invalid floating point operation."},
        {"1e5000", "25", "Floating point overflow."},
    };
    for (const auto& c : cases) {
        SetEntries("2", c.b, "-2", c.scale);
        const Report report = Draw();
        EXPECT_TRUE(report.shown) << c.scale;
        EXPECT_EQ(report.icon, QMessageBox::Critical);
        EXPECT_EQ(report.title, QCoreApplication::applicationName());
        EXPECT_EQ(report.text, c.message);
        // The surface is not cleared between cases, so a curve pixel left by one case would fail
        // the later ones too.
        EXPECT_EQ(CountOf(Lime), 0);
    }
    // After the report the window goes on as before.
    SetEntries("2", "-2", "-2", "25");
    EXPECT_FALSE(Draw().shown);
    EXPECT_GT(CountOf(Lime), 0);
}

TEST_F(CommandsTest, MalformedEntriesAreReportedInCzechAndChangeNothing) {
    // The field is a pointer to member, so the table can name it without a form; mentions is only
    // a fragment that the report must contain.
    const struct {
        const char* a;
        const char* b;
        const char* scale;
        QLineEdit* TForm1::*field;
        const char* mentions;
    } cases[] = {
        {"2", "-2", "abc", &TForm1::Edit4, "„Měřítko“ je „abc“"},
        {"2.5", "-2", "25", &TForm1::Edit1, "celé číslo"},
        {"2", "-2,5", "25", &TForm1::Edit2, "tečka, ne čárka"},
        {"2", "-2", "", &TForm1::Edit4, "„Měřítko“ je prázdné"},
    };
    for (const auto& c : cases) {
        // Marker values that differ from what the entries would give. In the first case "2" is a
        // valid a and only the scale "abc" is bad, yet Plot.A must still be 7 afterwards: one
        // malformed entry keeps the others from being stored.
        Plot.A = 7;
        Plot.Scale = 8;
        SetEntries(c.a, c.b, "-2", c.scale);
        const Report report = Draw();
        EXPECT_TRUE(report.shown) << c.mentions;
        EXPECT_EQ(report.title, QCoreApplication::applicationName());
        EXPECT_TRUE(report.text.contains(QString::fromUtf8(c.mentions)))
            << report.text.toStdString();
        EXPECT_EQ(CountOf(Lime), 0);
        EXPECT_EQ(Plot.A, 7);
        EXPECT_EQ(Plot.Scale, 8);
        QLineEdit* field = form.get()->*c.field;
        EXPECT_EQ(form->focusWidget(), field) << c.mentions;
        // The whole text is selected, so typing replaces it. For the empty scale both sides are
        // empty, and the focus check above is what tells.
        EXPECT_EQ(field->selectedText(), field->text());
    }
}

TEST_F(CommandsTest, RepaintsShowTheDrawingAgain) {
    Draw();
    // Taken before hiding, as the reference for the picture after the window has been hidden,
    // shown and repainted.
    const QImage before = form->ClientArea->grab().toImage();
    form->hide();
    QApplication::processEvents();
    form->show();
    form->ClientArea->repaint();
    QApplication::processEvents();
    EXPECT_EQ(form->ClientArea->grab().toImage(), before);
    // What the window shows below the panel is the surface itself.
    const QImage shown = before.convertToFormat(QImage::Format_RGB32);
    for (int y = 97; y < 385; ++y) {
        for (int x = 0; x < 457; ++x) {
            // The mask drops the alpha byte, which is 0xFF in this format: lime reads 0xFF00FF00
            // and becomes 0x00FF00. ASSERT ends the test at the first difference instead of
            // reporting up to 288 x 457 of them.
            ASSERT_EQ(shown.pixel(x, y) & 0xFFFFFF, Pixel(x, y)) << x << "," << y;
        }
    }
}

} // namespace
