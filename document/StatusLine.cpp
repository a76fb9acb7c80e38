/*
 * Holds the status bar's text, with point_ true only after ShowPoint, so that losing the focus
 * removes a point but not a command's words.
 */
#include "StatusLine.h"

#include "Texts.h"

StatusLine::StatusLine() : text_(Texts::Prompt) {}

void StatusLine::ShowPrompt() {
    Show({});
}

void StatusLine::Show(const std::string& said) {
    text_ = said.empty() ? std::string(Texts::Prompt) : said;
    point_ = false;
}

void StatusLine::ShowPoint(const std::string& point, bool noOutput) {
    text_ = Texts::PointStatus(point, noOutput);
    point_ = true;
}

void StatusLine::FocusLeft() {
    if (point_) {
        ShowPrompt(); // the point explored is no longer where the keys act
    }
}

void StatusLine::SoundOutput(bool found) {
    // PointStatus puts this warning last, so comparing endings finds it alone or after a point.
    const std::string none = Texts::NoSoundOutput;
    if (!found) {
        Show(none);
    } else if (text_.size() >= none.size() &&
               text_.compare(text_.size() - none.size(), none.size(), none) == 0) {
        ShowPrompt();
    }
}
