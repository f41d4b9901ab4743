/*
 * Drives buttons, floating texts, a progress indicator and visual effects in a running engine, by
 * pointer input and by waiting, and checks what they emit or show. `ReactiveButtonTest` notes the
 * events of all the button's streams in one list, so that their order across streams can be
 * checked. `WidgetsTest` only starts the engine and leaves the rest to each test. Timed values are
 * compared with a tolerance or well away from the moment of change.
 */
#include "core/lifetime/disposer.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"
#include "support/engine_test.h"
#include "ui/buttons/reactive_button.h"
#include "ui/effects/blinking_effect.h"
#include "ui/effects/effects_installer.h"
#include "ui/effects/mouse_click_effect.h"
#include "ui/effects/sprite_highlighter.h"
#include "ui/widgets/floating_text_view.h"
#include "ui/widgets/progress_indicator.h"

namespace homeroom {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class ReactiveButtonTest : public EngineTest {
protected:
    void SetUp() override {
        Start();
        _button.emplace(widgets::Stage::Current().Load("gallery/DialogGallery.qml").Root, "okButton");
        Note("down", _button->OnPointerDownAsObservable());
        Note("up", _button->OnPointerUpAsObservable());
        Note("click", _button->OnClickAsObservable());
        // Names in brackets mark the streams that speak while the button is not interactable.
        Note("(down)", _button->OnPointerDownNonInteractableAsObservable());
        Note("(up)", _button->OnPointerUpNonInteractableAsObservable());
        Note("(click)", _button->OnClickNonInteractableAsObservable());
        RunFrames();
    }

    void Note(std::string name, const rx::Observable<Unit>& stream) {
        // The name is captured by copy, because the parameter is gone when the event comes.
        stream.Subscribe([this, name] { _events.push_back(name); }).AddTo(_subscriptions);
    }

