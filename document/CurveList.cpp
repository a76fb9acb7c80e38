/*
 * Turns a link's fragment or a command line into a list of curves and views, and writes such a
 * list back in either form. Readers and writers share the table of view names, so a view added
 * there is known to all of them. The entry texts pass through unchecked: here only their count is
 * judged, and a wrong count is reported in `problem`. Links are split at their separators before
 * decoding, which works because encoding leaves no separator inside a text.
 */
#include "CurveList.h"

#include "Texts.h"
#include "Val.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// The length of the UTF-8 sequence that `lead` begins, 0 where no sequence begins so.
std::size_t SequenceLength(unsigned char lead) {
    // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 would begin overlong forms, and
    // 0xF5 and above would pass U+10FFFF.
    return lead < 0x80                   ? 1
           : lead >= 0xC2 && lead < 0xE0 ? 2
           : lead >= 0xE0 && lead < 0xF0 ? 3
           : lead >= 0xF0 && lead < 0xF5 ? 4
                                         : 0;
}

// Whether `bytes` is one whole UTF-8 character: no overlong form, no surrogate, at most U+10FFFF.
bool OneCharacter(const std::string& bytes) {
    // Unsigned, because a plain char may be negative from 0x80 up and the comparisons below would
    // fail.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        if ((at(i) & 0xC0) != 0x80) {
            return false;
        }
    }
    // E0 9F BF would be U+07FF, which fits in two bytes; ED A0 80 would be the surrogate U+D800.
    if (bytes.size() == 3) {
        return !(at(0) == 0xE0 && at(1) < 0xA0) && !(at(0) == 0xED && at(1) >= 0xA0);
    }
    // F0 8F BF BF would be U+FFFF, which fits in three bytes; F4 90 80 80 would be U+110000, past
    // the last character.
    if (bytes.size() == 4) {
        return !(at(0) == 0xF0 && at(1) < 0x90) && !(at(0) == 0xF4 && at(1) >= 0x90);
    }
    return true;
}

// A text percent-decoded as a browser's decodeURIComponent decodes it; empty where it throws.
std::optional<std::string> Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        std::string bytes;
        std::size_t length = 1;
        // The length is known only after the first byte, so the loop starts with 1 and extends
        // itself: "%C3%AD" decodes C3, learns that two bytes are needed, and takes AD too. Every
        // byte of the character must be an escape; "%C3x" fails.
        for (std::size_t k = 0; k < length; ++k, i += 3) {
            // The length test stands first, so that the two digits are not read past the end of
            // the text.
            if (i + 2 >= text.size() || text[i] != '%' || HexValue(text[i + 1]) < 0 ||
                HexValue(text[i + 2]) < 0) {
                return std::nullopt;
            }
            bytes += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            if (k == 0 && (length = SequenceLength(static_cast<unsigned char>(bytes[0]))) == 0) {
                return std::nullopt;
            }
        }
        if (!OneCharacter(bytes)) {
            return std::nullopt;
        }
        out += bytes;
    }
    return out;
}

// Keeps empty parts and returns at least one, even for an empty text, so front() on the result is
// valid. The parts point into `text` and live no longer than its characters.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The characters encodeURIComponent leaves as they are.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

// Works byte by byte, so a decimal comma cannot be taken for a separator: "2,5" becomes "2%2C5",
// and a character of two UTF-8 bytes becomes two escapes.
std::string Encoded(const std::string& text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved(byte)) {
            out += c;
        } else {
            out += {'%', digits[byte >> 4], digits[byte & 15]};
        }
    }
    return out;
}

// The views' names in links and, after "--", on command lines.
constexpr struct {
    const char* name;
    // A pointer to member lets one loop read or set any view; it works on a CurveList too, which
    // derives from CurveViews.
    bool CurveViews::*on;
} ViewNames[] = {{"cisla", &CurveViews::numbers},
                 {"mrizka", &CurveViews::grid},
                 {"zakladni", &CurveViews::parent}};

} // namespace

