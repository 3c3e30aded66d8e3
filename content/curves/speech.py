"""What the hero and the companions say in their speech bubbles."""

import itertools

from content import members, row, text, write
from names import bilingual, entries

# Condition and speaker. A lesser line never cuts one of the others short.
CONDITIONS = [("ContentOpen", "Leader"), ("NewChapter", "Leader"), ("StageFailed", "Leader"),
              ("EnterDungeon", "Companion")]
LESSER_CONDITIONS = [("SkillUse", "Leader"), ("ACLack", "Leader"), ("APLack", "Leader"), ("ATLack", "Leader"),
                     ("HPLack", "Leader"), ("DFLack", "Leader"), ("WaveClear", "Companion")]

HERO_CHATTER = bilingual("""
    One more hill, then lunch./언덕 하나만 더 넘고 점심 먹자.; The vov is humming again./보브가 또 울리고 있어.
    I could walk this road all day./이 길이라면 하루 종일 걷겠어.; My blade could use a polish./검을 좀 닦아야겠는걸.""")
HERO_REMARKS = entries("""
    NewChapter/New ground, new trouble./새로운 땅, 새로운 골칫거리.; NewChapter/So this is what lies beyond./너머에는 이런 곳이 있었구나.
    StageFailed/I need to get stronger./더 강해져야겠어.; StageFailed/That one is not over yet./아직 끝난 게 아니야.
    ACLack/I keep missing. I need Accuracy!/자꾸 빗나가. 명중이 필요해!; APLack/Too tough! I need Armor Piercing./단단해! 방어 관통이 필요해.
    ATLack/Barely a scratch. More Attack!/흠집도 안 나. 공격력을 올리자!; HPLack/I won't last. More HP!/못 버티겠어. 체력을 올리자!
    DFLack/That hurt! More Defense./아야! 방어력을 올려야겠어.""")
# By the main stage that opens something.
OPENINGS = entries("""
    13/Time to summon a better weapon!/더 좋은 무기를 소환해 보자!; 23/Now I can summon armor too./이제 방어구도 소환할 수 있어.
    30/The Android Factory is open./안드로이드 공장이 열렸어.; 35/I'm ready for a promotion./승급전에 도전할 때야.
    40/There's a way into the Vov Mine./보브 광산으로 가는 길이 열렸어.; 60/The Machine Dungeon has woken up./머신 던전이 깨어났어.
    80/The Research Center has crystals./연구소에 크리스탈이 있대.; 105/Unju Industries is up to something./운주 중공업이 수상해.
    120/These relics still hold power./유물에 아직 힘이 남아 있어.; 140/Maybe I should join a guild./길드에 들어가 볼까?
    145/Something small is following me./작은 녀석이 따라오고 있어.; 295/The Arena is calling./아레나가 나를 부른다.
    445/Time for some research./연구를 시작할 때야.; 545/These relics are older than the world./세상보다 오래된 유물이야.
    745/A ring would suit me./반지가 어울릴 것 같은데.""")
# The hero's seventeen skills take these in turn.
BATTLE_CRIES = bilingual("""
    Out of my way!/비켜라!; Too slow!/느려!; Take this!/받아라!; All of you at once!/한꺼번에 덤벼!; This ends now!/여기서 끝낸다!""")
HERO_SKILLS = list(members("eSkillNumberIDX"))[1:18]
# By companion: chatter / on clearing a wave / on entering a dungeon
COMPANION_LINES = entries("""
    Smells like a storm./폭풍 냄새가 나./Shocking, isn't it?/짜릿하지?/I'll scout ahead!/내가 먼저 살펴볼게!
    Pick a card, any card./아무 카드나 골라 봐./The house wins./내가 이겼네./I like these odds./승산이 있겠는걸.
    It's not that heavy./별로 안 무거워./Flat as a pancake!/납작해졌다!/Anything to smash?/부술 거 있어?
    Anyone got a light?/불 좀 있나?/Boom. Next./쾅. 다음./Mind the fuses./도화선 조심해.
    I'm paid by the day./난 일당으로 받는다./One swing./한 방이면 돼./This costs extra./이건 추가 요금이야.
    Too warm here./여기 너무 덥다./Gronk did well!/그롱크 잘했다!/Gronk goes first./그롱크가 먼저 간다.
    Keep your voice down./목소리 낮춰./Targets down./표적 제거./Stay in my shadow./내 그림자를 따라와.
    Never skip leg day./하체 운동은 거르지 마./Knockout!/케이오!/Ring the bell!/공을 울려!
    A knight keeps his word./기사는 약속을 지킨다./For the crown!/왕국을 위하여!/I shall guard you./내가 지키겠소.
    In my day we walked faster./나 때는 더 빨리 걸었지./Lesson over./수업 끝./Watch and learn./보고 배우거라.
    Nothing up my sleeve./소매엔 아무것도 없어./And they vanish!/사라졌습니다!/Showtime./쇼 타임.
    Do not look closer./더 가까이 보지 마라./Silence at last./드디어 조용하군./I know this dark./익숙한 어둠이다.
    Fascinating air today./오늘 공기는 흥미롭네./As I predicted./예상대로야./Samples, at last./드디어 표본이네.
    The light remembers./빛은 기억합니다./Rest now./이제 쉬세요./I will light the way./제가 길을 밝힐게요.""")
DUNGEONS = list(members("eKlvModeType"))[2:]
keys = itertools.count(1)


def line(english, korean):
    return text("LINES", next(keys), english, korean)


def add_conditions():
    ranked = [(condition, 1) for condition in CONDITIONS] + [(condition, 2) for condition in LESSER_CONDITIONS]
    for (condition, speaker), priority in ranked:
        row("ConditionLinesData", linesConditions=f"LC_{condition}", LineUnit=f"LU_{speaker}", linesPriority=priority)


def add_hero():
    for words in HERO_CHATTER:
        row("CycleLinesData", CompanionType="CT_None", linesString=line(*words))
    for condition, *words in HERO_REMARKS:
        row("BasicsLinesData", linesConditions=f"LC_{condition}", LineStringKey=line(*words), linesCreatTime=1)
    for stage, *words in OPENINGS:
        row("ContentOpenData", StageIDX=stage, LineStringKey=line(*words), linesCreatTime=1)
    for skill, cry in zip(HERO_SKILLS, itertools.cycle([line(*words) for words in BATTLE_CRIES])):
        row("SkillUseData", SkillNumberIDX=skill, linesString=cry)


def add_companion(companion, words):
    chatter, cheer, entrance = (line(*words[first:first + 2]) for first in (0, 2, 4))
    row("CycleLinesData", CompanionType=companion, linesString=chatter)
    row("WaveClearData", CompanionType=companion, linesString=cheer, linesCreatTime=0.3)
    for mode in DUNGEONS:
        row("EnterDungeonData", KlvModeType=mode, CompanionType=companion, linesString=entrance, linesCreatTime=1.5)


add_conditions()
add_hero()
for companion_type, companion_words in zip(list(members("eCompanionType"))[1:], COMPANION_LINES):
    add_companion(companion_type, companion_words)
write()
