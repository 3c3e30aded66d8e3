/*
 * Runs the skill popup: two lists of slots, active and passive, with a detail panel for the
 * selected one. A click stores the slot in curSlot, then the panel's OnClick gathers table rows
 * and account data into a SkillInfoData, and UpdateInfo draws it. Acquiring and grading up go out
 * through the account calls, and Settled handles the reply. UpdateSkillUI is the common way back:
 * it refreshes the slots and clicks the selected one again, so a redraw follows the same path as a
 * click. curState decides which click path that is and whether the panel opens.
 */
#include "screens/collection/skill_popup.h"

#include <algorithm>
#include <cmath>

#include "account/battle_events.h"
#include "account/data_model_manager.h"
#include "account/hooks.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "account/skills.h"
#include "base/format.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/number_text.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/companions.h"
#include "protocol/messages/companions.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/skills.h"
#include "screens/hooks.h"
#include "screens/widgets/effect_text.h"
#include "screens/widgets/reward_row.h"
#include "stats/hero.h"
#include "stats/rebuilds.h"
#include "ui/popups/notice_popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(SkillInfoUI);
REGISTER_COMPONENT(SkillUIManager);
REGISTER_ACTIONS(&SkillUIManager::ChangePanel, &SkillUIManager::OpenDeckSetting, &SkillUIManager::SkillAcquire,
                 &SkillUIManager::SkillUpgrade, &SkillUIManager::SkillEquip, &SkillUIManager::SayWhatOpens);

