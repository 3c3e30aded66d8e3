"""The arena's tiers, battle points, rewards and computer opponents."""

import scale
from catalogue import ITEM_TYPES
from content import Effect, row, text, write
from names import LEAGUES, bilingual
from opponents import INT32_MAX, OPPONENT_SUPPORT, add_opponent
from payouts import ARENA_BLOCK, Payouts
from scale import ARENA_TIERS, HITS_PER_SECOND, big

TIER_COUNT = 3 * len(LEAGUES)
FIGHT_SECONDS = 25
# difficulty: points for a win, points for taking part, and how many stages its opponents are ahead of their place
DIFFICULTIES = {"ADLT_Hell": (25, 5, 15), "ADLT_Hard": (17, 3, 0), "ADLT_Normal": (10, 0, -30)}
FIRST_OPPONENT = 101
OPPONENTS = bilingual("""
    Dustwalker/모래걸음; Red Comet/붉은혜성; Quiet Fang/고요한송곳니; Tin Knight/양철기사; Moth/나방; Last Ember/마지막불씨
    Salt Queen/소금여왕; Nine Lives/아홉목숨; Old Thunder/늙은천둥; Glass Wolf/유리늑대; Noon Shadow/한낮그림자; Starfall/별똥별
    Cactus Jack/선인장잭; Blue Hour/푸른시간; Rustblade/녹슨칼날; Little Storm/작은폭풍; Ashcrow/잿빛까마귀; Goldtooth/금니
    Pale Rider/창백한기수; Driftwood/유목; Iron Lotus/강철연꽃; Hollow Crown/빈왕관; Sunspot/흑점; Winter Fox/겨울여우""")
payouts = Payouts(ARENA_BLOCK, "Arena")


def tier_floor(step):
    return 40 * step + 5 * step**2


def arena_hit_points(hero):
    """What lasts FIGHT_SECONDS against an equal. In the arena, attacks barely pierce defence."""
    return max(FIGHT_SECONDS * HITS_PER_SECOND * hero.hit / (1 + hero.defence / 100), hero.hit_points)


def add_tier(step):
    tier, item = f"ATT_Tier{step + 1}", ITEM_TYPES[3501 + step]
    name_key = text("NAME", 30301 + step, *(f"{word} {'I' * (3 - step % 3)}" for word in LEAGUES[step // 3]))
    row("Tier", ArenaTierType=tier, BattlePointMin=tier_floor(step), TierIcon=f"items/{item}", TierName=name_key,
        BattlePointMax=tier_floor(step + 1) - 1 if step + 1 < TIER_COUNT else INT32_MAX)
    share = ARENA_TIERS.bonus(1 / TIER_COUNT)
    row("TierItem", ArenaTierItemType=item,
        Owned_BasicAbility=[Effect(ARENA_TIERS.attack, share), Effect(ARENA_TIERS.hit_points, share),
                            Effect(ARENA_TIERS.defence, 0.01), Effect("ET_CriticalDamageIncrease", 0.02)])
    row("TierReward", ArenaTierType=tier, OderID=TIER_COUNT - step,
        FixRewardIDX=payouts.fixed(IT_Dia=500 + 150 * step, IT_Conversionstone=50 + 20 * step))


def add_points():
    for difficulty, (win, start, lead) in DIFFICULTIES.items():
        row("BattlePointGet", ArenaDifficultyLevelType=difficulty, WinBattlePoint=win, StartBattlePoint=start)
        row("Matching", ArenaDifficultyLevelType=difficulty, HighRangeValue=10 * lead + 150,
            LowRangeValue=10 * lead - 150,
            DefeatHighRangeValue=10 * lead + 50, DefeatLowRangeValue=10 * lead - 250)
    for number in range(1, 21):
        row("BattlePointReward", IDX=number, BattlePoint=25 * number * (number + 1),
            FixRewardIDX=payouts.fixed(IT_Dia=100 + 50 * number))


def add_corrections():
    for number, stage in enumerate(scale.spread(ARENA_TIERS.opens, 30), 1):
        hero = scale.par(stage)
        row("PVP_correction", correctionIDX=number, BaseUnit=big(hero.damage), DF_value=1,
            HP_value=big(arena_hit_points(hero) / hero.hit_points))


def add_opponents():
    """Each power step is led by its Hell opponent, then its Hard and its Normal ones, the last step too: the steps
    stop short of the last stage by the Hell opponent's lead."""
    each = len(OPPONENTS) // len(DIFFICULTIES)
    top = scale.LAST_STAGE - max(lead for _, _, lead in DIFFICULTIES.values())
    first = ARENA_TIERS.opens
    for place in range(each):
        stage = round(first + (top - first) * place / (each - 1))
        for offset, (difficulty, (_, _, lead)) in enumerate(DIFFICULTIES.items()):
            number = place * len(DIFFICULTIES) + offset
            level = min(stage + lead, scale.LAST_STAGE)
            hero = scale.par(level)
            add_opponent(FIRST_OPPONENT + number, text("NAME", 30401 + number, *OPPONENTS[number]), level,
                         hero.hit / OPPONENT_SUPPORT, arena_hit_points(hero), difficulty,
                         max(tier_floor(place * TIER_COUNT // each) + 2 * lead, 0))


for tier_step in range(TIER_COUNT):
    add_tier(tier_step)
add_points()
add_corrections()
add_opponents()
write()
