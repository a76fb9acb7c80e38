// The plot's picture (context menu, clipboard, Ctrl+S, the trace tool's --png), Enter in the
// entry fields, the explanation of each fault, and what a screen reader reads.
#include "WindowFixture.h"

#include "FaultExplanation.h"
#include "PlotFault.h"
#include "PlotPicture.h"

#include <QAbstractButton>
#include <QAbstractFileIconProvider>
#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

class EverydayUseTest : public PlottingTest {
  protected:
    QImage Picture() const { return PlotPicture(form->ClientArea->image()); }

    bool HasLime() const {
        const QImage picture = Picture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if ((picture.pixel(x, y) & 0xFFFFFF) == 0x00FF00) {
                    return true;
                }
            }
        }
        return false;
    }

    // Runs `open`, which opens a popup menu, and returns the menu's item texts; then
    // triggers the item `choose` (or none when empty).
    template <typename Open> QStringList MenuItems(Open open, const QString& choose = {}) {
        QStringList items;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                return;
            }
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                items << action->text();
                if (action->text() == choose && action->isEnabled()) {
                    chosen = action;
                }
            }
            menu->close();
            if (chosen != nullptr) {
                chosen->trigger();
            }
        });
        open();
        QApplication::processEvents();
        return items;
    }

    // Runs `action`, answering the file dialog it opens with `path` (or cancelling it when
    // empty); returns the dialog's title and the file it proposed.
    template <typename Action> QStringList AnsweringSave(Action action, const QString& path) {
        QStringList seen;
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                timer->stop();
                seen << dialog->windowTitle() << dialog->selectedFiles().value(0);
                if (path.isEmpty()) {
                    dialog->reject();
                } else {
                    dialog->selectFile(path);
                    static_cast<QDialog*>(dialog)->accept(); // QFileDialog's own, which saves
                }
            }
        });
        timer->start();
        action();
        delete timer;
        return seen;
    }

    QString Description() const {
        return QAccessible::queryAccessibleInterface(form->ClientArea)
            ->text(QAccessible::Description);
    }
};

// Qt's own texts are Czech whatever the system's language: the save dialog that "Uložit
// obrázek…" opens, and a field's context menu.
TEST_F(EverydayUseTest, QtsOwnDialogsAndMenusAreCzech) {
    form->Parabola1->trigger();
    QStringList texts;
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [&texts, timer] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            for (const auto* button : dialog->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (const auto* label : dialog->findChildren<QLabel*>()) {
                texts << label->text();
            }
            dialog->reject();
        }
    });
    timer->start();
    form->SavePicture->trigger();
    delete timer;
    // The kind of a folder in the file dialog's list, which Qt's translation lacks.
    texts << QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath()));
    std::unique_ptr<QMenu> menu(form->Edit1->createStandardContextMenu());
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    for (const char* czech :
         {"&Uložit", "Zrušit", "Hledat v:", "Název &souboru:", "Soubory typu:", "&Zpět\tCtrl+Z",
          "&Kopírovat\tCtrl+C", "Vybrat vše\tCtrl+A", "Složka"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(czech))) << czech;
    }
    for (const char* english : {"&Save", "Cancel", "Look in:", "File &name:", "Files of type:",
                                "&Undo\tCtrl+Z", "Select All\tCtrl+A", "Folder"}) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
    }
}

TEST_F(EverydayUseTest, ThePlotAreaHasAMenuOnlyInThePlottingLook) {
    const QStringList expected{QStringLiteral("Kopírovat obrázek"),
                               QStringLiteral("Uložit obrázek…")};
    const QPoint inside(200, 200);
    EXPECT_EQ(MenuItems([&] {
                  QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                          form->ClientArea->mapToGlobal(inside));
                  QApplication::sendEvent(form->ClientArea, &event);
              }),
              expected);
    for (auto key :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        EXPECT_EQ(MenuItems([&] { QTest::keyClick(form->ClientArea, key.first, key.second); }),
                  expected);
        // In a field, the same keys open the field's own menu, not the plot area's.
        QApplication::setActiveWindow(form.get());
        form->Edit2->setFocus();
        const QStringList field =
            MenuItems([&] { QTest::keyClick(form->Edit2, key.first, key.second); });
        EXPECT_TRUE(field.contains(QString::fromUtf8("Vybrat vše\tCtrl+A")))
            << field.join('|').toStdString();
        EXPECT_FALSE(field.contains(QString::fromUtf8("Kopírovat obrázek")));
    }

    TForm1 fresh; // still in the picture look
    fresh.show();
    QApplication::processEvents();
    EXPECT_TRUE(MenuItems([&] {
                    QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                            fresh.ClientArea->mapToGlobal(inside));
                    QApplication::sendEvent(fresh.ClientArea, &event);
                }).isEmpty());
    EXPECT_FALSE(fresh.SavePicture->isEnabled());
    Form1 = form.get();
}

