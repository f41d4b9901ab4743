// Draws models to a PNG file with the game's renderer. See docs/modules/models.md.

#include <QImage>
#include <QPainter>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/host/internal/qt_application.h"
#include "platform/render/internal/picture_image.h"
#include "platform/render/model_picture.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/world.h"

namespace homeroom {
namespace {

constexpr std::string_view Usage =
    "usage: modelview [--assets DIR] OUT.png [MODEL...] [--file PATH] [--size WxH] [--at X,Z] [--zoom METRES]\n"
    "                 [--pose walk|sit|work|bored] [--icons]";
constexpr Color SheetColor = Color::FromRgb(0xBFDCFF);
constexpr int LabelHeight = 20;

struct Options {
    std::string Assets;
    std::string Output;
    std::vector<std::string> Models;
    std::vector<std::string> Files;
    std::optional<glm::ivec2> Size;
    std::optional<Vector2> Center;
    std::optional<float> Zoom;
    std::string Pose;
    bool Icons = false;
};

// `stof` stops at the first character that is no part of a number, so "640x480" gives 640 and
// then, after the separator, 480. Without a separator `npos + 1` wraps to 0 and the one number
// serves twice: "300" gives 300 and 300.
Vector2 ReadPair(const std::string& text) {
    const size_t separator = text.find_first_of("x,");
    return {std::stof(text), std::stof(text.substr(separator + 1))};
}

Options ReadOptions(std::vector<std::string> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Moves `i` on to the option's value, so that the loop does not read it again as an
        // argument of its own. An option at the end of the line has no value and throws the usage.
        const auto value = [&] {
            return ++i < arguments.size() ? arguments[i] : throw ArgumentException(std::string(Usage));
        };
        if (argument == "--assets") {
            options.Assets = value();
        } else if (argument == "--file") {
            options.Files.push_back(value());
        } else if (argument == "--size") {
            options.Size = ReadPair(value());
        } else if (argument == "--at") {
            options.Center = ReadPair(value());
        } else if (argument == "--zoom") {
            options.Zoom = std::stof(value());
        } else if (argument == "--pose") {
            options.Pose = value();
        } else if (argument == "--icons") {
            options.Icons = true;
        } else if (options.Output.empty()) {
            options.Output = argument;
        } else {
            options.Models.push_back(argument);
        }
    }
    return options;
}

// Fits the camera to the model as seen from the camera's own angle. The box of each part is turned
// into view axes before it is joined to the others, so that x and y are the width and height in
// the picture.
void FrameModel(scene::Camera& camera, const scene::Model& model) {
    const scene::Matrix toView = glm::mat4_cast(glm::conjugate(camera.Rotation()));
    scene::Box seen;
    for (const scene::Part& part : model.Parts) {
        seen.Add(scene::Box::Around(Vector3(0), part.Size).Transformed(toView * part.Transform));
    }
    if (seen.IsEmpty()) return;
    // The centre was found in view axes, so it is turned back into the world's.
    camera.Pivot = camera.Rotation() * seen.Center();
    // The larger need wins, with 12% to spare. With extents of 4 by 1 and a 1200x900 view, the
    // width asks for 4 / 1.333 = 3, more than the height's 1, so the size is 3.36.
    camera.OrthographicSize = 1.12F * std::max(seen.Extents().y, seen.Extents().x / camera.Aspect());
}

QImage Photograph(scene::World& world, render::OffscreenRenderer& renderer, const std::string& model,
                  const Options& options) {
    const glm::ivec2 size = world.Camera().Viewport;
    if (options.Icons) {
        return render::ToImage(render::DrawModel(render::FindSitter(world.Models(), model), size.x, size.y));
    }
    // One world serves the whole sheet, so the previous model has to be gone before this one is
    // added, or both would be in the picture.
    world.Root().DestroyChildren();
    world.FlushDestroyed();
    const scene::Node node = world.Root().AddChild("model", model);
    node.Figure() = {
        .IsMoving = options.Pose == "walk", .IsSeated = options.Pose == "sit", .IsWorking = options.Pose == "work"};
    FrameModel(world.Camera(), *node.Model());
    // These come after FrameModel because they overrule it: --at moves the pivot to a point at
    // height 0, and --zoom replaces the fitted size. Either can be given alone.
    if (options.Center) world.Camera().Pivot = {options.Center->x, 0, options.Center->y};
    if (options.Zoom) world.Camera().OrthographicSize = *options.Zoom;
    renderer.Draw(world);
    // This pose takes time to show, so the world is drawn, moved on by 1 and drawn again. `Grab`
    // takes the last drawing.
    if (options.Pose == "bored") {
        node.Figure().BecomeBored();
        renderer.Draw(world);
        world.Update(1);
        renderer.Draw(world);
    }
    return render::ToImage(renderer.Grab());
}

void Run(Options options) {
    host::EnsureQtApplication();
    std::optional<scene::ModelLibrary> fromFolder;
    scene::ModelLibrary& models = options.Assets.empty()
                                      ? scene::ModelLibrary::Shipped()
                                      : fromFolder.emplace(scene::ModelLibrary::ReadFolder(options.Assets + "/models"));
    for (const std::string& file : options.Files) {
        std::ranges::copy(models.Names(file), std::back_inserter(options.Models));
    }
    const int count = static_cast<int>(options.Models.size());
    if (count == 0) throw ArgumentException(std::string(Usage));

    const glm::ivec2 single = options.Center ? glm::ivec2(720, 1280) : glm::ivec2(1200, 900);
    // Above four models the factor makes the sheet wider than a square grid. 4 models give 2
    // columns; 9 give ceil(sqrt(11.7)) = 4, and so (9 - 1) / 4 + 1 = 3 rows.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count * (count > 4 ? 1.3 : 1.0))));
    // A lone model takes --size as it stands. Otherwise the columns share the width of --size and
    // the cells are square: 1500 over 4 columns gives 375 each way.
    const glm::ivec2 cell =
        count == 1 ? options.Size.value_or(single) : glm::ivec2(options.Size.value_or(glm::ivec2(1500)).x / columns);
    const int labelHeight = count == 1 ? 0 : LabelHeight;
    QImage sheet(cell.x * columns, (cell.y + labelHeight) * ((count - 1) / columns + 1), QImage::Format_RGB32);
    sheet.fill(QColor::fromRgbF(SheetColor.R, SheetColor.G, SheetColor.B));

    scene::World world(models);
    world.Camera().Viewport = cell;
    if (!options.Center) world.SetBackground(SheetColor);
    render::OffscreenRenderer renderer(cell.x, cell.y);
    QPainter painter(&sheet);
    for (int i = 0; i < count; ++i) {
        const std::string& model = options.Models[i];
        const QPoint corner(i % columns * cell.x, i / columns * (cell.y + labelHeight));
        painter.drawImage(corner, Photograph(world, renderer, model, options));
        painter.drawText(QRect(corner + QPoint(0, cell.y), QSize(cell.x, labelHeight)), Qt::AlignCenter, model.c_str());
    }
    if (!sheet.save(options.Output.c_str())) throw Exception(fmt::format("{} could not be written", options.Output));
}

}  // namespace
}  // namespace homeroom

// Wrong usage arrives here as an exception too, as does a number that `stof` cannot read, and ends
// with exit code 1.
int main(int count, char** arguments) {
    try {
        homeroom::Run(homeroom::ReadOptions({arguments + 1, arguments + count}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
