// Typesets the formula y = a(x - b)^(2/3) + c in black on white into a 331 x 104 bitmap with
// only pure black and white pixels, the picture the program shows at start-up.
//
//   formula-picture OUTPUT.bmp
//
// Each glyph group is rendered on its own without antialiasing, cut to its ink, and placed:
// the ink of the whole formula spans columns 7..318 and rows 14..85, the letters stand on
// row 72, and the exponent is a stacked fraction 2 over 3 in columns 229..244.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

constexpr int Width = 331, Height = 104;
constexpr int Left = 7, Right = 318, Top = 14, Bottom = 85, Baseline = 72;
constexpr int ExponentLeft = 229, ExponentRight = 244, ExponentBottom = 70;
constexpr int ParenTop = 31; // parentheses reach from here to Bottom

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
    const QFont digits = Face(30, false);
    const Ink two = Render("2", digits), three = Render("3", digits);
    const int width = std::max(two.image.width(), three.image.width()) + 2;
    const int gap = 3, bar = 2;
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

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: formula-picture OUTPUT.bmp\n");
        return 64;
    }
    const QFont letters = Face(50, true), symbols = Face(50, false);
    // Parentheses sized to reach from ParenTop to Bottom.
    int parenSize = 40;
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
    // Spread a run of groups over [from, to], the first ink on `from`, the last on `to`; the
    // space between groups i and i + 1 is shared out by weights[i] (wider round operators).
    auto place = [&](const std::vector<Ink>& groups, const std::vector<double>& weights, int from,
                     int to) {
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
    };
    //      y   =   a   (   x   -   b   )
    place(before, {3, 3, 1, 1, 2, 2, 1}, Left, ExponentLeft - 4);
    Stamp(picture, Exponent(), ExponentLeft, Top);
    place(after, {1}, ExponentRight + 16, Right);

    // Only pure black and white, 24 bits a pixel.
    QImage bitmap = picture.convertToFormat(QImage::Format_RGB888);
    if (!bitmap.save(argv[1], "BMP")) {
        std::fprintf(stderr, "formula-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
