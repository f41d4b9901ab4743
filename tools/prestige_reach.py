#!/usr/bin/env python3
"""Works out from the content whether every prestige level of both schools can be reached without buying anything.

For each school and level it prints what the next level asks of the exam, and how long the funding takes to pay for the
whole school at that level's prices: everything that costs cash (items, rooms, teachers, cooks and janitors), nothing
that costs gems. The funding is taken at the level's lowest reputation, which gives the longest time, and at the
reputation that the next level needs, which gives the shortest. Adverts, idle cash and rewards come on top.

tests/play/exams_test.cpp checks the other half: that a school without its gem items scores what every level needs.
Exits non-zero if a level cannot be reached.
"""

import csv
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

GAME_HOUR_SECONDS = 17.5
SCORE_PER_SUBJECT = 100
TEACHER_LEVEL = 0


def load(path):
    return json.loads((ASSETS / path).read_text())


def funding(tiers, reputation):
    return max((tier for tier in tiers if tier["Reputation"] <= reputation), key=lambda tier: tier["Reputation"])[
        "Funding"]


def school_costs(number, school):
    """What the school costs at the first level: items, rooms and teachers; cooks and janitors."""
    items = 0
    for table in ASSETS.glob(f"tables/School{number:03}_UpgradeableItemData.*.csv"):
        with table.open() as file:
            items += sum(float(row["Cost"]) for row in csv.DictReader(file) if row["IsGems"] == "false")
    areas = school["Areas"]["AreaDescriptions"]
    rooms = sum((area.get("ConstructableDescription") or {}).get("CashCost", 0) for area in areas)
    classrooms = sum(area["Type"] == "Classroom" for area in areas)
    facilities = load("config/facilities.json")
    staff = sum(level["Cost"] for member in facilities["Cooks"] + facilities["Janitors"] if not member["IsPremium"]
                for level in member["Levels"])
    return items + staff, rooms, classrooms


def main():
    tiers = load("config/funding.json")["ReputationFundingTiers"]
    hiring = load("config/staff.json")["HiringPrice"]
    paid_hours_per_hour = 3600 / GAME_HOUR_SECONDS
    reachable = True
    for mapping in load("config/progress.json")["SchoolProgressMappings"]:
        school_id = mapping["SchoolId"]
        number = ["first-school", "second-school"].index(school_id) + 1
        school = load(f"config/schools/{school_id}.json")
        scaled, rooms, classrooms = school_costs(number, school)
        needed = {entry["Level"]: entry["ReputationRequired"] for entry in mapping["ReputationNeeded"]}
        multipliers = {entry["Level"]: entry for entry in mapping["PrestigeCostMultiplier"]}
        ceiling = classrooms * SCORE_PER_SUBJECT
        print(f"{school_id}: {classrooms} classrooms, an exam scores at most {ceiling}")
        for level in sorted(multipliers):
            offset = needed.get(level, 0)
            goal = needed.get(level + 1)
            factor = multipliers[level]
            cost = scaled * factor["Multiplier"] + rooms + classrooms * hiring * factor["TeachersMultiplier"]
            slowest = cost / (funding(tiers, offset) * paid_hours_per_hour)
            fastest = cost / (funding(tiers, goal or offset) * paid_hours_per_hour)
            asks = f"the exam must score {goal - offset} for level {level + 1}" if goal else "the highest level"
            ok = goal is None or goal - offset <= ceiling
            reachable &= ok
            print(f"  level {level}: {asks}; the school costs {cost:,.0f}, "
                  f"{fastest:.1f} to {slowest:.1f} hours of funding{'' if ok else '  UNREACHABLE'}")
    return 0 if reachable else 1


if __name__ == "__main__":
    sys.exit(main())
