/*
 * Turns events of the battle and passing time into spoken lines. Conditions come in through
 * Bubble_Active, which weighs their priorities, while a skill's line goes straight to Schedule.
 * These ways share one waiting line and one countdown, so a newly scheduled line restarts the
 * timing of the one before. ConditionBubble_Operation runs that countdown frame by frame and hands
 * the line to the battle's events when its delay is over.
 */
#include "screens/hud/speech.h"

#include "account/battle_events.h"
#include "base/numbers.h"
#include "base/random.h"
#include "screens/hud/shorthand.h"
#include "stats/hero.h"

using namespace hud;
using enum elinesConditions;

namespace {

// Counts for slots 1 and up. The hero, slot 0, has no limit.
constexpr int kTurnsPerCompanion = 2;

const cSpeechBubble_DataTable& Lines() { return Tables().SpeechBubble_DataTable; }
bool SpeechIsOn() { return SaveData_Script::Save_Data().speechBubble; }

// Null for a condition without a row. Bubble_Active then drops a new condition, and lets the last
// one hold nothing back.
const cConditionLinesData* RuleOf(elinesConditions lc) {
  return Lines().ConditionLinesData.Find(&cConditionLinesData::linesConditions, lc);
}

struct Speaker {
  int slot = 0;
  eCompanionType type = eCompanionType::CT_None;
};

// Slots count from 1, since 0 stands for the hero. Empty slots are passed over but keep their
// number: a deck of nobody, A and B leaves a pick between slots 2 and 3.
std::optional<Speaker> AnyCompanion(const CompanionSet& deck) {
  std::vector<Speaker> present;
  for (int i = 0; i < std::ssize(deck); ++i) {
    if (deck[i]->Type != eCompanionType::CT_None) present.push_back({i + 1, deck[i]->Type});
  }
  if (present.empty()) return std::nullopt;
  return GameRandom().Pick(present);
}

// For a row of either table of recommendations.
template <class Row>
elinesConditions FirstLack(const Row* row, bool weak_attack) {
  // A stage without recommendations draws no remark.
  if (!row) return LC_None;
  const auto& hero = New_Attribute_Script::instance();
  // The hero may fall short by a tolerated share before it counts. If that share were 0.1, a
  // recommendation of 1000 would be lacking only below 900.
  const auto lacks = [](const BigInteger& recommended, const BigInteger& own) {
    return Server_Data_Info_Script::Multiply_Solution(recommended, 1 - GameConst::ABILITY_NOT_ENOUGH_VALUE, false) >
           own;
  };
  const auto whole = [&](eEffectType stat) { return SaturateCast<int64_t>(hero.Return_PLS_Attribute(stat)); };

  // The order settles which remark is made when several stats are short. Attack is not compared
  // with the row at all: the caller has judged it by the first hit.
  if (lacks(row->RecommendedAccuracy_BigInteger(), whole(eEffectType::ET_Accuracy))) return LC_ACLack;
  if (lacks(row->RecommendedArmorPiercing_BigInteger(), whole(eEffectType::ET_ArmorPiercing))) return LC_APLack;
  if (weak_attack) return LC_ATLack;
  if (lacks(row->RecommendedFinalHitPoint_BigInteger(), hero.PLS_FinalHitPoint)) return LC_HPLack;
  if (lacks(row->RecommendedFinalDefense_BigInteger(), hero.PLS_FinalDefense)) return LC_DFLack;
  return LC_None;
}

}  // namespace

// A single frame outside the main mode sets the time back to zero, so chatter needs a whole cycle
// spent there without a break.
void SpeechDirector::Bubble_Operation(float seconds) {
  Bubble_Timer = InMainMode() ? Bubble_Timer + seconds : 0;
  if (Bubble_Timer < GameConst::CYCLELINES_CREATION_CYCLE) return;
  Bubble_Active(LC_None);
  // Starts over even if Bubble_Active declined, because a cycle was running or speech is off. That
  // turn is skipped, not put off.
  Bubble_Timer = 0;
}

