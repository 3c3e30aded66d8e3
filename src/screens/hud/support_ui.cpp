/*
 * Shows how the running battle stands: the title of the mode, the wave bars, the boss gauge and
 * the counters of particular dungeons. Mode_Layout picks the parts that a mode uses, and the two
 * maximum checks set max_wave, by which later calls label the waves and tell when the boss is due.
 * Main mode and dungeons share FillWaveBar, which reports whether a wave is full. UI_Init must
 * come first, since the callbacks in Main_UI and the Speech pointer are used without a check.
 */
#include "screens/hud/support_ui.h"

#include <algorithm>

#include "account/dungeon_model.h"
#include "openers/hud.h"
#include "screens/hud/shorthand.h"
#include "screens/hud/speech.h"
#include "ui/hooks.h"
#include "ui/sound_manager.h"

using namespace hud;
using enum eKlvModeType;
using enum elinesConditions;

REGISTER_COMPONENT(Main_Support_UI_Script);

namespace {

// The five golems of the mine, by their looks.
constexpr std::pair<std::string_view, std::string_view> kGolemTints[] = {
    {"Golem_Red", "#d41111"},    {"Golem_Ice", "#163bf2"},  {"Golem_Green", "#0dbd3c"},
    {"Golem_Violet", "#7f14ff"}, {"Golem_Sand", "#b34f02"},
};

// 30 of 120 gives 0.25. A whole of zero gives an empty bar instead of a division by zero.
float Share(const BigInteger& part, const BigInteger& whole) {
  return whole > 0 ? static_cast<float>(part.ToDouble() / whole.ToDouble()) : 0;
}

// Goes by the monster's prefab, so monsters that share a look share a tint. Empty for a monster
// that is none of the five.
std::optional<Color> GolemTint(int monster) {
  const auto& monsters = Tables().MonsterStatBase_DataTable.MonsterStatBase;
  const std::string& look = monsters.FindOrDefault(&cMonsterStatBase::MonsterIDX, monster).PrefabName;
  for (const auto& [name, tint] : kGolemTints) {
    if (name == look) return UI_Manager_Script::Image_Color_Parsing(tint);
  }
  return std::nullopt;
}

// Counting the one that stands there now.
int GolemsLeft(int monster) {
  const auto& pattern = Tables().MosterPattern_DataTable.VovMineDungeonPattern;
  const auto rows = pattern.FindAll(&cVovMineDungeonPattern::MonsterIDX, monster);
  // MonsterOrder counts from 1: the first golem gives 5 + 1 - 1 = 5 and the fifth gives 1. A
  // monster without a row is taken for the first, and with several rows the last one decides.
  return std::ssize(kGolemTints) + 1 - (rows.empty() ? 1 : rows.back()->MonsterOrder);
}

// Each of three stages asks once for a review, until one has been given.
void OfferReview() {
  SAVE_DATA& settings = SaveData_Script::Save_Data();
  if (settings.ReviewCheck) return;
  // The pairs hold references to the settings, so setting `asked` below changes the saved data
  // itself, even through a const pair.
  const std::pair<int, bool&> prompts[] = {{GameConst::GAME_REVIEW_OPEN_STAGENUMBER, settings.StageReview1_Check},
                                           {GameConst::GAME_REVIEW_OPEN_4CHAPTER, settings.StageReview2_Check},
                                           {GameConst::GAME_REVIEW_OPEN_5CHAPTER, settings.StageReview3_Check}};
  for (const auto& [stage, asked] : prompts) {
    // The best stage has to match exactly. Once it has moved past a prompt's stage, that prompt is
    // not made up for.
    if (BestMainStage() != stage || asked) continue;
    openers::Hud.Review_Popup_Init();
    asked = true;
    SaveData_Script::Save(true);
  }
}

const cMainStage& StageInPlay() {
  return Tables().MainStage_DataTable.MainStage.FindOrDefault(&cMainStage::StageNumber, Store().NowDungeonID);
}

}  // namespace

void Main_Support_UI_Script::UI_Init(MainScreenCalls calls, SpeechDirector& speech) {
  Main_UI = std::move(calls);
  // Only the address is kept, so the director has to outlive its use here.
  Speech = &speech;
  Hub().Disturb_Effects.emplace_back(Disturb_Effect);
}

