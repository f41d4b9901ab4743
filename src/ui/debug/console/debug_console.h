#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "ui/debug/console/cheat_options.h"

namespace homeroom {

namespace host {
class Input;
}
class CheatCategoryView;
class CheatOptionView;
class DebugConsoleView;
template <class TView>
class IViewPool;

struct DebugConsoleDeps {
    IDisposer& _disposer;
    host::Input& _input;
    DebugConsoleView& _view;
    IViewPool<CheatCategoryView>& _categoryPool;
    IViewPool<CheatOptionView>& _optionPool;
    di::All<ICheatContainer> _containers;
};

/// Shows the options of all cheat containers, a category at a time. A number can be stepped, or tapped and typed.
class DebugConsole final : private DebugConsoleDeps {
public:
    using Deps = DebugConsoleDeps;
    explicit DebugConsole(Deps deps);

    void Toggle();
    const std::vector<CheatOption>& Options() const { return _options.All(); }

private:
    void AddCategory(const std::string& category);
    void ShowCategory();
    void AddRow(const CheatOption& option);
    void Type(const std::string& key);

    CheatOptions _options;
    rx::Property<std::string> _category;
    CustomLifecycle _rows{_disposer};
    const CheatOption* _edited = nullptr;
    std::string _typed;
};

struct DebugConsoleOpenerDeps {
    IDisposer& _disposer;
    host::Input& _input;
    di::Lazy<DebugConsole> _console;
};

/// Opens and closes the console on F1. Until then no cheat exists, so a debug build starts as a release build does.
class DebugConsoleOpener final : public IInitializable, private DebugConsoleOpenerDeps {
public:
    using Deps = DebugConsoleOpenerDeps;
    explicit DebugConsoleOpener(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
