#!/usr/bin/env python3
"""Writes the mission tables to assets/tables/. Change this script, never the files.

A mission's id is its bundle's plus its place on the ladder, and savegames hold both: append, and do not reorder.
"""

import csv
from dataclasses import dataclass, replace

from make_tables import ROOT, read_kinds

FIRST, SECOND = "first-school", "second-school"
AUTO_UNLOCK = 1
GEMS_ITEM, CASH_ITEM = 8, 9
DAILY_BASE = 10000
KINDS = read_kinds()
K, M, B = 10**3, 10**6, 10**9


@dataclass(frozen=True)
class Mission:
    type: str
    value: int
    school: str = ""
    area: str = ""
    amount: int = 0
    kind: int = 0
    gems: int = 0
    cash: int = 0

    def pays(self, gems=0, cash=0):
        return replace(self, gems=gems, cash=cash)


def goal(requirement_type):
    return lambda value, school="": Mission(requirement_type, value, school)


def in_area(requirement_type, value, school, area, **item):
    return Mission(requirement_type, value, school, area if school == FIRST else f"school-002-{area}", **item)


def build(school, area):
    return in_area("BuildRoom", 1, school, area)


def buy(school, area, kind, count=1):
    return in_area("BuyItemInClass", count, school, area, kind=KINDS[kind])


def upgrade(school, area, kind, level, count=1):
    return in_area("UpgradeItemInClass", level, school, area, kind=KINDS[kind], amount=count)


earn, earn_in_all = goal("EarnGold"), goal("GoldEarnedLifetime")
spend, spend_in_all, save = goal("GoldSpent"), goal("GoldSpentLifetime"), goal("HaveCash")
earn_gems, earn_gems_in_all = goal("SuperCashEarned"), goal("SuperCashEarnedLifetime")
spend_gems, spend_gems_in_all = goal("SuperCashSpent"), goal("SuperCashSpentLifetime")
days, videos, boosts = goal("BeActiveForXConsecutiveDays"), goal("WatchXNumberOfAds"), goal("UseAdBoost")
hire, hire_standard = goal("HireAmountOfAnyTeacher"), goal("HireAmountOfStandardTeachers")
hire_premium = goal("HireAmountOfPremiumTeachers")
litter, litter_by_hand = goal("AmountOfTrashesCleanedInAnyWay"), goal("AmountOfTrashesCleanedByThePlayer")
litter_by_janitors = goal("AmountOfTrashesCleanedByJanitors")
reputation, prestige = goal("ReachReputation"), goal("PrestigeReached")

