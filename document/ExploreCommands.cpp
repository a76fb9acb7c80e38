// The plot document's exploring and playing: the cursor along the curve walked, by step, by
// column and by point of interest, each point named as it is told, and the curves played.
#include "PlotDocument.h"

#include "CurveSound.h"
#include "Texts.h"

#include <cctype>

std::optional<Listener::Point> PlotDocument::Explore(const ExploreMove& move) {
    if (const auto* to = std::get_if<ToPoint>(&move)) {
        return Jump(to->previous);
    }
    Begin();
    if (const auto* to = std::get_if<ToColumn>(&move)) {
        return Named(sound_.At(to->column));
    }
    return Named(sound_.Step(std::get<CurveSound::Step>(move)));
}

std::optional<Listener::Point> PlotDocument::Jump(bool previous) {
    // Along the points of the curve that exploring walks, from the point explored.
    if (!sound_.HasCurves()) {
        return std::nullopt;
    }
    const PointsColumn* chosen = exploring_.Next(previous);
    if (chosen == nullptr) {
        return std::nullopt;
    }
    Begin();
    std::optional<Listener::Point> point = sound_.At(chosen->column);
    if (!point) {
        return point;
    }
    point->text = chosen->text;
    point->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(point->text[0])));
    point = Named(point);
    // Beside the mark, the point's coordinates: "[−2; −2]" read as "x = −2; y = −2".
    const std::string& text = chosen->coordinates;
    const std::size_t middle = text.find("; ");
    exploring_.SetLabel("x = " + text.substr(1, middle - 1) +
                        "; y = " + text.substr(middle + 2, text.size() - middle - 3));
    ShowMarkerLabels();
    return point;
}

std::optional<Listener::Point> PlotDocument::Named(std::optional<Listener::Point> point) {
    if (!point) {
        return point;
    }
    point = exploring_.Name(*point);
    told_.explored = true;
    ShowMarkerLabels();
    told_.status.ShowPoint(point->text, point->noOutput);
    if (point->noOutput) {
        told_.announcement = Texts::NoSoundOutput; // the point itself is the plot area's value
    }
    return point;
}

Listener::Outcome PlotDocument::PlayOrStop() {
    Begin();
    const Listener::Outcome outcome = sound_.PlayOrStop();
    const bool heard = outcome != Listener::Outcome::NoOutput;
    told_.status.SoundOutput(heard);
    if (!heard) {
        told_.announcement = Texts::NoSoundOutput;
    }
    return outcome;
}

void PlotDocument::FocusLeft() {
    Begin();
    told_.status.FocusLeft();
}
