// The window as described: its components, geometry, texts and start-up look.
#include "FormulaLabel.h"
#include "HelpWindow.h"
#include "Placement.h"
#include "WindowFixture.h"
#include "Zoom.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBrowser>

#include <cmath>

namespace {

// One row of the expected layout; the rectangle is relative to the parent widget, as
// QWidget::geometry() gives it, and the text is what TextOf must return.
struct Component {
    const char* name;
    const char* className;
    const char* parent;
    QRect geometry;
    const char* text;
};

// Where a black-on-white picture has ink; a picture with any other colour has none.
QRect InkOf(const QImage& picture) {
    // Starts null and grows by each black pixel's 1x1 rectangle, so it ends as the bounding box; a
    // picture with no black leaves it null. Corners are inclusive: ink from 7,14 to 318,85 gives a
    // box 312 wide and 72 high.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The mask drops the alpha byte, which would otherwise make opaque black differ from
            // 0.
            const QRgb rgb = picture.pixel(x, y) & 0xFFFFFF;
            if (rgb != 0 && rgb != 0xFFFFFF) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is neither black nor white";
                return {};
            }
            if (rgb == 0) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Tries the text-bearing classes in turn. A widget that is none of them gives an empty string,
// which is what the table expects of the plain QFrame Panel1.
QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    return {};
}

TEST_F(WindowTest, ComponentsAreAsDescribed) {
    const Component components[] = {
        {"Image1", "FormulaLabel", "ClientArea", {70, 128, 331, 104}, ""},
        {"Panel1", "QFrame", "ClientArea", {0, 0, 457, 97}, ""},
        {"Label1", "QLabel", "Panel1", {16, 11, 20, 20}, "a :"},
        {"Label2", "QLabel", "Panel1", {104, 11, 20, 20}, "b :"},
        {"Label3", "QLabel", "Panel1", {192, 11, 20, 20}, "c :"},
        {"Label4", "QLabel", "Panel1", {296, 11, 49, 17}, "Měřítko :"},
        {"Button1", "QPushButton", "Panel1", {80, 56, 120, 25}, "Kresli"},
        {"Button3", "QPushButton", "Panel1", {256, 56, 120, 25}, "Vymaž"},
        {"Edit1", "QLineEdit", "Panel1", {40, 8, 50, 21}, "2"},
        {"Edit2", "QLineEdit", "Panel1", {128, 8, 50, 21}, "-2"},
        {"Edit3", "QLineEdit", "Panel1", {216, 8, 50, 21}, "-2"},
        {"Edit4", "QLineEdit", "Panel1", {352, 8, 70, 21}, "25"},
    };
    for (const Component& c : components) {
        // The search is recursive, so it also finds the children of Panel1 from the form itself.
        auto* widget = form->findChild<QWidget*>(c.name);
        ASSERT_NE(widget, nullptr) << c.name;
        // Compares the object's own class name, so a widget of a derived class with its own
        // meta-object would not pass for its base.
        EXPECT_STREQ(widget->metaObject()->className(), c.className) << c.name;
        EXPECT_EQ(widget->parentWidget()->objectName(), c.parent) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_EQ(TextOf(widget), QString::fromUtf8(c.text)) << c.name;
        // Only the picture shows at start; the panel and everything on it are hidden.
        EXPECT_EQ(widget->isVisible(), QString(c.name) == "Image1") << c.name;
    }
    EXPECT_EQ(form->Panel1->frameShadow(), QFrame::Raised);
    EXPECT_EQ(form->Image1->alignment(), Qt::AlignCenter);
}

TEST_F(WindowTest, TabOrderRunsFromTheButtonsThroughTheEntries) {
    form->Parabola1Click();
    QWidget* const order[] = {form->Button1, form->Button3, form->Edit1,
                              form->Edit2,   form->Edit3,   form->Edit4};
    // Stops one short of the end because each round compares a widget with the one after it.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget* next = order[i]->nextInFocusChain();
        // The focus chain is a ring that also holds widgets Tab does not stop at, such as labels;
        // these are stepped over to reach the next real stop.
        while (!(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[i + 1]) << i;
    }
}

