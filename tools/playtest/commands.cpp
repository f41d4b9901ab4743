/*
 * Turns the lines of a script into calls on a Driver, and their outcome into JSON. RunScript reads
 * and trims a line, Answer wraps its result or its error, and Execute looks the name up in the
 * Commands table and runs the first row that takes that number of arguments. Most commands act and
 * return no fields of their own, while `look` and `world` report the state of the game. Failures
 * travel as exceptions from the parsers and the driver up to Answer, so a bad command does not end
 * the script.
 */
#include "playtest/commands.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "platform/json/mapping.h"
#include "platform/text/strings.h"
#include "playtest/driver.h"

namespace homeroom::playtest {
namespace {

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text::Trim(text)) {
        std::istringstream stream(_text);
        for (std::string word; stream >> word;)
            _words.push_back(word);
    }

    size_t Count() const { return _words.size(); }
    /// All of them as they were written.
    const std::string& Text() const { return _text; }
    // The index is not checked. Execute calls a command after `Takes` has compared the count,
    // which keeps the indexes used in the table within range.
    const std::string& Word(size_t index) const { return _words[index]; }

    double Number(size_t index) const {
        // Keeps later sums in range: 1e10 seconds at 60 frames each are 6e11 frames, which fit an
        // int64_t.
        constexpr double Largest = 1e10;
        const std::string& word = Word(index);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be a number: "5s" stops at the s and is refused. `end` may be read
        // even behind the last character, because a std::string ends in a zero. The negated
        // comparison also refuses NaN, which `from_chars` can read and which is never less than or
        // equal to anything.
        if (error != std::errc() || *end != '\0' || !(std::abs(value) <= Largest)) {
            throw PlayException(fmt::format("\"{}\" is not a number.", word));
        }
        return value;
    }

    double Seconds(size_t index) const {
        if (Number(index) < 0) throw PlayException("A duration cannot be negative.");
        return Number(index);
    }

    Vector2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    bool Switch(size_t index) const {
        if (Word(index) != "on" && Word(index) != "off") throw PlayException("Expected on or off.");
        return Word(index) == "on";
    }

private:
    std::string _text;
    std::vector<std::string> _words;
};

// Hyphens and case do not count, so "cloud-save" would find a service called CloudSave. The name
// is taken as a copy because the hyphens are erased from it.
device::Service ParseService(std::string name) {
    std::erase(name, '-');
    for (const device::Service service : enums::Values<device::Service>()) {
        if (text::ToLower(ToString(service)) == text::ToLower(name)) return service;
    }
    const auto known = enums::TableOf<device::Service>.Names.Text;
    throw PlayException(fmt::format("The services are: {}.", text::ToLower(known)));
}

// Rounds to whole pixels, halves away from zero: 10.4 gives 10 and 10.5 gives 11.
json::Value Pixels(std::initializer_list<float> values) {
    json::Array pixels;
    for (const float value : values)
        pixels.emplace_back(std::lround(value));
    return pixels;
}

json::Object Look(Driver& driver) {
    json::Array targets;
    for (const auto& [name, bounds, enabled, point] : driver.Targets()) {
        const json::Value rect = Pixels({bounds.X, bounds.Y, bounds.Width, bounds.Height});
        targets.emplace_back(json::Object{{"name", name}, {"rect", rect}, {"enabled", enabled}});
    }
    const auto arrow = driver.Arrow();
    return {{"panels", json::Write(driver.Report().Panels)},
            {"texts", json::Write(driver.Texts())},
            {"targets", targets},
            {"arrow", arrow ? Pixels({arrow->x, arrow->y}) : json::Value()},
            {"errors", json::Write(driver.Errors().Unexpected())}};
}

json::Object World(Driver& driver) {
    const host::GameReport report = driver.Report();
    json::Array characters;
    for (const auto& [id, kind, position, state, area] : report.Characters) {
        characters.emplace_back(json::Object{{"id", id},
                                             {"kind", kind},
                                             {"position", json::Array{position.x, position.y, position.z}},
                                             {"state", state},
                                             {"area", area}});
    }
    return {{"time", json::Write(report.Time)}, {"trash", report.Trash}, {"characters", characters}};
}

// One way to write a command. A name may have several rows, told apart by their number of
// arguments. A row sets either Act or Answer: Execute tries Answer first and then calls Act
// without a check, so a row with neither would call a null pointer.
struct Command {
    /// The name, and a word for each argument. The last may be "...", for the rest of the line.
    std::string_view Form;
    void (*Act)(Driver&, const Arguments&) = nullptr;
    json::Object (*Answer)(Driver&) = nullptr;

