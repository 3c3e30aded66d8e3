"""The debuffs and party buffs that the companions' skills bring. Id 1000 + n belongs to companion n."""

from content import row, sprite, text, write

# A fighter holds at most one debuff of each of the first two groups.
CONTROL, DAMAGE, OTHER = range(3)

# In a summary: {0} chance, {1} duration, {2} tick damage, {3} time between ticks, {4} Figures, {5} Figures2.
# A detail takes only {0}, the hits needed, and {1}, AddDmg, so a debuff with a detail keeps AdditionalRate at 0.
TICKS = ("Deals {2:0}% of the hit every {3:0.#} s.", "{3:0.#}초마다 타격의 {2:0}% 피해를 줍니다.")
HELD = ("The target cannot act.", "대상은 행동할 수 없습니다.")
EVERY_FEW_HITS = ("One hit in {0} deals {1:0}% more.", "{0}회 타격마다 {1:0}% 추가 피해를 줍니다.")
TICKING = dict(AccuracyRate=0.7, Duration=5, HItCycle=1)
ids = iter(range(1001, 1015))


def add(kind, group, picture, name, summary, detail=None, **columns):
    key = next(ids)
    chance = ("{0:0}% chance, lasts {1:0.#} s. ", "{0:0}% 확률로 {1:0.#}초 지속. ")
    row("Debuff", DebuffIDX=key, DebuffType=f"DT_{kind}", DebuffTypeGroup=group, **columns,
        HitCheckType="HCT_Area" if "HitArea" in columns else "HCT_Single",
        DebuffIcon=sprite(f"debuffs/DT_{kind}", f"emoji:{picture}"), DebuffNameKey=text("SKILL", key, *name),
        DebuffExplain=text("SKILL", key + 100, *(start + rest for start, rest in zip(chance, summary))),
        DebuffDetailExplain=text("SKILL", key + 200, *detail) if detail else 0)


add("Electricshock", DAMAGE, "⚡", ("Shock", "감전"),
    ("The target crackles with lightning, which may arc to nearby foes.", "대상이 전기를 띠며, 주변 적에게 전이될 수 있습니다."), None,
    AccuracyRate=0.7, Duration=5, AdditionalRate=0.3, IncreaseAddDmg=0.3, HitArea=5)
add("Burn", DAMAGE, "🔥", ("Burn", "화상"), TICKS, None,
    **TICKING, CycleDmg=0.1, AdditionalRate=0.5, MaxIncreaseCount=5, AddEffectsCondition=4, AddDmg=0.1)
add("Petrification", CONTROL, "🗿", ("Petrify", "석화"), HELD,
    ("After {0} hits it shatters for {1:0}% of the damage taken.", "{0}회 타격 후 부서지며 받은 피해의 {1:0}%를 입힙니다."),
    AccuracyRate=0.5, Duration=2.5, AddEffectsCondition=6, AddDmg=0.25)
add("Explosion", DAMAGE, "💣", ("Explosion", "폭발"),
    ("Plants a bomb that bursts for {4:0}% of the damage taken.", "받은 피해의 {4:0}%로 폭발하는 폭탄을 붙입니다."), None,
    AccuracyRate=0.7, Duration=3, AdditionalRate=0.5, MaxIncreaseCount=5, AddDmg=0.03, Figures=0.15, HitArea=5)
add("Stun", CONTROL, "💫", ("Stun", "기절"), HELD, AccuracyRate=0.6, Duration=2)
add("Freezing", CONTROL, "❄", ("Freeze", "빙결"), HELD,
    ("On thawing it takes {1:0}% of the damage again.", "풀릴 때 받은 피해의 {1:0}%를 추가로 입습니다."),
    AccuracyRate=0.5, Duration=2.5, AddDmg=0.25)
add("Bleeding", DAMAGE, "🩸", ("Bleed", "출혈"), TICKS, None,
    **TICKING, CycleDmg=0.3, AdditionalRate=0.3, IncreaseAddDmg=0.5)
add("Silence", CONTROL, "🤐", ("Silence", "침묵"), ("The target cannot use skills.", "대상은 스킬을 사용할 수 없습니다."),
    AccuracyRate=0.8, Duration=4)
add("Critical", OTHER, "💥", ("Keen Edge", "예리함"),
    ("Cures the party and raises its critical damage by {4:0}%.", "아군의 상태 이상을 해제하고 치명타 피해를 {4:0}% 높입니다."),
    AccuracyRate=1, Duration=6, Figures=1)
add("Swift", OTHER, "👟", ("Swift", "신속"),
    ("Cures the party and raises its attack speed by {4:0}% and move speed by {5:0}%.",
     "아군의 상태 이상을 해제하고 공격 속도를 {4:0}%, 이동 속도를 {5:0}% 높입니다."),
    AccuracyRate=1, Duration=6, Figures=0.6, Figures2=0.6)
add("Valor", OTHER, "🦁", ("Valor", "용맹"), ("The party deals {4:0}% more damage.", "아군이 주는 피해가 {4:0}% 증가합니다."),
    AccuracyRate=1, Duration=6, Figures=0.3)
add("Poison", DAMAGE, "🧪", ("Poison", "중독"), TICKS, EVERY_FEW_HITS, **TICKING, CycleDmg=0.15, AddEffectsCondition=5,
    AddDmg=0.6)
add("Venom", DAMAGE, "☠", ("Venom", "맹독"), TICKS, EVERY_FEW_HITS, **TICKING, CycleDmg=0.2, AddEffectsCondition=4,
    AddDmg=0.8)
add("Fragility", OTHER, "💔", ("Fragility", "취약"), ("The target takes {4:0}% more damage.", "대상이 받는 피해가 {4:0}% 증가합니다."),
    AccuracyRate=0.9, Duration=6, Figures=0.35)
write()
