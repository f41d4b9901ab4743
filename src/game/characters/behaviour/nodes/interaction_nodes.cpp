/*
 * Finds places where characters can interact, holds them there for a time and runs their queueing.
 * A request node puts position, rotation and animation kind on the blackboard, from which the
 * walking node takes them. Occupying a point ties it to the character, and the later wait and
 * release work on that held point, so they fail when nothing was occupied. Timers and the waiting
 * flag live on the character and outlast a node, which is why the nodes that set them also reset
 * them in OnStop.
 */
#include "game/characters/behaviour/nodes/interaction_nodes.h"

#include "core/logging/logger.h"
#include "core/time/synced_countdown_timer.h"
#include "game/areas/cafeteria/cafeteria_model.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/areas/wc/wc_model.h"
#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/behaviour/nodes/movement_nodes.h"
#include "game/characters/character/character_model.h"
#include "game/characters/queues/character_queue_view.h"
#include "game/characters/queues/queue_model.h"
#include "game/characters/queues/queue_pool.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

// Item ids whose points are used standing when the area is a hallway. Any other hallway item is
// used seated.
constexpr std::array HallwayLockerItems{1, 2, 8, 9};

// Writes the three values together because GoToCurrentTargetNode consumes all three. Leaving one
// out would pair this position with a facing or pose that does not belong to it.
void StoreAsTarget(CharacterBlackboard& blackboard, const IInteractionPointModel& point,
                   const SchoolAreasView& areasView, bool standing) {
    const AreaView& view = areasView.GetAreaView(point.ItemId().AreaId);
    blackboard.CurrentTarget.Store(view.GetInteractionPointPosition(point.ItemId(), point.PointIndex()));
    blackboard.CurrentTargetRotation.Store(view.GetInteractionPointRotation(point.ItemId(), point.PointIndex()));
    blackboard.InteractionPointAnimation.Store(standing ? InteractionPointAnimationType::Idle
                                                        : InteractionPointAnimationType::Seating);
}

}  // namespace

void RequestInteractionPointNode::OnExecute() {
    IInteractionPointModel* point = FindPoint();
    if (!point) {
        _logger.Error("Couldn't get interaction point for {0}", _character.EntityId());
        return Fail();
    }
    // Without occupying, the point is merely a place to walk to, and WaitInteractionNode will not
    // find it as the held point.
    if (_occupy) _character.Occupy(*point);
    StoreAsTarget(_blackboard, *point, _areasView, IsUsedStanding(*point));
    Succeed();
}

// In a facility, a student with a following area gets a point chosen for that area's X. Other
// areas, and characters for whom no next area is known, take the first interactable point. Null
// means that none was found.
IInteractionPointModel* RequestInteractionPointNode::FindPoint() const {
    const auto& points = _interactableAreas.InteractableAreaById(_area).InteractionPointPool();
    const bool isFacility = Contains(_areas.Facilities(), _area);
    const auto x = isFacility ? _placeChooser.NextAreaX(_character.EntityId(), _area) : std::nullopt;
    return x ? points.InteractablePointForPositionX(*x) : points.GetFirstInteractablePoint();
}

// Hallways are settled by item id before the area description is looked up. Elsewhere the stat
// that the area serves decides, so all points of such an area share one pose.
bool RequestInteractionPointNode::IsUsedStanding(const IInteractionPointModel& point) const {
    if (Contains(_areas.Hallways(), _area)) return std::ranges::count(HallwayLockerItems, point.ItemId().ItemId) > 0;
    const StudentStatKind subject = _descriptions.StatsAreaDescriptionById(_area).StudentStatKind;
    return subject == StudentStatKind::ArtsCrafting || subject == StudentStatKind::Music;
}

// The order type is used standing and any other type seated. The first point offered is occupied
// at once, before the walk begins.
void RequestCafeteriaInteractionPointNode::OnExecute() {
    const bool isOrder = _type == CafeteriaInteractionPointType::Order;
    const InteractionPoints points = _cafeteria.InteractionOfType(_type);
    if (points.empty()) {
        _logger.Error("Couldn't get interaction point of type: {0}, in Cafeteria for {1}", isOrder ? "Order" : "Eat",
                      _character.EntityId());
        return Fail();
    }
    _character.Occupy(*points.front());
    StoreAsTarget(_blackboard, *points.front(), _areasView, isOrder);
    Succeed();
}

// This is a question and reserves nothing, so a request that follows can still come back without a
// point.
void CheckIfHasInteractionPointNode::OnExecute() {
    SucceedIf(_interactableAreas.InteractableAreaById(_area).InteractionPointPool().GetFirstInteractablePoint());
}

void ReleaseInteractionPointNode::OnExecute() {
    if (!_character.CurrentInteractionPoint()) return Fail();
    _character.ReleaseInteractionPoint();
    Succeed();
}

// The duration is read once, so a later change to it does not alter a wait in progress. The timer
// is restarted before its expiry is observed, and the filter ignores every "not expired" value.
void WaitInteractionNode::OnExecute() {
    const IInteractionPointModel* point = _character.CurrentInteractionPoint();
    if (!point) return Fail();
    ISyncedCountdownTimer& timer = _character.InteractionTimer();
    timer.StartFromNow(point->InteractDurationSeconds().Value());
    SucceedOn(timer.IsExpired().Where(std::identity()).AsUnit());
}

// The timer belongs to the character, so it would run on after the node if it were not cancelled
// here.
void WaitInteractionNode::OnStop() {
    _character.InteractionTimer().Cancel();
}

void EnterQueueNode::OnExecute() {
    _character.SetCharacterSeatedState(false);
    _character.SetDestination(_queues.GetQueueView(_area).GetQueueEntryPoint());
    SucceedOn(_character.DestinationReached());
}

void WaitInQueueNode::OnExecute() {
    IQueueModel* queue = _queues.GetQueueModel(_area);
    if (!queue) throw ArgumentOutOfRangeException("Area " + _area.ToString() + " does not support Queueing");
    const CharacterQueueView& view = _queues.GetQueueView(_area);

    _character.SetWaitingInQueue(true);
    const auto ticket = queue->GetQueueTicket();
    // Each new index moves the character: going from 2 to 1 sends it to the view's position 1. The
    // subscription is bound to this execution, so an ended wait no longer steers the character.
    ticket->QueueIndex()
        .Subscribe([this, &view](int index) { _character.SetDestination(view.GetPositionInQueue(index)); })
        .AddTo(ExecutionLifecycle());
    // The flag is cleared as part of the dequeue signal, ahead of the node's success. OnStop
    // covers a wait that ends before the call.
    SucceedOn(ticket->OnDequeue().Do([this] { _character.SetWaitingInQueue(false); }));
}

void WaitInQueueNode::OnStop() {
    _character.SetWaitingInQueue(false);
}

void RegisterForWCUseNode::OnExecute() {
    SucceedIf(_wc.Register(_character.EntityId()));
}

void RegisterForCafeteriaFoodNode::OnExecute() {
    SucceedIf(_cafeteria.Register(_character.EntityId()));
}

}  // namespace homeroom
