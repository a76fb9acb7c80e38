/*
 * Holds the status bar's text, the prompt it falls back on and the line covered by the mouse
 * pointer's point. Show and ShowPoint discard the covered line, so PointerLeft cannot bring back
 * one older than the last word.
 */
#include "StatusLine.h"

#include "Texts.h"

#include <tuple>

StatusLine::StatusLine() : text_(Texts::Prompt), prompt_(Texts::Prompt) {}

void StatusLine::SetPrompt(const std::string& prompt) {
    // Tested before prompt_ changes, because the match is by text.
    const bool prompting = text_ == prompt_;
    prompt_ = prompt.empty() ? std::string(Texts::Prompt) : prompt;
    if (prompting) {
        text_ = prompt_;
    }
}

void StatusLine::ShowPrompt() {
    Show({});
}

void StatusLine::Show(const std::string& said) {
    text_ = said.empty() ? prompt_ : said;
    point_ = false;
    covered_.reset();
}

void StatusLine::ShowPoint(const std::string& point, bool noOutput) {
    text_ = Texts::PointStatus(point, noOutput);
    point_ = true;
    covered_.reset();
}

void StatusLine::ShowPointer(const std::string& point) {
    // Saved on the first move alone; a later one would save the pointer's own text.
    if (!covered_) {
        covered_.emplace(text_, point_);
    }
    text_ = point;
}

void StatusLine::PointerLeft() {
    if (covered_) {
        std::tie(text_, point_) = *covered_;
        covered_.reset();
    }
}

void StatusLine::FocusLeft() {
    if (covered_ && covered_->second) {
        covered_.emplace(prompt_, false); // under the pointer, the point explored goes too
    } else if (point_ && !covered_) {
        ShowPrompt(); // the point explored is no longer where the keys act
    }
}

void StatusLine::SoundOutput(bool found) {
    // Looked for at the line's end, since PointStatus puts it behind the point.
    const std::string none = Texts::NoSoundOutput;
    if (!found) {
        Show(none);
    } else if (text_.size() >= none.size() &&
               text_.compare(text_.size() - none.size(), none.size(), none) == 0) {
        ShowPrompt();
    }
}
