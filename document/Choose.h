#pragma once

#include "Command.h"
#include "Entry.h"

class PlotDocument;

// A menu's command chosen in `document`, with the fields' texts as they are now: run where its
// item is enabled, a checked item turned off and an unchecked one on; true where it ran. What
// only a front end can do (the pictures, links, print, the guide, "Konec") is not run here.
bool Choose(PlotDocument& document, Command command, const EntryTexts& fields);

// Whether the document's own commands run `command` (Choose), or its front end does.
bool ChosenInDocument(Command command);
