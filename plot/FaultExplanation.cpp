/*
 * Turns a fault cause into fixed text through a single switch, with no state and no formatting.
 * Each result points to a string literal, so it stays valid for the whole run and must not be
 * freed. Callers can test for an empty string instead of null.
 */
#include "FaultExplanation.h"

const char* FaultExplanation(FaultCause cause) {
    using Cause = FaultCause;
    switch (cause) {
    case Cause::ScaleZero:
        return "Měřítko je 0, takže sloupce obrazovky nelze převést na jednotky osy. "
               "Zadejte měřítko jako kladné celé číslo, například 25.";
    case Cause::NegativeScale:
        return "Měřítko je záporné, takže sloupce vpravo od vrcholu leží na ose x vlevo od b, "
               "kde křivka není definována. Zadejte měřítko jako kladné celé číslo, "
               "například 25.";
    case Cause::LeftOfVertex:
        return "Křivka je definována jen pro x ≥ b.";
    case Cause::VertexFarAway:
        return "Vrchol křivky leží příliš daleko od os: jeho sloupec (b krát měřítko) je mimo "
               "rozsah 32bitových celých čísel. Zadejte b blíže nule nebo menší měřítko.";
    case Cause::BOutOfRange:
        return "Číslo b je mimo rozsah čísel, se kterými program počítá (jejich velikost "
               "nesmí přesáhnout asi 1,19·10^4932). Zadejte menší b.";
    case Cause::HeightOutOfRange:
        return "Výška křivky v pixelech je mimo rozsah 32bitových celých čísel: a nebo c je "
               "pro toto měřítko příliš velké. Zadejte menší a, c nebo měřítko.";
    // Leaves the switch for the shared empty return. With no default label, a compiler can warn
    // when a new cause has no case.
    case Cause::Unknown:
        break;
    }
    return "";
}
