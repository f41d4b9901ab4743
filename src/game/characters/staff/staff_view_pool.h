#pragma once

#include "platform/math/geometry.h"

namespace homeroom {

class CharacterView;
class IDisposer;
template <class TView>
class IViewPool;
class Loop;
struct StaffConfig;
enum class StaffType;

/// The figures of teachers, cooks and janitors. Panels show `StaffTypeDto::Preview` instead.
class IStaffViewPool {
public:
    virtual ~IStaffViewPool() = default;

    /// Within a metre of the position. The view goes back when `disposer` ends.
    virtual CharacterView& Spawn(StaffType staffType, Vector3 spawnPosition, IDisposer& disposer) = 0;
};

struct StaffViewPoolDeps {
    Loop& _loop;
    IViewPool<CharacterView>& _viewPool;
    const StaffConfig& _config;
};

class StaffViewPool final : public IStaffViewPool, private StaffViewPoolDeps {
public:
    using Deps = StaffViewPoolDeps;
    explicit StaffViewPool(Deps deps) : Deps(deps) {}

    CharacterView& Spawn(StaffType staffType, Vector3 spawnPosition, IDisposer& disposer) override;
};

}  // namespace homeroom
