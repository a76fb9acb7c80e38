#include "EntryMessage.h"

QString ShownText(const QString& text) {
    constexpr int Longest = 40;
    return text.size() <= Longest ? text : text.left(Longest) + QStringLiteral("…");
}

namespace {

QString Problem(const EntryRejection& rejection, bool whole) {
    switch (rejection.problem) {
    case EntryProblem::DecimalPoint:
        return whole ? QStringLiteral("zde je třeba celé číslo, bez desetinné části.")
                     : QStringLiteral("číslo smí mít jen jednu desetinnou tečku.");
    case EntryProblem::Comma:
        return whole ? QStringLiteral("zde je třeba celé číslo, bez desetinné části.")
                     : QStringLiteral("desetinným oddělovačem je tečka, ne čárka.");
    case EntryProblem::OutOfRange:
        return QStringLiteral("číslo je mimo rozsah −2147483648 až 2147483647.");
    case EntryProblem::TooManyHexDigits:
        return QStringLiteral("šestnáctkové číslo smí mít nejvýše osm platných číslic.");
    case EntryProblem::SignBeforeDollar:
        return QStringLiteral("šestnáctkové číslo ($) nemá znaménko.");
    case EntryProblem::NoDigits:
        return QStringLiteral("chybí číslice.");
    default:
        return whole ? QStringLiteral("to není celé číslo.") : QStringLiteral("to není číslo.");
    }
}

} // namespace

QString EntryMessage(const EntryRejection& rejection, const QString& label, const QString& text) {
    const bool whole = rejection.field != Field::B;
    const QString expected =
        whole ? QStringLiteral("Zadejte celé číslo, například 2 nebo -3.")
              : QStringLiteral("Zadejte číslo s desetinnou tečkou (ne čárkou), případně s "
                               "exponentem, například -2, 0.5 nebo 1e3.");
    if (rejection.problem == EntryProblem::Empty) {
        return QStringLiteral("Pole „%1“ je prázdné.\n%2").arg(label, expected);
    }
    return QStringLiteral("V poli „%1“ je „%2“: %3\n%4")
        .arg(label, ShownText(text), Problem(rejection, whole), expected);
}
