/*
 * Evaluates the words of model lines as numbers, colours or model names, against variables and a
 * palette. A word first passes through Choose, which settles alternatives, and is then looked up
 * or computed; arithmetic goes to Expression, which calls back into the scope for variables and
 * random draws. Those draws advance a state owned outside the scope, so results depend on the
 * order in which words are evaluated.
 */
#include "platform/scene/internal/model_values.h"

#include <charconv>

#include "platform/base/errors.h"

namespace homeroom::scene {
namespace {

constexpr Color Highlight = Color::FromRgb(0xFFFFFF);
// Darkening leans towards violet, as the shadows do.
constexpr Color Lowlight = Color::FromRgb(0x3A2450);

// Stops at the first operator and counts "#" as part of the name, so "#FF86AE-.1" yields
// "#FF86AE". The unsigned char parameter keeps isalnum defined for bytes above 127.
std::string_view LeadingName(std::string_view text) {
    const auto end =
        std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '#'; });
    return {text.begin(), end};
}

/// Works out one arithmetic expression by recursive descent.
class Expression {
public:
    // `_rest` shrinks as tokens are taken, while `_text` stays whole for the error message. Spaces
    // are not skipped, so "1 +2" fails.
    Expression(std::string_view text, const ModelScope& scope) : _text(text), _rest(text), _scope(scope) {}

    float Evaluate() {
        const float value = Comparison();
        // Rejects leftovers, as in "2x", and results such as 1/0.
        if (!_rest.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw FormatException(fmt::format("'{}' is not a number", _text)); }

    bool Take(std::string_view token) {
        if (!_rest.starts_with(token)) return false;
        _rest.remove_prefix(token.size());
        return true;
    }

    float Comparison() {
        const float left = Sum();
        if (Take("==")) return left == Sum();
        if (Take("!=")) return left != Sum();
        // The two-character tokens must be tried before "<" and ">", or "a<=b" would lose its "<"
        // and leave "=b", which is no number. A comparison gives 1 or 0.
        if (Take("<=")) return left <= Sum();
        if (Take(">=")) return left >= Sum();
        if (Take("<")) return left < Sum();
        if (Take(">")) return left > Sum();
        return left;
    }

    float Sum() {
        // Looping instead of recursing makes equal operators group from the left: 7-2-1 is 4.
        for (float value = Product();;) {
            if (Take("+")) {
                value += Product();
            } else if (Take("-")) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take("*")) {
                value *= Factor();
            } else if (Take("/")) {
                value /= Factor();
            } else if (Take("%")) {
                value = std::fmod(value, Factor());
            } else {
                return value;
            }
        }
    }

    float Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Before(")");
        // Letters go to Named first, so from_chars never gets to accept "inf" or "nan".
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front()))) return Named();
        float value = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), value);
        if (error != std::errc()) Fail();
        _rest = {end, _rest.end()};
        return value;
    }

    float Before(std::string_view closer) {
        const float value = Comparison();
        if (!Take(closer)) Fail();
        return value;
    }

    float Named() {
        const std::string_view name = LeadingName(_rest);
        _rest.remove_prefix(name.size());
        if (Take("(")) return Call(name);
        if (name == "rnd") return _scope.Random();
        // An unknown name and a variable holding a colour or text both give null here, and both
        // fail.
        const float* value = std::get_if<float>(_scope.Find(name));
        if (!value) Fail();
        return *value;
    }

    float Call(std::string_view function) {
        if (function == "min" || function == "max") {
            // Separate statements fix the reading order; as arguments of one call, the two could
            // be evaluated in either order.
            const float first = Before(",");
            const float second = Before(")");
            return function == "min" ? std::min(first, second) : std::max(first, second);
        }
        const float argument = Before(")");
        // Angles are in degrees: sin(90) is 1.
        if (function == "sin") return std::sin(glm::radians(argument));
        if (function == "cos") return std::cos(glm::radians(argument));
        if (function == "floor") return std::floor(argument);
        if (function == "round") return std::round(argument);
        if (function == "abs") return std::abs(argument);
        Fail();
    }

    std::string_view _text;
    std::string_view _rest;
    const ModelScope& _scope;
};

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    size_t start = 0;
    int depth = 0;
    // Runs one step past the end so that the last piece is added too. With a space as separator,
    // "a (b c) d" gives "a", "(b c)" and "d". The pieces are views into `text`.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || (text[i] == separator && depth == 0)) {
            if (i > start) words.push_back(text.substr(start, i - start));
            start = i + 1;
        } else {
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return words;
}

