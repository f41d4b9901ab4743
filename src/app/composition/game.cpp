#include "app/composition/game.h"

namespace homeroom {
namespace {

class Game final : public host::IGame {
public:
    explicit Game(host::Engine& engine) : _engine(engine) {}

    di::Container& InnermostScope() override { return _engine.Services(); }

private:
    host::Engine& _engine;
};

}  // namespace

std::unique_ptr<host::IGame> MakeGame(host::Engine& engine) {
    return std::make_unique<Game>(engine);
}

}  // namespace homeroom
