#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.h"

namespace homeroom::scene {

/// A number, a colour, or the name of a model or of a palette colour.
using ModelValue = std::variant<float, Color, std::string>;
using Palette = std::map<std::string, Color, std::less<>>;

/// Splits at the separator wherever it is outside brackets, and drops empty pieces.
std::vector<std::string_view> SplitWords(std::string_view text, char separator);

/// Gives the words of a model's lines their values. Throws `FormatException`.
class ModelScope {
public:
    ModelScope(const Palette& palette, std::function<bool(std::string_view)> isModel, uint32_t& randomState)
        : _palette(&palette), _isModel(std::move(isModel)), _randomState(&randomState) {}

    /// Hides any earlier variable of that name. The name must outlive the scope.
    void Set(std::string_view name, ModelValue value) { _variables.emplace_back(name, std::move(value)); }
    size_t VariableCount() const { return _variables.size(); }
    void KeepVariables(size_t count) { _variables.resize(count); }
    /// Where choices between `a|b` stand.
    int Turn() const { return _turn; }
    void SetTurn(int turn) { _turn = turn; }

    ModelValue Value(std::string_view word) const;
    float Number(std::string_view word) const;
    Color Colour(std::string_view word) const;
    std::string ModelName(std::string_view word) const;

    const ModelValue* Find(std::string_view name) const;
    float Random() const;

private:
    std::string_view Choose(std::string_view word) const;
    const Color* FindColour(std::string_view name) const;

    const Palette* _palette;
    std::function<bool(std::string_view)> _isModel;
    uint32_t* _randomState;
    std::vector<std::pair<std::string_view, ModelValue>> _variables;
    int _turn = 0;
};

}  // namespace homeroom::scene
