#pragma once

#include <memory>

class QGuiApplication;

namespace homeroom::host {

/// Makes sure that Qt is running, without a display unless there is a `DisplayConnection`. It then lasts as long as
/// the process, so that engines and tests can follow one another.
void EnsureQtApplication();

/// Qt on the desktop's display. Without one, the process ends with one line that says so.
class DisplayConnection {
public:
    DisplayConnection();
    ~DisplayConnection();

private:
    std::unique_ptr<QGuiApplication> _application;
};

}  // namespace homeroom::host