void SpeechDirector::ConditionBubble_Operation(float seconds) {
  // In the arena the countdowns stand still.
  if (InArena()) return;
  if (Bubble_Progress) {
    Bubble_Delay -= seconds;
    Bubble_TotalDelay -= seconds;
    // With a delay of 1 second and a bubble of 3, the line goes out at 1 and the cycle ends at 4.
    // Emptying waiting_ makes the event fire once, though Bubble_Delay stays below zero until
    // then.
    if (Bubble_Delay <= 0 && waiting_) {
      const Line line = *std::exchange(waiting_, std::nullopt);
      Events().SpeechBubble_Event(line.speaker, line.key, GameConst::SPEECHBUBBLE_RETENTION_TIME,
                                  SPEECH_BUBBLE_TEXT_TYPE::NORMAL);
    }
    // Forgetting the condition keeps the priority of a finished line from holding back later ones.
    if (Bubble_TotalDelay <= 0) {
      Bubble_Progress = false;
      Last_Condition = LC_None;
    }
  }
  if (SkillBubble_Cooldown) {
    SkillBubble_Timer -= seconds;
    if (SkillBubble_Timer < 0) {
      SkillBubble_Cooldown = false;
      Last_Condition = LC_None;
    }
  }
}

void SpeechDirector::Schedule(Line line, float delay) {
  Bubble_Progress = true;
  Bubble_Delay = delay;
  Bubble_TotalDelay = delay + GameConst::SPEECHBUBBLE_RETENTION_TIME;
  // The count rises with each attempt: it reads 0 and 1 for the two turns granted, and 2 refuses
  // the third. The array has six entries and at() throws beyond them, so companion slots may run
  // from 1 to 5.
  if (line.speaker == 0 || BubbleCount.at(line.speaker)++ < kTurnsPerCompanion) waiting_ = line;
}

void SpeechDirector::Bubble_Active(elinesConditions lc) {
  if (!SpeechIsOn()) return;
  if (lc == LC_None) return ChooseIdleLine();

  // Equal priority gets through: while a line of priority 2 runs, a 1 or a 2 takes over and a 3 is
  // dropped.
  const cConditionLinesData* running = RuleOf(Last_Condition);
  const cConditionLinesData* next = RuleOf(lc);
  // The smaller number is the more important line.
  if (!next || (running && running->linesPriority < next->linesPriority)) return;
  Last_Condition = lc;
  if (next->LineUnit == eLineUnit::LU_Leader) {
    ChooseHeroLine(lc);
  } else {
    ChooseCompanionLine(lc);
  }
}

void SpeechDirector::ChooseIdleLine() {
  // Chatter does not interrupt a running cycle.
  if (Bubble_Progress) return;
  const CompanionSet deck = Store().ReturnCurrentModeCompanionSet();
  const int slots = static_cast<int>(deck.size());
  Speaker speaker;
  // The draw settles only whether the hero speaks. Which companion does is picked afterwards among
  // those present, so empty slots do not add to the hero's share.
  if (GameRandom().Range(0, slots + 1) != 0) {
    // A deck with nobody in it still gives the turn to a slot, which spends it on one of the hero's lines that no one
    // is there to say.
    const std::optional<Speaker> companion = AnyCompanion(deck);
    speaker = companion ? *companion : Speaker{GameRandom().Range(1, slots + 1)};
  }
  // The hero's own idle lines are the rows of CT_None, the type a Speaker has by default.
  const auto lines = Lines().CycleLinesData.FindAll(&cCycleLinesData::CompanionType, speaker.type);
  if (!lines.empty()) Schedule({speaker.slot, GameRandom().Pick(lines)->linesString}, 0);
  // An idle line comes at the end of its cycle, which runs out even when nobody has anything to say.
  Bubble_Progress = true;
  Last_Condition = LC_None;
  // Replaces the delay of 0 given to Schedule. Both countdowns now run out in the same frame, and
  // the line still goes out because ConditionBubble_Operation sends it before it ends the cycle.
  Bubble_Delay = Bubble_TotalDelay = GameConst::SPEECHBUBBLE_RETENTION_TIME;
}

