// The window's pictures of the plot area: copied to the clipboard, and saved as PNG, SVG or PDF
// to a file the user chooses.
#include "PdfPicture.h"
#include "PictureFiles.h"
#include "PlotPicture.h"
#include "Texts.h"
#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QStandardPaths>

void TForm1::CopyPictureClick() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setImage(PlotPicture(Form1->ClientArea->image(), document_.PictureGuides()));
    // setImage returns nothing, so the clipboard is read back to learn whether it holds an image,
    // and the message follows from that.
    const QMimeData* held = clipboard->mimeData();
    document_.Say(held && held->hasImage() ? Texts::PictureCopied : Texts::PictureNotCopied);
    ShowView();
}

void TForm1::SavePictureClick() {
    QString folder = lastSaveFolder_;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    }
    // An empty path needs no check of its own before this: the folder remembered, or else the
    // Pictures folder, goes through the same test.
    if (!QDir(folder).exists()) { // no Pictures folder, or the last one is gone
        folder = QDir::homePath();
    }
    QFileDialog dialog(this, QString::fromUtf8(Texts::SavePictureTitle), folder);
    // The file type chosen gives a name typed without one its suffix.
    QStringList filters;
    // The filters keep the order of PictureFileTypes, so that a filter's index is also its type's
    // index.
    for (const PictureFileType& type : PictureFileTypes) {
        filters.append(QString::fromUtf8(type.filter));
    }
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QString suffix = QString::fromLatin1(PictureFileTypes[0].suffix);
    dialog.setDefaultSuffix(suffix);
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters](const QString& type) {
                // indexOf gives -1 for a filter that is not in the list, which would index before
                // the table; max turns it into 0, the first type.
                const qsizetype index = std::max<qsizetype>(0, filters.indexOf(type));
                dialog.setDefaultSuffix(QString::fromLatin1(PictureFileTypes[index].suffix));
            });
    // The suggested name carries the first type's suffix, the same as the default suffix set
    // above.
    dialog.selectFile(QStringLiteral("parabola.") + suffix);
    // Leaving here keeps lastSaveFolder_ as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    SavePictureTo(dialog.selectedFiles().constFirst());
}

bool TForm1::WritePicture(const QString& path, QIODevice* device) const {
    // The file's name decides the format, not the filter chosen in the dialog.
    switch (PictureFileTypeOf(QFileInfo(path).fileName().toStdString()).format) {
    case PictureFormat::Png:
        return PlotPicture(ClientArea->image(), document_.PictureGuides()).save(device, "PNG");
    case PictureFormat::Svg: {
        const std::string svg = SvgOf(document_.Drawn(), document_.PictureGuides());
        // A short write counts as a failure, so that SavePictureTo does not commit half a file.
        return device->write(svg.data(), qint64(svg.size())) == qint64(svg.size());
    }
    case PictureFormat::Pdf:
        return WritePdf(ShapesOf(document_.Drawn(), document_.PictureGuides()), PictureTitle,
                        CurveLines(document_.Drawn()), device);
    }
    return false;
}

// Writes the picture to `path` and tells the user if that fails; true means that the file is in
// place.
bool TForm1::SavePictureTo(const QString& path) {
    QSaveFile file(path);
    // The order matters: commit puts the file at `path` and runs only after a complete write, and
    // the folder is remembered only after the commit.
    if (file.open(QIODevice::WriteOnly) && WritePicture(path, &file) && file.commit()) {
        lastSaveFolder_ = QFileInfo(path).absolutePath();
        return true;
    }
    // QSaveFile removes what it wrote, and an existing file stays as it was.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    // The missing folder is tested first, because it is not writable either and would otherwise be
    // reported as NotWritable.
    const Texts::SaveFailure why = !folder.isDir()        ? Texts::SaveFailure::NoFolder
                                   : !folder.isWritable() ? Texts::SaveFailure::NotWritable
                                                          : Texts::SaveFailure::WriteFailed;
    QMessageBox::warning(this, QCoreApplication::applicationName(),
                         QString::fromStdString(Texts::NotSaved(
                             QDir::toNativeSeparators(path).toStdString(), why,
                             QDir::toNativeSeparators(folder.filePath()).toStdString(),
                             file.errorString().toStdString())));
    return false;
}
