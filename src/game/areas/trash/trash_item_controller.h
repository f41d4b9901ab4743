#pragma once

#include <set>

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/rx/observable.h"

namespace homeroom {

class IBlinkableView;
class IDispatcher;
class IStudentsRepository;
class ITextBannerService;
class ITrashItemModel;
class SelectedBlinkingEffectController;
class TrashView;
struct FacilitiesConfig;

struct TrashItemControllerDeps {
    const FacilitiesConfig& _config;
    IDispatcher& _dispatcher;
    IStudentsRepository& _students;
    ITextBannerService& _banner;
    di::Factory<SelectedBlinkingEffectController, const IBlinkableView&, const rx::Observable<bool>&, IDisposer&>
        _blinkingFactory;
};

/// Shows a piece of litter and its cleaning, and tells its model of taps and of students who walk into it.
class TrashItemController : private TrashItemControllerDeps {
public:
    using Deps = TrashItemControllerDeps;
    TrashItemController(Deps deps, TrashView& view, ITrashItemModel& model, IDisposer& disposer);

private:
    void OnTap();
    void AffectNewcomers();

    ITrashItemModel& _model;
    std::set<Guid> _studentsInside;
};

}  // namespace homeroom
