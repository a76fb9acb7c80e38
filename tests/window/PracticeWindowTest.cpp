// "Najdi křivku" in the window: its items, the fields it sets and brings back, what the status
// bar and screen readers are told, the task's link and its printed sheets.
#include "Practice.h"
#include "Texts.h"
#include "WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

class PracticeWindowTest : public PlottingTest {
  protected:
    QString Status() const { return form->StatusBar1->currentMessage(); }
    // The pixels of `rgb` that the plot area shows on screen.
    int Count(QRgb rgb) const {
        const QImage shown = form->ClientArea->grab().toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                count += (shown.pixel(x, y) & 0xFFFFFF) == rgb;
            }
        }
        return count;
    }
    QString Description() const { return form->ClientArea->accessibleDescription(); }
    // The target that --seed 7 sets first at `level`, scale 25.
    static EntryTexts Sought(int level) {
        return Practice::TextsOf(*Practice::Series(7).Next(level, 25), 25);
    }
    void Practise(int level) {
        form->DrawCurves({"--seed", "7"});
        QAction* const levels[] = {form->Uroven1, form->Uroven2, form->Uroven3};
        levels[level - 1]->trigger();
        form->NajdiKrivku1->trigger();
    }
};

TEST_F(PracticeWindowTest, AnswersAreToldInTheStatusBarAndToScreenReaders) {
    SetEntries("2", "-2", "-2", "25");
    Draw();
    EXPECT_FALSE(form->DalsiUloha1->isEnabled());
    Practise(1);
    ASSERT_TRUE(form->NajdiKrivku1->isChecked());
    EXPECT_EQ(form->Edit1->text(), "1");
    EXPECT_EQ(form->Edit2->text(), "0");
    EXPECT_EQ(form->Edit3->text(), "0");
    EXPECT_EQ(Status().toStdString(), Practice::TaskPrompt(1));
    EXPECT_TRUE(Description().contains(QString::fromStdString(Practice::TaskDescription(1))));
    const EntryTexts sought = Sought(1);
    EXPECT_FALSE(Description().contains(QString::fromStdString("b = " + sought.b)));
    // Three wrong answers, then the solution, then the right one.
    const double b = std::stod(sought.b);
    for (int tries = 1; tries <= 3; ++tries) {
        EXPECT_FALSE(form->UkazatReseni1->isEnabled());
        form->Edit2->setText(QString::number(b + 1));
        EXPECT_FALSE(Draw().shown);
        EXPECT_TRUE(Status().startsWith(QString::fromUtf8("Ještě ne (%1. pokus): Vrchol má "
                                                          "ležet víc vlevo.")
                                            .arg(tries)))
            << Status().toStdString();
        EXPECT_TRUE(Description().endsWith(Status())) << Description().toStdString();
    }
    ASSERT_TRUE(form->UkazatReseni1->isEnabled());
    form->UkazatReseni1->trigger();
    EXPECT_EQ(Status().toStdString(), "Řešení: a = 1, b = " + sought.b + ", c = 0.");
    form->Edit2->setText(QString::fromStdString(sought.b));
    Draw();
    EXPECT_EQ(Status().toStdString(), Practice::Solved(4));
    EXPECT_TRUE(Description().endsWith(Status()));
    // The next task, and leaving: the curve and the fields as they were.
    form->DalsiUloha1->trigger();
    EXPECT_EQ(Status().toStdString(), Practice::TaskPrompt(1));
    form->NajdiKrivku1->trigger();
    EXPECT_FALSE(form->NajdiKrivku1->isChecked());
    EXPECT_EQ(form->Edit1->text(), "2");
    EXPECT_EQ(form->Edit2->text(), "-2");
    EXPECT_FALSE(form->DalsiUloha1->isEnabled());
    EXPECT_FALSE(Description().contains(QString::fromUtf8("Najdi křivku")));
}

TEST_F(PracticeWindowTest, TheTaskLinkOpensThePageOnTheSameTaskAndPicturesHoldNoTarget) {
    Practise(2);
    // What is copied is the drawing alone: the plot area as before practice.
    form->CopyPicture->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    int orange = 0;
    for (int y = 0; y < copied.height(); ++y) {
        for (int x = 0; x < copied.width(); ++x) {
            orange += (copied.pixel(x, y) & 0xFFFFFF) == 0xFF9933;
        }
    }
    EXPECT_EQ(orange, 0);
    EXPECT_GT(Count(0xFF9933), 25); // while the screen shows it
    QGuiApplication::clipboard()->clear();
    form->OdkazNaUlohu1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              std::string(Practice::PageAddress) + "#uloha=2,7,25");
    EXPECT_EQ(Status().toStdString(), Practice::TaskLinkCopied);
}

