/*
 * Records canvas calls as a list of shapes and writes such a list out as SVG text. Joined line
 * segments gather in one pending polyline, which takes its colour only when EndLine stores it. A
 * move, a change of colour, a rectangle or a request for the shapes therefore ends it first, so
 * the list keeps the order of drawing. SvgOf writes the elements in that same order, so later
 * shapes cover earlier ones.
 */
#include "VectorPicture.h"

#include <algorithm>
#include <cstdio>

void VectorCanvas::SetPenColor(Color color) {
    if (!(color == pen_)) {
        // Must come before pen_ changes, as EndLine stores the line in the current pen_. Setting
        // the same colour again leaves the polyline whole.
        EndLine();
    }
    pen_ = color;
}

void VectorCanvas::MoveTo(std::int32_t X, std::int32_t Y) {
    EndLine();
    x_ = X;
    y_ = Y;
}

void VectorCanvas::LineTo(std::int32_t X, std::int32_t Y) {
    if (line_.empty()) {
        // A new polyline begins where the last move or line ended, so drawing goes on unbroken
        // after a change of colour.
        line_ = {x_, y_};
    }
    line_.push_back(X);
    line_.push_back(Y);
    x_ = X;
    y_ = Y;
}

void VectorCanvas::Rectangle(int left, int top, int right, int bottom) {
    EndLine();
    shapes_.push_back({VectorShape::Kind::Area, brush_, {left, top, right, bottom}, {}});
    // The outline along the edge pixels, the pen's width centred on them, as the painter's.
    const auto [before, after] = ReachOf(penWidth_);
    // Two nested rectangles, filled even-odd, leave the frame alone. With before 1 and after 2,
    // left 10 and right 20 give an outer 9 to 21 and an inner 12 to 18: columns 9 to 11 and 18 to
    // 20 are painted, centred on the edge pixels 10 and 19.
    shapes_.push_back({VectorShape::Kind::Area,
                       pen_,
                       {left - before, top - before, right - 1 + after, bottom - 1 + after,
                        left + after, top + after, right - 1 - before, bottom - 1 - before},
                       {}});
}

void VectorCanvas::EndLine() {
    if (line_.size() == 4 && (line_[0] == line_[2] || line_[1] == line_[3])) {
        // One line along a column or a row: the pixels it paints, from its start up to its end.
        const std::int32_t x0 = line_[0], y0 = line_[1], x1 = line_[2], y1 = line_[3];
        // A line back to its own start paints nothing, since the end pixel is left out.
        if (x0 != x1 || y0 != y1) {
            // The start pixel is in and the end pixel out, whichever way the line runs: 2 to 5
            // gives [2, 5), while 5 to 2 gives [3, 6), the pixels 5, 4 and 3.
            const auto from = [](std::int32_t a, std::int32_t b) { return a <= b ? a : b + 1; };
            const auto to = [](std::int32_t a, std::int32_t b) { return a <= b ? b : a + 1; };
            shapes_.push_back({VectorShape::Kind::Area,
                               pen_,
                               {from(x0, x1), from(y0, y1), x0 == x1 ? x0 + 1 : to(x0, x1),
                                y0 == y1 ? y0 + 1 : to(y0, y1)},
                               {}});
        }
    } else if (line_.size() >= 4) {
        shapes_.push_back({VectorShape::Kind::Polyline, pen_, std::move(line_), {}});
    }
    // LineTo takes an empty line_ as the sign to start afresh, and a moved-from vector is not
    // certain to be empty.
    line_.clear();
}

const std::vector<VectorShape>& VectorCanvas::Shapes() {
    // Without this the last polyline would be missing. Drawing may go on afterwards, and the
    // returned reference then shows the added shapes too.
    EndLine();
    return shapes_;
}

namespace {

// Enough for text between tags, but not for attribute values, as quotes pass through. UTF-8
// survives byte by byte, because no byte of a longer character equals one of these three.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Hex(Color color) {
    // Holds "#", six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

} // namespace

std::string SvgOf(const std::vector<VectorShape>& shapes, const std::string& title,
                  const std::vector<std::string>& curves) {
    const std::string width = std::to_string(PictureWidth), height = std::to_string(PictureHeight);
    // The viewBox starts at PictureTop, so shapes keep their canvas coordinates without being
    // shifted.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 " +
                      std::to_string(PictureTop) + " " + width + " " + height +
                      "\" shape-rendering=\"crispEdges\" role=\"img\">\n";
    svg += "<title>" + Escaped(title) + "</title>\n<desc>";
    for (std::size_t i = 0; i < curves.size(); ++i) {
        svg += (i ? "\n" : "") + Escaped(curves[i]);
    }
    svg += "</desc>\n";
    for (const VectorShape& shape : shapes) {
        std::string data;
        if (shape.kind == VectorShape::Kind::Area) {
            // Four numbers make one closed subpath: 9, 9, 21, 21 becomes "M9 9H21V21H9Z". A
            // frame's two subpaths share one path element, as even-odd cuts the hole only within a
            // single path.
            for (std::size_t i = 0; i + 3 < shape.values.size(); i += 4) {
                const auto& v = shape.values;
                data += (i ? " M" : "M") + std::to_string(v[i]) + " " + std::to_string(v[i + 1]) +
                        "H" + std::to_string(v[i + 2]) + "V" + std::to_string(v[i + 3]) + "H" +
                        std::to_string(v[i]) + "Z";
            }
            svg += "<path fill=\"" + Hex(shape.color) + "\" fill-rule=\"evenodd\" d=\"" + data +
                   "\"/>\n";
        } else if (shape.kind == VectorShape::Kind::Text && shape.values.size() == 3) {
            const char* anchors[] = {"start", "middle", "end"};
            char size[16];
            std::snprintf(size, sizeof size, "%.1f", VectorTextPixels);
            svg += "<text x=\"" + std::to_string(shape.values[0]) + "\" y=\"" +
                   std::to_string(shape.values[1]) + "\" fill=\"" + Hex(shape.color) +
                   "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"" + size +
                   "\" text-anchor=\"" + anchors[std::clamp(shape.values[2], 0, 2)] + "\">" +
                   Escaped(shape.text) + "</text>\n";
        } else {
            for (std::size_t i = 0; i + 1 < shape.values.size(); i += 2) {
                char point[48]; // through the pixel's centre
                // Half a pixel is added because whole coordinates lie on pixel corners: 3, 7
                // becomes "3.5,7.5". The longest 32-bit pair still fits the buffer.
                std::snprintf(point, sizeof point, "%s%.1f,%.1f", i ? " " : "",
                              shape.values[i] + 0.5, shape.values[i + 1] + 0.5);
                data += point;
            }
            svg += "<polyline fill=\"none\" stroke=\"" + Hex(shape.color) +
                   "\" stroke-width=\"1\" stroke-linejoin=\"round\" points=\"" + data + "\"/>\n";
        }
    }
    return svg + "</svg>\n";
}
