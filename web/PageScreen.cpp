// The screen of the page's plot area: the page tells it the canvas's size in device pixels and
// whether the canvas has the focus, and paints again what changed, as the module composed it,
// and the labels where the module places them.
#include "Page.h"

#include "VectorPicture.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

std::vector<std::uint32_t> ShownRgba; // what changed, as the bytes R, G, B, A, row after row

// The screen's pixels within `rect` composed again into ShownRgba, as the bytes R, G, B, A, in
// rows as wide as `rect`: an image of what changed alone, which every engine puts on the
// canvas as fast (WebKit converts a whole image, whatever part of it is put).
void Publish(PixelRect rect) {
    const std::size_t width = std::size_t(std::max(rect.right - rect.left, 0));
    ShownRgba.resize(width * std::size_t(std::max(rect.bottom - rect.top, 0)));
    if (ShownRgba.empty()) {
        return;
    }
    PageScreen().Compose(rect, ShownRgba.data(), width);
    ToRgbaBytes(ShownRgba.data(), ShownRgba.size(),
                reinterpret_cast<std::uint8_t*>(ShownRgba.data()));
}

} // namespace

Screen& PageScreen() {
    static Screen screen(PictureWidth, PictureHeight, 0, PictureTop);
    return screen;
}

void ToRgbaBytes(const std::uint32_t* pixels, std::size_t count, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < count; ++i, bytes += 4) {
        const std::uint32_t value = pixels[i]; // read before its own bytes are written
        bytes[0] = std::uint8_t(value >> 16);
        bytes[1] = std::uint8_t(value >> 8);
        bytes[2] = std::uint8_t(value);
        bytes[3] = 255;
    }
}

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + "\"";
}

std::string JsonStrings(const std::vector<std::string>& texts) {
    std::string json = "[";
    for (const std::string& text : texts) {
        json += (json.size() > 1 ? "," : "") + JsonString(text);
    }
    return json + "]";
}

extern "C" {

// The plot area in the display's device pixels (457 x 286 at ratio 1), made again at that
// resolution from the calls since the plot area was painted where its size changed; whether it
// has the focus; and the least size of a label's font in device pixels (the page's text; -1 as
// it is): the screen's marks and labels follow. The screen's size after it, as
// {"width":…,"height":…}.
EMSCRIPTEN_KEEPALIVE const char* PlotSetScreen(int width, int height, int focused,
                                               int leastFontPixels) {
    Screen& screen = PageScreen();
    if (width < 1 || height < 1 || width > 16 * PictureWidth || height > 16 * PictureHeight) {
        width = PictureWidth;
        height = PictureHeight;
    }
    if (!screen.HasPixels() || width != screen.DeviceWidth() || height != screen.DeviceHeight()) {
        screen.SetRatio(double(width) / PictureWidth, width, height);
    }
    screen.SetFocused(focused != 0);
    if (leastFontPixels >= 0) {
        screen.SetLeastFontPixels(leastFontPixels);
    }
    static std::string json;
    json = "{\"width\":" + std::to_string(screen.DeviceWidth()) +
           ",\"height\":" + std::to_string(screen.DeviceHeight()) + "}";
    return json.c_str();
}

// What the screen shows, composed again where it changed since the last call (`all`: all of
// it, for a canvas that was cleared), as a JSON object: the rectangle that changed, its RGBA
// bytes at `pixels`, and the labels to write over it, in device pixels.
EMSCRIPTEN_KEEPALIVE const char* PlotTakeChanged(int all) {
    Screen& screen = PageScreen();
    PixelRect changed = screen.TakeChanged();
    if (all) {
        changed = {0, 0, screen.DeviceWidth(), screen.DeviceHeight()};
    }
    Publish(changed);
    static std::string json;
    json = "{\"pixels\":" + std::to_string(reinterpret_cast<std::uintptr_t>(ShownRgba.data())) +
           ",\"changed\":{\"left\":" + std::to_string(changed.left) +
           ",\"top\":" + std::to_string(changed.top) +
           ",\"width\":" + std::to_string(changed.right - changed.left) +
           ",\"height\":" + std::to_string(changed.bottom - changed.top) + "},\"labels\":[";
    if (const auto& label = screen.PreviewLabel()) {
        const Color c = label->color;
        char color[8];
        std::snprintf(color, sizeof color, "#%02x%02x%02x", c.red, c.green, c.blue);
        json += "{\"text\":" + JsonString(label->text) +
                ",\"left\":" + std::to_string(label->box.left) +
                ",\"top\":" + std::to_string(label->box.top) +
                ",\"width\":" + std::to_string(label->box.right - label->box.left) +
                ",\"height\":" + std::to_string(label->box.bottom - label->box.top) +
                ",\"fontPixels\":" + std::to_string(label->fontPixels) +
                ",\"alignRight\":" + (label->right ? "true" : "false") + ",\"color\":\"" + color +
                "\"}";
    }
    return (json += "]}").c_str();
}
}
