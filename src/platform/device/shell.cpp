#include "platform/device/shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>
#include <fstream>

#include <fmt/format.h>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/device/stand_in_control.h"

namespace homeroom::device {
namespace {

constexpr std::string_view AssetScheme = "asset:";

/// Other programs cannot look into ours, so they are given a copy.
QUrl CopyOfAsset(std::string_view asset, const std::filesystem::path& folder) {
    const auto copy = std::filesystem::absolute(folder / std::filesystem::path(asset).filename());
    const std::string_view content = assets::Read(asset);
    std::filesystem::create_directories(folder);
    std::ofstream(copy, std::ios::binary) << content;
    return QUrl::fromLocalFile(QString::fromStdString(copy));
}

QUrl Target(std::string_view url, const std::filesystem::path& dataFolder) {
    return url.starts_with(AssetScheme) ? CopyOfAsset(url.substr(AssetScheme.size()), dataFolder / "documents")
                                        : QUrl(QString::fromUtf8(url.data(), std::ssize(url)));
}

/// What the player is told to look for: a mail link's address, without its subject and body.
UnopenedLink Unopened(const QUrl& target) {
    if (target.isLocalFile()) return {target.toLocalFile().toStdString()};
    if (target.scheme() == "mailto") return {target.path().toStdString(), true};
    return {target.toString().toStdString()};
}

}  // namespace

void DesktopShell::OpenUrl(std::string_view url) {
    const QUrl target = Target(url, _dataFolder);
    const std::string scheme = target.scheme().toStdString();
    const std::string shown =
        target.isLocalFile() ? target.toLocalFile().toStdString() : target.toString().toStdString();
    // The application deletes an opener that is still at work as it quits; what the opener started stays open.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // An opener still at work as the application quits may report after the shell has gone: it keeps its own handle
    // to the stream.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, scheme, target, notOpened = _onNotOpened](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) return;
                         error_log::Write("No program is set up to open " + scheme + " links.");
                         process->deleteLater();
                         notOpened.OnNext(Unopened(target));
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, shown, target, opener = _opener, notOpened = _onNotOpened](int exitCode,
                                                                                          QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status == QProcess::NormalExit && exitCode == 0) return;
                         error_log::Write(fmt::format("Nothing could open {}: {} ended with exit status {}.", shown,
                                                      opener, status == QProcess::NormalExit ? exitCode : -1));
                         notOpened.OnNext(Unopened(target));
                     });
    process->start(QString::fromStdString(_opener), {target.toString(QUrl::FullyEncoded)});
}

void DesktopShell::SetClipboardText(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text.data(), std::ssize(text)));
}

void ShellStandIn::OpenUrl(std::string_view url) {
    if (url.starts_with(AssetScheme) && !assets::Exists(url.substr(AssetScheme.size()))) {
        throw ContentException("There is no document " + std::string(url));
    }
    _control.Note("shell: open " + std::string(url));
    if (!_control.IsFailing(Service::Shell)) return;
    _control.Later([this, target = Target(url, _dataFolder)] { _onNotOpened.OnNext(Unopened(target)); });
}

void ShellStandIn::SetClipboardText(std::string_view text) {
    _control.Note("shell: copy " + std::string(text));
}

}  // namespace homeroom::device