namespace {

constexpr std::string_view kSlotTemplate = "SkillSlot";

namespace tutorial = screens::hooks::tutorial;

// The skill tutorials: acquiring the first active skill (two of them), and putting one in the deck.
constexpr int kAcquireTutorial = 6;
constexpr int kSecondAcquireTutorial = 13;
constexpr int kEquipTutorial = 7;

bool AcquireTutorialRuns() {
  const int running = tutorial::Running();
  return running == kAcquireTutorial || running == kSecondAcquireTutorial;
}

// At most two decimals, no trailing zeros and no leading zero; zero is left out.
std::string Decimals(float value) {
  // 0.5 is written as 0.50, cut to 0.5 and then to .5; -0.25 becomes -.25, and 0.004 rounds to
  // zero and gives an empty text.
  const double rounded = std::round(static_cast<double>(value) * 100) / 100;
  if (rounded == 0) return "";
  char buffer[48];
  // Two decimals are always written, so the loop below stops at the point and does not eat the
  // zeros of a whole number: 100.00 is cut to "100." and then to "100". The buffer holds even the
  // largest float, which takes 43 characters with its sign, and the ending zero byte.
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

std::string SkillText(int key, const std::array<float, 6>& values) {
  return Localize::Format("SKILL", key, Decimals(values[0]), Decimals(values[1]), Decimals(values[2]),
                          Decimals(values[3]), Decimals(values[4]), Decimals(values[5]));
}

// The display row and the rows of two grades of one skill, active or passive alike.
template <class Display, class Level, class Values>
bool Fill(SkillInfoData& info, const Table<Display>& displays, const Table<Level>& levels, eSkillNumberIDX skill,
          int grade, Values values) {
  // Returns false, with info untouched, when the skill has no display row. A missing grade row is
  // allowed and leaves the fields it would fill at their defaults.
  const Display* display = displays.Find(&Display::SkillNumberIDX, skill);
  if (!display) return false;
  const Level* cur = levels.Find(&Level::SkillNumberIDX, skill, &Level::SkillLevel, grade);
  const Level* next = levels.Find(&Level::SkillNumberIDX, skill, &Level::SkillLevel, grade + 1);
  // At the last grade there is no next row, so both sides show the same values.
  if (!next) next = cur;
  info.rarity = display->SkillRarity;
  info.iconID = display->SkillIcon;
  info.nameID = display->SkillNameKey;
  info.explainID = display->SkillExplain;
  if (cur) {
    info.curEFValue = values(*cur);
    info.effectType = cur->OwnedEffect;
    info.beforeEffect = cur->OwnedEffectValue;
  }
  if (next) {
    info.nextEFValue = values(*next);
    info.afterEffect = next->OwnedEffectValue;
  }
  return true;
}

// The order must match the places in the skill's text. Damage is stored as a fraction and shown in
// percent, so 1.5 becomes 150, while distance and times pass unchanged.
std::array<float, 6> ActiveValues(const cRozuVuvSkill_Active& row) {
  return {row.Dmg1 * 100, row.Dmg2 * 100, row.MoveDistance, row.DurationTime, row.HitCycle, row.CoolTime};
}

// Passives have five values; the zero in the sixth place turns into an empty text in Decimals. A
// probability of 0.25 is passed on as 25.
std::array<float, 6> PassiveValues(const cRozuVuvSkill_Passive& row) {
  return {row.InvocationProbability * 100, row.DurationTime,          row.Effect[0].Value * 100,
          row.Effect[1].Value * 100,       row.Effect[2].Value * 100, 0};
}

void Replay(Node& effect) {
  effect.SetActive(false);
  effect.SetActive(true);
}

}  // namespace

// ---- the detail panel

void SkillInfoUI::Initialize(SkillUIManager* ui) {
  Close();
  uiManager = ui;
}

// Needs curSlot to be set first, as both click handlers do. A skill not owned counts as grade 0,
// and its rows are looked up for that grade. The caller's type picks the tables, so it must match
// the list that the slot stands in.
void SkillInfoUI::OnClick(eSkillType type) {
  if (!uiManager || !uiManager->curSlot) return;
  const eSkillNumberIDX skill = uiManager->curSlot->data.skillIdx;
  const auto owned = Store().FindSkill(skill);
  const int grade = owned ? owned->Grade : 0;
  SkillInfoData info;
  info.grade = grade;
  const bool found = type == eSkillType::ST_Passive
                         ? Fill(info, Tables().PassiveSkill_DataTable.PassiveSkillDisplay,
                                Tables().PassiveSkill_DataTable.RozuVuvSkill_Passive, skill, grade, PassiveValues)
                         : Fill(info, Tables().Skill_DataTable.ActiveSkillDisplay,
                                Tables().Skill_DataTable.RozuVuvSkill_Active, skill, grade, ActiveValues);
  if (!found) return;
  if (const auto* acquire =
          Tables().SkillLevelUp_DataTable.AcquireSkills.Find(&cAcquireSkills::SkillNumberIDX, skill)) {
    info.acquireID = acquire->ConditionExplain;
    info.acquireLevel = acquire->SkillAcquisitionLevel;
    info.acquireStage = acquire->SkillAcquisitionStage;
  }
  if (const auto* cost = Tables().SkillLevelUp_DataTable.SkillsLevelUp.Find(&cSkillsLevelUp::SkillNumberIDX, skill,
                                                                            &cSkillsLevelUp::SkillLevel, grade)) {
    const std::pair<eItemType, int> costs[] = {{cost->MaterialItem1, cost->MaterialItem1Cost},
                                               {cost->MaterialItem2, cost->MaterialItem2Cost},
                                               {cost->SkillBooklItem, cost->SkillBooklItemCost}};
    for (const auto& [item, amount] : costs) {
      if (amount <= 0 || item == eItemType::IT_None || !ItemDataModel::ItemTable(item)) continue;
      info.materialSlotDatas.push_back({item, rules::ItemAmount(Store(), item), amount});
    }
  }
  UpdateInfo(info, type);
}

void SkillInfoUI::UpdateInfo(const SkillInfoData& data, eSkillType type) {
  // This is the copy taken at the last click, so a change of ownership shows only after the slot
  // is refreshed and clicked again; UpdateSkillUI does both.
  const SkillSlotData& slot = uiManager->curSlot->data;
  const bool owned = slot.isOwned;
  const bool locked = slot.isLocked;
  iconImage->SetSprite(data.iconID);
  backImage->SetSprite(UILoader::LoadRarityImage(data.rarity));
  nameText->SetText(Localize::Format("SKILL", data.nameID));
  ratingText->SetText(Localize::Format("ETC", static_cast<int>(data.rarity) - 1));
  rarityColorImage->SetColor(UILoader::LoadRarityColor(data.rarity));
  levelText->SetText(Localize::Format("UI", ui_text::kGradeText, data.grade));
  ShowGradeStars(*starList, *RedstarList, data.grade);

  // Locked is asked before owned, so a locked skill shows the lock and not the acquire button. A
  // passive has no equip button and shows as applied once it is owned.
  if (locked) {
    Button(false, false, false, true, false);
  } else if (!owned) {
    Button(false, true, false, false, true);
  } else if (type == eSkillType::ST_Passive) {
    Button(false, false, true, false, false);
  } else {
    Button(true, false, false, false, false);
  }

  beforeText->SetText(owned ? SkillText(data.explainID, data.curEFValue)
                            : Localize::Format("UI", ui_text::kNotOwnedText));
  // For a skill not owned this side shows the row of grade 0, not of grade 1, because OnClick
  // looked the rows up with grade 0.
  afterText->SetText(SkillText(data.explainID, owned ? data.nextEFValue : data.curEFValue));
  effectNameText->SetText(screens::EffectName(data.effectType));
  beforeEffectText->SetText(owned ? Localize::Format("UI", ui_text::kPercentText, Decimals(data.beforeEffect * 100))
                                  : "");
  afterEffectText->SetText(
      owned ? "▶\t" + Localize::Format("UI", ui_text::kPercentText, Decimals(data.afterEffect * 100)) : "");

  // Starts true and falls only on a material that is short, so a grade without materials counts as
  // affordable. With 3 held of 10 needed, the 3 is coloured and the whole grade-up is barred. Only
  // materials with a row in slotList are counted, so the list needs as many rows as a grade can
  // have materials.
  bool affordable = true;
  for (size_t i = 0; i < slotList.size(); ++i) {
    REWARD_LIST_Script& row = *slotList[i];
    const bool shown = owned && i < data.materialSlotDatas.size();
    row.node()->SetActive(shown);
    if (!shown) continue;
    const SkillInfoData::Material& material = data.materialSlotDatas[i];
    row.Show(material.item);
    std::string held = BigInteger_Script::BigInteger_Text_1(BigInteger(material.curAmount));
    if (material.curAmount < material.needAmout) {
      held = "<color=vov>" + held + "</color>";
      affordable = false;
    }
    row.Reward_Amount->SetText(Localize::Format("UI", ui_text::kFractionText, held, material.needAmout));
  }
  // The grade test is needed because at the top, with no costs left, affordable stays true.
  upgradeVovDotObj->SetActive(owned && affordable && data.grade < rules::kTopSkillGrade);

  if (!owned) {
    std::string condition;
    // The larger of the two numbers is the condition: level 30 with stage 0 names level 30, and
    // level 0 with stage 45 names the chapter and stage of stage 45. Equal numbers leave the text
    // empty.
    if (data.acquireLevel == data.acquireStage) {
      condition = "";
    } else if (data.acquireStage < data.acquireLevel) {
      condition = Localize::Format("SKILL", data.acquireID, data.acquireLevel);
    } else {
      const cMainStage* stage = rules::MainStageRow(Tables(), data.acquireStage);
      condition =
          Localize::Format("SKILL", data.acquireID, stage ? stage->ChapterIDX : 0, stage ? stage->ChapterStageIDX : 0);
    }
    upgradeCondiText->SetText(condition);
  }
  // At the highest grade the grade-up area stays, with no cost row left, and its button does nothing.
  const bool top = data.grade >= rules::kTopSkillGrade;
  // upgradeObj is switched before the lines below, which read its active state to choose between
  // the grade-up button, the lacking one and the block.
  upgradeObj->SetActive(owned);
  acquireObj->SetActive(!owned && !locked);
  upgradeButton->SetActive(upgradeObj->active() && affordable);
  upgradeLackButton->SetActive(upgradeObj->active() && !affordable);
  upgradeBlockObj->SetActive(!upgradeObj->active());
  maxGradeObj->SetActive(top);
}

// Besides the buttons this steers the equip tutorial: it goes on when the equip button shows and
// pauses otherwise. Each redraw of the panel comes through here.
void SkillInfoUI::Button(bool equip, bool acquire, bool applied, bool lock, bool badge) const {
  equipButton->SetActive(equip);
  acquireButton->SetActive(acquire);
  applideButton->SetActive(applied);
  lockButotn->SetActive(lock);
  acquireVovDotObj->SetActive(badge);
  if (tutorial::Running() == kEquipTutorial) equip ? tutorial::Move_Tutorial(2) : tutorial::Pause_Tutorial();
}

void SkillInfoUI::SayWhatOpens() const { PopupUIManager::Notice().Text(upgradeCondiText->text()); }

void SkillInfoUI::SkillEquip() const {
  if (!uiManager || !uiManager->curSlot) return;
  openers::Companions.OpenMainSkillDeck(uiManager->curSlot->data.skillIdx);
  if (tutorial::Running() != kEquipTutorial) return;
  tutorial::Move_Tutorial(3);
  tutorial::SetFreezing(true);
}

void SkillInfoUI::SkillAcquire() {
  if (!uiManager || !uiManager->curSlot || uiManager->curSlot->data.isLocked) return;
  const eSkillNumberIDX skill = uiManager->curSlot->data.skillIdx;
  // The popup's state, not the slot's own type, names the kind asked for: Info asks for an active
  // skill, Passive for a passive one, and another state sends ST_None.
  eSkillType type = eSkillType::ST_None;
  if (uiManager->CheckUIState(UIManagerState::Info)) type = eSkillType::ST_Active;
  if (uiManager->CheckUIState(UIManagerState::Passive)) type = eSkillType::ST_Passive;
  // Success here is not yet the server's verdict. The redraw shows the account as it stands now,
  // and Settled redraws once the reply is in.
  if (AskAcquire(type, skill, this) == ErrorCode::Success) uiManager->UpdateSkillUI();
}

void SkillInfoUI::SkillUpgrade() {
  if (!uiManager || !uiManager->curSlot) return;
  const eSkillNumberIDX skill = uiManager->curSlot->data.skillIdx;
  // No next cost, as at the top grade, ends the press without a notice; only a shortage is told to
  // the player.
  if (!rules::NextGradeCost(Tables(), Store(), skill)) return;
  if (!rules::CanRaiseSkill(Tables(), Store(), skill))
    return PopupUIManager::Notice().Text(Localize::Format("UI", ui_text::kNotEnoughResourcesText));
  if (AskUpgrade(skill, this) == ErrorCode::Success) uiManager->UpdateSkillUI();
}

// The callback holds a Ref to the panel, so a reply that arrives after the panel is gone skips
// Settled.
ErrorCode SkillInfoUI::AskAcquire(eSkillType type, eSkillNumberIDX skill, Ref<SkillInfoUI> view) {
  return account::AskGetSkill(type, skill, [view, skill](ErrorCode verdict) {
    if (view) view->Settled(skill, verdict, true);
  });
}

ErrorCode SkillInfoUI::AskUpgrade(eSkillNumberIDX skill, Ref<SkillInfoUI> view) {
  return account::AskSkillGradeUp(skill, [view, skill](ErrorCode verdict) {
    if (view) view->Settled(skill, verdict, false);
  });
}

// A refusal has been put back; its notice opens over the panel redrawn, and its closing brings the server's account
// back.
void SkillInfoUI::Settled(eSkillNumberIDX skill, ErrorCode verdict, bool acquired) {
  if (verdict == ErrorCode::Success) {
    const auto owned = Store().FindSkill(skill);
    // Only a grade-up of an active skill is announced; skills numbered above kLastActiveSkill and
    // fresh acquisitions are left out.
    if (!acquired && owned && static_cast<int>(skill) <= rules::kLastActiveSkill) {
      DelegateManager_Script::instance().OnChange_SkillData(owned);
    }
    // Rebuilt before UpdateSkillUI, because the total power shown there is read from these stats.
    stats::AfterSkills(New_Attribute_Script::instance());
    // The player may have selected another skill meanwhile; then the change is drawn without
    // effect or sound.
    if (uiManager && uiManager->curSlot && uiManager->curSlot->data.skillIdx == skill) {
      Replay(acquired ? *acquireEffect : *upgradeEffect);
      SoundManager::i().Sound_SE_Play(acquired ? "Sound_Skill_Get" : "Sound_Skill_LevelUp");
    }
  }
  if (uiManager) uiManager->UpdateSkillUI();
  account::hooks::badges::SkillVovDot();
  if (acquired) tutorial::End_Tutorial_Check();
}

// ---- the popup

SkillUIManager* SkillUIManager::Open(int panel) {
  auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  // Panel 0 needs no call, since OpenUI starts on it. The popup can be null here, and the caller
  // then gets that null.
  if (popup && panel != 0) popup->ChangePanel(panel);
  return popup;
}

void SkillUIManager::OnCreate() {
  DataModelManager::Instance().AddStageClear(this);
  // The account's MainStageData must be loaded before the popup is created. An account without
  // decks gets three empty ones.
  auto& decks = Store().MainStageData->SkillDeck;
  if (decks.empty()) decks.resize(3);
  UpdateTotalPower();
  curState = UIManagerState::Info;
  infoUI->Initialize(this);
  SlotInit();
}

void SkillUIManager::OnDestroy() { DataModelManager::Instance().RemoveStageClear(this); }

void SkillUIManager::SlotInit() {
  // Builds either list with the same steps. Stable sorting keeps table order among equal OderId
  // values, slots that exist are reused, and a slot's index is the number its click handler
  // receives.
  const auto build = [this](auto rows, eSkillType type, Node& parent, std::vector<Ref<SkillSlotUI>>& slots,
                            auto action) {
    std::ranges::stable_sort(rows, {}, [](const auto* row) { return row->OderId; });
    while (slots.size() < rows.size()) slots.emplace_back(Instantiate(kSlotTemplate, &parent)->Get<SkillSlotUI>());
    for (size_t i = 0; i < rows.size(); ++i) {
      SkillSlotData data{.skillIdx = rows[i]->SkillNumberIDX, .type = type, .slotType = SkillSlotData::SlotType::Slot};
      slots[i]->Initialize(data, static_cast<int>(i));
      slots[i]->SetAction([this, action](SkillSlotData value, int num) { (this->*action)(value, num); });
    }
  };
  std::vector<const cActiveSkillDisplay*> actives;
  for (const auto& row : Tables().Skill_DataTable.ActiveSkillDisplay) {
    if (row.SkillRarity != eSkillRarity::SR_None) actives.push_back(&row);
  }
  std::vector<const cPassiveSkillDisplay*> passives;
  for (const auto& row : Tables().PassiveSkill_DataTable.PassiveSkillDisplay) passives.push_back(&row);
  build(actives, eSkillType::ST_Active, *activeSlotListObj, activeSlotUIList, &SkillUIManager::ClickSlotUI);
  build(passives, eSkillType::ST_Passive, *passiveSlotListObj, passiveSlotUIList, &SkillUIManager::ClickInfoUI);
}

void SkillUIManager::OpenUI() {
  ChangePanel(0);
  PopupUIBase::OpenUI();
  UpdateUI();
}

void SkillUIManager::CloseUI() {
  account::hooks::badges::SkillVovDot();
  PopupUIBase::CloseUI();
}

void SkillUIManager::UpdateUI() {
  UpdateVovDot();
  UpdateSkillUI();
  UpdateTotalPower();
  goldText->SetText(BigInteger_Script::BigInteger_Text_1(BigInteger(Store().Get_Currency(eItemType::IT_Gold))));
  diaText->SetText(String_Script::Format(STRING_FORMAT::INTEGER_1, Store().Get_Currency(eItemType::IT_Dia)));
}

void SkillUIManager::OnEvent() {
  if (!node()->active() || !curSlot) return;
  if (curState != UIManagerState::Passive && curState != UIManagerState::Info) return;
  UpdateSkillUI();
}

void SkillUIManager::ChangePanel(int i) {
  const bool active = i == 0;
  activeToggleImage->SetActive(active);
  activePanel->SetActive(active);
  passiveToggleImage->SetActive(!active);
  passivePanel->SetActive(!active);
  // Set before the first slot is clicked, because ClickSlotUI reads it to decide whether the panel
  // opens.
  curState = active ? UIManagerState::Info : UIManagerState::Passive;
  for (auto* list : {&activeSlotUIList, &passiveSlotUIList}) {
    for (const Ref<SkillSlotUI>& slot : *list) {
      slot->Checked(false);
      slot->UpdateSlot();
    }
  }
  if (active) activeScroll->SetNormalizedPosition({0, 1});
  std::vector<Ref<SkillSlotUI>>& shown = Shown();
  if (shown.empty()) return;
  if (active) {
    ClickSlotUI(shown.front()->data, 0);
  } else {
    ClickInfoUI(shown.front()->data, 0);
  }
}

void SkillUIManager::ClickSlotUI(SkillSlotData data, int num) {
  if (curState == UIManagerState::Deck && (data.isLocked || !data.isOwned)) return;
  curSlot = SkillSlot{data, num};
  infoUI->OnClick(eSkillType::ST_Active);
  nonSelectText->SetActive(false);
  if (curState == UIManagerState::Deck) infoUI->Close();
  if (curState == UIManagerState::Info) infoUI->Open();
  if (data.type == eSkillType::ST_Active) {
    for (int i = 0; i < std::ssize(activeSlotUIList); ++i) activeSlotUIList[static_cast<size_t>(i)]->Checked(i == num);
  }
  if (AcquireTutorialRuns()) num == 0 ? tutorial::Move_Tutorial(2) : tutorial::Pause_Tutorial();
}

void SkillUIManager::ClickInfoUI(SkillSlotData data, int num) {
  // Unlike ClickSlotUI, this opens the panel in any state and pauses whichever tutorial runs.
  curSlot = SkillSlot{data, num};
  infoUI->OnClick(eSkillType::ST_Passive);
  infoUI->Open();
  nonSelectText->SetActive(false);
  if (tutorial::Running() != 0) tutorial::Pause_Tutorial();
  if (data.type != eSkillType::ST_Passive) return;
  for (int i = 0; i < std::ssize(passiveSlotUIList); ++i) passiveSlotUIList[static_cast<size_t>(i)]->Checked(i == num);
}

void SkillUIManager::UpdateSkillUI() {
  if (!curSlot) return;
  UpdateVovDot();
  // UpdateVovDot refreshes each list only up to its first slot with a dot, so this loop is needed
  // for the rest.
  for (auto* list : {&activeSlotUIList, &passiveSlotUIList}) {
    for (const Ref<SkillSlotUI>& slot : *list) slot->UpdateSlot();
  }
  std::vector<Ref<SkillSlotUI>>& shown = Shown();
  if (shown.empty()) return;
  // The empty check above keeps the upper bound at 0 or more, which std::clamp needs. With 8
  // slots, a slotID of 12 becomes 7.
  const int idx = std::clamp(curSlot->slotID, 0, static_cast<int>(shown.size()) - 1);
  const SkillSlotData data = shown[static_cast<size_t>(idx)]->data;
  if (curState == UIManagerState::Passive) {
    ClickInfoUI(data, idx);
  } else {
    ClickSlotUI(data, idx);
  }
  UpdateTotalPower();
}

void SkillUIManager::UpdateVovDot() const {
  const auto any = [](const std::vector<Ref<SkillSlotUI>>& slots) {
    return std::ranges::any_of(slots, [](const Ref<SkillSlotUI>& slot) {
      slot->UpdateSlot();
      return slot->GetVovDot();
    });
  };
  activeVovDot->SetActive(any(activeSlotUIList));
  passiveVovDot->SetActive(any(passiveSlotUIList));
}

void SkillUIManager::UpdateTotalPower() const {
  // The stat is a fraction: 0.125 is shown as 12.50%.
  const float bonus = New_Attribute_Script::instance().PLS_StatusData[eEffectType::ET_SkillAttackPowerIncrease];
  totalEffectText->SetText(Format("{0:0.00}%", bonus * 100));
}

void SkillUIManager::OpenDeckSetting() const {
  const cDungeon* android =
      Tables().Dungeon_DataTable.Dungeon.Find(&cDungeon::KlvModeType, eKlvModeType::KMT_AndroidDungeon);
  // Without a dungeon row the required stage is 0, so a MaxClearId of 0 or more opens the decks.
  const int open = android ? android->StageOpenNumber : 0;
  if (Store().MainStageData->MaxClearId >= open)
    return openers::Companions.OpenAllDecks(eKlvModeType::KMT_AndroidDungeon, {});
  const cMainStage* stage = rules::MainStageRow(Tables(), open);
  PopupUIManager::Notice().Text(Localize::Format("UI", ui_text::kStageLockText, stage ? stage->ChapterIDX : 0,
                                                 stage ? stage->ChapterStageIDX : 0));
}

// Deck closes the panel and Info opens it; any other state leaves it as it is.
void SkillUIManager::ChangeUIState(UIManagerState state) {
  curState = state;
  if (state == UIManagerState::Deck) infoUI->Close();
  if (state == UIManagerState::Info) infoUI->Open();
}