void Main_Support_UI_Script::Mode_Layout(eKlvModeType mode) {
  const bool android = mode == KMT_AndroidDungeon;
  const bool mine = mode == KMT_VovMineDungeon;
  const bool guild_boss = mode == KMT_GuildBossDungeon;
  const bool boss_only = mine || mode == KMT_UpgradeDungeon;

  ShowModeTitle(mode);
  Progress_Slider_Root->SetActive(!android && !boss_only && !guild_boss);
  // The Android dungeon has no wave bars but keeps this text, where Android_Step_Change writes the
  // step.
  Wave_Text->SetActive(!boss_only && !guild_boss);
  Boss_Alert->SetActive(false);
  Boss_Slider->SetActive(boss_only);
  Boss_Slider->Set(1);
  // In the mine the colour is left to Golem_ProgressBar, which takes it from the golem.
  if (!mine) Boss_Slider->SetTint(UI_Manager_Script::Image_Color_Parsing("#FF0000"));
  Stagegauge_Points->SetActive(boss_only);
  Golem_Icon->SetActive(mine);
  Golem_Text->SetActive(mine);
  // Makes the next golem be looked up anew, even if it is the same monster as the last one shown.
  shown_golem_ = 0;
  Android_Slider->SetActive(android);
  AndroidCount_OJ->SetActive(android);
  Android_ProgressBar(0, 1);
  GuildDungeon_OJ->SetActive(guild_boss);

  if (android || guild_boss) Stage_Text->SetText("");
  if (mine) Stage_Text->SetText(UiText(491, Store().NowDungeonID));
  if (mode == KMT_UpgradeDungeon) Stage_Text->SetText(UiText(375, Store().NowDungeonID));
  if (guild_boss) {
    GuildDungeon_TotalDamage(0);
    // GuildDungeon_DPS skips a value that it already shows. Without the reset, the 0 would not be
    // written if the last value was 0 too.
    shown_dps_.reset();
    GuildDungeon_DPS(0);
  }
}

void Main_Support_UI_Script::ShowModeTitle(eKlvModeType mode) const {
  // A mode that is neither the main mode nor in the dungeon table keeps the title shown before.
  const cDungeon* dungeon = Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, mode);
  if (mode == KMT_MainMode) {
    Mode_Text->SetText(UiText(45));
  } else if (dungeon) {
    Mode_Text->SetText(Localize::Format("NAME", dungeon->DungeonName));
  }
}

void Main_Support_UI_Script::Language_Init() {
  // Formatted texts keep the language they were made in, so they are put together again from the
  // stored state.
  if (Mode() == KMT_AndroidDungeon) Android_Step_Change(Store().Android_SetValue);
  if (InMainMode()) Stage_Text->SetText(UiText(208, StageInPlay().ChapterIDX, StageInPlay().ChapterStageIDX));
  ShowModeTitle(Mode());
}

void Main_Support_UI_Script::ShowWaveBars(int count) const {
  for (int i = 0; i < std::ssize(Stage_Progress_Root); ++i) {
    Stage_Progress_Root[i]->SetActive(i < count);
    Stage_Progress_Slider[i]->SetFillAmount(0);
    Stage_Progress_CompleteDot[i]->SetActive(false);
    // One fewer than the bars: a count of 3 shows bars 0 to 2 and these roots for 0 and 1. A count
    // of 0 hides both rows.
    Stage_Progress_CompleteRoot[i]->SetActive(i < count - 1);
  }
}

void Main_Support_UI_Script::ShowWave(int wave) const {
  // FillWaveBar names the wave after a full one even when there is none, so with four waves a 5 is
  // shown as 4.
  Wave_Text->SetText(UiText(527, std::min(wave, max_wave), max_wave));
}

void Main_Support_UI_Script::MainMode_Wave_Maximum_Check(int waves) {
  Main_UI.Init_Vuravuri();
  // The last wave is the boss, which has its own gauge: five waves give four bars. Must be set
  // before ShowWave, which reads it.
  max_wave = waves - 1;
  Boss_Slider->SetActive(false);
  Boss_Alert->SetActive(false);
  ShowWaveBars(max_wave);
  ShowWave(1);
  if (InMainMode()) {
    AnnounceMainStage();
  } else {
    Stage_Text->SetText(UiText(491, Store().NowDungeonID));
    // Makes the return to the main mode count as a change of chapter, so the chapter is announced
    // again.
    current_chapter = 0;
  }
  Main_UI.Init_EXP_Info();
  Main_UI.New_Dot_Check();
  ui::hooks::hud::Growth_Dot_Check();
}

