#pragma once

#include <memory>

class QGuiApplication;

namespace homeroom::host {

/// Makes sure that Qt is running, without a display unless `ConnectToDisplay` came first. It then lasts as long as
/// the process, so that engines and tests can follow one another.
void EnsureQtApplication();

/// Starts Qt on the desktop's display. Without one, the process ends with one line that says so.
std::unique_ptr<QGuiApplication> ConnectToDisplay();

}  // namespace homeroom::host
