#pragma once

namespace homeroom::scene {

/// What a jointed model is doing. It is plain state: poses are worked out only when a frame is drawn.
struct Figure {
    static constexpr float BoredSeconds = 2.4F;

    bool IsMoving = false;
    bool IsSeated = false;
    /// Teaching, serving or sweeping, as its model suggests; writing when seated.
    bool IsWorking = false;
    /// Metres a second, which sets the pace of the walk.
    float Speed = 1.5F;
    /// Counts the requests for the bored gesture.
    int BoredCount = 0;

    /// Plays the bored gesture once.
    void BecomeBored() { ++BoredCount; }
};

}  // namespace homeroom::scene