void Main_Support_UI_Script::AnnounceMainStage() {
  const auto& store = Store();
  const cMainStage& stage = StageInPlay();
  // Compares with the best cleared stage, so a stage that was tried and failed still counts as a
  // first visit.
  const bool first_visit = store.RDT_Check(eRecordDataType::RDT_MainStage_MaxClearStage) < store.NowDungeonID;
  Stage_Text->SetText(UiText(208, stage.ChapterIDX, stage.ChapterStageIDX));
  if (stage.ChapterIDX != current_chapter) {
    current_chapter = stage.ChapterIDX;
    openers::Hud.Chapter_Open_Popup_Init(current_chapter);
    if (first_visit) Speech->Bubble_Active(LC_NewChapter);
  }
  OfferReview();

  const auto& openings = Tables().SpeechBubble_DataTable.ContentOpenData;
  // A failure takes precedence over newly opened content. Either may follow the chapter's line
  // above, and Bubble_Active then decides by priority which one stays.
  if (!store.lastResult) {
    Speech->Bubble_Active(LC_StageFailed);
  } else if (first_visit && openings.Find(&cContentOpenData::StageIDX, store.NowDungeonID)) {
    Speech->Bubble_Active(LC_ContentOpen);
  }
}

void Main_Support_UI_Script::Dungeon_Wave_Maximum_Check(int waves) {
  // Unlike in the main mode, no wave is set apart for a boss, so each one counts.
  max_wave = waves;
  ShowWaveBars(waves);
  ShowWave(1);
  Stage_Text->SetText(UiText(491, Store().NowDungeonID));
  Main_UI.Init_EXP_Info();
  ui::hooks::hud::Growth_Dot_Check();
}

bool Main_Support_UI_Script::FillWaveBar(int position, const BigInteger& now, const BigInteger& max) const {
  // Also catches the -1 that MainMode_ProgressBar passes for index 0 outside the main mode.
  if (position < 0 || position >= std::ssize(Stage_Progress_Slider)) return false;
  Image& bar = *Stage_Progress_Slider[position];
  // Positions count from 0 and waves from 1: position 0 shows wave 1, and wave 2 once it is full.
  ShowWave(position + 1);
  // The bar does not run backwards: at 0.6, a later share of 0.5 leaves it where it is.
  bar.SetFillAmount(std::max(bar.fill_amount(), Share(now, max)));
  if (now < max) return false;
  ShowWave(position + 2);
  Stage_Progress_CompleteDot[position]->SetActive(true);
  return true;
}

void Main_Support_UI_Script::MainMode_ProgressBar(int index, const BigInteger& now, const BigInteger& max) {
  const bool main_stage = InMainMode();
  // Outside the main mode the index counts from 1.
  const int position = main_stage ? index : index - 1;
  if (!FillWaveBar(position, now, max)) return;
  // With a max_wave of 4, filling position 3 completes the last bar. The bars then make way for
  // the boss.
  if (position + 1 == max_wave) {
    ShowWaveBars(0);
    Boss_Slider->Announce();
    Wave_Text->SetText("BOSS");
    Boss_Alert->SetActive(main_stage);
  }
  if (main_stage) Speech->Bubble_Active(LC_WaveClear);
}

void Main_Support_UI_Script::Dungeon_ProgressBar(int index, const BigInteger& now, const BigInteger& max) {
  FillWaveBar(index, now, max);
}

void Main_Support_UI_Script::Boss_ProgressBar(const BigInteger& now, const BigInteger& max) {
  Boss_Alert->SetActive(false);
  // A fresh boss starts with a full gauge at once, without a glide.
  if (now == 0) Boss_Slider->Set(1);
  if (now >= max) {
    ShowWave(max_wave);
    Speech->Bubble_Active(LC_WaveClear);
    // A gauge at rest is emptied at once. One that is still moving goes on to the glide below,
    // whose target is 0 when `now` equals `max`.
    if (!Boss_Slider->moving()) return Boss_Slider->Set(0);
  }
  // Here `now` counts up and the gauge shows what is left: 30 of 120 gives 90 / 120 = 0.75.
  Boss_Slider->GlideTo(Share(max - now, max));
}

