/*
 * Ties the teachers' room panel to the hiring model: a click on the area opens the panel, and the
 * two hiring sections and the teacher list follow reactive state. Initialize subscribes the
 * opening click at once, but the bindings wait until the panel hands over its view. Both ways of
 * hiring end in Welcome, which takes the new teacher's id, shows the reward overlay and animates
 * the end of the list once that overlay has closed. The bindings live as long as _disposer, while
 * the welcome has a lifecycle of its own so that it can be replaced alone.
 */
#include "game/areas/staff_panels/teachers_room_panel_controller.h"

#include "core/formatting/number_formatter.h"
#include "game/areas/staff_panels/teachers_list_controller.h"
#include "game/areas/staff_panels/teachers_room_panel_view.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/tutorials/engine/tutorial_state.h"
#include "platform/text/format.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

class RewardOverlayPanelView;

namespace {

// Counts from the closing of the reward overlay, not from the hire.
constexpr TimeSpan WelcomeDelay = TimeSpan::FromMilliseconds(250);

}  // namespace

void TeachersRoomPanelController::Initialize() {
    const ITutorialState& tutorial = _staffTutorial.State();
    // The gate opens once, at the first pair with a completed tutorial or a step above 0: (false,
    // 0) is held back, while (false, 1) and (true, 0) pass. Take(1) has to stand before
    // SelectMany, or every further tutorial step would add another click subscription and one
    // click would open the panel several times.
    rx::CombineLatest(tutorial.IsCompleted(), tutorial.StepIndex())
        .Where([](bool isCompleted, int step) { return isCompleted || step > 0; })
        .Take(1)
        .SelectMany([this] { return _schoolAreasView.GetAreaView(_areas.TeacherRoomId()).OnClickAsObservable(); })
        .Subscribe([this] { _panel.Open(); })
        .AddTo(_disposer);

    const auto bind = [this](TeachersRoomPanelView& view) {
        BindList(view);
        BindNormalHire(view.NormalHiringView);
        BindPremiumHire(view.PremiumHiringView);
    };
    // The bindings capture the view by reference and end only with _disposer, so the view has to
    // live as long as they do.
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
}

void TeachersRoomPanelController::BindList(TeachersRoomPanelView& view) {
    // The list is emptied on closing, so every opening builds it again before scrolling to the
    // top. Count changes while the panel is closed can therefore be ignored below.
    _panel.OnOpened()
        .Subscribe([this, &view] {
            _list.Build(view);
            view.List.ScrollTo(0);
        })
        .AddTo(_disposer);
    ForPanel<TeachersRoomPanelView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { _list.Clear(); })
        .AddTo(_disposer);
    // A new teacher has joined the repository a moment before getting a name and bonuses.
    _teachers.Elements()
        .ObserveCountChanged()
        .DelayFrame(1)
        .Where([this] { return _panelManagementService.IsPanelOpened<TeachersRoomPanelView>(); })
        .Subscribe([this, &view] { _list.Build(view); })
        .AddTo(_disposer);
    // Unlike the rebuild above, this runs whether or not the panel is open, so the text is current
    // when it opens. With 3 teachers and 5 slots it gets 3 and 5.
    _teachers.Elements()
        .ObserveCountChanged(true)
        .Subscribe(
            [this, &view](int count) { view.SetStaffCountText(LocalizationKeys::XOutOfY(count, _hiring.MaxSlots())); })
        .AddTo(_disposer);
}

void TeachersRoomPanelController::BindNormalHire(TeacherHiringView& view) {
    // One flag sets both the button and its text. While it is false, clicks go to RefuseNormalHire
    // instead of Hire.
    _hiring.CanHire()
        .Subscribe([this, &view](bool canHire) {
            view.BuyButton.SetInteractable(canHire);
            view.SetBuyButtonText(LocalizationKeys::Hire(_hiring.HiringPrice(), canHire));
        })
        .AddTo(_disposer);
    _hiring.CurrentDayHires()
        .Subscribe([this, &view](int hires) {
            view.SetExtraText(LocalizationKeys::XOutOfY(hires, _hiring.HiringLimitPerDay()));
        })
        .AddTo(_disposer);
    // The hire happens first, and the id it returns goes straight to Welcome, which checks it.
    view.BuyButton.OnClickAsObservable().Subscribe([this] { Welcome(_hiring.Hire()); }).AddTo(_disposer);
    view.BuyButton.OnClickNonInteractableAsObservable().Subscribe([this] { RefuseNormalHire(); }).AddTo(_disposer);
}

