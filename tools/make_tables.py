#!/usr/bin/env python3
"""Writes the item tables of both schools to assets/tables/. Change this script, never the files.

The items are those of the catalogue in docs/content.md. A level's price is
FIRST_PRICE x school x area x item, times PRICE_GROWTH for each level above 1; gains rise in equal steps.
"""

import csv
import re
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

CASH_LEVELS = 25
FIRST_PRICE = 15
PRICE_GROWTH = 1.35
SCHOOL_PRICE = [1, 1.6]
CLASSROOM_PRICE = [1, 2.5, 8, 25, 70, 180]
FACILITY_PRICE = {"Cafeteria_1": 1.5, "Hallway_1": 4, "BusStop_1": 2, "WC_1": 2}
GEM_PRICES = [40, 60, 90, 135, 200]


@dataclass(frozen=True)
class Gain:
    """Per tick: what level 1 gives, and what each further level adds."""

    first: float
    step: float

    def at(self, level):
        return round(self.first + self.step * (level - 1), 3) if level else 0


# A lesson lasts an hour, six ticks of its subject, and knowledge ends at 100.
KNOWLEDGE = Gain(0.4, 0.1)
PREMIUM_KNOWLEDGE = Gain(0.7, 0.55)
# A facility has one tick a visit: from the item that the student uses, and from all that act on the whole room.
HAPPINESS_IN_USE = Gain(24, 1.5)
HAPPINESS_AROUND = Gain(6, 0.75)
PREMIUM_HAPPINESS = Gain(10, 5)


@dataclass(frozen=True)
class Item:
    number: int
    name: str
    kind: str
    description: str
    price: float = 1
    start: int = 0
    whole_room: bool = True
    premium: bool = False
    order: int = 0


# Desk, board, shelf, worktop, exhibit, wall display and showpiece; then the kinds of desk, shelf and showpiece.
CLASSROOMS = [
    [
        ("Reading Desks, Story Board, Bookcase, Writer's Table, Reading Chair, Poetry Wall, Story Tree",
         "StudentDesk", "BookShelves", "LiteraturePremium"),
        ("Lab Desks, Lab Board, Flask Cabinet, Lab Bench, Orrery, Periodic Table, Lab Robot",
         "StudentDeskScience", "BookShelveScience", "SciencePremium"),
        ("Scholar Desks, Timeline Board, Scroll Archive, Model Castle, Suit of Armour, Banners, Dinosaur",
         "StudentDesk", "BookShelves", "HistoryPremium"),
        ("Easels, Colour Board, Paint Shelf, Still Life, Potter's Wheel, Gallery Wall, Grand Sculpture",
         "ArtDesks", "BookShelveArt", "ArtPremium"),
        ("Maths Desks, Sum Board, Puzzle Shelf, Geometry Set, Abacus, Times Tables, Golden Pi",
         "StudentDesk", "BookShelves", "MathPremium"),
        ("Music Stands, Stave Board, Sound System, Drum Kit, Guitars, Gold Records, Grand Piano",
         "StudentDeskMusic", "ShelveMusic", "MusicPremium"),
    ],
    [
        ("Computer Desks, Code Board, Server Racks, 3D Printer, Arcade Machine, Circuit Wall, Hologram",
         "ComputerScienceDesk", "BookShelves", "ComputerSciencePremium"),
        ("Language Booths, Phrase Board, Dictionaries, Street Cafe, Signpost, Flag Wall, Iron Tower",
         "StudentDesk", "BookShelves", "LanguagesPremium"),
        ("Graph Desks, Curve Board, Formula Library, Bar Chart, Pendulums, Graph Wall, Infinity Loop",
         "StudentDesk", "BookShelves", "CalculusPremium"),
        ("Workbenches, Pattern Board, Yarn Shelf, Sewing Table, Birdhouses, Kites, Carousel",
         "ArtsCraftDesk", "ArtsCraftShelves", "ArtsNCraftPremium"),
        ("Field Desks, Cell Board, Plant Shelf, Aquarium, Skeleton, Butterflies, Double Helix",
         "StudentDesk", "BookShelves", "BiologyPremium"),
        ("Map Desks, Compass Board, Rock Collection, Model Volcano, Globe, World Map, Hot-Air Balloon",
         "StudentDesk", "BookShelves", "GeographyPremium"),
    ],
]


def classroom(school, names, desk_kind, shelf_kind, showpiece_kind):
    desk, board, shelf, worktop, exhibit, display, showpiece = names.split(", ")
    shelf_number, showpiece_number = [(8, 7), (7, 8)][school]
    return [
        Item(1, desk, desk_kind, "ItemDesks", start=1, whole_room=False, order=1),
        Item(2, board, "ClassroomDecoration", "ItemBoard", 1.2, start=1, order=2),
        Item(3, "Teacher's Desk", "TeacherDesk", "ItemTeacherDesk", 1.4, start=1, order=3),
        Item(shelf_number, shelf, shelf_kind, "ItemShelf", 1.7, order=4),
        Item(4, worktop, "ClassroomDecoration2", "ItemWorktop", 2.4, order=5),
        Item(5, exhibit, "ClassroomDecoration3", "ItemExhibit", 3.2, order=6),
        Item(6, display, "ArtDecoration", "ItemWallDisplay", 4, order=7),
        Item(showpiece_number, showpiece, showpiece_kind, "ItemShowpiece", premium=True, order=8),
    ]