TEST_F(EverydayUseTest, CopyPutsThePlotAreaOnTheClipboard) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    QGuiApplication::clipboard()->clear();
    const QPoint inside(100, 300);
    MenuItems(
        [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, inside,
                                    form->ClientArea->mapToGlobal(inside));
            QApplication::sendEvent(form->ClientArea, &event);
        },
        QStringLiteral("Kopírovat obrázek"));
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(457, 286)); // rows 99 (the frame's top) to 384
    const QImage surface = form->ClientArea->image();
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            ASSERT_EQ(copied.pixel(x, y) & 0xFFFFFF, surface.pixel(x, y + 99) & 0xFFFFFF)
                << x << "," << y;
        }
    }
    EXPECT_EQ(copied.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);          // the frame
    EXPECT_EQ(copied.pixel(180, 286 - 99) & 0xFFFFFF, 0x00FF00u); // the curve's first point
    // The status bar says where the picture went.
    EXPECT_EQ(form->StatusBar1->currentMessage(), "Obrázek grafu je ve schránce.");
}

// "Soubor" holds the picture's items with their keys: Ctrl+C on the plot area copies the
// picture, and in a field its text, as a field's Ctrl+C does.
TEST_F(EverydayUseTest, CtrlCCopiesThePictureOnThePlotAreaAndTheTextInAField) {
    EXPECT_TRUE(form->Soubor1->actions().contains(form->CopyPicture));
    EXPECT_TRUE(form->Soubor1->actions().contains(form->SavePicture));
    EXPECT_EQ(form->CopyPicture->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(form->SavePicture->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    SetEntries("2", "-2", "-2", "25");
    Draw();
    form->Edit1->setFocus();
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "2");
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    form->ClientArea->setFocus();
    QTest::keyClick(form->ClientArea, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(457, 286));
    EXPECT_EQ(form->StatusBar1->currentMessage(), "Obrázek grafu je ve schránce.");
}

TEST_F(EverydayUseTest, CtrlSSavesAPngWhereTheUserChooses) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("krivka.png"));
    const QStringList seen =
        AnsweringSave([&] { QTest::keyClick(form->Edit1, Qt::Key_S, Qt::ControlModifier); }, path);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], QStringLiteral("Uložit obrázek"));
    EXPECT_TRUE(seen[1].endsWith(QStringLiteral("/parabola.png"))) << seen[1].toStdString();
    QImage saved(path, "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              Picture().convertToFormat(QImage::Format_RGB32));
    // The next dialog starts in the folder of the last save; cancelling writes nothing.
    const QStringList again = AnsweringSave([&] { form->SavePicture->trigger(); }, QString());
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again[1], folder.filePath(QStringLiteral("parabola.png")));
}

