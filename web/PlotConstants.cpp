// The numbers and texts that the page takes from the module once, at its start.
#include "Commands.h"
#include "Input.h"
#include "Page.h"
#include "PictureFiles.h"
#include "Practice.h"
#include "SheetLayout.h"
#include "Texts.h"
#include "VectorPicture.h"

#include <emscripten/emscripten.h>

#include <cctype>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A key of the table as the page writes it: for aria-keyshortcuts ("Control+Z"), or to be read
// ("Ctrl+S").
std::string KeyText(const CommandKey& key, const char* control) {
    std::string name = Input::KeyNames[static_cast<int>(key.key)];
    for (char& letter : name) {
        letter = char(std::toupper(static_cast<unsigned char>(letter)));
    }
    return (key.control ? control : "") + name;
}

// The table of items, one object a command in its order: the page's element id ("" for none),
// the caption, "plain", "check" or "radio", and the key: for screen readers, and shown beside
// the caption ("" for none).
std::string CommandsJson() {
    std::string json = "[";
    for (const CommandItem& item : Commands) {
        const bool keyed = item.key.scope != CommandKey::Scope::None;
        const bool shown = item.key.scope == CommandKey::Scope::Window ||
                           item.key.scope == CommandKey::Scope::PlotArea;
        const char* const kinds[] = {"plain", "check", "radio"};
        json += std::string(json.size() > 1 ? "," : "") +
                "{\"id\":" + JsonString(std::string(item.page)) +
                ",\"caption\":" + JsonString(std::string(item.caption)) + ",\"kind\":\"" +
                kinds[static_cast<int>(item.kind)] +
                "\",\"keys\":" + JsonString(keyed ? KeyText(item.key, "Control+") : "") +
                ",\"shown\":" + JsonString(shown ? KeyText(item.key, "Ctrl+") : "") + "}";
    }
    return json + "]";
}

// The printed sheet's layout (SheetLayout): its places in CSS pixels, its texts' sizes in
// points, and the plot area's canvas in dots at the page's resolution, as many rows as its
// place holds.
std::string SheetJson() {
    using namespace SheetLayout;
    const int plotDots = Dots(PlotWidth, PageDpi);
    const auto number = [](const char* name, int value) {
        return "\"" + std::string(name) + "\":" + std::to_string(value);
    };
    return "{" + number("left", Left) + "," + number("top", Top) + "," +
           number("formulaTop", FormulaTop) + "," + number("plotTop", PlotTop) + "," +
           number("plotWidth", PlotWidth) + "," + number("plotHeight", PlotHeight) + "," +
           number("linesTop", LinesTop) + "," + number("titlePoints", TitlePoints) + "," +
           number("formulaPoints", FormulaPoints) + "," + number("exponentPoints", ExponentPoints) +
           "," + number("linePoints", LinePoints) + "," + number("dpi", PageDpi) + "," +
           number("plotDots", plotDots) + "," + number("plotRows", Dots(PlotHeight, PageDpi)) + "}";
}

} // namespace

extern "C" {

// What the page takes from the plot and the document, as a JSON object: the picture's size,
// the exploring steps, the keys and what they ask for, the rest before an announcement, the
// texts it shows as they are (the copies' and links' words, the steppers' labels), and the
// picture file types.
EMSCRIPTEN_KEEPALIVE const char* PlotConstants() {
    static const std::string constants = [] {
        const auto names = [](const std::vector<const char*>& list) {
            std::string json = "{";
            int value = 0;
            for (const char* name : list) {
                json += (value ? ",\"" : "\"") + std::string(name) + "\":" + std::to_string(value);
                ++value;
            }
            return json + "}";
        };
        std::string json =
            "{\"pictureWidth\":" + std::to_string(PictureWidth) +
            ",\"pictureHeight\":" + std::to_string(PictureHeight) +
            ",\"steps\":" + names({"left", "right", "home", "end"}) +
            ",\"keys\":" + names({std::begin(Input::KeyNames), std::end(Input::KeyNames)}) +
            ",\"actions\":" +
            names({"none", "command", "menuBar", "explore", "stepField", "openMenu", "jump"}) +
            ",\"commands\":" + CommandsJson() + ",\"sheet\":" + SheetJson() +
            ",\"inputs\":" + names({std::begin(PageInputNames), std::end(PageInputNames)}) +
            ",\"restMilliseconds\":" + std::to_string(Input::RestMilliseconds) +
            ",\"pictureCopied\":" + JsonString(Texts::PictureCopied) +
            ",\"pictureNotCopied\":" + JsonString(Texts::PictureNotCopied) +
            ",\"clipboardRefused\":" + JsonString(Texts::ClipboardRefused) +
            ",\"linkShared\":" + JsonString(Texts::LinkShared) +
            ",\"linkCopied\":" + JsonString(Texts::LinkCopied) +
            ",\"linkNotCopied\":" + JsonString(Texts::LinkNotCopied) +
            ",\"taskLinkShared\":" + JsonString(Practice::TaskLinkShared) +
            ",\"taskLinkCopied\":" + JsonString(Practice::TaskLinkCopied) + ",\"stepperLabels\":[";
        for (const Field field : {Field::A, Field::B, Field::C, Field::Scale}) {
            json +=
                std::string(field == Field::A ? "" : ",") +
                JsonStrings({Texts::StepperLabel(field, false), Texts::StepperLabel(field, true)});
        }
        json += "],\"fileTypes\":[";
        for (const PictureFileType& type : PictureFileTypes) {
            json += std::string(&type == PictureFileTypes ? "" : ",") +
                    "{\"suffix\":" + JsonString(type.suffix) +
                    ",\"filter\":" + JsonString(type.filter) + "}";
        }
        return json + "]}";
    }();
    return constants.c_str();
}

} // extern "C"