void SpeechDirector::ChooseCompanionLine(elinesConditions lc) {
  // The speaker is picked before the line. If that companion has no row, the event passes in
  // silence and no other companion is tried.
  const auto speaker = AnyCompanion(Store().ReturnCurrentModeCompanionSet());
  if (!speaker) return;
  if (lc == LC_EnterDungeon) {
    const auto* line = Lines().EnterDungeonData.Find(&cEnterDungeonData::KlvModeType, Mode(),
                                                     &cEnterDungeonData::CompanionType, speaker->type);
    if (line) Schedule({speaker->slot, line->linesString}, line->linesCreatTime);
  } else if (lc == LC_WaveClear) {
    const auto lines = Lines().WaveClearData.FindAll(&cWaveClearData::CompanionType, speaker->type);
    if (lines.empty()) return;
    const cWaveClearData* line = GameRandom().Pick(lines);
    Schedule({speaker->slot, line->linesString}, line->linesCreatTime);
  }
}

void SpeechDirector::ChooseHeroLine(elinesConditions lc) {
  if (lc == LC_ContentOpen) {
    const auto* line = Lines().ContentOpenData.Find(&cContentOpenData::StageIDX, Store().NowDungeonID);
    if (line) Schedule({0, line->LineStringKey}, line->linesCreatTime);
    return;
  }
  const auto lines = Lines().BasicsLinesData.FindAll(&cBasicsLinesData::linesConditions, lc);
  const bool varied = lc == LC_NewChapter || lc == LC_StageFailed;
  // Leans on the order of the enum: the conditions that FirstLack returns must stay between
  // LC_ACLack and LC_DFLack.
  const bool lack = LC_ACLack <= lc && lc <= LC_DFLack;
  if (lines.empty() || !(varied || lack)) return;
  // New chapters and failures vary their words, while a lack takes the first row of its condition.
  const cBasicsLinesData* line = varied ? GameRandom().Pick(lines) : lines.front();
  Schedule({0, line->LineStringKey}, line->linesCreatTime);
}

void SpeechDirector::SkillBubble_Active(eSkillNumberIDX skill) {
  // Priorities do not apply here: a skill's line takes over a running cycle, and the cooldown is
  // what limits it. A skill without a line leaves the cooldown untouched.
  if (!SpeechIsOn() || SkillBubble_Cooldown) return;
  const auto* line = Lines().SkillUseData.Find(&cSkillUseData::SkillNumberIDX, skill);
  if (!line) return;
  Schedule({0, line->linesString}, line->linesCreatTime);
  SkillBubble_Cooldown = true;
  SkillBubble_Timer = GameConst::SKILLUSE_LINES_COOL_TIME;
}

void SpeechDirector::LackBubbleClassify(bool atk) {
  using enum eKlvModeType;
  const int stage = Store().NowDungeonID;
  elinesConditions lack = LC_None;
  if (InMainMode()) {
    const auto& advice = Tables().MainStage_DataTable.MainStageRecommendedPower;
    lack = FirstLack(advice.Find(&cMainStageRecommendedPower::StageNumber, stage), atk);
  } else if (KMT_AndroidDungeon <= Mode() && Mode() <= KMT_UnjuHeavyIndustryDungeon) {
    // The range test relies on enum order, so a mode inserted between its two ends would be looked
    // up here as well.
    const auto& advice = Tables().KlvDungeon_DataTable.DungeonRecommendedPower;
    lack = FirstLack(
        advice.Find(&cDungeonRecommendedPower::KlvModeType, Mode(), &cDungeonRecommendedPower::StageNumber, stage),
        atk);
  }
  // LC_None must not get through, since Bubble_Active would take it as a call for idle chatter.
  if (lack != LC_None) Bubble_Active(lack);
}
