/*
 * Turns a command line or a link's fragment into one Start and carries it out on the document.
 * StartOfArguments hands an argument holding '#' to StartOfFragment, gathers the plain ones for
 * CurvesOfArguments and merges the two results. Open then sets the task if there is one, and
 * otherwise draws the curves.
 */
#include "Start.h"

#include "PlotDocument.h"

bool Start::Opens() const {
    return task || !curves.curves.empty() || !curves.problem.empty();
}

Start StartOfFragment(std::string_view fragment) {
    Start start;
    start.task = Practice::TaskOfFragment(fragment);
    const std::size_t views = fragment.find('&');
    if (!start.task) {
        start.curves = CurvesOfFragment(fragment);
    } else if (views != std::string_view::npos) {
        start.curves = CurvesOfFragment(fragment.substr(views)); // its views alone
    }
    return start;
}

Start StartOfArguments(const std::vector<std::string>& given) {
    Start start;
    std::vector<std::string> arguments;
    for (std::size_t at = 0; at < given.size(); ++at) {
        const std::string& argument = given[at];
        if (argument == ZoomOption) {
            // The increment consumes the value, so the loop does not read it again as a curve. As
            // the last argument, the option gives an empty zoom.
            start.zoom = at + 1 < given.size() ? given[++at] : "";
        } else if (argument == FieldsOption && given.size() - at > 4) {
            // The count above covers the option itself and its four texts; with fewer left, the
            // option ends up among the plain arguments.
            start.fields = EntryTexts{given[at + 1], given[at + 2], given[at + 3], given[at + 4]};
            at += 4;
        } else if (const std::size_t hash = argument.find('#'); hash != std::string::npos) {
            const Start link = StartOfFragment(std::string_view(argument).substr(hash));
            start.task = link.task;
            start.curves = link.curves;
        } else {
            arguments.push_back(argument);
        }
    }
    const CurveList listed = CurvesOfArguments(arguments);
    if (!start.Opens()) {
        start.curves = listed;
        return start;
    }
    // The link decides what opens: the plain arguments add their views, and their seed where the
    // link has none, but their curves are dropped.
    start.curves.numbers = start.curves.numbers || listed.numbers;
    start.curves.grid = start.curves.grid || listed.grid;
    start.curves.parent = start.curves.parent || listed.parent;
    start.curves.seed = start.curves.seed ? start.curves.seed : listed.seed;
    return start;
}

std::optional<EntryTexts> Open(PlotDocument& document, const Start& start,
                               const EntryTexts& fields) {
    if (start.task) {
        document.OpenTask(*start.task, start.curves, fields);
        return document.View().fields;
    }
    document.Run(Command::Parabola); // a link opened while the plotting look shows
    const DrawOutcome outcome = document.DrawList(start.curves);
    return start.fields ? start.fields : outcome.texts;
}
