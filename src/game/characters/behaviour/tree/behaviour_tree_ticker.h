#pragma once

#include "game/characters/behaviour/tree/behaviour_tree_node.h"
#include "platform/loop/loop.h"

namespace homeroom {

/// Gives each loop a timer of its own, so loops that started at different moments tick out of phase.
class BehaviourTreeTicker final : public IBehaviourTreeTicker {
public:
    rx::Disposable OnTick(std::function<void()> onTick) override {
        return Loop::Current().Every(RefreshInterval, RefreshInterval, std::move(onTick));
    }

private:
    static constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(1.0 / 30);
};

}  // namespace homeroom
