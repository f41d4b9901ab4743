/*
 * Tells whether the build defines DEBUG, an answer fixed at compile time that cannot change while
 * the game runs.
 */
#pragma once

namespace homeroom {

class IDebugService {
public:
    virtual ~IDebugService() = default;
    virtual bool IsDebug() const = 0;
};

class DebugService final : public IDebugService {
public:
#ifdef DEBUG
    bool IsDebug() const override { return true; }
#else
    bool IsDebug() const override { return false; }
#endif
};

}  // namespace homeroom