def facilities(school):
    def of(first, second):
        return [first, second][school]

    def used(number, name, kind, description, price, start=0):
        return Item(number, name, kind, description, price, start, whole_room=False)

    def table(number, price, start=0):
        return used(number, "Lunch Table", "LunchTable6Students", "ItemLunchTable", price, start)

    def lockers(number, colour, price, start=0):
        return used(number, f"{colour} Lockers", "HallwayLocker", "ItemLockers", price, start)

    return {
        "Cafeteria_1": [
            # A meal counts at the table, so the counter can only add to it by acting on the whole room.
            Item(1, "Serving Counter", "CafeteriaServingTable", "ItemServingCounter", 1.5, start=1),
            Item(2, "Kitchen", "CafeteriaKitchen", "ItemKitchen", 2, start=1),
            Item(3, of("Drinks Machines", "Juice Bar"), "CafeteriaDecorations1", "ItemDrinks", 5),
            Item(4, of("Cake Stand", "Ice-Cream Cart"), "CafeteriaDecorations2", "ItemDessert", premium=True),
            table(5, 1, start=1), table(6, 1, start=1), table(7, 4), table(8, 12), table(9, 30), table(10, 70),
        ],
        "Hallway_1": [
            lockers(1, of("Blue", "Teal"), 1, start=1),
            lockers(2, of("Orange", "Pink"), 2),
            used(3, "Bench", "HallwayBenches", "ItemBench", 1.5),
            used(4, "Bench", "HallwayBenches", "ItemBench", 3),
            Item(5, of("Pot Plants", "Potted Palms"), of("HallwayDecorations", "HallwayDecorationsSchool002"),
                 "ItemPlants", 3),
            Item(6, of("Trophy Cabinet", "Surfboards"), "ClassroomDecoration", "ItemSchoolPride", premium=True),
            Item(7, "Entrance", of("HallwayEntrance", "HallwayEntranceSchool002"), "ItemEntrance", 2, start=1),
            lockers(8, of("Green", "Yellow"), 8),
            lockers(9, "Purple", 20),
        ],
        "BusStop_1": [
            used(1, of("Yellow Bus", "Teal Bus"), "Bus", "ItemBus", 1.5, start=1),
            used(2, of("Orange Bus", "Pink Bus"), "Bus", "ItemBus", 25),
            Item(3, "Shelter", "BusStop", "ItemShelter", 2, start=1),
            used(4, of("Blue Bus", "Orange Bus"), "Bus", "ItemBus", 200),
            Item(5, of("Snack Kiosk", "Coconut Stand"), "CafeteriaDecorations1", "ItemKiosk", 8),
            Item(6, of("Street Clock", "Little Lighthouse"), "HallwayDecorations", "ItemLandmark", premium=True),
        ],
        "WC_1": [
            used(1, "Cubicles", "BathroomCabin1", "ItemCubicles", 1.5, start=1),
            Item(2, "Washbasins", "BathroomSink1", "ItemWashbasins", 1, start=1),
            Item(3, "Hand Dryers", "BathroomDeco1", "ItemHandDryers", 4),
            Item(4, of("Duck Fountain", "Whale Fountain"), "BathroomPremium", "ItemFountain", premium=True),
        ],
    }


def read_kinds():
    header = ROOT / "src/game/areas/upgrades/area_item_visual_type.h"
    return {name: int(value) for name, value in re.findall(r"(\w+) = (\d+),", header.read_text())}


def price(item, level, factor):
    """Whole, with three significant digits. What an item starts with costs nothing."""
    if level <= item.start:
        return 0
    if item.premium:
        return GEM_PRICES[level - 1]
    return round(float(f"{FIRST_PRICE * factor * item.price * PRICE_GROWTH ** (level - 1):.3g}"))


def knowledge(item, level):
    return {"GainPerTick": (PREMIUM_KNOWLEDGE if item.premium else KNOWLEDGE).at(level)}


def happiness(item, level):
    gain = PREMIUM_HAPPINESS if item.premium else HAPPINESS_AROUND if item.whole_room else HAPPINESS_IN_USE
    return {"FoodGainPerTick": gain.at(level), "FoodReductionResistance": 0}


def write_table(school, table, items, area_price, gains):
    kinds = read_kinds()
    rows = [
        {
            "ItemId": item.number,
            "ItemOrder": item.order or item.number,
            "Name": item.name,
            "VisualType": kinds[item.kind],
            "InfluencesWholeRoom": str(item.whole_room).lower(),
            "Level": level,
            "Cost": price(item, level, SCHOOL_PRICE[school] * area_price),
            "IsGems": str(item.premium).lower(),
            **gains(item, level),
            "DescriptionKey": item.description,
        }
        for item in items
        for level in range(item.start, (len(GEM_PRICES) if item.premium else CASH_LEVELS) + 1)
    ]
    path = ROOT / f"assets/tables/School{school + 1:03}_UpgradeableItemData.{table}.csv"
    with path.open("w", newline="") as file:
        writer = csv.DictWriter(file, rows[0].keys(), lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def main():
    for school, rooms in enumerate(CLASSROOMS):
        for index, room in enumerate(rooms):
            write_table(school, f"Classroom_{index + 1}", classroom(school, *room), CLASSROOM_PRICE[index], knowledge)
        for table, items in facilities(school).items():
            write_table(school, table, items, FACILITY_PRICE[table], happiness)


if __name__ == "__main__":
    main()
