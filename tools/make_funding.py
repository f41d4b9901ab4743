#!/usr/bin/env python3
"""Writes assets/config/funding.json: tiers of cash per game hour along a curve through the anchors."""

import json
import math
from pathlib import Path

# Reputation and funding. From one prestige to the next, funding grows as the prices do. Towards the end of the first
# level, from 300 to 400, it rises slowly: the first school is then played turn about with the second, and the first
# prestige waits for the second school's middle rooms and for the first school's sixth classroom.
ANCHORS = [(0, 50), (25, 90), (50, 120), (100, 230), (200, 1330), (300, 6000), (400, 8000), (420, 30000),
           (700, 240000), (1200, 1800000), (1740, 13300000), (2500, 100000000), (3000, 500000000)]
REPUTATIONS = [*range(0, 50, 5), *range(50, 300, 10), *range(300, 600, 20), *range(600, 3001, 50)]


def funding(reputation):
    for (low, low_funding), (high, high_funding) in zip(ANCHORS, ANCHORS[1:]):
        if reputation <= high:
            exact = low_funding * (high_funding / low_funding) ** ((reputation - low) / (high - low))
            return round(round(exact), 1 - int(math.log10(exact)))


def main():
    tiers = ",\n".join("    " + json.dumps({"Reputation": r, "Funding": funding(r)}) for r in REPUTATIONS)
    path = Path(__file__).resolve().parent.parent / "assets/config/funding.json"
    path.write_text('{\n  "ReputationFundingTiers": [\n' + tiers + "\n  ]\n}\n")


if __name__ == "__main__":
    main()
