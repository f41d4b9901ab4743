#pragma once

#include "game/areas/ids/area_id.h"
#include "game/characters/behaviour/nodes/character_node.h"

namespace homeroom {

class ICafeteriaModel;
class IInteractableAreaModelPool;
class IInteractionPointModel;
class IMVPLogger;
class IQueuePool;
class IQuorvelAreasModel;
class IWcModel;
class PlaceChooser;
class SchoolAreasView;
enum class CafeteriaInteractionPointType;
struct SchoolAreasConfig;

struct RequestInteractionPointNodeDeps {
    IInteractableAreaModelPool& _interactableAreas;
    const IQuorvelAreasModel& _areas;
    const SchoolAreasConfig& _descriptions;
    const SchoolAreasView& _areasView;
    const PlaceChooser& _placeChooser;
    IMVPLogger& _logger;
};

/// Makes a free point of the area the next target. Without one it logs an error and fails.
class RequestInteractionPointNode final : public CharacterNode, private RequestInteractionPointNodeDeps {
public:
    using Deps = RequestInteractionPointNodeDeps;
    RequestInteractionPointNode(Deps deps, const Actor& actor, AreaId area, bool occupy)
        : CharacterNode(actor), Deps(deps), _area(area), _occupy(occupy) {}

private:
    void OnExecute() override;
    IInteractionPointModel* FindPoint() const;
    bool IsUsedStanding(const IInteractionPointModel& point) const;

    AreaId _area;
    bool _occupy;
};

struct RequestCafeteriaInteractionPointNodeDeps {
    const ICafeteriaModel& _cafeteria;
    const SchoolAreasView& _areasView;
    IMVPLogger& _logger;
};

/// Takes a place at the counter or at a lunch table, and makes it the next target.
class RequestCafeteriaInteractionPointNode final : public CharacterNode,
                                                   private RequestCafeteriaInteractionPointNodeDeps {
public:
    using Deps = RequestCafeteriaInteractionPointNodeDeps;
    RequestCafeteriaInteractionPointNode(Deps deps, const Actor& actor, CafeteriaInteractionPointType type)
        : CharacterNode(actor), Deps(deps), _type(type) {}

private:
    void OnExecute() override;

    CafeteriaInteractionPointType _type;
};

class CheckIfHasInteractionPointNode final : public AbstractBaseNode {
public:
    CheckIfHasInteractionPointNode(IInteractableAreaModelPool& interactableAreas, AreaId area)
        : _interactableAreas(interactableAreas), _area(area) {}

private:
    void OnExecute() override;

    IInteractableAreaModelPool& _interactableAreas;
    AreaId _area;
};

/// Fails if the character holds no point.
class ReleaseInteractionPointNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
};

/// Stays for as long as the held point takes. Fails if there is none.
class WaitInteractionNode final : public CharacterNode {
public:
    using CharacterNode::CharacterNode;

private:
    void OnExecute() override;
    void OnStop() override;
};

/// Walks to the end of the area's queue.
class EnterQueueNode final : public CharacterNode {
public:
    EnterQueueNode(const Actor& actor, IQueuePool& queues, AreaId area)
        : CharacterNode(actor), _queues(queues), _area(area) {}

private:
    void OnExecute() override;

    IQueuePool& _queues;
    AreaId _area;
};

/// Takes a ticket and moves up until it is called. A stop leaves the ticket in the queue.
class WaitInQueueNode final : public CharacterNode {
public:
    WaitInQueueNode(const Actor& actor, IQueuePool& queues, AreaId area)
        : CharacterNode(actor), _queues(queues), _area(area) {}

private:
    void OnExecute() override;
    void OnStop() override;

    IQueuePool& _queues;
    AreaId _area;
};

class RegisterForWCUseNode final : public CharacterNode {
public:
    RegisterForWCUseNode(const Actor& actor, IWcModel& wc) : CharacterNode(actor), _wc(wc) {}

private:
    void OnExecute() override;

    IWcModel& _wc;
};

class RegisterForCafeteriaFoodNode final : public CharacterNode {
public:
    RegisterForCafeteriaFoodNode(const Actor& actor, ICafeteriaModel& cafeteria)
        : CharacterNode(actor), _cafeteria(cafeteria) {}

private:
    void OnExecute() override;

    ICafeteriaModel& _cafeteria;
};

}  // namespace homeroom