TEST_F(WindowTest, MenuHoldsSouborWithKonecAndKresliWithParabola) {
    const QList<QAction*> titles = form->MainMenu1->actions();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0]->menu(), form->Soubor1);
    EXPECT_EQ(titles[1]->menu(), form->Kresli1);
    EXPECT_EQ(form->Soubor1->title(), "Soubor");
    EXPECT_EQ(form->Kresli1->title(), "Kresli");
    EXPECT_EQ(
        form->Soubor1->actions(),
        (QList<QAction*>{form->Tisk1, form->SavePicture, form->CopyPicture, form->OdkazNaUlohu1,
                         form->TiskUlohy1, form->Napoveda1, form->Konec1}));
    const QList<QAction*> kresli = form->Kresli1->actions();
    ASSERT_EQ(kresli.size(), 18);
    EXPECT_EQ(kresli.mid(0, 4), (QList<QAction*>{form->Parabola1, form->Nahled1, form->PlayCurves,
                                                 form->OdebratKrivku1}));
    EXPECT_TRUE(kresli[4]->isSeparator());
    EXPECT_EQ(kresli.mid(5, 4), (QList<QAction*>{form->Cisla1, form->Mrizka1, form->ZakladniKrivka1,
                                                 form->PopisKrivky1}));
    EXPECT_TRUE(kresli[9]->isSeparator());
    EXPECT_EQ(kresli.mid(10, 6),
              (QList<QAction*>{form->NajdiKrivku1, form->Uroven1, form->Uroven2, form->Uroven3,
                               form->DalsiUloha1, form->UkazatReseni1}));
    EXPECT_TRUE(kresli[16]->isSeparator());
    ASSERT_NE(kresli[17]->menu(), nullptr);
    EXPECT_EQ(kresli[17]->text(), QString::fromUtf8("Zvětšení okna"));
    QStringList sizes;
    for (const QAction* size : kresli[17]->menu()->actions()) {
        sizes.append(size->text() + (size->isChecked() ? "*" : ""));
    }
    EXPECT_EQ(sizes, (QStringList{QString::fromUtf8("100\u00a0%*"), QString::fromUtf8("150\u00a0%"),
                                  QString::fromUtf8("200\u00a0%")}));
    EXPECT_EQ(form->Tisk1->text(), "Tisk…");
    EXPECT_EQ(form->Tisk1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_FALSE(form->Tisk1->isEnabled()); // until the plotting look
    EXPECT_EQ(form->Konec1->text(), "Konec");
    EXPECT_EQ(form->Parabola1->text(), "Parabola");
    const std::pair<QAction*, const char*> checkable[] = {
        {form->Nahled1, "Náhled"},
        {form->Cisla1, "Čísla na osách"},
        {form->Mrizka1, "Mřížka"},
        {form->ZakladniKrivka1, "Základní křivka"},
        {form->PopisKrivky1, "Popis křivky"},
        {form->NajdiKrivku1, "Najdi křivku"}};
    for (const auto& [item, text] : checkable) {
        EXPECT_EQ(item->text(), QString::fromUtf8(text));
        EXPECT_TRUE(item->isCheckable()) << text;
        EXPECT_FALSE(item->isChecked()) << text; // off at start
        EXPECT_FALSE(item->isEnabled()) << text; // until the plotting look
    }
}

// The sizes offered are those at which the whole window, its frame and title bar too, fits the
// screen's free area: a 1024 x 768 projector takes 150 % but not 200 %.
TEST(Zoom, OffersTheSizesThatFitTheScreen) {
    const Zoom::Extent window{457, 424}, frame{2, 27};
    const struct {
        Zoom::Extent client;
        double now, size;
        Zoom::Extent free;
        bool fits;
    } cases[] = {
        {window, 1, 1, {1024, 768}, true},       {window, 1, 1.5, {1024, 768}, true},
        {window, 1, 2, {1024, 768}, false},      // 914 x 848: the status bar below the screen
        {window, 1, 2, {1024, 740}, false},      // and with a panel
        {window, 1, 2, {1920, 1053}, true},      // a full HD screen with its panel
        {{914, 848}, 2, 1.5, {1024, 768}, true}, // measured at 200 %, as it started
        {window, 1, 1.5, {688, 663}, true},      // exactly: 686 + 2, 636 + 27
        {window, 1, 1.5, {687, 663}, false},     {window, 1, 1.5, {688, 662}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Zoom::Fits(c.client, c.now, frame, c.size, c.free), c.fits)
            << c.client.width << "x" << c.client.height << " at " << c.now << " to " << c.size
            << " on " << c.free.width << "x" << c.free.height;
    }
}

