// How long the world takes to draw. Needs a display: xvfb-run -a build/release/bin/frame_bench

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/base/assets.h"
#include "platform/render/offscreen_renderer.h"
#include "platform/scene/world.h"

namespace homeroom {
namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int FigureCount = 70;
constexpr float FrameSeconds = 1.0F / 60;

// Rooms as far as the eye sees, so that the view is as full wherever it pans.
constexpr const char* CampusModels = R"({
  "bench-desk": [
    "box 0 .62 0 1.05 .08 .6 wood r=.035", "box 0 .5 0 .92 .12 .5 darkwood", "box .42 0 -.2 .07 .5 .07 steel row=2,0,0,.4 mirror",
    "box 0 .34 -.6 .5 .07 .46 red r=.03", "box 0 .5 -.85 .5 .24 .06 red r=.028", "box .2 0 -.83 .05 .4 .05 steel row=2,0,0,.4 mirror",
    "box -.12 .7 0 .46 .02 .32 blue?green?pink", "box -.22 .72 0 .2 .02 .28 white row=2,.21", "cone .35 .7 .08 .24 .27 pink?yellow",
    "cyl .35 .86 .08 .08 .14 glint", "cyl .35 .99 .08 .11 .03 white"],
  "bench-shelf": [
    "box 0 0 -.15 1.9 2 .06 darkwood-.3", "box .95 0 0 .08 2 .4 darkwood mirror", "box 0 .03 0 2 .08 .42 darkwood row=5,0,.48",
    ["at 0 .11 0 row=4,0,.48", "box -.8 0 .04 .125 .25+rnd*.11 .26 red?blue?yellow?green row=12,.145"]],
  "bench-room": [
    "quad .42 0 .42 .85 .85 teal+.7|teal+.55 grid=10,8,.85,.85", "quad .42 0 7.22 .85 .85 cream|wood+.5 grid=10,4,.85,.85",
    "box 4.25 0 0 8.5 2.2 .28 cream", "box 0 0 3.4 .28 2.2 6.8 cream", "box 5.5 0 6.8 6 .7 .28 orange",
    "box 4.25 2.2 0 8.8 .1 .38 white", "box 0 2.2 3.4 .38 .11 7.1 white", "box 5.5 .7 6.8 6.1 .1 .38 white",
    "bench-desk 2.15 0 2.05 yaw=-90 grid=3,3,1.66,1.68", "bench-shelf 1.4 0 .38 row=3,2.6",
    ["at .15 0 3.2 yaw=90", "box 0 .72 .03 3.1 1.3 .08 slate r=.035", "hoop 0 1.37 .1 .45 .17 .03 white row=3 roll=i*60"],
    ["at 3.9 0 7.2 row=6,.52", "box 0 0 0 .52 1.2 .4 blue-.15", "box 0 .1 .2 .45 1.03 .04 blue r=.018", "box 0 .9 .22 .26 .035 .01 ink row=2,0,.09"],
    ["at 7.9 0 5.9 row=2,0,0,1.7", "cyl 0 0 0 .4 .4 orange", ["at 0 .4 0 ring=6 pitch=32", "leaf 0 .34 0 .3 .72 .16 foliage"]]]
})";

scene::ModelLibrary::Files CampusFiles() {
    scene::ModelLibrary::Files files{{"campus.json", CampusModels}};
    for (const std::string& path : assets::List("models"))
        files[path] = assets::Read(path);
    return files;
}

/// About 5,000 parts of scenery in view, and 70 figures who walk in circles, all of them in view too.
class Campus {
public:
    Campus() {
        for (int x = -7; x < 7; ++x) {
            for (int z = -6; z < 6; ++z)
                World.Root().AddChild("room", "bench-room", {x * 8.5F, 0, z * 10.2F});
        }
        for (int i = 0; i < FigureCount; ++i) {
            _figures.push_back(
                World.Root().AddChild("student", fmt::format("student-{}-{}", i % 2 ? "male" : "female", i % 11)));
            _figures.back().Figure().IsMoving = true;
        }
        DrawFrame();
    }

    void DrawFrame() {
        World.Update(FrameSeconds);
        for (int i = 0; i < FigureCount; ++i) {
            const Vector2 place((i % 7 + 0.5F) / 7 * Width, (i / 7 + 0.8F) / 10 * Height);
            const Quaternion heading = scene::FromYaw(static_cast<float>(World.Time()) * 90 + i * 37);
            _figures[i].SetRotation(heading);
            _figures[i].SetPosition(World.Camera().ScreenToGround(place) + heading * Vector3(-0.6F, 0, 0));
        }
        _renderer.Draw(World);
    }

    scene::ModelLibrary Models{CampusFiles()};
    scene::World World{Models};

private:
    render::OffscreenRenderer _renderer{Width, Height};
    std::vector<scene::Node> _figures;
};

void StillCamera(benchmark::State& state) {
    Campus campus;
    for (auto _ : state)
        campus.DrawFrame();
}

/// A fast drag: six pixels a frame.
void Panning(benchmark::State& state) {
    Campus campus;
    for (auto _ : state) {
        campus.World.Camera().Pivot = scene::FromYaw(static_cast<float>(campus.World.Time()) * 45) * Vector3(20, 0, 0);
        campus.DrawFrame();
    }
}

void Zooming(benchmark::State& state) {
    Campus campus;
    for (auto _ : state) {
        campus.World.Camera().OrthographicSize = 12 + 2 * static_cast<float>(std::cos(campus.World.Time() * 8));
        campus.DrawFrame();
    }
}

BENCHMARK(StillCamera)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(120);
BENCHMARK(Panning)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(120);
BENCHMARK(Zooming)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(40);

}  // namespace
}  // namespace homeroom
