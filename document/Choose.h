#pragma once

#include "Command.h"
#include "Entry.h"

#include <optional>
#include <string>

class PlotDocument;

// A menu's command chosen in `document`, with the fields' texts as they are now: run where its
// item is enabled, a checked item turned off and an unchecked one on; true where it ran. What
// only a front end can do (the pictures, links, print, the guide, "Konec") is not run here.
bool Choose(PlotDocument& document, Command command, const EntryTexts& fields);

// Up or Down in `field` (ten steps where `large`), the fields' texts as they are: the field's
// text stepped (SteppedEntry), none where it is malformed; and the preview turned on where it
// is off, as "Kresli › Náhled" turns it on, so that it shows the stepped texts once the field
// holds them (PlotDocument::EntriesEdited).
std::optional<std::string> StepField(PlotDocument& document, Field field, const EntryTexts& fields,
                                     bool up, bool large);

// Whether the document's own commands run `command` (Choose), or its front end does.
bool ChosenInDocument(Command command);
