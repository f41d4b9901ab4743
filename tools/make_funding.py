#!/usr/bin/env python3
"""Writes assets/config/funding.json: tiers of cash per game hour along a curve through the anchors."""

import json
import math
from pathlib import Path

# Reputation and funding. From one prestige to the next, funding grows as the prices do.
ANCHORS = [(0, 50), (25, 110), (50, 220), (100, 700), (200, 4000), (300, 18000), (420, 90000), (880, 720000),
           (1380, 5400000), (1920, 40000000), (2500, 300000000), (3000, 1500000000)]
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
