#pragma once

#include <vector>

#include "platform/di/container.h"
#include "platform/rx/observable.h"
#include "support/loop_test.h"

namespace homeroom {

/// A test inside a scope that has what `InstallCore` and `BindDisposers` bind. Bind the class under test and its
/// fakes in `_container`, then `Start` it. The scope ends before the fixture's own members go.
class ScopeTest : public LoopTest {
protected:
    ScopeTest();
    void TearDown() override;

    template <class T>
    T& Resolve() {
        return _container.Resolve<T>();
    }

    /// The values that `stream` emits from now on, as they come.
    template <class T>
    std::vector<T>& Record(const rx::Observable<T>& stream) {
        const auto values = std::make_shared<std::vector<T>>();
        _recordings.push_back(values);
        stream.Subscribe([values](const T& value) { values->push_back(value); }).AddTo(_recorders);
        return *values;
    }

    /// Goes to the background, moves the calendar on and returns.
    void GoAway(double seconds);

    di::Container _container;
    /// Ends with `_container.Dispose()`.
    IDisposer& _disposer;

private:
    rx::CompositeDisposable _recorders;
    std::vector<std::shared_ptr<void>> _recordings;
};

}  // namespace homeroom