void TeachersRoomPanelController::BindPremiumHire(TeacherHiringView& view) {
    // The count's value is ignored; it is here to make the slot check run again when a teacher
    // comes or goes. Free slots alone decide whether the button is interactable, and canHire only
    // affects its text. With a free slot and canHire false, a click still reaches
    // ConfirmPremiumHire.
    rx::CombineLatest(_hiring.CanPremiumHire(), _teachers.Elements().ObserveCountChanged(true))
        .Subscribe([this, &view](bool canHire, int) {
            view.BuyButton.SetInteractable(_hiring.HaveEnoughStaffSlotsForHiring());
            view.SetBuyButtonText(LocalizationKeys::PremiumHire(_hiring.PremiumHiringPrice(), canHire));
        })
        .AddTo(_disposer);
    _hiring.KnowledgeOfTheDay()
        .Subscribe([this, &view](StudentStatKind kind) { ShowPremiumSubject(view, kind); })
        .AddTo(_disposer);
    _hiring.RemainingKnowledgeOfTheDaySeconds()
        .Subscribe(
            [&view](double seconds) { view.SetExtraText(NumberFormatter::ConvertTimeToHoursMinuteSeconds(seconds)); })
        .AddTo(_disposer);
    view.BuyButton.OnClickAsObservable().Subscribe([this] { ConfirmPremiumHire(); }).AddTo(_disposer);
    // Missing slots are the one reason for this button to be non-interactable, so a single message
    // is enough here.
    view.BuyButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::NotEnoughStaffSlotsForHiring()); })
        .AddTo(_disposer);
}

void TeachersRoomPanelController::ShowPremiumSubject(TeacherHiringView& view, StudentStatKind kind) {
    const std::string label = ToLabel(kind, _localizationService);
    view.SetHeaderText(text::Format(ScriptLocalization::PremiumTeacherHiringHeader(), label));
    // The level fills the first placeholder and the subject label the second, so translations must
    // keep to that order of arguments.
    view.SetDescriptionText(
        text::Format(ScriptLocalization::PremiumTeacherHiringDescription(), _hiring.LowestPremiumLevel(), label));
    view.SetCharacterImage(_spriteService.GetPremiumTeacherBySubject(kind));
}

void TeachersRoomPanelController::ConfirmPremiumHire() {
    // Price and permission are read at the click, not when the view was bound. Nothing is hired
    // until the confirmation service runs the callback.
    _confirmationService.ShowPremiumPurchaseConfirmationPanel(
        _hiring.PremiumHiringPrice(), _hiring.CanPremiumHire().Value(), ScriptLocalization::Hire(),
        [this] { Welcome(_hiring.PremiumHire()); });
}

// The first failed condition wins, so a player short of both cash and slots hears only about the
// cash. If all three conditions hold by the time of the click, no banner appears.
void TeachersRoomPanelController::RefuseNormalHire() {
    if (!_hiring.HaveEnoughCashForHiring()) {
        _textBannerService.ShowBanner(ScriptLocalization::NotEnoughCashForHiring());
    } else if (!_hiring.HaveNotSurpassedDailyLimitOnHiring()) {
        _textBannerService.ShowBanner(ScriptLocalization::YouCantHireMoreTeachersToday());
    } else if (!_hiring.HaveEnoughStaffSlotsForHiring()) {
        _textBannerService.ShowBanner(ScriptLocalization::NotEnoughStaffSlotsForHiring());
    }
}

void TeachersRoomPanelController::Welcome(Guid teacherId) {
    // An id that is not in the repository gets neither overlay nor animation.
    if (!_teachers.Contains(teacherId)) return;
    _rewardOverlay.ShowOverlay({
        .RewardType = RewardOverlayType::TeacherAcquired,
        .RewardOverlayContent = teacherId,
        .HeaderText = ScriptLocalization::NewTeacher(),
        .DescriptionText = ScriptLocalization::CongratsTeacherRecruited(),
    });
    // Drops the wait of an earlier welcome, so that two quick hires don't animate twice. It has to
    // come before the new subscription joins the same lifecycle.
    _welcomeLifecycle.Reset();
    // Take(1) precedes the delay, so the first closing of the overlay starts the clock and later
    // ones have no effect.
    ForPanel<RewardOverlayPanelView>(_panelManagementService.PanelClosed())
        .Take(1)
        .Delay(WelcomeDelay)
        .Subscribe([this] { _list.AnimateLastTeacher(); })
        .AddTo(_welcomeLifecycle);
}

}  // namespace homeroom
