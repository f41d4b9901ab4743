// Draws views straight from the assets folder, with their sample values, without building or running the game.

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>

#include <fmt/core.h>

#include "platform/base/error_log.h"
#include "platform/host/internal/offscreen_surface.h"
#include "platform/host/internal/qt_application.h"
#include "platform/widgets/internal/mount.h"

namespace homeroom {
namespace {

// Thirty frames of a sixtieth of a second advance the views by half a second before the picture is
// taken.
constexpr int SettlingFrames = 30;
constexpr double FrameSeconds = 1.0 / 60;
constexpr QRgb Grass = 0x8CCF55;

// One term a line, as "key = text"; a repeated key keeps its last text. A file that cannot be
// opened gives no terms, so the first lookup throws.
std::map<std::string, std::string, std::less<>> ReadTerms(const QString& path) {
    std::map<std::string, std::string, std::less<>> terms;
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) return terms;
    for (QString line : QString(file.readAll()).split('\n')) {
        // Done after the split, so a written "\n" breaks the text and not the entry.
        line.replace("\\n", "\n");
        // Splits at the first " = " alone: "a = b = c" gives the key "a" and the text "b = c".
        terms[line.section(" = ", 0, 0).toStdString()] = line.section(" = ", 1).toStdString();
    }
    return terms;
}

void Shoot(const QCommandLineParser& options) {
    QStringList files = options.positionalArguments();
    // The picture's path comes last; `main` has checked that at least one view stands before it.
    const QString picture = files.takeLast();
    // Cuts at the last "/views/": "/x/assets/views/Home.qml" gives "/x/assets", and the loop below
    // loads "Home.qml". The first file settles the folder for all of them.
    const QString assets = QFileInfo(files.first()).absoluteFilePath().section("/views/", 0, -2);
    const QStringList size = options.value("size").split('x');

    host::OffscreenSurface surface({size.first().toInt(), size.last().toInt()});
    surface.Window().setColor(Grass);
    const auto stage = widgets::MountPreview(surface.Window(), assets);
    stage->SetTranslator(
        [terms = ReadTerms(assets + "/text/" + options.value("language") + ".txt")](std::string_view term) {
            const auto found = terms.find(term);
            if (found == terms.end()) throw KeyNotFoundException(fmt::format("There is no term \"{}\"", term));
            return found->second;
        });

    widgets::Item view;
    for (const QString& file : files) {
        view = stage->Load(QFileInfo(file).absoluteFilePath().section("/views/", -1).toStdString()).Root;
    }
    for (const QString& assignment : options.values("set")) {
        const QString target = assignment.section('=', 0, 0);
        // "title.text=a=b" sets `text` of the item `title` to "a=b"; without a dot the name is
        // empty and the last view itself takes the property.
        const QString name = target.section('.', 0, -2);
        (name.isEmpty() ? view : widgets::Item(view, name.toStdString()))
            .Set(target.section('.', -1).toStdString(), assignment.section('=', 1).toStdString());
    }
    for (int frame = 0; frame < SettlingFrames; ++frame) {
        surface.Advance(FrameSeconds);
        surface.Present();
    }
    if (!surface.Grab().save(picture)) throw Exception("Cannot write " + picture.toStdString());
}

}  // namespace
}  // namespace homeroom

int main(int argc, char** argv) {
    using namespace homeroom;
    host::EnsureQtApplication();

    QCommandLineParser options;
    options.addHelpOption();
    options.addOptions({{"size", "The picture's size.", "WxH", "540x960"},
                        {"language", "The language of the terms.", "code", "en"},
                        {"set", "Sets a property in the last view.", "[name.]property=value"}});
    options.addPositionalArgument("views", "Files below assets/views, drawn over each other.", "VIEW.qml...");
    options.addPositionalArgument("picture", "Where the picture goes.", "PICTURE.png");
    options.process(QStringList(argv, argv + argc));
    // Ends the process with code 1, so `Shoot` is not reached.
    if (options.positionalArguments().size() < 2) options.showHelp(1);

    bool failed = false;
    // Has to exist before `Shoot` runs to hear its errors; one line is enough for exit code 1,
    // even if the picture was written.
    const error_log::Listener errors([&](std::string_view line) {
        fmt::print(stderr, "{}\n", line);
        failed = true;
    });
    error_log::Guarded([&] { Shoot(options); });
    return failed ? 1 : 0;
}
