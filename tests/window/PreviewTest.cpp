// "Kresli › Náhled" in the window: the curve the fields would draw, shown as they change, on
// screen only; Up, Down and the wheel stepping the fields; what the status bar and a screen
// reader are told.
#include "Placement.h"
#include "PreviewLayer.h"
#include "Texts.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr QRgb Rgb(Color color) {
    return QRgb(color.red) << 16 | QRgb(color.green) << 8 | color.blue;
}
constexpr QRgb Lime = 0x00FF00;

class PreviewTest : public PlottingTest {
  protected:
    // The plot area as the screen shows it, at the display's resolution.
    QImage Shown() const {
        return form->ClientArea->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The first device row of the picture of the plot area.
    int Top() const {
        return static_cast<int>(std::lround(99 * form->ClientArea->devicePixelRatioF()));
    }
    int Count(const QImage& image, QRgb color) const {
        int count = 0;
        for (int y = Top(); y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFF) == color;
            }
        }
        return count;
    }
    QString Status() const { return form->StatusBar1->currentMessage(); }
};

// For each entry: the preview's pixels are those "Kresli" then draws in lime; what else it
// shows (the vertex's cross and label) lies by the vertex.
TEST_F(PreviewTest, ThePreviewIsTheCurveKresliThenDraws) {
    const struct {
        const char *a, *b, *c, *scale;
        int column, row; // the vertex
    } cases[] = {{"2", "-2", "-2", "25", 178, 295},
                 {"-1", "0.5", "3", "30", 243, 155},
                 {"1", "-2.5e0", "$2", "20", 177, 205}};
    const double ratio = form->ClientArea->devicePixelRatioF();
    for (const auto& test : cases) {
        const std::string line = std::string(test.a) + " " + test.b + " " + test.c;
        QTest::mouseClick(form->Button3, Qt::LeftButton); // Vymaž
        form->Nahled1->setChecked(false);
        SetEntries(test.a, test.b, test.c, test.scale);
        const QImage empty = Shown();
        form->Nahled1->trigger();
        ASSERT_TRUE(form->Nahled1->isChecked());
        const QImage preview = Shown();
        Draw();
        const QImage drawn = Shown();
        ASSERT_EQ(preview.size(), drawn.size());
        int curve = 0, wrong = 0, astray = 0;
        for (int y = Top(); y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb shown = preview.pixel(x, y) & 0xFFFFFF;
                const bool previewed = shown == Rgb(PreviewColor);
                const bool lime = (drawn.pixel(x, y) & 0xFFFFFF) == Lime;
                const bool marked = !previewed && shown != (empty.pixel(x, y) & 0xFFFFFF);
                curve += lime;
                wrong += lime != previewed && !marked;
                astray += marked && (std::abs(x / ratio - test.column) > 130 ||
                                     std::abs(y / ratio - test.row) > 30);
            }
        }
        EXPECT_GT(curve, 100) << line;
        EXPECT_EQ(wrong, 0) << line;
        EXPECT_EQ(astray, 0) << line;
        EXPECT_EQ(Count(drawn, Rgb(PreviewColor)), 0) << line << ": drawn, the preview gives way";
    }
}

// The preview is shown, never drawn: the picture copied and saved stays, and with the preview
// off the window is the window it was, pixel for pixel.
TEST_F(PreviewTest, ThePreviewIsOnScreenOnly) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const QImage shown = Shown(), picture = form->ClientArea->image();
    const QString description = form->ClientArea->accessibleDescription();
    form->Nahled1->trigger();
    form->Edit2->setText(QStringLiteral("1"));
    EXPECT_GT(Count(Shown(), Rgb(PreviewColor)), 100);
    EXPECT_EQ(form->ClientArea->image(), picture);
    EXPECT_TRUE(form->PlayCurves->isEnabled());
    QTest::mouseClick(form->Button3, Qt::LeftButton); // Vymaž keeps the preview
    EXPECT_GT(Count(Shown(), Rgb(PreviewColor)), 100);
    EXPECT_FALSE(form->PlayCurves->isEnabled()); // and it is not a curve to play
    form->Edit2->setText(QStringLiteral("-2"));
    Draw();
    form->Nahled1->trigger();
    EXPECT_FALSE(form->Nahled1->isChecked());
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(form->ClientArea->accessibleDescription(), description);
}

