"""The guild's marks, levels, research and ranking rewards."""

from content import Effect, row, sprite, write
from options import reroll
from payouts import GUILD_BLOCK, Payouts
from scale import GUILD, significant

MARKS = "🦁🐺🦅🐉🐻🦊🐍🦂🦈🐙🦄🦉⚔🛡🏹🔱🪓🔨👑💎🔥❄⚡🌙☀⭐🌊🌪🌹🍀🌵🍄💀👻🎭⚓"
APPLICANT_LEVELS = [1, 50, 100, 200, 300, 500, 700, 1000, 1500, 2000]
# share of the payback, number of such prizes
DRAW_PRIZES = [(0.2, 1), (0.1, 2), (0.05, 4), (0.025, 8), (0.0125, 16)]

TOP_LEVEL = 20
TOP_RESEARCH_LEVEL = 100
RESEARCH_SLOTS = 5
# Each effect with its value at the top level.
LEVEL_EFFECTS = {GUILD.attack: GUILD.bonus(0.5), GUILD.hit_points: GUILD.bonus(0.5), GUILD.defence: 0.4,
                 "ET_GoldDropIncrease": 0.6, "ET_ExpDropIncrease": 0.6, "ET_GrowthStoneDropIncrease": 0.4,
                 "ET_RaidBossDamageIncrease": 1, "ET_DungeonAllSweepRewardIncrease": 0.2}
RESEARCH_EFFECTS = {GUILD.attack: GUILD.bonus(0.5), GUILD.hit_points: GUILD.bonus(0.5), GUILD.defence: 0.5,
                    "ET_Accuracy": 300, "ET_ArmorPiercing": 300, "ET_RaidBossDamageIncrease": 1}

# The last rank of each band, best band first.
GUILD_RANK_BANDS = [1, 2, 3, 10, 30, 100, 9999]
MEMBER_RANK_BANDS = [1, 2, 3, 10, 30]
GUILD_SIZES = [(1, 10), (11, 20), (21, 30)]
payouts = Payouts(GUILD_BLOCK, "Guild")


def effects_at(progress, effects):
    return [Effect(effect, significant(best * progress)) for effect, best in effects.items()]


def bands(last_ranks):
    """The RankMin and RankMax columns of each band, with a weight that is highest for the best."""
    firsts = [1] + [last + 1 for last in last_ranks]
    return [(dict(RankMin=first, RankMax=last), len(last_ranks) - place)
            for place, (first, last) in enumerate(zip(firsts, last_ranks))]


def add_settings():
    for number, picture in enumerate(MARKS, 1):
        row("Guild_Mark", GuildMarkName=f"GMN_{number:02}", DefaultMark=number == 1,
            GuildMarkimage=sprite(f"guild_marks/{number:02}", f"emoji:{picture}"))
    for number, level in enumerate(APPLICANT_LEVELS, 1):
        row("Guild_PlayerLevelSetting", PlayerLevelIDX=number, PlayerLevel=level, DefaultLevel=number == 1)
    for number, (share, count) in enumerate(DRAW_PRIZES, 1):
        row("Guild_DiaDrawReward", RewardIDX=number, DiaProvideRatio=share, RewardCount=count)


def add_levels():
    for level in range(1, TOP_LEVEL + 1):
        row("Guild_Level", GuildLevel=level, GuildExp=500 * level**2, GuildMemberMax=20 + level // 2)
        row("Guild_AttendanceReward", GuildLevel=level, GuildExpReward=50 + 5 * level,
            FixRewardIDX=payouts.fixed(IT_Dia=50 + 10 * level, IT_GuildCoin=100 + 10 * level))
        row("Guild_LevelEffect", GuildLevel=level, Owned_BasicAbility=effects_at(level / TOP_LEVEL, LEVEL_EFFECTS))


def add_research():
    system = dict(ResearchSystemType="RST_GuildResearch")
    row("ResearchAttribute", **system, ResearchLevelItem="IT_GuildCoin", ResearchDeckCount=RESEARCH_SLOTS)
    row("ResearchOptionChange", **system, OptionChangeItem="IT_ResearchBook", **reroll("GuildResearch", 5))
    for level in range(TOP_RESEARCH_LEVEL + 1):
        row("ResearchLevel", **system, ResearchLevel=level,
            LevelCost=100 + 20 * level if level < TOP_RESEARCH_LEVEL else 0,
            OptionSlotCount=min(1 + level // 20, RESEARCH_SLOTS),
            ResearchLevelAbility=effects_at(level / TOP_RESEARCH_LEVEL, RESEARCH_EFFECTS))


def add_rankings():
    for number, (ranks, weight) in enumerate(bands(GUILD_RANK_BANDS), 1):
        row("Guild_RankingReward", UniqueIDX=number, **ranks,
            FixRewardIDX=payouts.fixed(IT_Dia=500 * weight, IT_GuildCoin=300 * weight))
    for group, (fewest, most) in enumerate(GUILD_SIZES, 1):
        row("Guild_MenberRankingGroup", RewardGroupIDX=group, GuildMemberMin=fewest, GuildMemberMax=most)
        for number, (ranks, weight) in enumerate(bands(MEMBER_RANK_BANDS), 10 * group + 1):
            if ranks["RankMin"] <= most:
                row("Guild_MenberRankingReward", UniqueIDX=number, RewardGroupIDX=group, **ranks,
                    FixRewardIDX=payouts.fixed(IT_GuildCoin=100 * weight * group, IT_ResearchBook=5 * weight * group))


add_settings()
add_levels()
add_research()
add_rankings()
write()
