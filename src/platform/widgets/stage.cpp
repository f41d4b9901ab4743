/*
 * Owns the state of the interface and makes it reachable from anywhere through one global pointer.
 * Mount or MountPreview builds the state and hands it to the Stage, whose constructor registers
 * it; from then on items find it through Current(). The methods mostly pass requests on to the
 * state, converting between the program's types and Qt's.
 */
#include "platform/widgets/stage.h"

#include <QQuickWindow>

#include "platform/base/assets.h"
#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/mount.h"
#include "platform/widgets/internal/pointer_item.h"
#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {
namespace {

Stage* current = nullptr;

}  // namespace

// Files come from ":/", the root of Qt's resource system, so assets::Mount runs before the state
// is built. The preview reads from a folder instead.
std::unique_ptr<Stage> Mount(QQuickWindow& window) {
    assets::Mount();
    return std::make_unique<Stage>(std::make_unique<StageState>(window, ":/", false));
}

std::unique_ptr<Stage> MountPreview(QQuickWindow& window, const QString& assetFolder) {
    return std::make_unique<Stage>(std::make_unique<StageState>(window, assetFolder + '/', true));
}

Stage::Stage(std::unique_ptr<StageState> state) : _state(std::move(state)) {
    // A constructor that throws never runs its destructor, so the stage already there stays
    // current.
    if (current) throw InvalidOperationException("There already is a stage.");
    current = this;
}

Stage::~Stage() {
    // Cleared before the members are destroyed, so whatever runs while the state is torn down
    // finds no stage.
    current = nullptr;
}

Stage& Stage::Current() {
    if (!current) throw InvalidOperationException("There is no stage.");
    return *current;
}

bool Stage::Exists() {
    return current != nullptr;
}

Instance Stage::Load(std::string_view file, const Item& parent) {
    return {Item(_state->Instantiate(ToQt(file), parent.Native()))};
}

void Stage::Prepare(std::string_view file, int count) {
    _state->Ahead().Want(ToQt(file), count);
}

void Stage::MakeAhead(std::chrono::milliseconds budget) {
    _state->WorkAhead(budget);
}

int Stage::Prepared(std::string_view file) const {
    return _state->Ahead().Waiting(ToQt(file));
}

Item Stage::CreateShelf(std::string_view name) {
    return Item(&_state->CreateShelf(ToQt(name)));
}

Item Stage::Layer(SortingLayers layer) const {
    return Item(&_state->Layer(layer));
}

void Stage::SetTranslator(std::function<std::string(std::string_view)> translate) {
    _state->Translator = std::move(translate);
    // Announced only after the new function is in place, so that listeners asking again get its
    // answers.
    Retranslate();
}

void Stage::Retranslate() {
    Q_EMIT _state->languageChanged();
}

void Stage::SetProjection(std::function<Vector2(Vector3)> project) {
    _state->Projection = std::move(project);
}

Vector2 Stage::ScreenSize() const {
    // Measured on the root's parent, because the root itself carries the scale.
    const QQuickItem& screen = *_state->Root().parentItem();
    return {screen.width(), screen.height()};
}

float Stage::Scale() const {
    return float(_state->Root().scale());
}

float Stage::HeightIncreaseFactor() const {
    return float(_state->HeightIncreaseFactor());
}

void Stage::SetSafeInsets(float top, float bottom) {
    // Written by name: a name the state does not declare would become a dynamic property without
    // an error, so a rename must be made here too.
    _state->setProperty("topInset", top);
    _state->setProperty("bottomInset", bottom);
}

bool Stage::TakesPointerAt(Vector2 screenPoint) const {
    return HitTest(_state->Root(), ToQt(screenPoint)) != nullptr;
}

void Stage::SetTouchCount(int count) {
    _state->TouchCount = count;
}

void Stage::SetCursorVisible(bool visible) {
    _state->Root().window()->setCursor(visible ? Qt::ArrowCursor : Qt::BlankCursor);
}

void Stage::CancelPresses() {
    if (_state->Held) _state->Held->Release();
}

}  // namespace homeroom::widgets