TEST_F(EverydayUseTest, ASaveIntoAMissingFolderLeavesNoFileAndSaysWhyInCzech) {
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("chybi/parabola.png"));
    const Report report = Answering([&] { form->SavePictureTo(missing); });
    EXPECT_TRUE(report.shown);
    EXPECT_EQ(report.icon, QMessageBox::Warning);
    EXPECT_TRUE(report.text.contains(QStringLiteral("Obrázek se nepodařilo uložit do souboru")));
    EXPECT_TRUE(report.text.contains(missing));
    EXPECT_TRUE(report.text.contains(QStringLiteral("neexistuje")));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(EverydayUseTest, ASaveDeniedLeavesTheOldFileAsItWas) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into any folder";
    }
    QTemporaryDir folder;
    const QString locked = folder.filePath(QStringLiteral("zamceno"));
    QDir().mkdir(locked);
    const QString existing = locked + QStringLiteral("/parabola.png");
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const Report denied = Answering([&] { form->SavePictureTo(existing); });
    EXPECT_TRUE(denied.text.contains(QStringLiteral("oprávnění")));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(locked).entryList(QDir::Files).size(), 1);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(EverydayUseTest, EnterInAnyFieldDraws) {
    for (QLineEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
        for (auto key : {std::pair{Qt::Key_Return, Qt::NoModifier},
                         std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            form->Button3Click();
            SetEntries("2", "-2", "-2", "25");
            const Report report = Answering([&] { QTest::keyClick(edit, key.first, key.second); });
            EXPECT_FALSE(report.shown);
            EXPECT_TRUE(HasLime()) << edit->objectName().toStdString();
        }
    }
    SetEntries("2", "-2,5", "-2", "25"); // malformed: the same report as "Kresli" gives
    const Report report = Answering([&] { QTest::keyClick(form->Edit3, Qt::Key_Return); });
    EXPECT_TRUE(report.shown);
    EXPECT_EQ(report.icon, QMessageBox::Warning);
    EXPECT_EQ(form->focusWidget(), form->Edit2);
}

TEST_F(EverydayUseTest, EachFaultIsExplainedByItsCause) {
    using Cause = FaultCause;
    const struct {
        const char* a;
        const char* b;
        const char* c;
        const char* scale;
        const char* message;
        Cause cause;
    } cases[] = {
        {"2", "-2", "-2", "0", "Floating point division by zero.", Cause::ScaleZero},
        {"2", "-2", "-2", "-25", "Invalid floating point operation.", Cause::NegativeScale},
        {"2", "-9e7", "-2", "100", "Invalid floating point operation.", Cause::VertexFarAway},
        {"2", "1e5000", "-2", "25", "Floating point overflow.", Cause::BOutOfRange},
        {"2000000", "-2", "0", "1000", "Invalid floating point operation.",
         Cause::HeightOutOfRange},
    };
    QStringList explanations;
    for (const auto& c : cases) {
        SetEntries(c.a, c.b, c.c, c.scale);
        const Report report = Draw();
        const QString explanation = QString::fromUtf8(FaultExplanation(c.cause));
        EXPECT_EQ(report.icon, QMessageBox::Critical) << c.scale;
        EXPECT_EQ(report.text, QString::fromLatin1(c.message)) << c.b << " " << c.scale;
        EXPECT_EQ(report.informative, explanation) << c.b << " " << c.scale;
        EXPECT_TRUE(Description().contains(report.text));
        EXPECT_TRUE(Description().contains(explanation));
        explanations << explanation;
    }
    explanations.removeDuplicates();
    EXPECT_EQ(explanations.size(), std::size(cases)); // each cause its own
    EXPECT_FALSE(explanations.contains(QString()));
}

TEST_F(EverydayUseTest, AScreenReaderReadsTheFieldsTheFormulaAndThePlot) {
    const std::pair<QWidget*, QString> names[] = {
        {form->Edit1, QStringLiteral("a")},
        {form->Edit2, QStringLiteral("b")},
        {form->Edit3, QStringLiteral("c")},
        {form->Edit4, QStringLiteral("Měřítko")},
        {form->Image1, QStringLiteral("y = a·(x − b)^(2/3) + c")},
        {form->ClientArea, QStringLiteral("Graf")},
    };
    for (const auto& [widget, name] : names) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name)
            << widget->objectName().toStdString();
    }
    const QString empty = QStringLiteral("Prázdná oblast grafu s osou x a osou y.");
    EXPECT_EQ(Description(), empty);
    SetEntries("2", "-2", "-2", "25");
    Draw();
    EXPECT_EQ(Description(), QStringLiteral("Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, "
                                            "c = -2, měřítko 25. Význačné body křivky: vrchol "
                                            "[−2; −2], průsečík s osou x [−1; 0], průsečík s "
                                            "osou y [0; 1,17]."));
    SetEntries("-1", "0.5", "3", "40");
    Draw();
    EXPECT_TRUE(Description().endsWith(
        QStringLiteral("; pro a = -1, b = 0.5, c = 3, měřítko 40. Význačné body poslední "
                       "křivky: vrchol [0,5; 3], průsečík s osou x [5,7; 0].")))
        << Description().toStdString();
    // A fault adds itself to the curves that stay on the area; long texts are cut short.
    SetEntries("2", "-2", "-2", "0");
    Draw();
    EXPECT_TRUE(
        Description().startsWith(QStringLiteral("Křivka y = a·(x − b)^(2/3) + c pro a = 2")));
    EXPECT_TRUE(Description().endsWith(
        QStringLiteral("Kreslení skončilo chybou: Floating point division by zero. ") +
        QString::fromUtf8(FaultExplanation(FaultCause::ScaleZero))));
    SetEntries("2", ("-2." + std::string(100, '0')).c_str(), "-2", "25");
    Draw();
    EXPECT_TRUE(Description().contains(QStringLiteral("0…, c = -2, měřítko 25. ")));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(Description(), empty);
}

