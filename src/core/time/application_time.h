#pragma once

namespace homeroom {

class Loop;

/// Frame timing, in seconds.
class IApplicationTime {
public:
    virtual ~IApplicationTime() = default;

    /// The last frame's length, scaled.
    virtual float DeltaTime() const = 0;
    /// The scaled time since the start.
    virtual float Time() const = 0;
    virtual float RealtimeSinceStartup() const = 0;
};

struct EngineTimeDeps {
    Loop& _loop;
};

class EngineTime final : public IApplicationTime, private EngineTimeDeps {
public:
    using Deps = EngineTimeDeps;
    explicit EngineTime(Deps deps) : Deps(deps) {}

    float DeltaTime() const override;
    float Time() const override;
    float RealtimeSinceStartup() const override;
};

}  // namespace homeroom
