#include "platform/nav/crowd.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>

#include "platform/base/errors.h"
#include "platform/nav/internal/crowd_members.h"
#include "platform/nav/internal/detour_mesh.h"

namespace homeroom::nav {
namespace {

constexpr float Height = 1.6F;
/// Quick enough to start and stop as a person does, within a few frames.
constexpr float Acceleration = 20;
constexpr float TopSpeed = 10;
/// How far an agent keeps from others when it can.
constexpr float Lookout = 4 * Crowd::AgentRadius;
constexpr float SeparationWeight = 0.5F;

dtCrowdAgentParams Parameters(bool isWalking) {
    dtCrowdAgentParams parameters{};
    parameters.radius = Crowd::AgentRadius;
    parameters.height = Height;
    parameters.maxAcceleration = Acceleration;
    parameters.maxSpeed = TopSpeed;
    parameters.collisionQueryRange = Lookout;
    parameters.separationWeight = SeparationWeight;
    // One who stands still moves only when pushed. Detour's avoidance of obstacles is left out: it keeps a radius from
    // the mesh's edges, which already keep that much from the walls, and so holds agents away from the corners of
    // their paths.
    parameters.updateFlags = isWalking ? DT_CROWD_SEPARATION : 0;
    return parameters;
}

}  // namespace

Crowd::Members::Members(const internal::DetourMesh& mesh) : _floorHeight(mesh.FloorHeight), _crowd(dtAllocCrowd()) {
    // Detour sizes the cells of its grid of neighbours by this: cells that hold a few agents each are quicker to ask.
    if (_crowd == nullptr || !_crowd->init(Capacity, 2 * AgentRadius, mesh.NavMesh)) {
        dtFreeCrowd(_crowd);
        throw ArgumentException("Cannot gather a crowd on the walkable mesh");
    }
}

Crowd::Members::~Members() {
    dtFreeCrowd(_crowd);
}

int Crowd::Members::Join(Vector3 point) {
    point.y = 0;
    const dtCrowdAgentParams parameters = Parameters(false);
    const int member = _crowd->addAgent(&point.x, &parameters);
    if (member >= 0 && _crowd->getAgent(member)->state != DT_CROWDAGENT_STATE_WALKING) {
        _crowd->removeAgent(member);
        return -1;
    }
    return member;
}

void Crowd::Members::Leave(int member) {
    _crowd->removeAgent(member);
}

void Crowd::Members::Walk(int member, Vector3 velocity) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    if (agent.params.updateFlags == 0) {
        const dtCrowdAgentParams parameters = Parameters(true);
        _crowd->updateAgentParameters(member, &parameters);
    }
    velocity.y = 0;
    _crowd->requestMoveVelocity(member, &velocity.x);
}

void Crowd::Members::Halt(int member) {
    dtCrowdAgent& agent = *_crowd->getEditableAgent(member);
    if (agent.params.updateFlags == 0 && agent.targetState == DT_CROWDAGENT_TARGET_NONE) return;
    _crowd->resetMoveTarget(member);
    const dtCrowdAgentParams parameters = Parameters(false);
    _crowd->updateAgentParameters(member, &parameters);
    // At once, as a character who stops or arrives does.
    agent.desiredSpeed = 0;
    dtVset(agent.vel, 0, 0, 0);
    dtVset(agent.nvel, 0, 0, 0);
}

Vector3 Crowd::Members::Position(int member) const {
    const float* position = _crowd->getAgent(member)->npos;
    return {position[0], _floorHeight, position[2]};
}

Vector3 Crowd::Members::Velocity(int member) const {
    const float* velocity = _crowd->getAgent(member)->vel;
    return {velocity[0], 0, velocity[2]};
}

void Crowd::Members::Advance(float seconds) {
    if (seconds > 0) _crowd->update(seconds, nullptr);
}

int Crowd::Members::Count() const {
    int count = 0;
    for (int member = 0; member < _crowd->getAgentCount(); ++member) {
        if (_crowd->getAgent(member)->active) ++count;
    }
    return count;
}

Crowd::Crowd(const Mesh& mesh) : _members(std::make_shared<Members>(mesh.Native())) {}
Crowd::Crowd(Crowd&&) noexcept = default;
Crowd& Crowd::operator=(Crowd&&) noexcept = default;
Crowd::~Crowd() = default;

void Crowd::Advance(float seconds) {
    _members->Advance(seconds);
}

int Crowd::Count() const {
    return _members->Count();
}

}  // namespace homeroom::nav