// "Kresli" with a curve that lies wholly outside the plot area draws nothing visible: the
// description and the status bar say so, and which way it lies, until the next command.
// "Kresli › Základní křivka" shows the parent curve on the plot area, beneath the curve drawn,
// and takes it off again; the saved picture never holds it while the item is off.
TEST_F(EverydayUseTest, TheParentCurveComesAndGoesWithItsItem) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    Screen& screen = form->ClientArea->Shown();
    const auto shown = [&] {
        std::vector<std::uint32_t> pixels(std::size_t(screen.DeviceWidth()) *
                                          screen.DeviceHeight());
        screen.Compose({0, 0, screen.DeviceWidth(), screen.DeviceHeight()}, pixels.data(),
                       std::size_t(screen.DeviceWidth()));
        return pixels;
    };
    const auto bare = shown();
    const auto parentPixels = [](const std::vector<std::uint32_t>& pixels) {
        return std::count(pixels.begin(), pixels.end(), PixelCanvas::Value(ParentColor));
    };
    EXPECT_EQ(parentPixels(bare), 0);
    form->ZakladniKrivka1->trigger();
    EXPECT_TRUE(form->ZakladniKrivka1->isChecked());
    EXPECT_GT(parentPixels(shown()), 100);
    form->ZakladniKrivka1->trigger();
    EXPECT_FALSE(form->ZakladniKrivka1->isChecked());
    EXPECT_EQ(shown(), bare);
}

TEST_F(EverydayUseTest, ACurveOutsideThePlotAreaIsReportedNotSilent) {
    const QString prompt = form->StatusBar1->currentMessage();
    SetEntries("1", "0", "1000", "25");
    EXPECT_FALSE(Draw().shown);
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "Křivka leží celá nad oblastí grafu, a proto není vidět.");
    EXPECT_EQ(Description(), "Křivka y = a·(x − b)^(2/3) + c pro a = 1, b = 0, c = 1000, "
                             "měřítko 25 (mimo oblast grafu). Význačné body křivky: vrchol [0; "
                             "1000] (mimo oblast grafu), průsečík s osou y [0; 1000] (mimo "
                             "oblast grafu).");
    SetEntries("2", "-2", "-2", "25");
    Draw();
    EXPECT_EQ(form->StatusBar1->currentMessage(), prompt);
    SetEntries("1", "20", "0", "25");
    Draw();
    EXPECT_EQ(form->StatusBar1->currentMessage(),
              "Křivka leží celá vpravo od oblasti grafu, a proto není vidět.");
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    EXPECT_EQ(form->StatusBar1->currentMessage(), prompt);
}

// The trace tool's picture is the window's, pixel for pixel, also when a fault ends the trace.
TEST_F(EverydayUseTest, TheTraceToolDrawsTheWindowsPicture) {
    const std::array<const char*, 4> entries[] = {
        {"2", "-2", "-2", "25"},  {"-3", "1.5", "4", "10"},
        {"1", "-8e7", "0", "25"}, {"2000000", "-2", "0", "1000"}, // faults part way
        {"2", "-2", "-2", "0"},                                   // faults at once
    };
    QTemporaryDir folder;
    for (const auto& e : entries) {
        form->Parabola1->trigger();
        SetEntries(e[0], e[1], e[2], e[3]);
        Draw();
        const QString path = folder.filePath(QStringLiteral("trace.png"));
        QFile::remove(path);
        QProcess tool;
        tool.start(QStringLiteral(PARABOLA_TRACE),
                   {QStringLiteral("--png"), path, e[0], e[1], e[2], e[3]});
        ASSERT_TRUE(tool.waitForFinished(20000));
        const QImage traced(path, "PNG");
        ASSERT_FALSE(traced.isNull()) << e[1];
        EXPECT_EQ(traced.convertToFormat(QImage::Format_RGB32),
                  Picture().convertToFormat(QImage::Format_RGB32))
            << e[0] << " " << e[1] << " " << e[2] << " " << e[3];
    }
}

