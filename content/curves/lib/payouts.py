"""Adds reward rows. Each script numbers its rewards inside its own block of ids."""

import itertools

from content import ItemChance, ItemCount, row
from scale import CERTAIN

BOX_BLOCK, QUEST_BLOCK, CALENDAR_BLOCK = range(100_000, 400_000, 100_000)
STAGE_BLOCK, DUNGEON_BLOCK, COMPANION_BLOCK, PET_BLOCK, ARENA_BLOCK, GUILD_BLOCK, SUMMON_BLOCK = range(
    1_000_000, 1_700_000, 100_000)


def shares(weights):
    """Whole chances in proportion to the weights that add up to certainty."""
    chances = [int(CERTAIN * weight / sum(weights)) for weight in weights]
    chances[chances.index(max(chances))] += CERTAIN - sum(chances)
    return chances


class Payouts:
    """Every method returns the id of its row. Equal rewards share a row."""

    def __init__(self, block, purpose):
        self._next_id = itertools.count(block + 1)
        self._purpose = purpose
        self._ids = {}

    def fixed(self, **amounts):
        """A FixReward; the keywords are item types."""
        return self._add("FixReward", tuple(ItemCount(item, count) for item, count in amounts.items() if count > 0))

    def draw(self, prizes, sheet="RandomFixReward"):
        """One of the prizes, which are (item type, count, weight)."""
        chances = shares([weight for _, _, weight in prizes])
        return self._add(sheet, tuple(ItemChance(item, count, rate) for (item, count, _), rate in zip(prizes, chances)))

    def _add(self, sheet, items):
        if (sheet, items) not in self._ids:
            self._ids[sheet, items] = next(self._next_id)
            row(sheet, RewardIDX=self._ids[sheet, items], GetRewardContentType=self._purpose, RewardItem=items)
        return self._ids[sheet, items]
