/*
 * Draws an entry of the skill lists in two stages. InitUI looks up what stays fixed for a skill
 * (picture, rarity and the condition that opens it), and UpdateSlot then recomputes from the
 * account what can change: lock, ownership, grade and badge. The acquisition level and stage kept
 * by InitUI are what UpdateSlot compares with the account, so InitUI has to run first for a new
 * record.
 */
#include "screens/collection/skill_slots.h"

#include <algorithm>

#include "account/shorthand.h"
#include "foundation/tables/data_tables.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "rules/skills.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(SkillSlotUI);

namespace {

constexpr int kLevelCondition = 44;
constexpr int kStageCondition = 45;
constexpr int kStarsATier = 7;

}  // namespace

// Grade 9 lights the children 0 to 8 of the first list and, as 9 - 7 = 2, the first two of the
// second. Grade 0 hides both tiers, which is how an unowned skill is drawn.
void ShowGradeStars(const Node& first, const Node& second, int grade) {
  for (int i = 0; i < first.child_count(); ++i) first.child(i)->SetActive(i < grade);
  for (int i = 0; i < second.child_count(); ++i) second.child(i)->SetActive(i < grade - kStarsATier);
}

void SkillSlotUI::InitUI() {
  SetVoid(false);
  if (data.slotType == SkillSlotData::SlotType::None) return UpdateSlot();
  const auto* acquire =
      Tables().SkillLevelUp_DataTable.AcquireSkills.Find(&cAcquireSkills::SkillNumberIDX, data.skillIdx);
  acquireLevel = acquire ? acquire->SkillAcquisitionLevel : 0;
  acquireStage = acquire ? acquire->SkillAcquisitionStage : 0;
  // A skill without an acquisition row counts as opened by level 0, so the level test in
  // UpdateSlot does not lock it.
  data.isLevelLock = !acquire || rules::IsLevelCondition(*acquire);

  std::string icon;
  eSkillRarity rarity{};
  bool found = false;
  if (data.type == eSkillType::ST_Passive) {
    if (const auto* row = Tables().PassiveSkill_DataTable.PassiveSkillDisplay.Find(
            &cPassiveSkillDisplay::SkillNumberIDX, data.skillIdx)) {
      icon = row->SkillIcon;
      rarity = row->SkillRarity;
      found = true;
    }
  } else if (const auto* row = Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX,
                                                                                data.skillIdx)) {
    icon = row->SkillIcon;
    rarity = row->SkillRarity;
    found = true;
  }
  if (!found) {
    SetVoid(true);
    return UpdateSlot();
  }
  iconImage->SetSprite(icon);
  rarityImage->SetSprite(UILoader::LoadRarityImage(rarity));
  if (data.isLevelLock) {
    explainText->SetLocalize("SKILL", kLevelCondition, acquireLevel);
  } else {
    const cMainStage* stage = rules::MainStageRow(Tables(), acquireStage);
    explainText->SetLocalize("SKILL", kStageCondition, stage ? stage->ChapterIDX : 0,
                             stage ? stage->ChapterStageIDX : 0);
  }
  UpdateSlot();
}

void SkillSlotUI::UpdateSlot() {
  if (data.slotType == SkillSlotData::SlotType::None) return;
  data.isGradeUP = rules::CanRaiseSkill(Tables(), Store(), data.skillIdx);
  // Reaching the value is enough: with an acquisition level of 30 the skill is locked at 29 and
  // open at 30.
  data.isLocked = data.isLevelLock ? Store().sCharacterData->Level < acquireLevel
                                   : Store().MainStageData->MaxClearId < acquireStage;
  const auto owned = Store().FindSkill(data.skillIdx);
  data.isOwned = owned != nullptr;
  ShowGradeStars(*starObjList, *RedstarObjList, owned ? owned->Grade : 0);
  const bool equipped = owned && data.type == eSkillType::ST_Active && rules::InMainDeck(Store(), data.skillIdx);
  equipObj->SetActive(equipped);
  lockedObj->SetActive(data.isLocked);
  // The badge needs something to do now: a grade to raise, or a skill that is open but not yet
  // learnt. Deck entries don't show it.
  vovDotObj->SetActive(data.slotType != SkillSlotData::SlotType::Deck &&
                       (data.isGradeUP || (!data.isOwned && !data.isLocked)));
}

void SkillSlotUI::SetVoid(bool value) {
  iconImage->node()->SetActive(!value);
  if (!value) return;
  ShowGradeStars(*starObjList, *RedstarObjList, 0);
  lockedObj->SetActive(false);
  skillObj->SetActive(true);
  rarityImage->SetSprite(UILoader::LoadRarityImage(eSkillRarity::SR_Normal));
}
