// Typesets the formula y = a(x - b)^(2/3) + c in black on white into a 331 x 104 bitmap with
// only pure black and white pixels, the picture the program shows at start-up; with a SCALE,
// the same picture typeset afresh for a display at that scale (1.5 gives 497 x 156), so that
// a scaled window shows sharp letters rather than enlarged pixels.
//
//   formula-picture OUTPUT.bmp|OUTPUT.png [SCALE]
//
// Each glyph group is rendered on its own without antialiasing, cut to its ink, and placed:
// at scale 1 the ink of the whole formula spans columns 7..318 and rows 14..85, the letters
// stand on row 72, and the exponent is a stacked fraction 2 over 3 in columns 229..244; at
// other scales each of those edges is scaled and rounded.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The layout at scale 1, in pixels; right and bottom edges are the last pixel inside.
double Scale = 1;
// A left or top edge, or a length, at the scale.
int At(double pixels) {
    return int(std::lround(pixels * Scale));
}
// A right or bottom edge (the last pixel inside) at the scale.
int Last(int pixel) {
    return At(pixel + 1) - 1;
}
int Width, Height, Left, Right, Top, Bottom, Baseline, ExponentLeft, ExponentRight, ExponentBottom,
    ParenTop; // parentheses reach from ParenTop to Bottom

void SetScale(double scale) {
    Scale = scale;
    Width = At(331), Height = At(104);
    Left = At(7), Right = Last(318), Top = At(14), Bottom = Last(85), Baseline = At(72);
    ExponentLeft = At(229), ExponentRight = Last(244), ExponentBottom = Last(70);
    ParenTop = At(31);
}

// A glyph group cut to its ink, with the ink's offset from the text's baseline.
struct Ink {
    QImage image; // black on white, exactly the ink's bounding box
    int aboveBaseline = 0;
    bool hangs = false; // placed by its bottom on Bottom rather than on the baseline
};

QFont Face(int pixelSize, bool italic) {
    QFont font("Liberation Serif");
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

Ink Render(const QString& text, const QFont& font) {
    QImage scratch(4 * font.pixelSize() * text.size() + 20, 3 * font.pixelSize(),
                   QImage::Format_RGB32);
    scratch.fill(Qt::white);
    const int baseline = 2 * font.pixelSize();
    QPainter painter(&scratch);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(font.pixelSize(), baseline, text);
    painter.end();
    int left = scratch.width(), right = -1, top = scratch.height(), bottom = -1;
    for (int y = 0; y < scratch.height(); ++y) {
        for (int x = 0; x < scratch.width(); ++x) {
            if (qGray(scratch.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {scratch.copy(left, top, right - left + 1, bottom - top + 1), baseline - top};
}

void Stamp(QImage& target, const QImage& ink, int left, int top) {
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qGray(ink.pixel(x, y)) < 128) {
                target.setPixel(left + x, top + y, qRgb(0, 0, 0));
            }
        }
    }
}

// The stacked exponent: 2 over a bar over 3, scaled to fill its box exactly.
QImage Exponent() {
    const QFont digits = Face(At(30), false);
    const Ink two = Render("2", digits), three = Render("3", digits);
    const int width = std::max(two.image.width(), three.image.width()) + At(2);
    const int gap = At(3), bar = At(2);
    QImage stack(width, two.image.height() + three.image.height() + 2 * gap + bar,
                 QImage::Format_RGB32);
    stack.fill(Qt::white);
    Stamp(stack, two.image, (width - two.image.width()) / 2, 0);
    const int barTop = two.image.height() + gap;
    for (int y = barTop; y < barTop + bar; ++y) {
        for (int x = 0; x < width; ++x) {
            stack.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    Stamp(stack, three.image, (width - three.image.width()) / 2, barTop + bar + gap);
    return stack.scaled(ExponentRight - ExponentLeft + 1, ExponentBottom - Top + 1,
                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Spreads a run of groups over [from, to] of `picture`, the first ink on `from`, the last on
// `to`; the space between groups i and i + 1 is shared out by weights[i] (wider round
// operators).
void Place(QImage& picture, const std::vector<Ink>& groups, const std::vector<double>& weights,
           int from, int to) {
    int inkWidth = 0;
    for (const Ink& g : groups) {
        inkWidth += g.image.width();
    }
    double totalWeight = 0;
    for (double w : weights) {
        totalWeight += w;
    }
    const double unit = (to - from + 1 - inkWidth) / totalWeight;
    double x = from;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Ink& g = groups[i];
        const int left = i + 1 == groups.size() ? to - g.image.width() + 1 : int(x + 0.5);
        const int top = g.hangs ? Bottom - g.image.height() + 1 : Baseline - g.aboveBaseline;
        Stamp(picture, g.image, left, top);
        if (i < weights.size()) {
            x += g.image.width() + unit * weights[i];
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    char* end = nullptr;
    const double scale = argc == 3 ? std::strtod(argv[2], &end) : 1;
    if ((argc != 2 && argc != 3) || (end && *end) || !(scale >= 1 && scale <= 4)) {
        std::fprintf(stderr, "usage: formula-picture OUTPUT.bmp|OUTPUT.png [SCALE 1..4]\n");
        return 64;
    }
    SetScale(scale);
    const QFont letters = Face(At(50), true), symbols = Face(At(50), false);
    // Parentheses sized to reach from ParenTop to Bottom.
    int parenSize = At(40);
    while (Render("(", Face(parenSize, false)).image.height() < Bottom - ParenTop + 1) {
        ++parenSize;
    }
    auto paren = [&](const char* text) {
        Ink ink = Render(text, Face(parenSize, false));
        ink.hangs = true;
        return ink;
    };
    // The groups left of the exponent, and right of it; parentheses hang below the baseline.
    const std::vector<Ink> before = {
        Render("y", letters), Render("=", symbols),      Render("a", letters), paren("("),
        Render("x", letters), Render("\u2212", symbols), Render("b", letters), paren(")")};
    const std::vector<Ink> after = {Render("+", symbols), Render("c", letters)};

    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    //      y   =   a   (   x   -   b   )
    Place(picture, before, {3, 3, 1, 1, 2, 2, 1}, Left, Last(225));
    Stamp(picture, Exponent(), ExponentLeft, Top);
    Place(picture, after, {1}, At(260), Right);

    // Only pure black and white: 24 bits a pixel in a bitmap, 1 bit a pixel in a PNG.
    const bool png = QString::fromLocal8Bit(argv[1]).endsWith(".png", Qt::CaseInsensitive);
    const QImage bitmap = png ? picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither)
                              : picture.convertToFormat(QImage::Format_RGB888);
    if (!bitmap.save(argv[1], png ? "PNG" : "BMP")) {
        std::fprintf(stderr, "formula-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
