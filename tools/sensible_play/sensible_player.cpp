/*
 * Plays the game as a methodical player would and records when each milestone falls. PlayUntil
 * repeats Move, which does the most pressing thing on screen and lets time pass; with nothing in
 * the way, Move calls Shop, whose Try methods tap through the panels and tell whether they acted.
 * What to buy is read from the game's models, but buying goes through taps, so a missing or
 * disabled button means no purchase. NoteMilestones polls the models for progress, and Reach
 * passes it to the timeline and the witness.
 */
#include "sensible_play/sensible_player.h"

#include <cctype>

#include <fmt/format.h>

#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/descriptions/area_description.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_area_item_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/prestige/prestige_model.h"
#include "game/school_day/progress/prestige_cost_model.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/tutorial_type.h"
#include "platform/scene/world.h"
#include "random_play/way_back.h"

namespace homeroom::playtest {
namespace {

constexpr double Minute = 60;
constexpr double SecondsBetweenLooks = 0.5;
constexpr double SecondsBetweenPurchases = 2;
constexpr double SecondsBetweenMissionLooks = 2 * Minute;
constexpr double SecondsBetweenAdverts = 8 * Minute;
constexpr double SecondsBetweenDailyRewardLooks = 10 * Minute;
constexpr double SecondsBetweenStaffLooks = 5 * Minute;
constexpr double SecondsInEachSchool = 30 * Minute;
/// While saving for a room, only what costs no more than this share of it.
constexpr double ShareOfRoomPrice = 0.1;

/// What closes a panel that gives something, or that asks for nothing worth answering.
constexpr std::string_view Collects[] = {"collectIdleCashButton", "collectDailyRewardButton", "whatsNewOkButton",
                                         "rateNoButton",          "feedbackNoButton",         "tapToClose"};
constexpr std::string_view Exits[] = {"closeButton", "backButton", "okButton", "cancelButton", "closeBackground"};

}  // namespace

std::string SensiblePlayer::IntroductionOver(int number) {
    return fmt::format("introduction {} over", number);
}

std::string SensiblePlayer::Teaching(std::string_view classroom) {
    return fmt::format("{} teaching", classroom);
}

std::string SensiblePlayer::Opened(std::string_view area) {
    return fmt::format("{} opened", area);
}

std::string SensiblePlayer::Hired(std::string_view area, int number) {
    return fmt::format("{} staff {} hired", area, number);
}

// Gives each prestige level its own milestones, so that a room opened again after a prestige
// counts again: "hallway-1 opened" stays as it is at level 1 and becomes "hallway-1 opened at
// level 2" at level 2.
std::string SensiblePlayer::AtLevel(std::string_view milestone, int prestigeLevel) {
    return prestigeLevel > 1 ? fmt::format("{} at level {}", milestone, prestigeLevel) : std::string(milestone);
}

SensiblePlayer::SensiblePlayer(Driver& driver, Witness witness)
    : _driver(driver), _witness(std::move(witness)), _follower(driver) {
    // An empty witness becomes one that does nothing, so the other methods can call it without
    // asking.
    if (!_witness) _witness = [](std::string_view) {};
}

// Counts each frame as a sixtieth of a second, whatever the wall clock says: 7200 frames are 120
// seconds. The due times and the timeline use this measure.
double SensiblePlayer::PlaySeconds() {
    return static_cast<double>(_driver.Engine().Loop().FrameCount()) / 60;
}

// The time limit is looked at between moves, so a long move can run past it. The milestone is
// asked for again after the loop, since the last move may have reached it.
bool SensiblePlayer::PlayUntil(std::string_view milestone, double seconds) {
    while (!_timeline.HasReached(std::string(milestone)) && PlaySeconds() < seconds) {
        Move();
        CheckErrors();
    }
    return _timeline.HasReached(std::string(milestone));
}

// Takes the most urgent matter first and waits on every path; without that the game would not go
// on and PlayUntil might never reach its limit. Panels are dealt with before shopping, which needs
// the school uncovered.
void SensiblePlayer::Move() {
    if (_driver.CanTap("acceptButton")) {
        _driver.Tap("acceptButton");
        return _driver.Wait(1);
    }
    if (!IsLevelUp(_driver)) return _driver.Wait(SecondsBetweenLooks);
    NoteMilestones();
    if (_follower.TryMove()) return _driver.Wait(SecondsBetweenLooks);
    // The tutorial leads to a prestige, but leaves the yes to the player.
    if (IsDeciding() && TryTap("confirmButton")) {
        _witness("confirm");
        return _driver.Wait(SecondsBetweenLooks);
    }
    // These go before Close, or a reward's panel might be shut by an exit with its gift still in
    // it.
    for (const std::string_view name : Collects) {
        if (TryTap(name)) return _driver.Wait(SecondsBetweenLooks);
    }
    if (!_driver.Report().Panels.empty()) {
        Close();
        return _driver.Wait(SecondsBetweenLooks);
    }
    if (PlaySeconds() >= _nextShopping) {
        Shop();
        _nextShopping = PlaySeconds() + SecondsBetweenPurchases;
    }
    _driver.Wait(SecondsBetweenLooks);
}

// Reads the state of the game instead of noting the player's own taps, so what a tutorial brings
// about counts too. It runs again and again, so whatever it does besides Reach needs its own guard
// against repeats.
void SensiblePlayer::NoteMilestones() {
    auto& tutorials = _driver.Get<ITutorialPoolPersistence>();
    constexpr std::array Introductions{TutorialType::Introduction1Tutorial, TutorialType::Introduction2Tutorial,
                                       TutorialType::Introduction3Tutorial, TutorialType::Introduction4Tutorial};
    for (size_t index = 0; index < Introductions.size(); ++index) {
        if (tutorials[Introductions[index]].IsCompleted().Value())
            Reach(IntroductionOver(static_cast<int>(index) + 1), false);
    }
    auto& progress = _driver.Get<IProgressModel>();
    const SchoolId school = progress.CurrentSchoolId().Value();
    const auto& schools = _driver.Get<SchoolCollectionConfig>();
    const double reputation = _driver.Get<IReputationModel>().Reputation().Value();
    if (reputation != _reputation) {
        _witness(fmt::format("reputation {:.0f}, cash {:.0f}", reputation, Cash()));
        _reputation = reputation;
    }
    if (school == SchoolGlossary::FirstSchool &&
        reputation >= schools.SchoolById(SchoolGlossary::SecondSchool).UnlockReputation)
        Reach(SecondSchoolUnlocked, false);
    // The guard lets this happen once. Without it, each look in the second school would push the
    // change back by another half hour, and TryChangeSchool would not come due there.
    if (school == SchoolGlossary::SecondSchool && !_timeline.HasReached(std::string(SecondSchoolOpened))) {
        Reach(SecondSchoolOpened);
        _nextSchoolChange = PlaySeconds() + SecondsInEachSchool;
    }
    // A school's level counts from 1, so one less is its number of prestiges. Levels 2 and 1 make
    // one prestige; 3 and 1, or 2 and 2, make two, so both may fall in the same school.
    int prestiges = 0;
    for (const SchoolConfig& each : schools.Schools)
        prestiges += progress.GetPrestigeLevel(each.SchoolId) - 1;
    if (prestiges >= 1) Reach(FirstPrestige);
    if (prestiges >= 2) Reach(SecondPrestige);

    // A cook or janitor counts once hired, whether by the player or by a tutorial; training one brings nothing new.
    const std::vector<Guid> hired = _driver.Get<IFacilityStaffPersistenceRepository>().InitialStaff();
    for (const auto& [area, staff] : FacilityStaff()) {
        for (size_t index = 0; index < staff->size(); ++index) {
            if (std::ranges::find(hired, (*staff)[index].Id) != hired.end())
                Reach(OfThisLevel(Hired(area, static_cast<int>(index))));
        }
    }

    // A room teaches when its teacher and students are in it together.
    const auto report = _driver.Report();
    for (const auto& room : _driver.Get<IConstructableAreaModelRepository>().Elements()) {
        const std::string id(room->Id().Value());
        const std::string teaching = OfThisLevel(Teaching(id));
        if (!room->IsFunctional().Value() || _timeline.HasReached(teaching)) continue;
        const auto isIn = [&](std::string_view kind) {
            return std::ranges::any_of(report.Characters, [&](const host::CharacterReport& character) {
                return character.Kind == kind && character.Area == id;
            });
        };
        if (isIn("teacher") && isIn("student")) Reach(teaching);
    }
}

// The timeline decides whether the witness hears of a milestone. NoteMilestones reports the same
// ones at each look and relies on that answer.
void SensiblePlayer::Reach(std::string_view milestone, bool isNew) {
    if (_timeline.Reach(PlaySeconds(), std::string(milestone), isNew)) _witness(milestone);
}

std::string SensiblePlayer::OfThisLevel(std::string_view milestone) {
    return AtLevel(milestone, _driver.Get<IProgressModel>().PrestigeLevel().Value());
}

void SensiblePlayer::CheckErrors() const {
    const auto& errors = _driver.Errors().Unexpected();
    if (!errors.empty()) throw PlayException("Unexpected error: " + errors.front());
}

void SensiblePlayer::Shop() {
    _timeline.NoteShopping(PlaySeconds(), CanBuyAnything());
    // Those that wait for their time come first, or buying would always crowd them out.
    if (TryPrestige() || TryChangeSchool()) return;
    TryClaimMissions();
    TryClaimDailyReward();
    TryWatchAdvert();
    TryHireFacilityStaff();
    // Each of these runs only if those before it did nothing, so at most one of them succeeds on a
    // trip. Cleaning and staffing finished rooms come before building new ones, and upgrades come
    // last.
    TryClean() || TryInaugurate() || TryStaffClassroom() || TryBuild() || TryUpgrade();
}

bool SensiblePlayer::TryClean() {
    for (const Target& target : _driver.Targets()) {
        if (!target.Name.starts_with("trash")) continue;
        _witness("clean up " + target.Name);
        _driver.Tap(target.Point);
        return true;
    }
    return false;
}

bool SensiblePlayer::TryWatchAdvert() {
    if (PlaySeconds() < _nextAdvert || !_driver.CanTap("instantCashAdBubble")) return false;
    _witness("watch an advert for cash");
    _driver.Tap("instantCashAdBubble");
    WaitForAdvert();
    _nextAdvert = PlaySeconds() + SecondsBetweenAdverts;
    return true;
}

// Looks at most 120 times, half a second apart, so it gives up after about a minute if the button
// never shows.
void SensiblePlayer::WaitForAdvert() {
    // A stand-in for a video: it can be skipped once it has run for a while.
    for (int look = 0; look < 120; ++look) {
        _driver.Wait(SecondsBetweenLooks);
        if (TryTap("advertSkipButton")) break;
    }
    _driver.Wait(1);
}

// Claims what the mission list offers and scrolls down whenever no button is in sight. The 40
// claims and 10 scrolls are limits for the whole visit. The result tells that the list was looked
// at, not that something was claimed.
bool SensiblePlayer::TryClaimMissions() {
    if (PlaySeconds() < _nextMissions || !_driver.CanTap("missionsButton")) return false;
    // Set before the visit, so a look that finds nothing also waits its two minutes.
    _nextMissions = PlaySeconds() + SecondsBetweenMissionLooks;
    _driver.Tap("missionsButton");
    _driver.Wait(1);
    // The list is longer than the panel shows: what is further down is claimed as the player scrolls to it.
    for (int claims = 0, scrolls = 0; claims < 40 && scrolls < 10;) {
        // Read anew each time round, since a claim or a scroll may move the buttons and old points
        // would miss.
        const auto targets = _driver.Targets();
        // A name is as short as keeps it apart from the others, so a lone one is just "claimButton".
        const auto button = std::ranges::find_if(
            targets, [](const Target& target) { return target.Enabled && target.Name.ends_with("claimButton"); });
        if (button == targets.end()) {
            if (!ScrollMissions(-1)) break;
            ++scrolls;
            continue;
        }
        _witness("claim " + button->Name);
        _driver.Tap(button->Point);
        _driver.Wait(1);
        TryTap("tapToClose");
        _driver.Wait(1);
        ++claims;
    }
    Close();
    return true;
}

// Drags by 0.3 of the screen's height and tells whether the list moved. With -1 on a screen 1000
// high, the finger goes from 850 up to 550, which brings up what is further down.
bool SensiblePlayer::ScrollMissions(int direction) {
    // What shows of the list changes as long as it moves; figures, such as the clock's, change anyway.
    const auto words = [this] {
        auto texts = _driver.Texts();
        std::erase_if(texts, [](const std::string& text) {
            // A text with any digit is dropped, so "12:30" goes and "Claim" stays. The character
            // is taken as unsigned because std::isdigit is undefined for most negative values.
            return std::ranges::any_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
        });
        return texts;
    };
    const auto before = words();
    // Through the lower half of the screen, which the open panel fills.
    const Vector2 size(_driver.Options().Size);
    const Vector2 from = size * Vector2(0.5F, direction < 0 ? 0.85F : 0.55F);
    const Vector2 to = size * Vector2(0.5F, direction < 0 ? 0.55F : 0.85F);
    _driver.Drag(from, to);
    _driver.Wait(0.5);
    return words() != before;
}

bool SensiblePlayer::TryClaimDailyReward() {
    if (PlaySeconds() < _nextDailyReward || !_driver.CanTap("dailyRewardsButton")) return false;
    _nextDailyReward = PlaySeconds() + SecondsBetweenDailyRewardLooks;
    _driver.Tap("dailyRewardsButton");
    _driver.Wait(1);
    if (TryTap("collectDailyRewardButton")) _witness("collect the daily reward");
    _driver.Wait(1);
    return true;
}

bool SensiblePlayer::TryInaugurate() {
    for (const auto& room : _driver.Get<IConstructableAreaModelRepository>().Elements()) {
        if (room->ConstructionState().Value() != ConstructionStatus::CanInaugurate) continue;
        const std::string button = fmt::format("{}-site/buildReadyButton", room->Id().Value());
        if (!BringIntoView(std::string(room->Id().Value())) || !TryTap(button)) continue;
        _witness(fmt::format("open {}", room->Id().Value()));
        // A classroom counts once it teaches.
        if (room->Id().Value().find("classroom") == std::string_view::npos)
            Reach(OfThisLevel(Opened(room->Id().Value())));
        return true;
    }
    return false;
}

// Works towards a teacher for the first built room that is not functional. A spare teacher is
// assigned if there is one; otherwise one is hired, and the assignment is left to a later trip.
bool SensiblePlayer::TryStaffClassroom() {
    const auto& rooms = _driver.Get<IConstructableAreaModelRepository>().Elements();
    const auto empty = std::ranges::find_if(rooms, [](const auto& room) {
        return room->ConstructionState().Value() == ConstructionStatus::IsConstructed && !room->IsFunctional().Value();
    });
    if (empty == rooms.end()) return false;
    const std::string room((*empty)->Id().Value());
    const auto& staff = _driver.Get<IStaffPersistenceRepository>().Elements();
    const bool hasSpareTeacher = std::ranges::any_of(
        staff, [](const auto& teacher) { return teacher->AssignedArea().Value() == AreaGlossary::None; });
    if (hasSpareTeacher) {
        if (!OpenArea(room)) return false;
        TryTap("staffTab");
        _driver.Wait(1);
        // The list of candidates opens where the teacher would be.
        TryTap("replaceButton");
        _driver.Wait(1);
        const bool isAssigned = TryTapFirst("assignButton");
        if (isAssigned) _witness("give " + room + " a teacher");
        _driver.Wait(1);
        Close();
        return isAssigned;
    }
    const auto price = _driver.Get<IStaffHiringModel>().HiringPrice();
    if (Cash() < price || !OpenArea(TeachersRoom())) return false;
    const bool isHired = TryTap("normalHiring/hireButton");
    if (isHired) _witness(fmt::format("hire a teacher for {:.0f}", price));
    _driver.Wait(2);
    TryTap("tapToClose");
    Close();
    return isHired;
}

// Needs two taps, one on the site and one on the panel it opens. If the second fails, the panel
// has to be closed before the next room can be tried.
bool SensiblePlayer::TryBuild() {
    for (const auto& room : _driver.Get<IConstructableAreaModelRepository>().Elements()) {
        if (!room->CanStartConstruction().Value()) continue;
        const std::string id(room->Id().Value());
        if (!BringIntoView(id) || !TryTap(id + "-site/buildButton")) continue;
        _driver.Wait(1);
        if (!TryTap("startBuildButton")) {
            Close();
            continue;
        }
        _witness("build " + id);
        _driver.Wait(1);
        return true;
    }
    return false;
}

// Gives the price of the first room, in the repository's order, that is not yet constructed and
// has its reputation and preceding area in place, whether or not the cash is there. Empty if no
// room is that far.
std::optional<double> SensiblePlayer::NextRoomPrice() {
    const double reputation = _driver.Get<IReputationModel>().Reputation().Value();
    const auto& prestige = _driver.Get<IPrestigeCostProvider>();
    auto& rooms = _driver.Get<IConstructableAreaModelRepository>();
    for (const auto& room : rooms.Elements()) {
        if (room->ConstructionState().Value() != ConstructionStatus::NotConstructed) continue;
        const auto& needs = room->Requirements();
        if (reputation < needs.MinimumReputation(prestige) || !rooms.IsAreaUnlocked(needs.PreviousConstructedArea))
            continue;
        return needs.CashCost;
    }
    return std::nullopt;
}

// Starts from the budget as the price to beat, so null means that nothing fits. An equal price
// still wins: with a budget of 100 and prices 120, 80 and 80, the last is chosen, and a lone item
// for exactly 100 would be taken too.
IUpgradeableAreaItemModel* SensiblePlayer::CheapestUpgrade(double budget) {
    auto& data = _driver.Get<IUpgradeableAreaItemData>();
    IUpgradeableAreaItemModel* cheapest = nullptr;
    double lowest = budget;
    for (const auto& area : _driver.Get<IUpgradeableAreaModelPool>().UpgradeableAreas()) {
        for (IUpgradeableAreaItemModel* item : area->Items()) {
            if (item->IsPremiumItem() || item->IsMaxLevel().Value()) continue;
            const double price = data.GetCost(item->ItemId(), item->CurrentLevel().Value() + 1);
            if (price <= lowest) {
                lowest = price;
                cheapest = item;
            }
        }
    }
    return cheapest;
}

bool SensiblePlayer::TryUpgrade() {
    double budget = Cash();
    // While the next room is too dear, upgrades are held to a tenth of its price. With 500 in cash
    // and a room at 2000, the budget falls to 200; with 100 in cash it stays 100.
    if (const auto room = NextRoomPrice(); room && *room > budget) budget = std::min(budget, *room * ShareOfRoomPrice);
    IUpgradeableAreaItemModel* item = CheapestUpgrade(budget);
    if (!item) return false;
    const std::string area(item->ItemId().AreaId.Value());
    if (!OpenArea(area)) return false;
    auto& selection = _driver.Get<IUpgradeableAreaSelectionModel>();
    // The tiles are named by number and not by item, so they are tapped in turn until the model
    // reports the wanted one as selected. The loop ends early at a tile that is missing or
    // disabled.
    for (int tile = 0; tile < 12 && selection.SelectedItem().Value() != item; ++tile) {
        if (!TryTap(fmt::format("itemTile[{}]", tile))) break;
    }
    // Asked again, because the loop may have run out of tiles with another item selected, and the
    // button would then upgrade that one.
    const bool bought = selection.SelectedItem().Value() == item && TryTap("upgradeButton");
    if (bought) _witness(fmt::format("upgrade {} {}", area, item->ItemId().ItemId));
    Close();
    return bought;
}

bool SensiblePlayer::TryHireFacilityStaff() {
    if (PlaySeconds() < _nextStaffLook) return false;
    _nextStaffLook = PlaySeconds() + SecondsBetweenStaffLooks;
    bool isHired = false;
    for (const auto& [area, staff] : FacilityStaff()) {
        if (!_driver.Get<IConstructableAreaModelRepository>().IsAreaUnlocked(AreaId(area)) || !OpenArea(area)) continue;
        if (TryTap("staffTab")) {
            _driver.Wait(1);
            for (size_t index = 0; index < staff->size(); ++index) {
                // Those for gems are left alone.
                if ((*staff)[index].IsPremium) continue;
                // The index counts premium staff as well: if entry 1 of three is premium, the
                // buttons tried are those of 0 and 2.
                const std::string button = fmt::format("facilityStaff[{}]/actionButton", index);
                if (!TryTap(button)) continue;
                _witness(fmt::format("hire or train {} staff {}", area, index));
                isHired = true;
                _driver.Wait(1);
            }
        }
        Close();
    }
    return isHired;
}

// The pointers lead into the game's configuration, which has to outlive their use. The cooks' area
// is "cafeteria-1" in the first school and "school-002-cafeteria-1" otherwise.
std::array<std::pair<std::string, const std::vector<FacilityStaffConfig>*>, 2> SensiblePlayer::FacilityStaff() {
    const auto& facilities = _driver.Get<FacilitiesConfig>();
    const std::string school(
        _driver.Get<IProgressModel>().CurrentSchoolId().Value() == SchoolGlossary::FirstSchool ? "" : "school-002-");
    return {std::pair{school + "cafeteria-1", &facilities.Cooks},
            std::pair{school + "hallway-1", &facilities.Janitors}};
}

bool SensiblePlayer::TryChangeSchool() {
    // Once there are two, each gets its turn.
    if (!_timeline.HasReached(std::string(SecondSchoolOpened)) || PlaySeconds() < _nextSchoolChange) return false;
    if (!_driver.CanTap("schoolsButton")) return false;
    _driver.Tap("schoolsButton");
    _driver.Wait(1);
    const bool isChanging = TryTapFirst("goToSchoolButton");
    if (isChanging) {
        _driver.Wait(1);
        TryTap("confirmButton");
        _witness("go to the other school");
        // The due time moves on only when a change was tapped, so a failed try is repeated on a
        // later trip.
        _nextSchoolChange = PlaySeconds() + SecondsInEachSchool;
    }
    Close();
    return isChanging;
}

bool SensiblePlayer::TryPrestige() {
    // The first is the tutorial's to lead; from then on the schools button's dot is enough.
    if (!_timeline.HasReached(std::string(FirstPrestige))) return false;
    if (!_driver.Get<IPrestigeModel>().CanPrestigeActiveSchool().Value() || !_driver.CanTap("schoolsButton"))
        return false;
    _driver.Tap("schoolsButton");
    _driver.Wait(1);
    const auto& schools = _driver.Get<SchoolCollectionConfig>().Schools;
    const SchoolId current = _driver.Get<IProgressModel>().CurrentSchoolId().Value();
    // The card's number is the current school's place in the configured list: the second entry
    // gives "schoolCard[1]/prestigeButton".
    const auto card = std::ranges::find(schools, current, &SchoolConfig::SchoolId) - schools.begin();
    bool isPrestiging = TryTap(fmt::format("schoolCard[{}]/prestigeButton", card));
    if (isPrestiging) {
        _driver.Wait(1);
        isPrestiging = TryTap("confirmButton");
    }
    if (isPrestiging) _witness("prestige " + std::string(current.Value()));
    Close();
    return isPrestiging;
}

// Takes the whole cash as its budget, unlike TryUpgrade, which may be saving for a room. So there
// can be something to buy while the player chooses to wait.
bool SensiblePlayer::CanBuyAnything() {
    if (CheapestUpgrade(Cash())) return true;
    return std::ranges::any_of(_driver.Get<IConstructableAreaModelRepository>().Elements(),
                               [](const auto& room) { return room->CanStartConstruction().Value(); });
}

// Relies on the scene node and the tap target having the same name. A tap alone does not prove
// that the area opened, so the list of panels is asked. A missing items tab does not count as
// failure.
bool SensiblePlayer::OpenArea(std::string_view area) {
    if (!BringIntoView(area) || !TryTap(area)) return false;
    _driver.Wait(1);
    if (_driver.Report().Panels.empty()) return false;
    TryTap("itemsTab");
    return true;
}

// Drags the camera until the node is near the middle, in at most four goes. False means there is
// no such node; one that stays off centre still gives true, and the caller's tap settles whether
// it can be reached.
bool SensiblePlayer::BringIntoView(std::string_view name) {
    auto& world = _driver.Get<scene::World>();
    const scene::Node node = world.Root().Find(name);
    if (!node) return false;
    const Vector2 size(_driver.Options().Size);
    const Vector2 middle = size * Vector2(0.5F, 0.45F);
    for (int drag = 0; drag < 4; ++drag) {
        const scene::Box bounds = node.TapBounds();
        const Vector2 point = world.Camera().WorldToScreen((bounds.Min + bounds.Max) / 2.0F);
        const Vector2 offset = point - middle;
        if (std::abs(offset.x) < size.x * 0.25F && std::abs(offset.y) < size.y * 0.2F) return true;
        // The clamp keeps the finger on the screen. With a width of 1000, a node at 900 is 400 off
        // the middle, which is cut to 350, so the finger goes from 500 to 150.
        const Vector2 step = glm::clamp(offset, -size * 0.35F, size * 0.35F);
        _driver.Drag(middle, middle - step);
        _driver.Wait(0.5);
    }
    return true;
}

bool SensiblePlayer::TryTapFirst(std::string_view ending) {
    for (const Target& target : _driver.Targets()) {
        if (!target.Enabled || !target.Name.ends_with(ending)) continue;
        _driver.Tap(target.Point);
        _driver.RunFrames(10);
        return true;
    }
    return false;
}

std::string SensiblePlayer::TeachersRoom() {
    return _driver.Get<IProgressModel>().CurrentSchoolId().Value() == SchoolGlossary::FirstSchool
               ? std::string(AreaGlossary::TeachersRoom.Value())
               : std::string(AreaGlossary::School002TeachersRoom.Value());
}

// False, with nothing done, if the target is missing or disabled. After a tap ten frames run, so
// that the game can react before the caller looks again.
bool SensiblePlayer::TryTap(std::string_view name) {
    const auto target = _driver.FindTarget(name);
    if (!target || !target->Enabled) return false;
    _driver.Tap(target->Point);
    _driver.RunFrames(10);
    return true;
}

// Taps at most one exit per attempt, as closing one panel may uncover another. After four attempts
// it gives up, and a later Move can try again.
void SensiblePlayer::Close() {
    for (int attempt = 0; attempt < 4 && !_driver.Report().Panels.empty(); ++attempt) {
        for (const std::string_view name : Exits) {
            if (TryTap(name)) break;
        }
        _driver.Wait(SecondsBetweenLooks);
    }
}

bool SensiblePlayer::IsDeciding() {
    const auto panels = _driver.Report().Panels;
    return std::ranges::any_of(panels, [](const std::string& panel) { return panel.starts_with("SchoolOverview"); });
}

double SensiblePlayer::Cash() {
    return _driver.Get<ICashPersistence>().Cash().Value();
}

}  // namespace homeroom::playtest
