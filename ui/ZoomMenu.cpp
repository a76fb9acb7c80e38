// "Kresli › Zvětšení okna": the window at 100, 150 or 200 %, for a projector; only the sizes
// at which the whole window fits its screen.
#include "Start.h"
#include "Texts.h"
#include "Unit1.h"
#include "Zoom.h"

#include <QActionGroup>
#include <QLocale>
#include <QProcess>
#include <QScreen>

#include <cmath>
#include <iterator>

void TForm1::SetUpZoom() {
    bool number = false;
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&number);
    zoom_ = number && scale > 0 ? scale : 1;
    if (zoom_ > 1) {
        move(screen()->availableGeometry().topLeft()); // as much of it on the screen as fits
    }
    Kresli1->addSeparator();
    QMenu* sizes = Kresli1->addMenu(QString::fromUtf8("Zvětšení okna"));
    sizes->setObjectName(QStringLiteral("Zvetseni1"));
    auto* group = new QActionGroup(sizes);
    for (const double size : Zoom::Sizes) {
        // "150 %", with the space that Czech puts before the sign, kept on the line.
        QAction* item = sizes->addAction(QString::number(size * 100) + QChar(0x00A0) + '%');
        item->setCheckable(true);
        item->setChecked(size == zoom_);
        item->setActionGroup(group);
        connect(item, &QAction::triggered, this, [this, size] { ZoomClick(size); });
    }
    // The screen may be another each time the menu opens, and a size that fits none stays
    // where the window is at it already.
    // Measured in the display's pixels, as the sizes scale them.
    connect(sizes, &QMenu::aboutToShow, this, [this, sizes] {
        const qreal ratio = devicePixelRatioF();
        const auto pixels = [ratio](QSize size) {
            return Zoom::Extent{int(std::lround(size.width() * ratio)),
                                int(std::lround(size.height() * ratio))};
        };
        const Zoom::Extent client = pixels(size());
        const Zoom::Extent frame = pixels(frameGeometry().size() - size());
        const Zoom::Extent free = pixels(screen()->availableGeometry().size());
        for (std::size_t i = 0; i < std::size(Zoom::Sizes); ++i) {
            const double size = Zoom::Sizes[i];
            sizes->actions()[qsizetype(i)]->setVisible(
                size == zoom_ || Zoom::Fits(client, zoom_, frame, size, free));
        }
    });
}

QStringList TForm1::RestartArguments(double size) const {
    QStringList arguments{QLatin1String(ZoomOption), QString::number(size)};
    const std::vector<std::string> curves = ArgumentsOf(
        DrawnTexts(document_.Drawn()), CurveViews{shown_.numbers, shown_.grid, shown_.parent});
    for (const std::string& argument : curves) {
        arguments.append(QString::fromStdString(argument));
    }
    // The fields as they are, where they are not the last curve's entries (which the new
    // window's fields take) or where the plotting look shows no curve.
    const EntryTexts fields = FieldTexts();
    const std::vector<std::string> asTexts{fields.a, fields.b, fields.c, fields.scale};
    const bool last =
        curves.size() >= 4 && std::equal(curves.end() - 4, curves.end(), asTexts.begin());
    if (shown_.plotting && !last) {
        arguments.append(QLatin1String(FieldsOption));
        for (const std::string& text : asTexts) {
            arguments.append(QString::fromStdString(text));
        }
    }
    return arguments;
}

void TForm1::ZoomClick(double size) {
    if (size == zoom_) {
        return;
    }
    QProcess program;
    program.setProgram(QCoreApplication::applicationFilePath());
    program.setArguments(RestartArguments(size));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_SCALE_FACTOR")); // the argument says it
    program.setProcessEnvironment(environment);
    if (program.startDetached()) {
        close();
        return;
    }
    for (QAction* item : findChild<QMenu*>(QStringLiteral("Zvetseni1"))->actions()) {
        item->setChecked(item->text().startsWith(QString::number(zoom_ * 100)));
    }
    document_.Say(Texts::ZoomNotStarted);
    ShowView();
}