// A text the preview cannot show is named in the status bar, in one line, with no dialog.
TEST_F(PreviewTest, AMalformedTextOrAFaultShowsNoPreviewAndSaysWhy) {
    form->Nahled1->trigger();
    const struct {
        const char *field, *text, *status;
    } cases[] = {{"b", "-2,5", "V poli „b“ je „-2,5“: desetinným oddělovačem je tečka"},
                 {"Měřítko", "0", "Floating point division by zero. Měřítko je 0"},
                 {"c", "1000", "Křivka leží celá nad oblastí grafu"},
                 {"a", "2", Texts::Prompt}};
    for (const auto& test : cases) {
        SetEntries("2", "-2", "-2", "25");
        QLineEdit* field = test.field == std::string("b")         ? form->Edit2
                           : test.field == std::string("Měřítko") ? form->Edit4
                           : test.field == std::string("c")       ? form->Edit3
                                                                  : form->Edit1;
        const Report report = Answering([&] { field->setText(QString::fromUtf8(test.text)); });
        EXPECT_FALSE(report.shown) << test.text;
        EXPECT_TRUE(Status().startsWith(QString::fromUtf8(test.status)))
            << test.text << ": " << Status().toStdString();
        EXPECT_FALSE(Status().contains('\n'));
        EXPECT_EQ(Count(Shown(), Rgb(PreviewColor)) > 0, test.status == Texts::Prompt) << test.text;
    }
}

// Up and Down step a field's value by its step, Shift ten of them, in the text's own form;
// so does the wheel, a notch a step; a malformed text stays. A step turns the preview on.
TEST_F(PreviewTest, UpDownAndTheWheelStepAField) {
    enum Input { Up, Down, ShiftUp, ShiftDown, WheelUp, WheelDown2 };
    const struct {
        int field; // 0 a, 1 b, 2 c, 3 scale
        const char* text;
        Input input;
        const char* stepped;
    } cases[] = {
        {0, "2", Up, "3"},        {0, "2147483647", Up, "2147483647"},
        {1, "-2", Up, "-1.9"},    {1, "-2", ShiftDown, "-3"},
        {1, "0", WheelUp, "0.1"}, {1, "0", WheelDown2, "-0.2"},
        {1, "-2,5", Up, "-2,5"},  {2, "$A", Up, "$B"},
        {2, "-2", Down, "-3"},    {3, "25", ShiftUp, "35"},
        {3, "25", WheelUp, "26"},
    };
    QLineEdit* fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (const auto& test : cases) {
        form->Nahled1->setChecked(false);
        QLineEdit* field = fields[test.field];
        field->setText(QString::fromUtf8(test.text));
        field->setFocus();
        const auto wheel = [&](int turn) {
            const QPointF at(5, 5);
            QWheelEvent event(at, field->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(field, &event);
        };
        switch (test.input) {
        case Up:
        case Down:
            QTest::keyClick(field, test.input == Up ? Qt::Key_Up : Qt::Key_Down);
            break;
        case ShiftUp:
        case ShiftDown:
            QTest::keyClick(field, test.input == ShiftUp ? Qt::Key_Up : Qt::Key_Down,
                            Qt::ShiftModifier);
            break;
        case WheelUp:
            wheel(60); // half a notch: no step yet
            EXPECT_EQ(field->text().toStdString(), test.text);
            wheel(60);
            break;
        case WheelDown2:
            wheel(-240);
            break;
        }
        EXPECT_EQ(field->text().toStdString(), test.stepped) << test.text;
        EXPECT_TRUE(form->Nahled1->isChecked()) << test.text;
    }
    // Ctrl+Z takes a step back.
    form->Edit4->setText(QStringLiteral("25"));
    QTest::keyClick(form->Edit4, Qt::Key_Up);
    QTest::keyClick(form->Edit4, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->Edit4->text(), "25");
}

// Once the value rests, the plot area's description tells a screen reader the vertex and
// whether the curve lies in the plot area.
TEST_F(PreviewTest, TheRestingPreviewIsAnnounced) {
    SetEntries("2", "-2", "-2", "25");
    form->Nahled1->trigger();
    const QString said = QString::fromUtf8("Náhled: vrchol [−2; −2], křivka v oblasti grafu");
    EXPECT_FALSE(form->ClientArea->accessibleDescription().endsWith(said)); // not at once
    QTRY_VERIFY_WITH_TIMEOUT(form->ClientArea->accessibleDescription().endsWith(said), 5000);
    EXPECT_TRUE(
        form->ClientArea->accessibleDescription().startsWith(QString::fromUtf8(Texts::EmptyPlot)));
    form->Edit3->setText(QStringLiteral("1000"));
    const QString outside =
        QString::fromUtf8("Náhled: vrchol [−2; 1000], křivka mimo oblast grafu");
    QTRY_VERIFY_WITH_TIMEOUT(form->ClientArea->accessibleDescription().endsWith(outside), 5000);
}

} // namespace