    // Optional because the button can be made only after `Start`, when there is a stage to load it
    // from.
    std::optional<ReactiveButton> _button;
    std::vector<std::string> _events;
};

TEST_F(ReactiveButtonTest, EventsAreSplitByWhetherItIsInteractable) {
    const rx::Property<bool> affordable(true);
    const rx::Command<> buy(affordable);
    Note("buy", buy);
    // Ties the two together both ways: a click runs the command, and the command's condition
    // decides whether the button is interactable.
    BindTo(buy, *_button).AddTo(_subscriptions);

    // This tap gives "down", "up", "click" and "buy". The one after the price is out of reach
    // gives only the three names in brackets.
    Tap("okButton");
    affordable.SetValue(false);
    EXPECT_FALSE(CanTap("okButton"));
    Tap("okButton");
    EXPECT_THAT(_events, ElementsAre("down", "up", "click", "buy", "(down)", "(up)", "(click)"));
}

TEST_F(ReactiveButtonTest, AnInterruptedPressIsReleasedOnceAndNeverClicked) {
    const Vector2 centre = _button->ScreenPosition();
    // Each interruption leaves the button visible and usable for the next round. "exit" comes back
    // to the centre before the release, which must not make it a click again.
    const std::pair<std::string_view, std::function<void()>> interruptions[] = {
        {"drag", [&] { Pointer().Move(centre + Vector2(30, 0)); }},
        {"exit", [&] { Pointer().Move({0, 0}), Pointer().Move(centre); }},
        {"cancel", [&] { _button->CancelButtonClick(); }},
        {"hide", [&] { _button->SetVisible(false), _button->SetVisible(true); }},
        {"pause", [&] { Away(1); }},
        {"second finger", [&] { widgets::Stage::Current().SetTouchCount(2); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        Pointer().Press(centre);
        interrupt();
        Pointer().Release();
        RunFrames();
        // The exchange empties the list, so each round is judged on its own events.
        EXPECT_THAT(std::exchange(_events, {}), ElementsAre("down", "up")) << name;
    }
}

TEST_F(ReactiveButtonTest, AHoldRepeatsEverFaster) {
    const auto now = [] { return Loop::Current().Elapsed(Clock::Unscaled).TotalSeconds(); };
    const double start = now();
    std::vector<double> times;
    // The times count from just before the press, on the clock that game speed does not change.
    _button->OnDownRampedAsObservable().Subscribe([&] { times.push_back(now() - start); }).AddTo(_subscriptions);

    Hold("okButton", 1.32);
    // Nothing may be added after the release, so the test waits on before it looks.
    Wait(1);
    const auto at = [](double seconds) { return DoubleNear(seconds, 0.02); };
    // The gaps shrink from 0.5 through 0.25, 0.2, 0.15 and 0.1 to 0.05 seconds. At that pace the
    // next repeat would come at 1.35, after the release at 1.32.
    EXPECT_THAT(times, ElementsAre(at(0.5), at(0.75), at(0.95), at(1.1), at(1.2), at(1.25), at(1.3)));
}

class WidgetsTest : public EngineTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(WidgetsTest, FloatingTextsTakeTurnsRiseAndFade) {
    const auto view = widgets::Stage::Current().Create<MultipleFloatingTextView>();
    // The first text played goes to the child at index 1, so that is the one to watch.
    const widgets::Item second = view->Children()[1];
    view->PlayFloatingTextAnimation("+5", Vector3(0));
    const float start = second.ScreenPosition().y;

    Wait(2);
    EXPECT_NEAR(second.Alpha(), 1, 0.01);
    // Screen coordinates grow downwards, so a rising text has a smaller y.
    EXPECT_LT(second.ScreenPosition().y, start - 10);
    view->PlayFloatingTextAnimation("+6", Vector3(0));
    // "+5" is now 3.1 seconds old and gone, while "+6" at 1.1 seconds still shows.
    Wait(1.1);
    EXPECT_THAT(Texts(), ElementsAre("+6"));
}

TEST_F(WidgetsTest, AProgressIndicatorShowsOnlyWhileThereIsProgress) {
    const auto view = widgets::Stage::Current().Create<ProgressIndicatorView>();
    // Starts without a value, which stands for no progress and hides the view.
    const rx::Property<std::optional<float>> progress;
    const ProgressIndicatorController controller(*view, progress, _subscriptions);

    EXPECT_FALSE(view->Visible());
    progress.SetValue(0.75F);
    EXPECT_TRUE(view->Visible());
    // 0.75 is exact in `float` and `double` alike, so the two can be compared for equality.
    EXPECT_EQ(view->GetNumber("value"), 0.75);
}

TEST_F(WidgetsTest, ASecondFlashProlongsTheShine) {
    SpriteHighlighter icon(widgets::Stage::Current().Load("kit/Icon.qml").Root, "");
    icon.FlashShinnyOn();
    icon.TurnInnerGlowOn(true);
    Wait(0.8);
    EXPECT_NEAR(icon.GetColor("glow").A, 0.6, 0.01);

    // The second flash comes 0.8 seconds after the first. At the next check the first is 5.7
    // seconds old and the second 4.9, and the icon still shines. It is dark once the second is 5.6
    // seconds old, so the first alone could not have lasted that long.
    icon.TurnInnerGlowOn(false);
    icon.FlashShinnyOn();
    Wait(4.9);
    EXPECT_EQ(icon.GetNumber("shine"), 1);
    Wait(0.7);
    EXPECT_EQ(icon.GetNumber("shine"), 0);
    EXPECT_EQ(icon.GetColor("glow").A, 0);
}

TEST_F(WidgetsTest, AShineSweepsAcrossTheIconAgainAndAgainWhileItIsSeen) {
    const widgets::Item icon = widgets::Stage::Current().Load("kit/Icon.qml").Root;
    icon.Set("shine", 1.0);
    // A quarter of the sweep: -0.6 + 2.2 / 4 = -0.05.
    Wait(0.4);
    // From -0.6 to 1.6 in 1.6 seconds.
    EXPECT_NEAR(icon.GetNumber("shineAt"), -0.05, 0.05);
    // One whole sweep later the position is the same again, so the sweep starts over instead of
    // stopping at its end.
    Wait(1.6);
    EXPECT_NEAR(icon.GetNumber("shineAt"), -0.05, 0.05);

    icon.Set("visible", false);
    const double stoppedAt = icon.GetNumber("shineAt");
    Wait(0.4);
    EXPECT_EQ(icon.GetNumber("shineAt"), stoppedAt);
}

TEST_F(WidgetsTest, TheLevelsEffectsBlinkASelectionAndRingATap) {
    struct Desk final : IBlinkableView {
        std::vector<scene::Node> Renderers() const override { return {Node}; }
        scene::Node Node = scene::World::Current().Root().AddChild("desk", "cook-1");
    } desk;
    // Looks at the first drawable of the world, which here has to be the desk's node.
    const auto glow = [] { return scene::World::Current().Drawables().front().Glow; };
    di::Container level(&Engine().Services());
    level.Bind<Disposer>(DisposerType::Level).As<IDisposer>();
    InstallEffects(level);
    level.Start();
    const rx::Property<bool> selected(true);
    level.Create<SelectedBlinkingEffectController>(desk, selected, level.Resolve<IDisposer>());

    Wait(0.5);
    EXPECT_GT(glow(), 0);
    selected.SetValue(false);
    // Checked without a wait: the glow has to go at once when the selection ends, not with the
    // next blink.
    EXPECT_EQ(glow(), 0);

    const widgets::Item ring(level.Resolve<MouseClickEffect>(), "clickRing");
    Tap(Vector2(100, 200));
    EXPECT_TRUE(ring.IsShown());
    EXPECT_LT(glm::distance(ring.ScreenPosition(), Vector2(100, 200)), 1);
    Wait(0.3);
    EXPECT_FALSE(ring.IsShown());
}

}  // namespace
}  // namespace homeroom