# Cash is paid to the school being played, so only missions that belong to one stage of one school pay much of it.
# Cash to save and prestige levels count only in their own school, and hold their ladder up until the player is there.
BUNDLES = {
    1000: [
        earn_in_all(300).pays(2), spend_in_all(500).pays(2, 100), save(1 * K, FIRST).pays(3), earn(3 * K).pays(3, 300),
        spend(6 * K).pays(3), save(10 * K, FIRST).pays(4), earn_in_all(50 * K).pays(4, 3 * K), spend(60 * K).pays(5),
        save(80 * K, FIRST).pays(5), earn_in_all(500 * K).pays(5, 20 * K), spend_in_all(1 * M).pays(6),
        earn(2 * M).pays(6), save(100 * K, SECOND).pays(8), spend(5 * M).pays(8), earn_in_all(25 * M).pays(8),
        save(3 * M, SECOND).pays(10), spend_in_all(100 * M).pays(10), earn(250 * M).pays(12),
        earn_in_all(1 * B).pays(15), spend_in_all(5 * B).pays(15), earn_in_all(25 * B).pays(20),
        save(5 * B, SECOND).pays(30),
    ],
    2000: [
        earn_gems_in_all(10).pays(cash=150), earn_gems(15).pays(2, 400), spend_gems_in_all(40).pays(5, 1 * K),
        earn_gems_in_all(100).pays(5), spend_gems(60).pays(6), earn_gems(100).pays(6), spend_gems_in_all(250).pays(10),
        earn_gems_in_all(500).pays(10), spend_gems(200).pays(12), earn_gems(300).pays(12),
        spend_gems_in_all(900).pays(20), earn_gems_in_all(1500).pays(20), spend_gems_in_all(2000).pays(30),
        earn_gems_in_all(3000).pays(40),
    ],
    3000: [
        days(1).pays(3, 50), days(2).pays(8), days(3).pays(12), days(4).pays(15), days(5).pays(20), days(7).pays(30),
        days(10).pays(40), days(14).pays(60), days(21).pays(80), days(30).pays(120),
    ],
    4000: [
        hire(1).pays(3, 150), hire_standard(1).pays(3, 300), hire(2).pays(5, 1 * K), hire_standard(2).pays(6),
        hire_premium(1).pays(20), hire(3).pays(8), hire_standard(3).pays(8), hire(4).pays(10),
        hire_premium(2).pays(35), hire_standard(5).pays(12), hire(6).pays(15), hire(8).pays(20),
    ],
    5000: [
        litter_by_hand(2).pays(2, 40), litter(5).pays(2, 100), litter_by_janitors(5).pays(3, 200),
        litter_by_hand(10).pays(3, 500), litter(30).pays(4), litter_by_janitors(40).pays(5),
        litter_by_hand(25).pays(6), litter(100).pays(8), litter_by_janitors(150).pays(10), litter_by_hand(50).pays(10),
        litter(300).pays(12), litter_by_janitors(500).pays(15), litter(1000).pays(25),
    ],
    6000: [
        build(FIRST, "classroom-2").pays(5, 300), build(FIRST, "hallway-1").pays(5, 600),
        build(FIRST, "classroom-3").pays(8, 2 * K), build(FIRST, "classroom-4").pays(10, 12 * K),
        build(FIRST, "classroom-5").pays(12, 10 * K), build(FIRST, "classroom-6").pays(15),
        build(SECOND, "classroom-2").pays(8, 450), build(SECOND, "hallway-1").pays(8, 900),
        build(SECOND, "classroom-3").pays(10, 3 * K), build(SECOND, "classroom-4").pays(12, 18 * K),
        build(SECOND, "classroom-5").pays(15, 75 * K), build(SECOND, "classroom-6").pays(25, 300 * K),
    ],
    7000: [
        videos(1).pays(3), boosts(1).pays(3), videos(3).pays(4), boosts(3).pays(5), videos(6).pays(6),
        boosts(5).pays(8), videos(10).pays(10), boosts(8).pays(12), videos(20).pays(15), boosts(12).pays(18),
        videos(35).pays(25), boosts(20).pays(30), videos(60).pays(40),
    ],
    8000: [
        reputation(10, FIRST).pays(2, 100), reputation(25, FIRST).pays(3, 300), reputation(45, FIRST).pays(3, 800),
        reputation(75, FIRST).pays(4, 2 * K), reputation(120, FIRST).pays(5, 6 * K),
        reputation(145, FIRST).pays(6, 30 * K), reputation(185, FIRST).pays(10, 15 * K),
        reputation(25, SECOND).pays(5, 500),
        reputation(100, SECOND).pays(8, 5 * K), reputation(340, FIRST).pays(10), prestige(2, FIRST).pays(25),
        reputation(200, SECOND).pays(10), reputation(340, SECOND).pays(12), prestige(2, SECOND).pays(25),
        reputation(700, FIRST).pays(15), prestige(3, FIRST).pays(30), reputation(700, SECOND).pays(15),
        prestige(3, SECOND).pays(30), prestige(4, FIRST).pays(40), prestige(4, SECOND).pays(40),
        prestige(5, FIRST).pays(60), prestige(5, SECOND).pays(60),
    ],
    9000: [
        upgrade(FIRST, "classroom-1", "StudentDesk", 3).pays(2, 40),
        buy(FIRST, "classroom-1", "BookShelves").pays(2, 50),
        upgrade(FIRST, "classroom-1", "ClassroomDecoration", 5).pays(2, 100),
        buy(FIRST, "cafeteria-1", "LunchTable6Students", 3).pays(2, 100),
        upgrade(FIRST, "wc-1", "BathroomCabin1", 4).pays(2, 150),
        upgrade(FIRST, "classroom-2", "StudentDeskScience", 6).pays(3, 300),
        buy(FIRST, "hallway-1", "HallwayBenches", 2).pays(3, 400),
        buy(FIRST, "bus-stop", "Bus", 2).pays(3, 500),
        upgrade(FIRST, "classroom-1", "TeacherDesk", 15).pays(4, 1500),
        upgrade(FIRST, "classroom-3", "BookShelves", 8).pays(4, 2 * K),
        upgrade(FIRST, "cafeteria-1", "LunchTable6Students", 10, 4).pays(5, 4 * K),
        upgrade(FIRST, "classroom-4", "ArtDesks", 12).pays(5, 10 * K),
        upgrade(FIRST, "hallway-1", "HallwayLocker", 8, 4).pays(6, 15 * K),
        upgrade(FIRST, "classroom-5", "ClassroomDecoration", 15).pays(8, 50 * K),
        upgrade(SECOND, "classroom-1", "ComputerScienceDesk", 8).pays(4, 300),
        buy(SECOND, "cafeteria-1", "CafeteriaDecorations1").pays(4, 300),
        upgrade(SECOND, "classroom-2", "BookShelves", 10).pays(5, 1500),
        buy(SECOND, "bus-stop", "Bus", 3).pays(6, 4 * K),
        upgrade(SECOND, "classroom-3", "StudentDesk", 15).pays(6, 10 * K),
        upgrade(FIRST, "classroom-6", "StudentDeskMusic", 15).pays(10),
        upgrade(SECOND, "classroom-4", "ArtsCraftDesk", 15).pays(8, 30 * K),
        upgrade(SECOND, "hallway-1", "HallwayLocker", 15, 4).pays(10),
        upgrade(SECOND, "classroom-5", "ClassroomDecoration2", 18).pays(12),
        upgrade(SECOND, "classroom-6", "StudentDesk", 25).pays(25),
    ],
}

