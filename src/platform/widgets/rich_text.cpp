/*
 * Turns marked-up text into runs that each carry one complete style. The parser walks the text
 * once from the front; tags push to or pop from a stack for their kind, and each new run copies
 * the tops of those stacks. A tag that is not understood stays in the text as typed. EscapeTags
 * writes what the parser reads back as a plain '<', and StripTags keeps only the text of the runs.
 */
#include "platform/widgets/rich_text.h"

#include <QColor>
#include <charconv>

namespace homeroom::widgets {
namespace {

/// A '<' that opens no tag. Only a '<' can begin markup: a '>' or an '&' is read as it stands.
constexpr std::string_view LessThan = "<lt>";

std::string_view Unquoted(std::string_view value) {
    if (!value.starts_with('"')) return value;
    return value.substr(1, value.find('"', 1) - 1);
}

// Callers pass the key with its leading space and '=', as in " name=", so that it cannot match the
// end of a longer word. A quoted value may hold spaces; a bare one ends at the first. A missing
// key gives an empty value.
std::string_view Attribute(std::string_view tag, std::string_view key) {
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = tag.substr(at + key.size());
    return rest.starts_with('"') ? Unquoted(rest) : rest.substr(0, rest.find(' '));
}

// The leading plus is dropped because from_chars does not accept one. Characters after the number
// are ignored, which lets ParseSize pass "150%" as it is.
std::optional<float> ParseNumber(std::string_view value) {
    // A number that was formatted for a German reader has a decimal comma.
    std::string digits(value.substr(value.starts_with('+') ? 1 : 0));
    std::ranges::replace(digits, ',', '.');
    float number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

// With a surrounding size of 20, "150%" gives 30, "+4" gives 24, "-4" gives 16 and "12" gives 12.
// Relative and absolute results are held to at least 1.
std::optional<float> ParseSize(std::string_view value, float surrounding) {
    const std::optional<float> number = ParseNumber(value);
    if (!number) return std::nullopt;
    if (value.ends_with('%')) return surrounding * *number / 100;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::max(relative ? surrounding + *number : *number, 1.0F);
}

// "#11223344" is reordered to "#44112233" before QColor reads it. Shorter forms and colour names
// pass unchanged.
std::optional<Color> ParseColor(std::string_view value) {
    QString name = QString::fromUtf8(value);
    // Our alpha comes last, Qt's first.
    if (name.startsWith('#') && name.size() == 9) name = '#' + name.right(2) + name.mid(1, 6);
    const QColor color(name);
    if (!color.isValid()) return std::nullopt;
    return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// The open tags of one kind. Each kind has its own, which is what lets tags close out of order.
template <class T>
class OpenTags {
public:
    // Returns whether the tag counts as markup. An opening tag with an unreadable value does not,
    // so it is shown as text; a closing tag does, even when nothing of its kind is open.
    bool Apply(bool closing, std::optional<T> value) {
        if (closing && !_values.empty()) _values.pop_back();
        if (!closing && value) _values.push_back(*value);
        return closing || value;
    }
    std::optional<T> Top() const { return _values.empty() ? std::nullopt : std::optional(_values.back()); }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    std::vector<TextRun> Parse(std::string_view text) {
        while (!text.empty()) {
            // A tag must reach its '>' before another '<' begins: in "a < b <u>" the first '<'
            // meets the second and is plain text.
            const size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (text.starts_with(LessThan)) {
                // Part of the text around it, in the same run.
                Append("<");
                text.remove_prefix(LessThan.size());
            } else if (end != std::string_view::npos && text[end] == '>' && Apply(text.substr(1, end - 1))) {
                _runIsOpen = false;
                text.remove_prefix(end + 1);
            } else {
                // Searching from 1 steps over a '<' that opened no tag, so each round consumes at
                // least one character and the loop ends.
                const std::string_view plain = text.substr(0, text.find('<', 1));
                Append(plain);
                text.remove_prefix(plain.size());
            }
        }
        return std::move(_runs);
    }

private:
    bool Apply(std::string_view tag) {
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        // The min keeps substr within range for a tag without a value, such as "u", which then
        // gets an empty one.
        const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));

        if (name == "color") return _colors.Apply(closing, ParseColor(value));
        if (name == "size") return _sizes.Apply(closing, ParseSize(value, Size()));
        if (name == "voffset") return _rises.Apply(closing, ParseNumber(value));
        if (name == "link") return _links.Apply(closing, std::string(value));
        if (tag == "u") return _underlines.Apply(closing, true);
        if (tag == "nobr") return _unbreakables.Apply(closing, true);
        if (tag == "br") {
            Append("\n");
            return true;
        }
        if (name == "sprite") {
            // A sprite has a run of its own. Parse closes the run after every tag it accepts, so
            // text that follows cannot join it.
            TextRun& run = StartRun();
            run.Sprite = Attribute(tag, " name=");
            run.Tinted = Attribute(tag, " tint=") == "1";
            return true;
        }
        return false;
    }

    float Size() const { return _sizes.Top().value_or(_baseSize); }

    TextRun& StartRun() {
        return _runs.emplace_back(TextRun{.Ink = _colors.Top(),
                                          .Size = Size(),
                                          .Rise = _rises.Top().value_or(0),
                                          .Underlined = _underlines.Top().has_value(),
                                          .Unbreakable = _unbreakables.Top().has_value(),
                                          .Link = _links.Top()});
    }

    void Append(std::string_view text) {
        if (!std::exchange(_runIsOpen, true)) StartRun();
        _runs.back().Text += text;
    }

    float _baseSize;
    std::vector<TextRun> _runs;
    bool _runIsOpen = false;
    OpenTags<Color> _colors;
    OpenTags<float> _sizes;
    OpenTags<float> _rises;
    OpenTags<std::string> _links;
    OpenTags<bool> _underlines;
    OpenTags<bool> _unbreakables;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float baseSize) {
    return Parser(baseSize).Parse(text);
}

std::string EscapeTags(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        if (character == '<') {
            escaped += LessThan;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

// The base size is arbitrary, as sizes are thrown away. Sprites add nothing, `br` leaves a newline
// and `lt` becomes a bare '<', so the result is no longer escaped.
std::string StripTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseRichText(text, 1)) {
        plain += run.Text;
    }
    return plain;
}

}  // namespace homeroom::widgets
