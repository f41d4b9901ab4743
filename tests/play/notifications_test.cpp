/*
 * Plays a level on an Android phone five hours behind UTC and checks which local notifications are
 * pending, and in how many seconds each is due. The tests pause, resume or leave the game and then
 * compare Pending() with the expected titles and times. Pending() sorts by title, so the expected
 * lists are in alphabetical order and not in the order of firing.
 */
#include "platform/device/notifications.h"

#include <map>

#include "game/areas/construction/constructable_area_model.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/idle/max_idle_time_provider.h"
#include "game/school_day/reputation/reputation_model.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto Reminder = "The bell is ringing!";

class Notifications : public PlayTest {
protected:
    void SetUp() override {
        Options().Platform = device::RuntimePlatform::Android;
        Options().Start.UtcOffset = TimeSpan::FromHours(-5);
        StartLevel();
    }

    /// The seconds until each pending notification, by its title.
    std::map<std::string, double> Pending() {
        std::map<std::string, double> pending;
        for (const auto& intent : Get<device::NotificationStandIn>().Scheduled()) {
            // Keyed by title, so two notifications with the same title would show up as one entry,
            // the later one in the list.
            pending[intent.Content.Title] = (intent.Content.FireTime - Get<Loop>().LocalNow()).TotalSeconds();
        }
        return pending;
    }

    // Two seconds of tolerance absorb the game time that passes while the level starts and the
    // steps run.
    static auto In(double seconds) { return testing::DoubleNear(seconds, 2); }
};

TEST_F(Notifications, APauseAnnouncesFullIdleCashAndTheNextRoomUntilThePlayerReturns) {
    auto& room = Get<IConstructableAreaModelRepository>().ById(AreaGlossary::Classroom2);
    // Exactly the cost and the reputation that the room asks for, so that construction can start.
    Get<ICashPersistence>().AddCash(room.Requirements().CashCost);
    Get<IReputationPersistence>().SetReputation(room.Requirements().Reputation);
    room.StartConstruction();
    Wait(5);

    Get<Loop>().Pause();
    // Five seconds of building have been played, so that much is off the construction time, while
    // the idle cash is counted from the pause itself.
    EXPECT_THAT(Pending(),
                ElementsAre(Pair("Building finished!", In(room.Requirements().ConstructionSeconds - 5)),
                            Pair(Reminder, testing::_),
                            Pair("The piggy bank is full!", In(Get<IMaxIdleTimeProvider>().MaxIdleTime().Value()))));
    Get<Loop>().Resume();
    EXPECT_THAT(Pending(), ElementsAre(testing::Key(Reminder)));
}

TEST_F(Notifications, TheReminderMovesOnlyOnTheDayThatItIsDue) {
    EXPECT_THAT(Pending(), ElementsAre(Pair(Reminder, In(24 * Hour))));
    Away(19 * Hour);
    EXPECT_THAT(Pending(), ElementsAre(Pair(Reminder, In(5 * Hour))));
    // After 19 hours 5 of the 24 were left, so the reminder had stayed put. Two more hours would
    // leave 3, but this return falls on the due date and moves it a full day on.
    Away(2 * Hour);
    EXPECT_THAT(Pending(), ElementsAre(Pair(Reminder, In(24 * Hour))));
}

}  // namespace
}  // namespace homeroom