// A tool window opens beside the main window where there is room, whole on the screen always.
TEST(Placement, AToolWindowOpensBesideTheWindowAndOnTheScreen) {
    const QRect main(200, 104, 459, 451); // with its frame; its client area's top at 128
    const struct {
        QSize outer;
        QRect free;
        QPoint place;
    } cases[] = {
        {{560, 640}, {0, 0, 1920, 1053}, {667, 128}}, // to its right
        {{300, 500}, {0, 0, 1024, 768}, {667, 128}},  // just room to its right
        {{150, 300}, {0, 0, 800, 600}, {42, 128}},    // to its left
        {{190, 300}, {0, 0, 800, 600}, {2, 128}},     // just room to its left
        {{560, 640}, {0, 0, 1024, 768}, {464, 128}},  // room on neither side: over it, at the right
        {{400, 500}, {0, 0, 1024, 768}, {624, 128}},
        {{560, 700}, {0, 0, 1024, 768}, {464, 68}},        // up, to end on the screen
        {{560, 640}, {1024, 30, 1280, 1000}, {1024, 128}}, // within the free area's left edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceBeside(main, 128, c.outer, c.free), c.place)
            << c.outer.width() << "x" << c.outer.height() << " on " << c.free.width() << "x"
            << c.free.height();
    }
}

TEST_F(WindowTest, TheSizesMenuOffersOnlyWhatFitsTheScreen) {
    auto* sizes = form->findChild<QMenu*>(QStringLiteral("Zvetseni1"));
    ASSERT_NE(sizes, nullptr);
    emit sizes->aboutToShow();
    QStringList offered;
    for (const QAction* item : sizes->actions()) {
        if (item->isVisible()) {
            offered.append(item->text());
        }
    }
    // The offscreen screen is 800 x 800: the window at 200 % would be 914 px wide.
    ASSERT_EQ(form->screen()->availableGeometry().size(), QSize(800, 800));
    EXPECT_EQ(offered,
              (QStringList{QString::fromUtf8("100\u00A0%"), QString::fromUtf8("150\u00A0%")}));
}

// "--zvetseni N" on the command line, and the arguments that start the window again at another
// size with the same curves, views and fields.
TEST_F(WindowTest, TheWindowStartsAgainLargerWithWhatItShows) {
    const std::pair<std::string, double> sizes[] = {{"2", 2}, {"1.5", 1.5}, {"1,5", 0},
                                                    {"3", 0}, {"", 0},      {"x", 0}};
    for (const auto& [asked, size] : sizes) {
        EXPECT_EQ(Zoom::Asked(asked), size) << asked;
    }
    // The size asked for is the display scale that the scaled windows' pictures are taken at.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    Zoom::Apply(1.5);
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    Zoom::Apply(0); // none asked for: the system's scale stays
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.5");
    qputenv("QT_SCALE_FACTOR", before);
    if (before.isEmpty()) {
        qunsetenv("QT_SCALE_FACTOR");
    }
    EXPECT_EQ(form->RestartArguments(2), (QStringList{"--zvetseni", "2"})); // the formula look
    form->DrawCurves({"--cisla", "2", "-2", "-2", "25", "1", "0", "0", "30"});
    EXPECT_TRUE(form->Cisla1->isChecked());
    EXPECT_EQ(form->RestartArguments(1.5), (QStringList{"--zvetseni", "1.5", "--cisla", "2", "-2",
                                                        "-2", "25", "1", "0", "0", "30"}));
    form->Edit2->setText("0.5");
    EXPECT_EQ(form->RestartArguments(2),
              (QStringList{"--zvetseni", "2", "--cisla", "2", "-2", "-2", "25", "1", "0", "0", "30",
                           "--pole", "1", "0.5", "0", "30"}));
    // Started so, the fields take their own texts back.
    form->DrawCurves({"2", "-2", "-2", "25", "--pole", "1", "0.5", "0", "30"});
    EXPECT_EQ(form->Edit2->text(), "0.5");
}

TEST_F(WindowTest, ToolWindowOfFixedSize) {
    EXPECT_EQ(form->windowTitle(), "Parabola");
    const Qt::WindowFlags flags = form->windowFlags();
    // The window type is a value of several bits, not a single flag: Qt::Tool shares bits with
    // Qt::Window and Qt::Dialog. It has to be masked out and compared whole, as testing flags &
    // Qt::Tool would be true for an ordinary window.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The client area below the menu bar: the drawing surface and the status bar.
    EXPECT_EQ(form->ClientArea->geometry(), QRect(0, form->MainMenu1->height(), 457, 385));
    EXPECT_EQ(form->StatusBar1->geometry(), QRect(0, form->MainMenu1->height() + 385, 457, 17));
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    // 402 is the surface's 385 rows plus the status bar's 17.
    EXPECT_EQ(form->size(), QSize(457, form->MainMenu1->height() + 402));
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_FALSE(form->StatusBar1->isSizeGripEnabled());
}

