#pragma once

#include "Unit1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// What a message box showed before the test answered it.
struct Report {
    bool shown = false;
    QString title, text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// A fresh window for each test, shown on the offscreen platform, with the plot state reset.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Plot = PlotState{};
        form = std::make_unique<TForm1>();
        form->show();
        QApplication::processEvents();
    }
    void TearDown() override { form.reset(); }

    QRgb Pixel(int x, int y) const { return form->ClientArea->image().pixel(x, y) & 0xFFFFFF; }

    // Runs `action`, answering with OK the message box it opens (if any).
    template <typename Action> Report Answering(Action action) {
        auto report = std::make_shared<Report>();
        auto* timer = new QTimer;
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, [report, timer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                report->shown = true;
                report->title = box->windowTitle();
                report->text = box->text();
                report->informative = box->informativeText();
                report->icon = box->icon();
                box->accept();
                timer->stop();
            }
        });
        timer->start();
        action();
        QApplication::processEvents();
        delete timer;
        return *report;
    }

    // The plot area with its frame and axes exactly, the rest of the surface in the
    // button-face colour.
    ::testing::AssertionResult ShowsPlotArea() const {
        const QRgb face = clBtnFace().rgb() & 0xFFFFFF;
        for (int y = 0; y < 385; ++y) {
            for (int x = 0; x < 457; ++x) {
                QRgb expected = face;
                if (y >= 99) {
                    const bool frame = x <= 1 || x >= 455 || y <= 101 || y >= 383;
                    expected = frame ? 0xFFFFFF : 0x000000;
                    if ((x == 228 && y >= 100) || y == 245) {
                        expected = 0xFFFF00; // the axes are drawn over the frame
                    }
                }
                if (Pixel(x, y) != expected) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << std::hex << Pixel(x, y)
                           << ", expected " << expected;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<TForm1> form;
};

// The window in its plotting look, with the entries typed and "Kresli" pressed by the test.
class PlottingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->Parabola1->trigger();
    }

    void SetEntries(const char* a, const char* b, const char* c, const char* scale) {
        form->Edit1->setText(QString::fromUtf8(a));
        form->Edit2->setText(QString::fromUtf8(b));
        form->Edit3->setText(QString::fromUtf8(c));
        form->Edit4->setText(QString::fromUtf8(scale));
    }

    Report Draw() {
        return Answering([&] { QTest::mouseClick(form->Button1, Qt::LeftButton); });
    }
};