TEST_F(EverydayUseTest, SavesTheDrawingInShapesAsSvgAndPdfByTheNamesSuffix) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    QTemporaryDir folder;
    // The SVG is the trace tool's for the same entries, byte for byte.
    const QString traced = folder.filePath(QStringLiteral("trace.svg"));
    QProcess tool;
    tool.start(QStringLiteral(PARABOLA_TRACE),
               {QStringLiteral("--svg"), traced, QStringLiteral("2"), QStringLiteral("-2"),
                QStringLiteral("-2"), QStringLiteral("25")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    const QString svg = folder.filePath(QStringLiteral("parabola.SVG"));
    ASSERT_TRUE(form->SavePictureTo(svg));
    QFile saved(svg), expected(traced);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly) && expected.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes, expected.readAll());
    // A second curve: a second polyline, and a second line of the description.
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    ASSERT_TRUE(form->SavePictureTo(svg));
    saved.close();
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray two = saved.readAll();
    EXPECT_EQ(two.count("<polyline"), 2);
    EXPECT_TRUE(two.contains("měřítko 25\na = -1, b = 0.5, c = 3, měřítko 30</desc>"));
    // The PDF, and any other name the PNG.
    const QString pdf = folder.filePath(QStringLiteral("parabola.pdf"));
    ASSERT_TRUE(form->SavePictureTo(pdf));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    const QString other = folder.filePath(QStringLiteral("parabola.obrazek"));
    ASSERT_TRUE(form->SavePictureTo(other));
    EXPECT_FALSE(QImage(other, "PNG").isNull());
}

TEST_F(EverydayUseTest, TheCommandLinesCurvesAreDrawnAsKresliDrawsThem) {
    const auto traced = [&](const QStringList& entries) { // the trace tool's picture
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("trace.png"));
        QProcess tool;
        tool.start(QStringLiteral(PARABOLA_TRACE),
                   QStringList{QStringLiteral("--png"), path} + entries);
        EXPECT_TRUE(tool.waitForFinished(20000));
        return QImage(path, "PNG").convertToFormat(QImage::Format_RGB32);
    };
    const auto picture = [&] { return Picture().convertToFormat(QImage::Format_RGB32); };
    const QStringList first{"2", "-2", "-2", "25"}, second{"-1", "0.5", "3", "30"};

    // Two curves: drawn as "Kresli" draws them one after the other.
    form->DrawCurves(first + second);
    const QImage both = picture();
    EXPECT_EQ(form->Edit1->text() + " " + form->Edit4->text(), "-1 30"); // the last curve's
    EXPECT_TRUE(Description().startsWith("Křivka y = a·(x − b)^(2/3) + c pro a = 2, b = -2, "
                                         "c = -2, měřítko 25; pro a = -1, b = 0.5, c = 3, "
                                         "měřítko 30. "));
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    EXPECT_EQ(both, picture());

    // A malformed entry and a fault are reported as "Kresli" reports them, and end the curves.
    const struct {
        QStringList entries;
        QMessageBox::Icon icon;
    } stops[] = {
        {first + QStringList{"1", "0,5", "0", "30"} + second, QMessageBox::Warning},
        {first + QStringList{"1", "0", "0", "0"} + second, QMessageBox::Critical},
    };
    for (const auto& stop : stops) {
        const Report report = Answering([&] { form->DrawCurves(stop.entries); });
        EXPECT_TRUE(report.shown) << stop.entries.join(' ').toStdString();
        EXPECT_EQ(report.icon, stop.icon);
        EXPECT_EQ(picture(), traced(first)) << stop.entries.join(' ').toStdString();
    }

    // With the numbers on, which follow the fields, the box is shown all the same.
    const Report numbered = Answering([&] {
        form->DrawCurves(QStringList{"--cisla"} + first + QStringList{"1", "0,5", "0", "30"});
    });
    EXPECT_TRUE(numbered.shown);
    EXPECT_EQ(numbered.icon, QMessageBox::Warning);

    // A count that is not four a curve: said so, and nothing drawn.
    const Report report = Answering([&] { form->DrawCurves({"2", "-2", "-2"}); });
    EXPECT_TRUE(report.shown);
    EXPECT_TRUE(report.text.contains("čtyři údaje")) << report.text.toStdString();
    EXPECT_FALSE(HasLime());
}

