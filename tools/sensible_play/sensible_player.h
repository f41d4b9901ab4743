#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playtest/driver.h"
#include "playtest/tutorial_follower.h"
#include "sensible_play/timeline.h"

namespace homeroom {
class IUpgradeableAreaItemModel;
struct FacilityStaffConfig;
}  // namespace homeroom

namespace homeroom::playtest {

/// A player with a plan and no wallet: follows the tutorials, builds the next classroom as soon as it may, buys the
/// cheapest upgrade it can afford, hires, cleans, claims whatever is given away and now and then watches an advert.
/// It acts by taps alone; what it reads of the game is what the screen shows a person.
class SensiblePlayer {
public:
    /// Hears of each move, if it wants to.
    using Witness = std::function<void(std::string_view move)>;

    /// Milestones, each reached once.
    static constexpr std::string_view SecondSchoolUnlocked = "second school unlocked";
    static constexpr std::string_view SecondSchoolOpened = "second school opened";
    static constexpr std::string_view FirstPrestige = "first prestige";
    /// Of either school; from the first on, the player takes every prestige that it may.
    static constexpr std::string_view SecondPrestige = "second prestige";
    static std::string IntroductionOver(int number);
    static std::string Teaching(std::string_view classroom);
    /// A room without teachers, built and opened.
    static std::string Opened(std::string_view area);
    /// A cook or janitor, by its place in the area's list.
    static std::string Hired(std::string_view area, int number);
    /// A milestone reached again after its school's prestige.
    static std::string AtLevel(std::string_view milestone, int prestigeLevel);

    /// Starts with a game that shows its first screen.
    explicit SensiblePlayer(Driver& driver, Witness witness = {});

    /// Plays until the milestone is reached, or for that many seconds of play in all. Returns whether it was reached.
    /// Throws `PlayException` at an error line.
    bool PlayUntil(std::string_view milestone, double seconds);

    const Timeline& Record() const { return _timeline; }
    /// Since the first frame.
    double PlaySeconds();

private:
    void Move();
    void NoteMilestones();
    void Reach(std::string_view milestone, bool isNew = true);
    /// The milestone as the current school's prestige level names it.
    std::string OfThisLevel(std::string_view milestone);
    void CheckErrors() const;

    bool TryLeavePanels();
    void Shop();
    bool TryClean();
    bool TryWatchAdvert();
    bool TryClaimMissions();
    /// Drags the missions' list up (-1), to what is further down, or down (1); false once it no longer moves.
    bool ScrollMissions(int direction);
    bool TryClaimDailyReward();
    bool TryInaugurate();
    bool TryStaffClassroom();
    bool TryBuild();
    bool TryUpgrade();
    bool TryHireFacilityStaff();
    /// The cafeteria and the hallway of the current school, each with the cooks or janitors that it may have.
    std::array<std::pair<std::string, const std::vector<FacilityStaffConfig>*>, 2> FacilityStaff();
    bool TryChangeSchool();
    bool TryPrestige();
    bool CanBuyAnything();

    /// The cheapest cash upgrade of the school that costs no more than that.
    IUpgradeableAreaItemModel* CheapestUpgrade(double budget);
    /// What the next classroom costs, if its reputation is reached and nothing else holds it back.
    std::optional<double> NextRoomPrice();
    bool OpenArea(std::string_view area);
    bool BringIntoView(std::string_view node);
    bool TryTap(std::string_view name);
    /// The first enabled target whose name ends so.
    bool TryTapFirst(std::string_view ending);
    std::string TeachersRoom();
    void Close();
    void WaitForAdvert();
    /// Whether the schools are shown: only a prestige or a change of school asks for confirmation there.
    bool IsDeciding();
    double Cash();

    Driver& _driver;
    Witness _witness;
    TutorialFollower _follower;
    Timeline _timeline;
    double _nextShopping = 0;
    double _nextMissions = 0;
    double _nextAdvert = 0;
    double _nextDailyReward = 0;
    double _nextSchoolChange = 0;
    double _nextStaffLook = 0;
    double _reputation = -1;
};

}  // namespace homeroom::playtest
