#pragma once

#include "Unit1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// What a message box showed before the test answered it.
struct Report {
    bool shown = false;
    QString title, text;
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
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [report, timer] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                report->shown = true;
                report->title = box->windowTitle();
                report->text = box->text();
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

    std::unique_ptr<TForm1> form;
};
