/*
 * Turns buttons, texts, switches and numbers into uniform rows of functions, so that the console
 * needs to know nothing of their types. Also holds the search for a neighbour in a list with gaps.
 */
#include "ui/debug/console/cheat_options.h"

#include "platform/text/format.h"

namespace homeroom {

void CheatOptions::Button(std::string name, std::function<void()> run) {
    Add({.Name = std::move(name), .Run = std::move(run)});
}

void CheatOptions::Text(std::string name, std::function<std::string()> read) {
    Add({.Name = std::move(name), .Read = std::move(read)});
}

void CheatOptions::Switch(std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    Add({.Name = std::move(name), .Read = [get] { return get() ? "On" : "Off"; }, .Run = [get, set] { set(!get()); }});
}

void CheatOptions::Number(std::string name, std::function<double()> get, std::function<void(double)> set,
                          NumberRange range) {
    // Steps and typed numbers both pass through here, so set never gets a value outside the range.
    const auto write = [set, range](double value) { set(std::clamp(value, range.Min, range.Max)); };
    Add({.Name = std::move(name),
         .Read = [get] { return text::Format("{0:0.###}", get()); },
         .Step = [get, write, range](int by) { write(get() + by * range.Increment); },
         .Write = write});
}

void CheatOptions::Add(CheatOption option) {
    // Stamps the heading set last, so Category must be called before the options it is for.
    option.Category = _category;
    _options.push_back(std::move(option));
}

int ClampValue(int previous, int current, std::span<const int> valid, bool loop) {
    if (valid.empty() || current == previous || std::ranges::count(valid, current) > 0) return current;
    // For 1, 5, 9 and a previous 5, asking for 6 gives 9 and asking for 4 gives 1.
    const auto from = std::ranges::find(valid, previous);
    if (current > previous) {
        if (from != valid.end() && from + 1 != valid.end()) return from[1];
        return loop ? valid.front() : valid.back();
    }
    // A previous value that is not in the list leaves from at the end, so this gives the last
    // element.
    if (from != valid.begin()) return from[-1];
    return loop ? valid.back() : valid.front();
}

}  // namespace homeroom