const ModelValue* ModelScope::Find(std::string_view name) const {
    // Searching from the back lets the latest Set win, and KeepVariables uncovers the earlier
    // value again. The pointer holds only until the variables change.
    for (const auto& [key, value] : _variables | std::views::reverse) {
        if (key == name) return &value;
    }
    return nullptr;
}

float ModelScope::Random() const {
    *_randomState = *_randomState * 1664525 + 1013904223;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and always below 1.
    return static_cast<float>(*_randomState >> 8) / (1 << 24);
}

std::string_view ModelScope::Choose(std::string_view word) const {
    if (word.find_first_of("|?") == std::string_view::npos) return word;
    const bool inTurn = word.find('|') != std::string_view::npos;
    const auto choices = SplitWords(word, inTurn ? '|' : '?');
    if (choices.empty()) return word;
    // The remainder wraps the turn: at turn 3, "a|b" gives index 1, "b". With both separators
    // present, "|" is the one that splits.
    return choices[(inTurn ? _turn : static_cast<size_t>(Random() * choices.size())) % choices.size()];
}

const Color* ModelScope::FindColour(std::string_view name) const {
    if (const ModelValue* value = Find(name)) {
        const auto* paletteName = std::get_if<std::string>(value);
        // A variable hides a palette colour of the same name even when it holds a number; the
        // result is then null.
        if (!paletteName) return std::get_if<Color>(value);
        name = *paletteName;
    }
    const auto found = _palette->find(name);
    return found == _palette->end() ? nullptr : &found->second;
}

ModelValue ModelScope::Value(std::string_view word) const {
    word = Choose(word);
    // The order matters. Variables come first, then plain model and palette names, which stay
    // text. If "wood" is a palette colour, "wood+.2" is worked out as a colour, while "len*2" with
    // a numeric len falls through to Number.
    if (const ModelValue* value = Find(word)) return *value;
    if (_isModel(word) || _palette->contains(word)) return std::string(word);
    if (word.starts_with('#') || FindColour(LeadingName(word))) return Colour(word);
    return Number(word);
}

float ModelScope::Number(std::string_view word) const {
    return Expression(Choose(word), *this).Evaluate();
}

Color ModelScope::Colour(std::string_view word) const {
    word = Choose(word);
    const std::string_view name = LeadingName(word);
    const Color* named = FindColour(name);
    if (!named && !name.starts_with('#')) throw FormatException(fmt::format("'{}' is not a colour", word));
    const Color base = named ? *named : Color::Parse(name);
    const std::string_view change = word.substr(name.size());
    if (change.empty()) return base;
    if (change.starts_with('+')) return Color::Lerp(base, Highlight, Number(change.substr(1)));
    if (change.starts_with('-')) return Color::Lerp(base, Lowlight, Number(change.substr(1)));
    // The last colon splits off the amount, so the second colour may itself be a mix: in
    // "a~b~c:.5:.25", a is blended by .25 towards "b~c:.5".
    const size_t colon = change.rfind(':');
    if (!change.starts_with('~') || colon == std::string_view::npos) {
        throw FormatException(fmt::format("'{}' is not a colour", word));
    }
    return Color::Lerp(base, Colour(change.substr(1, colon - 1)), Number(change.substr(colon + 1)));
}

std::string ModelScope::ModelName(std::string_view word) const {
    word = Choose(word);
    const auto* name = std::get_if<std::string>(Find(word));
    // A variable counts only if it holds a known model's name; otherwise the word is returned
    // unchecked.
    return name && _isModel(*name) ? *name : std::string(word);
}

}  // namespace homeroom::scene