# These have to suit every stage of the game.
DAILY = [
    videos(3).pays(5), videos(6).pays(8), boosts(2).pays(5), hire(1).pays(4), hire_standard(2).pays(6),
    litter(15).pays(4), litter_by_hand(8).pays(4), litter_by_janitors(10).pays(4), spend_gems(20).pays(5),
    earn_gems(10).pays(3),
]


def write(table, header, rows):
    with (ROOT / f"assets/tables/{table}.csv").open("w", newline="") as file:
        csv.writer(file, lineterminator="\n").writerows([header.split(), *rows])


def numbered(base, missions):
    return {base + place: mission for place, mission in enumerate(missions, 1)}


def main():
    ladders = {bundle: numbered(bundle, missions) for bundle, missions in BUNDLES.items()}
    daily = numbered(DAILY_BASE, DAILY)
    missions = {key: mission for ladder in [*ladders.values(), daily] for key, mission in ladder.items()}
    requirements = {AUTO_UNLOCK: Mission("AutoUnlock", 1), **missions}

    write("MissionBundle", "BundleId MissionId", [(bundle, key) for bundle in ladders for key in ladders[bundle]])
    write("DailyMissions", "MissionId", [[key] for key in daily])
    write("MissionRequirements", "RequirementId RequirementType SchoolId AreaId Amount SubType RequiredValue",
          [(key, m.type, m.school, m.area, m.amount, m.kind, m.value) for key, m in requirements.items()])
    write("MissionBundleUnlockRequirements", "MissionBundleUnlockRequirementId MissionBundleId RequirementId",
          [(bundle, bundle, AUTO_UNLOCK) for bundle in ladders])
    write("MissionUnlockRequirements", "MissionUnlockRequirementId MissionId RequirementId",
          [(key, key, AUTO_UNLOCK) for key in missions])
    write("MissionCompletionRequiremets", "MissionCompletionRequirementId MissionId RequirementId",
          [(key, key, key) for key in missions])
    write("MissionRewards", "MissionId RewardType SubType Amount",
          [(key, item, 0, amount) for key, m in missions.items()
           for item, amount in [(GEMS_ITEM, m.gems), (CASH_ITEM, m.cash)] if amount])


if __name__ == "__main__":
    main()