// The task's link, given to the window as the page's address, opens the same task there: its
// target on the screen, its level checked, the fields at y = x^(2/3), and the numbers and the
// grid on, as a task shows them.
TEST_F(PracticeWindowTest, TheWindowOpensATaskLink) {
    Practise(2);
    form->Cisla1->trigger();
    form->Mrizka1->trigger();
    const QImage task = form->ClientArea->grab().toImage();
    form->OdkazNaUlohu1->trigger(); // as a teacher shares it
    const QString link = QGuiApplication::clipboard()->text();
    ASSERT_TRUE(link.endsWith("#uloha=2,7,25&cisla&mrizka")) << link.toStdString();
    auto other = std::make_unique<TForm1>();
    other->show();
    other->DrawCurves({link});
    EXPECT_TRUE(other->NajdiKrivku1->isChecked());
    EXPECT_TRUE(other->Uroven2->isChecked());
    EXPECT_TRUE(other->Cisla1->isChecked());
    EXPECT_TRUE(other->Mrizka1->isChecked());
    EXPECT_EQ(other->Edit1->text(), "1");
    EXPECT_EQ(other->Edit2->text(), "0");
    EXPECT_EQ(other->ClientArea->grab().toImage(), task);
    EXPECT_TRUE(other->DalsiUloha1->isEnabled());
}

// A PDF page at 300 dpi as pdftocairo rasterizes it: empty where it could not.
QImage PdfPage(const QString& pdf, int page) {
    QProcess render;
    render.start(QStringLiteral("pdftocairo"),
                 {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                  QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    if (!render.waitForFinished(120000)) {
        return {};
    }
    return QImage::fromData(render.readAllStandardOutput(), "PNG");
}

QString PdfText(const QString& pdf, int page) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), pdf, QStringLiteral("-")});
    return text.waitForFinished(60000) ? QString::fromUtf8(text.readAllStandardOutput()) : "";
}

QString PdfOf(TForm1& form, bool task, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(300);
    return (task ? form.PrintTaskTo(printer) : form.PrintTo(printer)) ? path : QString();
}

// The pupil's sheet: the target as "Kresli" prints it with the numbers and the grid, and none
// of the entries the level asks for; the teacher's: the solution.
TEST_F(PracticeWindowTest, TheTaskSheetIsTheTargetsPrintWithoutItsEntries) {
    for (const int level : {1, 3}) {
        form = std::make_unique<TForm1>();
        form->show();
        form->Parabola1->trigger();
        Practise(level);
        QTemporaryDir folder;
        const QString task = PdfOf(*form, true, folder.filePath("task.pdf"));
        ASSERT_FALSE(task.isEmpty());
        const QString pupil = PdfText(task, 1), teacher = PdfText(task, 2);
        const EntryTexts sought = Sought(level);
        const QString b = QString::fromStdString(Texts::SheetLine("b = " + sought.b));
        EXPECT_TRUE(pupil.contains(QString::fromUtf8("Najděte"))) << pupil.toStdString();
        EXPECT_FALSE(pupil.contains(b)) << pupil.toStdString();
        EXPECT_TRUE(teacher.contains(b)) << teacher.toStdString();
        EXPECT_TRUE(PdfText(task, 3).isEmpty());
        // The same target drawn, with the numbers and the grid, printed as "Tisk…" prints it.
        form->NajdiKrivku1->trigger();
        form->Edit1->setText(QString::fromStdString(sought.a));
        form->Edit2->setText(QString::fromStdString(sought.b));
        form->Edit3->setText(QString::fromStdString(sought.c));
        Draw();
        form->Cisla1->trigger();
        form->Mrizka1->trigger();
        const QString drawn = PdfOf(*form, false, folder.filePath("drawn.pdf"));
        const QImage sheet = PdfPage(task, 1), printed = PdfPage(drawn, 1);
        ASSERT_FALSE(sheet.isNull());
        ASSERT_EQ(sheet.size(), printed.size());
        // Row by row alike down to the plot area's bottom, whose black is 15 cm wide.
        int bottom = 0;
        for (int y = 0; y < printed.height(); ++y) {
            int black = 0;
            for (int x = 0; x < printed.width(); ++x) {
                black += (printed.pixel(x, y) & 0xFFFFFF) == 0;
            }
            bottom = black > printed.width() / 2 ? y : bottom;
        }
        ASSERT_GT(bottom, printed.height() / 3);
        EXPECT_EQ(sheet.copy(0, 0, sheet.width(), bottom + 20),
                  printed.copy(0, 0, printed.width(), bottom + 20))
            << level;
    }
}

} // namespace