TEST_F(WindowTest, StartsWhiteWithThePictureAndAnEmptyStatusBar) {
    EXPECT_EQ(form->Color(), QColor(Qt::white));
    const QImage& image = form->ClientArea->image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(Pixel(x, y), 0xFFFFFFu) << x << "," << y;
        }
    }
    EXPECT_EQ(form->StatusBar1->currentMessage(), "");
    // What the window shows: the picture pixel for pixel where it belongs, white around it.
    const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = form->Image1->mapTo(form.get(), QPoint(0, 0));
    const QImage picture = QImage(":/formula.bmp").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.copy(QRect(at, picture.size())), picture);
    EXPECT_EQ(shown.pixel(at - QPoint(3, 3)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(WindowTest, FormulaPictureIsPureBlackOnWhite) {
    QFile file(":/formula.bmp");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 30);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24u); // bits per pixel
    const QImage picture = QImage::fromData(bytes, "BMP");
    ASSERT_EQ(picture.size(), QSize(331, 104));
    EXPECT_EQ(InkOf(picture), QRect(QPoint(7, 14), QPoint(318, 85)));
    // The stacked exponent stands alone in its columns, above the baseline.
    QRect exponent;
    for (int y = 0; y < picture.height(); ++y) {
        // The strip is three columns wider on each side than the ink expected in it, 229 to 244,
        // and runs the full height. Ink of a neighbouring glyph, or any below row 70, would
        // therefore stretch the box and fail the comparison.
        for (int x = 226; x <= 247; ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0) {
                exponent |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(exponent, QRect(QPoint(229, 14), QPoint(244, 70)));
}

// The formula typeset for scaled displays: each the 1x layout with every edge scaled and
// rounded, in pure black and white.
TEST(FormulaPictures, EachScaleIsTheLayoutScaled) {
    for (const double scale : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        // Halves round away from zero. At 1.25 the size 331 x 104 becomes 414 x 130, from 413.75
        // and 130.
        const auto at = [&](double pixels) { return int(std::lround(pixels * scale)); };
        const QImage picture = QImage(QStringLiteral(":/formula@%1x.png").arg(scale))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(at(331), at(104)));
        // The far edges are scaled as exclusive ends, 319 and 86, one past the last ink at 318 and
        // 85, and then stepped back by one. At 1.25 the ink runs from 9,18 to 398,107; scaling 318
        // and 85 directly would lose part of the last pixel's width.
        EXPECT_EQ(InkOf(picture), QRect(QPoint(at(7), at(14)), QPoint(at(319) - 1, at(86) - 1)));
    }
}

// Between and beyond the typeset scales, the picture still fills the label at the display's
// resolution: a larger one reduced, or the largest enlarged.
TEST(FormulaPictures, AnyRatioGetsAPictureOfItsSize) {
    // Sizes are 331 x 104 times the ratio, rounded: 2.5 gives 827.5 and 260, hence 828 x 260. The
    // impure rows are ratios with no picture typeset for them: 1.1 and 2.5 fall between two
    // scales, 4 lies beyond the largest.
    const struct {
        double ratio;
        QSize size;
        bool pure; // only black and white: typeset for exactly this ratio
    } cases[] = {
        {1, {331, 104}, true},    {1.1, {364, 114}, false}, {1.5, {497, 156}, true},
        {2.5, {828, 260}, false}, {3, {993, 312}, true},    {4, {1324, 416}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QImage picture = FormulaPicture(c.ratio);
        EXPECT_EQ(picture.size(), c.size);
        bool pure = true;
        int black = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb rgb = picture.pixel(x, y) & 0xFFFFFF;
                // Resampling leaves greys at the edges of the strokes, so one grey pixel marks a
                // picture as resized. The flag is compared both ways: a resized picture without
                // any grey fails as well.
                pure = pure && (rgb == 0 || rgb == 0xFFFFFF);
                // Counts dark greys as ink too, since a resampled picture may have few purely
                // black pixels.
                black += qGray(rgb) < 128;
            }
        }
        EXPECT_EQ(pure, c.pure);
        // The bound grows with the area, as the ink does: 1000 at ratio 1, 6250 at 2.5, 16000 at
        // 4.
        EXPECT_GT(black, 1000 * c.ratio * c.ratio); // ink, not a blank
    }
}

