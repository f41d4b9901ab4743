/*
 * Keeps a tree of scene objects that callers reach through shared handles. Parents hold handles to
 * their children and children point back with a plain pointer, so both sides of a link must change
 * together. An object without an Owner counts as destroyed, though its data can still be read
 * through a handle. Poses are stored relative to the parent and world values are computed by
 * walking up, whereas Active is cached and has to be refreshed after a change above. Destroy
 * merely queues a node; the world's flush later signals, detaches and releases it.
 */
#include "platform/scene/node.h"

#include "platform/base/errors.h"
#include "platform/scene/internal/node_data.h"
#include "platform/scene/world.h"

namespace homeroom::scene {

// The disposed lifetime doubles as the mark that this has run, so EndEvents, Release and Listen
// can each call it without completing the streams twice.
void NodeEvents::End() const {
    if (Lifetime.IsDisposed()) return;
    Lifetime.Dispose();
    Tap.OnCompleted();
    ActiveChanged.OnCompleted();
    Update.OnCompleted();
    LateUpdate.OnCompleted();
}

Node NodeData::Create(NodeData& parent, NodeProperties properties) {
    Node node(std::make_shared<NodeData>());
    NodeData& data = node.Data();
    // Assigns just the NodeProperties part, so Clone can pass a whole NodeData and the new node
    // still gets an Id and links of its own.
    static_cast<NodeProperties&>(data) = std::move(properties);
    data.Active = data.ActiveSelf && parent.Active;
    if (!parent.Owner) {
        // A model is kept only together with an Owner, because SetMaterial goes through Owner
        // whenever Model is set. Below a destroyed parent the new node has neither and counts as
        // destroyed from the start.
        data.Model = nullptr;
        return node;
    }
    data.Owner = parent.Owner;
    data.Id = ++data.Owner->_lastId;
    data.Parent = &parent;
    parent.Children.push_back(node);
    return node;
}

void NodeData::Detach() {
    if (Parent) std::erase(std::exchange(Parent, nullptr)->Children, Handle());
}

void NodeData::RefreshActive() {
    const bool active = Owner && ActiveSelf && (!Parent || Parent->Active);
    // Children take nothing but Active from their parent here, so an unchanged value ends the
    // walk.
    if (active == Active) return;
    Active = active;
    // A subscriber may drop the last other handle or change the children, hence this handle and
    // the copied list below. Each child reads its parent's Active afresh, so it follows a
    // subscriber that has switched it again.
    const Node keepAlive = Handle();
    if (Events) Events->ActiveChanged.OnNext(active);
    for (const Node& child : std::vector(Children)) {
        child.Data().RefreshActive();
    }
}

void NodeData::EndEvents() {
    if (Events) Events->End();
    for (const Node& child : std::vector(Children)) {
        child.Data().EndEvents();
    }
}

void NodeData::Release() {
    // Cleared before the events end, so that whatever reacts to them finds the node destroyed. In
    // a flush, EndEvents has already run while the node could be read; for a dying world this is
    // the step that ends them.
    Owner = nullptr;
    Parent = nullptr;
    Model = nullptr;
    Active = false;
    if (Events) Events->End();
    // The list is moved out so that its handles keep the children alive until they are released.
    for (const Node& child : std::exchange(Children, {})) {
        child.Data().Release();
    }
}

NodeEvents& NodeData::Listen() {
    if (!Events) Events.emplace();
    // On a destroyed node the events are ended at once, so a late subscription does not wait for
    // signals that cannot come.
    if (!Owner) Events->End();
    return *Events;
}

NodeEvents& NodeData::ListenForUpdates() {
    // The flag puts a node on the world's list once, however many subscribers it has; a second
    // entry would signal them twice a frame.
    if (!std::exchange(Listen().ListedForUpdates, true) && Owner) Owner->_updated.push_back(Handle());
    return *Events;
}

NodeData& Node::Data() const {
    if (!_data) throw InvalidOperationException("The node handle is empty");
    return *_data;
}

bool Node::IsDestroyed() const {
    return !_data || !_data->Owner;
}

const std::string& Node::Name() const {
    return Data().Name;
}

void Node::SetName(std::string name) const {
    Data().Name = std::move(name);
}

Node Node::Parent() const {
    return Data().Parent ? Data().Parent->Handle() : Node();
}

void Node::SetParent(const Node& parent, bool keepWorldPose) const {
    if (!Data().Owner) return;
    if (!parent.Data().Owner) return Destroy();
    // Starts at the new parent itself, so a node can go neither below itself nor below a
    // descendant. Such a loop would make the upward walks endless.
    for (const NodeData* above = &parent.Data(); above; above = above->Parent) {
        if (above == _data.get()) throw ArgumentException(fmt::format("{} cannot be put below itself", Name()));
    }
    // Either handle may be an element of a list of children that is about to change.
    const Node self = *this;
    NodeData& newParent = parent.Data();
    // The pose must be read while the old parent is linked and written once the new one is, since
    // both go through Parent. The local scale stays as it is.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    self.Data().Detach();
    self.Data().Parent = &newParent;
    newParent.Children.push_back(self);
    if (keepWorldPose) {
        self.SetPosition(position);
        self.SetRotation(rotation);
    }
    self.Data().RefreshActive();
}

std::vector<Node> Node::Children() const {
    return Data().Children;
}

Node Node::Find(std::string_view name) const {
    for (const Node& child : Data().Children) {
        // If the first child "a" holds an "x" and the second child is itself named "x", a search
        // for "x" returns the one inside "a".
        if (child.Name() == name) return child;
        if (Node found = child.Find(name)) return found;
    }
    return {};
}

Node Node::AddChild(std::string name, std::string_view model, Vector3 localPosition, float yaw) const {
    World* world = Data().Owner;
    return NodeData::Create(Data(), {
                                        .Name = std::move(name),
                                        .Position = localPosition,
                                        .Rotation = FromYaw(yaw),
                                        .ModelName = std::string(model),
                                        .Model = world && !model.empty() ? &world->Models().Get(model) : nullptr,
                                    });
}

Node Node::Clone(const Node& parent) const {
    // Listed before the copy exists: when a node is cloned below itself, the copy joins its
    // children and would otherwise be cloned in turn without end.
    const std::vector<Node> children = Children();
    Node clone = NodeData::Create(parent.Data(), Data());
    for (const Node& child : children) {
        child.Clone(clone);
    }
    return clone;
}

void Node::Destroy() const {
    // Nothing leaves the tree yet, so DestroyChildren can go through the live list. A node may be
    // queued twice; the flush skips it the second time.
    if (!IsDestroyed()) _data->Owner->_doomed.push_back(*this);
}

void Node::DestroyChildren() const {
    for (const Node& child : Data().Children) {
        child.Destroy();
    }
}

bool Node::IsActiveSelf() const {
    return Data().ActiveSelf;
}

bool Node::IsActive() const {
    return Data().Active;
}

void Node::SetActive(bool active) const {
    // Below an inactive parent, true is stored here but Active stays false and nothing is
    // signalled until the parent is switched on.
    Data().ActiveSelf = active;
    Data().RefreshActive();
}

Vector3 Node::LocalPosition() const {
    return Data().Position;
}

void Node::SetLocalPosition(Vector3 position) const {
    Data().Position = position;
}

Quaternion Node::LocalRotation() const {
    return Data().Rotation;
}

void Node::SetLocalRotation(Quaternion rotation) const {
    Data().Rotation = rotation;
}

Vector3 Node::LocalScale() const {
    return Data().Scale;
}

void Node::SetLocalScale(Vector3 scale) const {
    Data().Scale = scale;
}

Vector3 Node::Position() const {
    Vector3 position = Data().Position;
    for (const NodeData* above = Data().Parent; above; above = above->Parent) {
        // Scale, then rotation, then offset: x = 1 below an unrotated parent at x = 10 with scale
        // 2 gives 10 + 2 * 1 = 12.
        position = above->Position + above->Rotation * (above->Scale * position);
    }
    return position;
}

void Node::SetPosition(Vector3 position) const {
    Data().Position = Data().Parent ? Parent().InverseTransformPoint(position) : position;
}

Quaternion Node::Rotation() const {
    Quaternion rotation = Data().Rotation;
    for (const NodeData* above = Data().Parent; above; above = above->Parent) {
        rotation = above->Rotation * rotation;
    }
    return rotation;
}

void Node::SetRotation(Quaternion rotation) const {
    // The conjugate inverts a rotation only at unit length, so stored rotations have to be
    // normalized.
    Data().Rotation = Data().Parent ? glm::conjugate(Parent().Rotation()) * rotation : rotation;
}

Matrix Node::WorldMatrix() const {
    return Data().Parent ? Parent().WorldMatrix() * Data().LocalMatrix() : Data().LocalMatrix();
}

Vector3 Node::TransformPoint(Vector3 local) const {
    return WorldMatrix() * glm::vec4(local, 1);
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    const NodeData& data = Data();
    // Undoes the outermost ancestor first, the reverse of Position: for a node at x = 10 with
    // scale 2, 12 becomes (12 - 10) / 2 = 1.
    const Vector3 inParent = data.Parent ? Parent().InverseTransformPoint(world) : world;
    const Vector3 scaled = glm::conjugate(data.Rotation) * (inParent - data.Position);
    // An axis that is scaled to nothing, as at the start of a pop-in, has no inverse.
    return scaled / glm::mix(data.Scale, Vector3(1), glm::equal(data.Scale, Vector3(0)));
}

const Model* Node::Model() const {
    return Data().Model;
}

const std::string& Node::ModelName() const {
    return Data().ModelName;
}

void Node::SetModel(std::string_view reference) const {
    NodeData& data = Data();
    if (!data.Owner) return;
    // The lookup may throw, so the name is stored after it and the old name and model stay
    // together. Material overrides carry over to the new model.
    data.Model = reference.empty() ? nullptr : &data.Owner->Models().Get(reference, data.Materials);
    data.ModelName = std::string(reference);
}

void Node::SetMaterial(std::string_view slot, std::string_view value) const {
    NodeData& data = Data();
    Materials materials = data.Materials;
    // Erasing first lets emplace set a new value, as it leaves an existing entry alone, and lets
    // an empty value just remove the override.
    materials.erase(std::string(slot));
    if (!value.empty()) materials.emplace(slot, value);
    // The changed copy is stored after the lookup, so a failure leaves both model and materials as
    // they were.
    if (data.Model) data.Model = &data.Owner->Models().Get(data.ModelName, materials);
    data.Materials = std::move(materials);
}

void Node::SetMaterial(std::string_view slot, Color color) const {
    SetMaterial(slot, color.ToString());
}

Box Node::Bounds() const {
    Box bounds = Model() ? Model()->Bounds.Transformed(WorldMatrix()) : Box();
    for (const Node& child : Data().Children) {
        // Asks for ActiveSelf and not Active, so a subtree that is switched off from above can
        // still be measured.
        if (child.IsActiveSelf()) bounds.Add(child.Bounds());
    }
    return bounds;
}

float Node::Opacity() const {
    return Data().Opacity;
}

void Node::SetOpacity(float opacity) const {
    Data().Opacity = opacity;
}

void Node::SetTint(Color tint) const {
    Data().Tint = tint;
}

void Node::SetGlow(float glow) const {
    Data().Glow = glow;
}

Figure& Node::Figure() const {
    return Data().Figure;
}

void Node::AddTapBox(const Box& box) const {
    Data().TapBoxes.push_back(box);
}

void Node::ClearTapBoxes() const {
    Data().TapBoxes.clear();
}

void Node::SetModelsTakeTaps(bool take) const {
    Data().ModelsTakeTaps = take;
}

bool Node::ModelsTakeTaps() const {
    return Data().ModelsTakeTaps;
}

Box Node::TapBounds() const {
    Box bounds;
    for (const Box& box : Data().TapBoxes) {
        bounds.Add(box.Transformed(WorldMatrix()));
    }
    if (Data().ModelsTakeTaps) bounds.Add(Bounds());
    return bounds;
}

void Node::Tap() const {
    Data().Listen().Tap.OnNext();
}

rx::Observable<Unit> Node::OnTap() const {
    return Data().Listen().Tap;
}

rx::Observable<bool> Node::OnActiveChanged() const {
    return Data().Listen().ActiveChanged;
}

rx::Observable<float> Node::OnUpdate() const {
    return Data().ListenForUpdates().Update;
}

rx::Observable<float> Node::OnLateUpdate() const {
    return Data().ListenForUpdates().LateUpdate;
}

IDisposer& Node::Lifetime() const {
    // On a destroyed node the lifetime comes back already ended.
    return Data().Listen().Lifetime;
}

}  // namespace homeroom::scene