void Main_Support_UI_Script::Golem_ProgressBar(int monsterId, const BigInteger& now, const BigInteger& max) {
  Stage_Text->SetText(UiText(491, Store().NowDungeonID));
  // The table lookups are made only when the golem changes, not on each step of its gauge.
  if (std::exchange(shown_golem_, monsterId) != monsterId) {
    golem_tint_ = GolemTint(monsterId);
    golems_left_ = GolemsLeft(monsterId);
  }
  // A monster without a tint leaves the colour and the count as they were.
  if (golem_tint_) {
    if (Boss_Slider->SetTint(*golem_tint_)) Boss_Slider->Set(1);
    Golem_Text->SetText(UiText(751, golems_left_));
  }
  // Unlike in Boss_ProgressBar, `now` is what is left, so it is used as it comes.
  Boss_Slider->GlideTo(Share(now, max));
}

void Main_Support_UI_Script::Android_ProgressBar(int now, int max) const {
  Android_Gauge_Img->SetFillAmount(Share(now, max));
}

void Main_Support_UI_Script::AndroidKill_Count_Increase(int count) const {
  Enemy_Count_Text->SetText(UiText(200, count));
}

void Main_Support_UI_Script::Android_Step_Change(int step) const { Wave_Text->SetText(UiText(375, step)); }

void Main_Support_UI_Script::Android_Achieve(int step) const {
  const auto record = Store().Return_DungeonData(KMT_AndroidDungeon);
  // Reaching a step completes the one before: step 8 announces 7, if the record is below 7.
  // Without a record the best is 0, so step 1 announces nothing.
  if (step - 1 > (record ? record->MaxClearId : 0)) ShowBanner(UiText(535, step - 1));
}

void Main_Support_UI_Script::GuildDungeon_TotalDamage(const BigInteger& total) const {
  GuildDungeon_Total_Dmg_Text->SetText(BigInteger_Script::BigInteger_Text_1(total));
}

void Main_Support_UI_Script::GuildDungeon_DPS(const BigInteger& dps) {
  // Spares the formatting while the value stays the same. An empty shown_dps_ lets the first value
  // through.
  if (shown_dps_ && *shown_dps_ == dps) return;
  shown_dps_ = dps;
  GuildDungeon_DPS_Text->SetText(UiText(742, BigInteger_Script::BigInteger_Text_1(dps)));
}

void Main_Support_UI_Script::VurAvuri_Gauge_Amount(float amount, float maximum, bool filling) const {
  if (filling) {
    Vov_Effect->SetActive(false);
  } else if (!Devil_OJ_Root->Devil_Effect_OJ_a->active()) {
    // The effect gives way to other things on the screen. While Devil_Effect_OJ_a is active, this
    // branch is not reached and Vov_Effect keeps its state.
    const auto& hub = Hub();
    Vov_Effect->SetActive(!hub.Resource_On && !hub.Enchant_Progress && !hub.Powersavemode && NoPopupOpen());
  }
  Devil_OJ_Root->Show(amount, maximum, filling);
}

void Main_Support_UI_Script::VurAvuri_Init() const { VurAvuri_Gauge_Amount(0, 1, true); }

void Main_Support_UI_Script::Init_BreakRepeat() const {
  const bool break_through = Store().MainStageData->IsBreakThrough;
  Break_OJ->SetActive(break_through);
  Repeat_OJ->SetActive(!break_through);
}

void Main_Support_UI_Script::Break_Repeat(bool break_through) const {
  SoundManager::i().Sound_SE_Play("Sound_Stage_Change");
  ShowBanner(UiText(break_through ? 533 : 532));
  // Reads the stored choice, not the parameter, so the store has to hold the new choice before
  // this method is called.
  Init_BreakRepeat();
}

void Main_Support_UI_Script::ShowBanner(std::string text) const {
  // The text is set before the replay, so that the effect starts with the new words.
  StageEffect_Text->SetText(std::move(text));
  PopupEffect->Replay();
}