TEST_F(WindowTest, KonecClosesTheWindow) {
    form->Konec1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

// F10 opens the menu bar at "Soubor" from wherever the focus is, in both looks.
TEST_F(WindowTest, F10OpensTheMenuBar) {
    const auto opensSoubor = [this](QWidget* focus) {
        // A widget gets the keyboard focus only while its window is active, so this comes before
        // setFocus().
        QApplication::setActiveWindow(form.get());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F10);
        QApplication::processEvents();
        // Read before the menu is closed below; both the highlighted title and the visible menu
        // are required.
        const bool open = form->MainMenu1->activeAction() == form->Soubor1->menuAction() &&
                          form->Soubor1->isVisible();
        // Leaves the menu closed for the next call, which could otherwise pass on a menu still
        // open from this one.
        form->Soubor1->close();
        QApplication::processEvents();
        return open;
    };
    EXPECT_TRUE(opensSoubor(form.get()));
    // Switches to the plotting look, where the entry fields are shown and can take the focus.
    form->Parabola1->trigger();
    EXPECT_TRUE(opensSoubor(form->Edit2));
    EXPECT_TRUE(opensSoubor(form->ClientArea));
}

} // namespace

// F1, wherever the focus is, and "Soubor › Nápověda" open the guide in a window of its own, from
// the program's resources; the main window stays where it is.
TEST_F(WindowTest, F1AndTheMenuItemOpenTheGuide) {
    EXPECT_EQ(form->Help(), nullptr);
    const QRect place = form->geometry();
    form->Parabola1->trigger();
    form->Edit2->setFocus();
    QTest::keyClick(form->Edit2, Qt::Key_F1);
    ASSERT_NE(form->Help(), nullptr);
    EXPECT_TRUE(form->Help()->isVisible());
    EXPECT_EQ(form->Help()->windowTitle(), QString::fromUtf8("Nápověda – Parabola"));
    const QString text = form->Help()->Browser()->toPlainText();
    for (const char* heading : {"Začínáme", "Proč je nakreslena jen pravá polovina",
                                "Najdi křivku: procvičování", "Klávesy"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    }
    EXPECT_EQ(form->Edit2->text(), "-2"); // F1 typed nothing
    EXPECT_EQ(form->geometry(), place);
    // Whole on the screen, which has no room for it beside the window.
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->Help()->frameGeometry()))
        << form->Help()->frameGeometry().x() << "," << form->Help()->frameGeometry().y();
    form->Help()->close();
    form->Napoveda1->trigger();
    EXPECT_TRUE(form->Help()->isVisible());
    EXPECT_EQ(form->Napoveda1->text(), QString::fromUtf8("Nápověda"));
    EXPECT_EQ(form->Napoveda1->shortcut(), QKeySequence(Qt::Key_F1));
}

// parabola(1) as man shows it, on lines that do not wrap.
QString ManualPage() {
    QProcess groff;
    groff.start(QStringLiteral("groff"),
                {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-rLL=3000n"),
                 QStringLiteral("-rHY=0"), QStringLiteral("-P-cbou"),
                 QStringLiteral(PARABOLA_MANUAL)});
    return groff.waitForFinished(60000) ? QString::fromUtf8(groff.readAllStandardOutput()) : "";
}

// The manual page names every item of the menus, each as "Soubor » Tisk…", and every option
// it lists is one the program takes (a curve of the list then draws without a report); --help
// and --version end the program before its window (tests/system/manual_pages_test.sh).
TEST_F(WindowTest, TheManualPageNamesEveryMenuItemAndOption) {
    const QString page = ManualPage();
    ASSERT_TRUE(page.contains("SEE ALSO")) << "no manual page, or one cut short";
    for (QMenu* menu : {form->Soubor1, form->Kresli1}) {
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator()) {
                continue;
            }
            const QString name = item->text().section('\t', 0, 0);
            EXPECT_TRUE(page.contains(menu->title() + QString::fromUtf8(" » ") + name) ||
                        (name.startsWith(QString::fromUtf8("Úroveň")) &&
                         page.contains(QString::fromUtf8("Kresli » Úroveň 1 to 3"))))
                << name.toStdString();
        }
    }
    const QRegularExpression option(QStringLiteral("^       (--[a-z]+)( [A-Z]+)?$"),
                                    QRegularExpression::MultilineOption);
    int options = 0;
    for (auto match = option.globalMatch(page); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(1) == "--help" || found.captured(1) == "--version") {
            continue;
        }
        ++options;
        QStringList arguments{found.captured(1)};
        if (!found.captured(2).isEmpty()) {
            arguments.append(found.captured(1) == "--zvetseni" ? "1" : "42");
        }
        form = std::make_unique<TForm1>();
        const Report report = Answering([&] {
            form->DrawCurves(arguments + QStringList{"2", "-2", "-2", "25"});
        });
        EXPECT_FALSE(report.shown)
            << found.captured(1).toStdString() << ": " << report.text.toStdString();
    }
    EXPECT_GE(options, 5);
}
