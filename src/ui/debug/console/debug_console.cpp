/*
 * Builds the console from the options of all containers and keeps its rows up to date. The
 * constructor gathers the options once and makes a tab for each category. Choosing a tab or
 * toggling the console rebuilds the rows, and each row then polls its option. A tap on the edit
 * button picks the option that the following keys go to.
 */
#include "ui/debug/console/debug_console.h"

#include "core/views/view_pool.h"
#include "platform/host/input.h"
#include "platform/text/strings.h"
#include "ui/debug/console/debug_console_view.h"

namespace homeroom {
namespace {

constexpr std::string_view ConsoleKey = "F1";
constexpr std::string_view NumberKeys = "0123456789.-E";
constexpr TimeSpan RefreshInterval = TimeSpan::FromMilliseconds(50);

}  // namespace

DebugConsole::DebugConsole(Deps deps) : Deps(deps) {
    // Gathers everything before any row exists: rows and _edited point into the vector of options,
    // which must not grow afterwards.
    for (ICheatContainer* container : _containers) {
        container->AddOptions(_options);
    }
    // Sorts the names and merges equal ones, so tabs are in alphabetical order and containers can
    // share a category.
    std::set<std::string> categories;
    for (const CheatOption& option : Options()) {
        categories.insert(option.Category);
    }
    for (const std::string& category : categories) {
        AddCategory(category);
    }

    // Hidden before the subscriptions start, so that ShowCategory builds no rows yet.
    _view.SetVisible(false);
    _category.SetValue(*categories.begin());
    _category.Subscribe([this] { ShowCategory(); }).AddTo(_disposer);
    _view.CloseButton.OnClickAsObservable().Subscribe([this] { Toggle(); }).AddTo(_disposer);
    _input.OnKey().Subscribe([this](const std::string& key) { Type(key); }).AddTo(_disposer);
}

void DebugConsole::Toggle() {
    _view.SetVisible(!_view.Visible());
    // Must follow the change of visibility: it builds the rows on opening, and on closing only
    // ends them and their timers.
    ShowCategory();
}

void DebugConsole::AddCategory(const std::string& category) {
    auto& tab = _categoryPool.Spawn(_disposer, _view.Categories);
    tab.SetCategory(category);
    tab.Button.OnClickAsObservable().Subscribe([this, category] { _category.SetValue(category); }).AddTo(_disposer);
    _category.Subscribe([&tab, category](const std::string& shown) { tab.SetSelected(shown == category); })
        .AddTo(_disposer);
}

void DebugConsole::ShowCategory() {
    _rows.Reset();
    // Ends the edit too, or keys would go on to a row that is no longer shown.
    _edited = nullptr;
    if (!_view.Visible()) return;
    for (const CheatOption& option : Options()) {
        if (option.Category == _category.Value()) AddRow(option);
    }
}

void DebugConsole::AddRow(const CheatOption& option) {
    auto& row = _optionPool.Spawn(_rows, _view.Options);
    row.SetOption(option.Name);
    const auto bind = [this](ReactiveButton& button, bool isOffered, std::function<void()> action) {
        // Set both ways, as a row from the pool may have served another option. Hiding a button
        // also keeps an empty function from being called.
        button.SetVisible(isOffered);
        button.OnClickAsObservable().Subscribe(std::move(action)).AddTo(_rows);
    };
    bind(row.RunButton, option.Run != nullptr, option.Run);
    bind(row.LessButton, option.Step != nullptr, [&option] { option.Step(-1); });
    bind(row.MoreButton, option.Step != nullptr, [&option] { option.Step(1); });
    bind(row.EditButton, option.Write != nullptr, [this, &option] {
        // A second tap on the same row cancels the edit, and a tap on another row moves it there.
        _edited = _edited == &option ? nullptr : &option;
        _typed.clear();
    });

    const auto refresh = [this, &row, &option] {
        const bool isEdited = _edited == &option;
        row.SetEditing(isEdited);
        row.SetValue(isEdited ? _typed + '_' : option.Read ? option.Read() : "");
    };
    // Fills the row at once instead of leaving it blank for the first interval. After that, Read
    // runs about 20 times a second for each row.
    refresh();
    rx::Interval(RefreshInterval).Subscribe(refresh).AddTo(_rows);
}

void DebugConsole::Type(const std::string& key) {
    if (!_edited) return;
    // The size matters, because find would also accept an empty key.
    if (key.size() == 1 && NumberKeys.find(key) != std::string_view::npos) {
        _typed += key;
    } else if (key == "Backspace" && !_typed.empty()) {
        _typed.pop_back();
    } else if (key == "Return" || key == "Enter") {
        // The edit ends even if the text is no number. Then nothing is written, and the row shows
        // its old value again.
        const CheatOption& option = *std::exchange(_edited, nullptr);
        if (const auto number = text::ParseDouble(_typed)) option.Write(*number);
    }
}

void DebugConsoleOpener::Initialize() {
    // The first press makes the console, which starts hidden, so that same press also shows it.
    _input.OnKey()
        .Where([](const std::string& key) { return key == ConsoleKey; })
        .Subscribe([this] { _console->Toggle(); })
        .AddTo(_disposer);
}

}  // namespace homeroom
