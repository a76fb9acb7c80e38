#pragma once

#include <optional>
#include <string>
#include <utility>

// The status bar's one line, and what decides it: the prompt, the word of the last command,
// the point explored while the plot area has the focus, and the want of an audio output.
class StatusLine {
  public:
    StatusLine();

    const std::string& Text() const { return text_; }

    // The prompt, as after the plot area is painted.
    void ShowPrompt();
    // The prompt from now on: `prompt` (a practice task's), or the plotting look's for empty;
    // shown at once where the line shows the prompt.
    void SetPrompt(const std::string& prompt);
    // What a command ended in: `said`, or the prompt where it said nothing.
    void Show(const std::string& said);
    // The point explored; where its tone went unheard for want of an audio output, that too.
    // It stays while the plot area has the focus.
    void ShowPoint(const std::string& point, bool noOutput);
    // The plot area lost the focus: the point explored gives way to the prompt.
    void FocusLeft();
    // The point under the mouse pointer, over the line; when the pointer leaves, the line it
    // covered comes back, unless a command has said something since.
    void ShowPointer(const std::string& point);
    void PointerLeft();
    // Whether the sound just played found an audio output: says so where it did not, and
    // takes back an earlier word of it where it did.
    void SoundOutput(bool found);

  private:
    std::string text_;
    std::string prompt_;
    bool point_ = false; // the line shows the point explored
    // While the line shows the point under the pointer: the line it covers.
    std::optional<std::pair<std::string, bool>> covered_;
};
