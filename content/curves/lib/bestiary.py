"""The monsters' ids, their strength at a stage, and the waves that they come in."""

from collections import namedtuple

from content import row
from scale import HITS_TO_KILL, LIFE_TAKEN_A_HIT, big, par

# Attack and hit points are relative to BASE_ATTACK and BASE_HIT_POINTS; the stage's increases do the rest.
Family = namedtuple("Family", "attack hit_points speed ranged", defaults=[False])
BASE_ATTACK = 5
BASE_HIT_POINTS = 10
BASE_DODGE = BASE_ARMOUR = 40
GUILD_BOSS = 100600000

SMALL_FAMILIES = {
    "Slime": Family(4, 10, 2.0), "Mushroom": Family(4, 11, 1.8), "Cactus": Family(5, 10, 1.8),
    "Wolf": Family(6, 8, 3.4), "Scorpion": Family(6, 9, 2.4), "Crab": Family(4, 12, 2.0),
    "Goblin": Family(5, 10, 2.8), "Skeleton": Family(5, 10, 2.2), "Android": Family(5, 10, 2.6),
    "Bat": Family(5, 8, 3.4), "Ghost": Family(6, 9, 2.4), "Drone": Family(5, 9, 3.0),
    "Turret": Family(4, 9, 1.4, ranged=True),
}
BOSS_FAMILIES = {
    "KingSlime": Family(5, 10, 1.8), "Golem": Family(5, 10, 1.4), "Ogre": Family(5, 10, 2.0),
    "Treant": Family(5, 10, 1.4), "Mech": Family(5, 10, 1.8), "Dragon": Family(5, 10, 2.2),
}
FAMILIES = SMALL_FAMILIES | BOSS_FAMILIES
VARIANTS = ["Green", "Sand", "Red", "Ice", "Violet", "Gold"]
RANKS = ["Normal", "Unique", "Boss"]

MAP_VIEW = dict(MapCameraRotationX=-10.92, MapCameraRotationY=0.107, MapCameraRotationZ=-3.791, FOV1=10.5, FOV2=9,
                FOV3=12, MapScaleX=1, MapScaleY=1, PlayerPositionValue=2, FovX=5.56, FovY=2.91, FovZ=10.5)
# Where the hero keeps dashing on, the party is strung out, so the camera aims further ahead and sees more.
MARCHING_VIEW = dict(MAP_VIEW, FOV1=11.5, FOV2=9.5, FOV3=13.5, PlayerPositionValue=3.2, FovX=4.6, FovY=2.4, FovZ=12.5)
WAVE_GAP = 20
LINE_GAP = 2.2


def monster_id(family, variant, rank="Normal"):
    return 1000 * (list(FAMILIES).index(family) + 1) + 10 * (VARIANTS.index(variant) + 1) + RANKS.index(rank) + 1


def increases(stage, rank, factor=1):
    """A rank's increase columns, without the rank's prefix, that make it `factor` times a match for par at a stage."""
    hero = par(stage)

    def per_ten_thousand(value, base):
        return big(max(value / base - 1, 0) * 10000)

    return {
        "ATK": per_ten_thousand(hero.life * LIFE_TAKEN_A_HIT[rank] * factor, BASE_ATTACK),
        "Def": "0",
        "Hp": per_ten_thousand(hero.hit * HITS_TO_KILL[rank] * factor, BASE_HIT_POINTS),
        "Dodge": round(0.8 * hero.accuracy / BASE_DODGE - 1, 2),
        "Armor": round(0.8 * hero.piercing / BASE_ARMOUR - 1, 2),
    }


def increase_columns(stage, **factors):
    """The increase columns of the ranks that are named, as in increase_columns(12, Unique=1, Boss=1.5)."""
    return {f"{rank.replace('Normal', 'Nomal')}Monster{stat}": value
            for rank, factor in factors.items() for stat, value in increases(stage, rank, factor).items()}


def add_increases(key, stage, factor=1, boss_factor=1):
    columns = increase_columns(stage, Normal=factor, Unique=factor, Boss=factor * boss_factor)
    row("MonsterStatAd", StageNumber=key, NomalATKCorrectionValue=columns.pop("NomalMonsterATK"), **columns)


def add_pattern(group, waves, **cast):
    """Each wave is its lines, front first, as in "a.a bbb": a letter of the cast or a dot for each of three lanes."""
    for number, wave in enumerate(waves, 1):
        lines = wave.split()
        key = dict(MonsterPatternGroupIDX=group, WaveGroupIDX=number)
        row("PatternWaveDistance", **key, WaveDistance=WAVE_GAP, BaseDistance=LINE_GAP, WaveMonsterMoveDelayTime=0.8,
            MonsterOrderCount=len(lines))
        for lane, side in enumerate(("Left", "Center", "Right")):
            setback = 0 if side == "Center" else 0.5
            row("MainsStageMosterPattern", **key, MonsterPositionType=f"MPT_{side}",
                MonsterOrder=[dict(MonsterIDX=cast.get(line[lane], 0), Distance=setback) for line in lines])
    return group
