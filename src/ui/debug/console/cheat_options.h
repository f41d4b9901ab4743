#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"

namespace homeroom {

/// One row of the console. It has a control for each function that is set.
struct CheatOption {
    std::string Category;
    std::string Name;
    std::function<std::string()> Read;
    std::function<void()> Run;
    /// Takes -1 or 1.
    std::function<void(int)> Step;
    /// Takes a typed number.
    std::function<void(double)> Write;
};

struct NumberRange {
    double Min = std::numeric_limits<int>::min();
    double Max = std::numeric_limits<int>::max();
    double Increment = 1;
};

/// Collects options, in the order in which the console shows them.
class CheatOptions {
public:
    /// The heading of the options that follow.
    void Category(std::string name) { _category = std::move(name); }

    void Button(std::string name, std::function<void()> run);
    void Text(std::string name, std::function<std::string()> read);
    void Switch(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    void Number(std::string name, std::function<double()> get, std::function<void(double)> set, NumberRange range = {});

    /// A value of the container's own.
    template <class T>
    void Field(std::string name, T& field, NumberRange range = {}) {
        Number(
            std::move(name), [&field] { return static_cast<double>(field); },
            [&field](double value) { field = static_cast<T>(value); }, range);
    }

    template <class E>
    void Choice(std::string name, std::function<E()> get, std::function<void(E)> set) {
        const auto step = [get, set](int by) {
            const auto& values = enums::Values<E>();
            set(values[(enums::IndexOf(get()).value_or(0) + values.size() + by) % values.size()]);
        };
        Add({.Name = std::move(name), .Read = [get] { return ToString(get()); }, .Step = step});
    }

    const std::vector<CheatOption>& All() const { return _options; }

private:
    void Add(CheatOption option);

    std::string _category;
    std::vector<CheatOption> _options;
};

/// A group of options. It is made when the console first opens, and ends with the level.
class ICheatContainer {
public:
    virtual ~ICheatContainer() = default;
    virtual void AddOptions(CheatOptions& options) = 0;
};

/// Steps through a sparse list: a `current` that is not valid becomes the neighbour of `previous` in its direction.
int ClampValue(int previous, int current, std::span<const int> valid, bool loop);

}  // namespace homeroom
