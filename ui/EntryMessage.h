#pragma once

#include "Entry.h"

#include <QString>

// The Czech report of a malformed entry: which field (by its label), what it holds and what
// form it takes.
QString EntryMessage(const EntryRejection& rejection, const QString& label, const QString& text);

// An entry text as reports show it: long texts cut short.
QString ShownText(const QString& text);