    std::string_view Name() const { return Form.substr(0, Form.find(' ')); }
    // Counts the spaces in the form, so a form needs exactly one between its words. "drag X1 Y1 X2
    // Y2" has four and takes 4 arguments; "see TEXT..." has one and takes 1 or more, so an empty
    // text is refused.
    bool Takes(size_t count) const {
        const auto listed = static_cast<size_t>(std::ranges::count(Form, ' '));
        return Form.ends_with("...") ? count >= listed : count == listed;
    }
};

constexpr Command Commands[] = {
    {"wait SECONDS", [](Driver& d, const Arguments& a) { d.Wait(a.Seconds(0)); }},
    {"until NAME", [](Driver& d, const Arguments& a) { d.Until(a.Word(0)); }},
    {"until NAME SECONDS", [](Driver& d, const Arguments& a) { d.Until(a.Word(0), a.Seconds(1)); }},
    {"tap NAME", [](Driver& d, const Arguments& a) { d.Tap(a.Word(0)); }},
    {"tap X Y", [](Driver& d, const Arguments& a) { d.Tap(a.Point(0)); }},
    {"drag X1 Y1 X2 Y2", [](Driver& d, const Arguments& a) { d.Drag(a.Point(0), a.Point(2)); }},
    {"wheel STEPS",
     [](Driver& d, const Arguments& a) { d.Wheel(static_cast<float>(std::clamp(a.Number(0), -1e3, 1e3))); }},
    {"hold NAME SECONDS", [](Driver& d, const Arguments& a) { d.Hold(a.Word(0), a.Seconds(1)); }},
    {"key NAME", [](Driver& d, const Arguments& a) { d.Key(a.Word(0)); }},
    {"away SECONDS", [](Driver& d, const Arguments& a) { d.Away(a.Number(0)); }},
    {"online on|off", [](Driver& d, const Arguments& a) { d.SetOnline(a.Switch(0)); }},
    {"fail SERVICE on|off", [](Driver& d, const Arguments& a) { d.SetFailing(ParseService(a.Word(0)), a.Switch(1)); }},
    {"expect-error TEXT...", [](Driver& d, const Arguments& a) { d.ExpectError(a.Text()); }},
    {"see TEXT...",
     [](Driver& d, const Arguments& a) {
         if (!d.Sees(a.Text())) d.Fail(fmt::format("\"{}\" is not among: {}.", a.Text(), text::Join(" | ", d.Texts())));
     }},
    {"look", nullptr, Look},
    {"world", nullptr, World},
    {"shot FILE...", [](Driver& d, const Arguments& a) { d.Shot(a.Text()); }},
    {"restart", [](Driver& d, const Arguments&) { d.Restart(); }},
    {"quit", [](Driver& d, const Arguments&) { d.Quit(); }},
    {"kill", [](Driver& d, const Arguments&) { d.Kill(); }},
};

json::Object Execute(Driver& driver, std::string_view line) {
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const Arguments arguments(line.substr(name.size()));
    std::vector<std::string> forms;
    for (const Command& command : Commands) {
        if (command.Name() != name) continue;
        // Kept for the usage message: "tap" alone matches two rows, neither of which takes 0
        // arguments, and is answered with "Usage: tap NAME, or tap X Y".
        forms.emplace_back(command.Form);
        if (!command.Takes(arguments.Count())) continue;
        if (command.Answer) return command.Answer(driver);
        command.Act(driver, arguments);
        return {};
    }
    if (forms.empty()) throw PlayException(fmt::format("There is no command \"{}\".", name));
    throw PlayException("Usage: " + text::Join(", or ", forms));
}

json::Object Answer(Driver& driver, std::string_view line) {
    try {
        json::Object answer = Execute(driver, line);
        answer.insert(answer.begin(), {"ok", true});
        return answer;
    } catch (...) {
        return {{"ok", false}, {"error", MessageOf(std::current_exception())}};
    }
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool allDone = true;
    // Reading stops once a command such as `quit` has ended the game, and the lines after it are
    // not run. A failed command alone does not stop it.
    for (std::string line; driver.IsRunning() && std::getline(script, line);) {
        const std::string command(text::Trim(line));
        if (command.empty() || command.starts_with('#')) continue;
        const json::Value answer = Answer(driver, command);
        allDone &= answer["ok"].AsBool();
        answers << answer.ToString() << std::endl;
    }
    if (driver.IsRunning()) driver.Quit();
    // Looked at after Quit, so that errors logged while the game shuts down count too.
    return allDone && driver.Errors().Unexpected().empty();
}

}  // namespace homeroom::playtest