CurveList CurvesOfFragment(std::string_view fragment) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    CurveList list;
    // The views after the curves: encodeURIComponent writes no '&' within a text.
    const std::vector<std::string_view> parts = Split(fragment, '&');
    fragment = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        for (const auto& view : ViewNames) {
            list.*view.on = list.*view.on || parts[i] == view.name;
        }
    }
    // Views without curves ("&cisla") are kept. Without this return, the empty text would split
    // into one curve of one empty entry and be reported as a problem.
    if (fragment.empty()) {
        return list;
    }
    for (const std::string_view curve : Split(fragment, ';')) {
        std::vector<std::string> texts;
        for (const std::string_view part : Split(curve, ',')) {
            // Decoding after the split keeps an encoded comma inside its entry.
            texts.push_back(Decoded(part).value_or(std::string(part)));
        }
        // The curves read before this one stay in the list. A semicolon at the end counts as one
        // more curve, with a single empty entry.
        if (texts.size() != 4) {
            list.problem =
                "Křivka v odkazu má " +
                Texts::Count(static_cast<long long>(texts.size()), "údaj", "údaje", "údajů") +
                "; každá má čtyři: a, b, c a měřítko, oddělené čárkami.";
            return list;
        }
        list.curves.push_back({texts[0], texts[1], texts[2], texts[3]});
    }
    return list;
}

CurveList CurvesOfArguments(const std::vector<std::string>& given) {
    CurveList list;
    std::vector<std::string> arguments;
    for (std::size_t at = 0; at < given.size(); ++at) {
        const std::string& argument = given[at];
        if (argument == "--seed") {
            // Takes the next argument whatever it is; with none left the seed is empty and is
            // reported below.
            const std::string seed = at + 1 < given.size() ? given[++at] : "";
            std::uint64_t value = 0;
            const auto [end, error] =
                std::from_chars(seed.data(), seed.data() + seed.size(), value);
            // The whole text must be the number: from_chars stops early at "12x", and reports an
            // error for a sign or a value above 64 bits.
            if (seed.empty() || error != std::errc{} || end != seed.data() + seed.size()) {
                list.problem = "Za --seed patří celé číslo od 0 do 18446744073709551615 (zadáno „" +
                               seed + "“). Nic se nekreslí.";
                return list;
            }
            list.seed = value;
            continue;
        }
        const auto view =
            std::find_if(std::begin(ViewNames), std::end(ViewNames),
                         [&](const auto& v) { return argument == "--" + std::string(v.name); });
        if (view != std::end(ViewNames)) {
            list.*view->on = true;
        } else {
            // Anything else counts as an entry, so a negative number such as "-2" passes, and so
            // does an unknown option.
            arguments.push_back(argument);
        }
    }
    // Unlike a link, a wrong count here gives no curves at all: six arguments do not yield the
    // first curve. No arguments is a valid empty list.
    if (arguments.size() % 4 != 0) {
        list.problem = "Na příkazovém řádku má každá křivka čtyři údaje: a, b, c a měřítko "
                       "(zadáno " +
                       std::to_string(arguments.size()) + "). Nic se nekreslí.";
        return list;
    }
    for (std::size_t at = 0; at < arguments.size(); at += 4) {
        list.curves.push_back(
            {arguments[at], arguments[at + 1], arguments[at + 2], arguments[at + 3]});
    }
    return list;
}

std::vector<std::string> ArgumentsOf(const std::vector<EntryTexts>& curves,
                                     const CurveViews& views) {
    std::vector<std::string> arguments;
    for (const auto& view : ViewNames) {
        if (views.*view.on) {
            arguments.push_back("--" + std::string(view.name));
        }
    }
    for (const EntryTexts& texts : curves) {
        arguments.insert(arguments.end(), {texts.a, texts.b, texts.c, texts.scale});
    }
    return arguments;
}

std::string FragmentOf(const std::vector<EntryTexts>& curves, const CurveViews& views) {
    std::string fragment;
    // Appended piece by piece: GCC 12 warns of an overlap that cannot be in "…" + a temporary.
    for (const EntryTexts& texts : curves) {
        // Tells the first curve from the later ones: a curve already written has left at least its
        // three commas, even if its texts are empty.
        if (!fragment.empty()) {
            fragment += ';';
        }
        fragment += Encoded(texts.a);
        for (const std::string* text : {&texts.b, &texts.c, &texts.scale}) {
            fragment += ',';
            fragment += Encoded(*text);
        }
    }
    // Without curves the fragment stays empty, whatever views are on.
    if (!fragment.empty()) {
        fragment += ViewsFragment(views);
    }
    return fragment;
}

std::string ViewsFragment(const CurveViews& views) {
    std::string fragment;
    for (const auto& view : ViewNames) {
        if (views.*view.on) {
            fragment += '&';
            fragment += view.name;
        }
    }
    return fragment;
}