namespace {

// "Kresli › Popis křivky": a window of its own, whole on the screen, beside the main window
// where there is room (PlaceBeside); the main window stays where it is. It tells what a, b
// and c did and follows every step of the preview.
TEST_F(PreviewTest, TheCurvesDescriptionFollowsThePreview) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    const QRect main = form->geometry();
    form->PopisKrivky1->trigger();
    auto* panel = form->findChild<QWidget*>("CurvePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form->geometry(), main);
    EXPECT_EQ(panel->frameGeometry().topLeft(),
              PlaceBeside(form->frameGeometry(), main.top(), panel->frameGeometry().size(),
                          form->screen()->availableGeometry()));
    EXPECT_TRUE(form->screen()->availableGeometry().contains(panel->frameGeometry()));
    const auto label = [&](const char* name) {
        for (QLabel* found : panel->findChildren<QLabel*>()) {
            if (found->accessibleName() == QString::fromUtf8(name)) {
                return found->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(label("Rovnice křivky"), QString::fromUtf8("y = 2·(x + 2)^(2/3) − 2"));
    EXPECT_TRUE(label("Jak křivka vznikla").endsWith(QString::fromUtf8("o 2 doleva a o 2 dolů.")));
    auto* table = panel->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(2, 0)->text() + " " + table->item(2, 1)->text(),
              QString::fromUtf8("[8; 4] [6; 6]"));
    // Ten held steps of b, from −2 to −1: the panel tells each.
    form->Nahled1->trigger();
    for (int step = 1; step <= 10; ++step) {
        QTest::keyClick(form->Edit2, Qt::Key_Up);
        const QString b = step == 10 ? "1" : "1," + QString::number(10 - step);
        EXPECT_EQ(label("Rovnice křivky"),
                  QString::fromUtf8("y = 2·(x + ") + b + QString::fromUtf8(")^(2/3) − 2"))
            << step;
    }
    EXPECT_EQ(table->item(0, 1)->text(), QString::fromUtf8("[−1; −2]"));
    // Closed by its frame, the item is off.
    panel->close();
    EXPECT_FALSE(form->PopisKrivky1->isChecked());
    EXPECT_FALSE(panel->isVisible());
}

// The panel's parts never cover each other, for any number of curves: the list of curves
// stands below the table and scrolls; its texts are labels, with no caret.
TEST_F(PreviewTest, ThePanelsListOfCurvesNeverCoversItsTable) {
    form->PopisKrivky1->trigger();
    auto* panel = form->findChild<QWidget*>("CurvePanel");
    ASSERT_NE(panel, nullptr);
    const auto named = [&](const char* name) -> QWidget* {
        for (QWidget* found : panel->findChildren<QWidget*>()) {
            if (found->accessibleName() == QString::fromUtf8(name)) {
                return found;
            }
        }
        return nullptr;
    };
    for (const char* name : {"Rovnice křivky", "Jak křivka vznikla", "Nakreslené křivky"}) {
        auto* label = qobject_cast<QLabel*>(named(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->textInteractionFlags() & Qt::TextSelectableByKeyboard) << name;
    }
    auto* curves = qobject_cast<QLabel*>(named("Nakreslené křivky"));
    auto* table = panel->findChild<QTableWidget*>();
    ASSERT_NE(curves, nullptr);
    ASSERT_NE(table, nullptr);
    const char* bs[] = {"-2", "-1", "0", "1", "2", "3", "-3", "0.5", "1.5", "2.5", "-0.5", "4"};
    for (int drawn = 1; drawn <= int(std::size(bs)); ++drawn) {
        SetEntries("1", bs[drawn - 1], "0", "25");
        Draw();
        QApplication::processEvents();
        const QRect list(curves->parentWidget()->mapTo(panel, QPoint(0, 0)),
                         curves->parentWidget()->size()); // the scrolled list's view
        const QRect rows(table->mapTo(panel, QPoint(0, 0)), table->size());
        EXPECT_TRUE(curves->isVisibleTo(panel)) << drawn;
        EXPECT_GE(list.top(), rows.bottom()) << drawn << " curves: the list covers the table";
        EXPECT_TRUE(panel->rect().contains(list)) << drawn << " curves: the list is cut";
        EXPECT_TRUE(panel->rect().contains(rows)) << drawn;
        EXPECT_GE(list.height(), 2 * curves->fontMetrics().lineSpacing()) << drawn;
        EXPECT_EQ(curves->text().count('\n'), drawn - 1) << drawn << ": a curve missing";
    }
}

} // namespace
