#pragma once

namespace homeroom {

/// Freezes the game world, as around an advert. Calls do not count: one `Unpause` undoes any number of pauses.
class IPauseService {
public:
    virtual ~IPauseService() = default;
    virtual void Pause() = 0;
    virtual void Unpause() = 0;
};

class PauseService final : public IPauseService {
public:
    static constexpr int PausedFrameRate = 30;
    static constexpr int RunningFrameRate = 60;

    void Pause() override;
    void Unpause() override;
};

}  // namespace homeroom