// The sheet printed to PDF, as the print dialog's "Print" does for a printer at 300 dpi, and
// what check_sheet.py (with `options`) finds wrong with it.
std::string CheckedSheet(TForm1& form, const QStringList& options) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(300);
    if (!form.PrintTo(printer)) {
        return "the printer did not start";
    }
    QProcess check;
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral("python3"),
                QStringList{QStringLiteral(PARABOLA_CHECK_SHEET)} + options +
                    QStringList{path, QStringLiteral("a = 2, b = −2, c = −2, měřítko 25"),
                                QStringLiteral("a = −1, b = 0.5, c = 3, měřítko 30")});
    if (!check.waitForFinished(120000)) {
        return "the check did not end";
    }
    return check.exitCode() == 0 ? "" : check.readAll().toStdString();
}

TEST_F(EverydayUseTest, PrintsTheSheetSharpAtThePrintersResolution) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    EXPECT_EQ(CheckedSheet(*form, {}), "");
    // With the numbers and the grid, beneath the curves, on whole dots.
    form->Cisla1->trigger();
    form->Mrizka1->trigger();
    EXPECT_EQ(CheckedSheet(*form, {QStringLiteral("--guides")}), "");
}

// The print dialog's tab "Barvy" offers a sheet for paper: chosen once, it holds until the
// program ends; the sheet's area is white, its frame and axes black, its curves dark green.
TEST_F(EverydayUseTest, ThePrintDialogOffersASheetForPaper) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    // Chooses paper (or only looks, with `choose` false) in the dialog's tab, then cancels; the
    // dialog's choices and labels are Czech.
    const auto inDialog = [&](bool choose) {
        bool paperChecked = false;
        QStringList texts;
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                return;
            }
            timer->stop();
            for (const auto* button : dialog->findChildren<QAbstractButton*>()) {
                texts << button->text();
            }
            for (const auto* label : dialog->findChildren<QLabel*>()) {
                texts << label->text();
            }
            auto* paper = dialog->findChild<QRadioButton*>(QStringLiteral("PaperSheet"));
            if (paper) {
                paperChecked = paper->isChecked();
                EXPECT_EQ(paper->parentWidget()->windowTitle(), "Barvy");
                if (choose) {
                    paper->click();
                }
            }
            dialog->reject();
        });
        timer->start();
        form->Tisk1->trigger();
        delete timer;
        EXPECT_TRUE(texts.contains(QString::fromUtf8("Strany od")))
            << texts.join('|').toStdString();
        for (const char* english : {"Pages", "Pages from", "Print all", "Copies:", "Collate"}) {
            EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
        }
        return paperChecked;
    };
    EXPECT_FALSE(inDialog(true)); // the screen's colours first
    EXPECT_EQ(CheckedSheet(*form, {QStringLiteral("--paper")}), "");
    EXPECT_TRUE(inDialog(false)); // the choice holds
}

// Where the system's print dialog takes no tab (Windows, macOS), "Tisk…" asks for the colours
// in a dialog of its own first: cancelled, nothing is printed and the choice stays; chosen, the
// print dialog follows and the choice holds.
TEST_F(EverydayUseTest, WithoutATabTiskAsksForTheColoursFirst) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    SetEntries("-1", "0.5", "3", "30");
    Draw();
    form->printDialogTakesTabs = false;
    // Answers the colours' dialog (paper or not, accepted or cancelled), then cancels the print
    // dialog if one opens; what the dialogs were.
    const auto print = [&](bool paper, bool accept) {
        QStringList seen;
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || (!seen.isEmpty() && seen.last() == dialog->windowTitle())) {
                return;
            }
            seen << dialog->windowTitle();
            if (auto* print = qobject_cast<QPrintDialog*>(dialog)) {
                EXPECT_EQ(print->findChild<QRadioButton*>(QStringLiteral("PaperSheet")), nullptr);
                print->reject();
                timer->stop();
                return;
            }
            if (paper) {
                dialog->findChild<QRadioButton*>(QStringLiteral("PaperSheet"))->click();
            }
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(),
                      QString::fromUtf8("Zrušit"));
            buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            if (!accept) {
                timer->stop();
            }
        });
        timer->start();
        form->Tisk1->trigger();
        QApplication::processEvents();
        delete timer;
        return seen;
    };
    EXPECT_EQ(print(true, false), QStringList{"Barvy"}); // cancelled: no print dialog
    EXPECT_EQ(CheckedSheet(*form, {}), "");              // and the screen's colours stay
    EXPECT_EQ(print(true, true), (QStringList{"Barvy", "Tisk"}));
    EXPECT_EQ(CheckedSheet(*form, {QStringLiteral("--paper")}), "");
}

} // namespace
