/*
 * Draws one skill, pet or companion in two passes. InitUI looks the item up in the data tables,
 * sets its picture, name and lock text, and records the level and stage that open it. UpdateUI
 * then lays the player's own state on top, through DrawOwnership. SetVoid empties the slot when no
 * table row was found. In a deck slot UpdateUI also sets locked_, which SetArrow and SetIconSee
 * read, so both depend on an UpdateUI having run for the current data.
 */
#include "screens/companions/deck_slot.h"

#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/templates/attributes.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "screens/widgets/item_display.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT_AS(decks::DeckSlot, "DeckEditorSlot");

namespace decks {
namespace {

constexpr std::string_view BASIC_SLOT = "item_back_Normal";

}  // namespace

void DeckSlot::Configure(const Attributes& attributes) {
  ButtonSlotUI::Configure(attributes);
  isDeck = attributes.GetBool("is-deck");
  isSelect = attributes.GetBool("is-select");
}

void DeckSlot::InitUI() {
  // Undoes an earlier SetVoid(true) before drawing. In a deck slot this brings back the rarity
  // image alone; the icon follows in UpdateUI.
  SetVoid(false);
  bool found = false;
  switch (data.type) {
    case DeckType::Skill:
      if (const auto* row =
              Tables().Skill_DataTable.ActiveSkillDisplay.Find(&cActiveSkillDisplay::SkillNumberIDX, data.skill)) {
        iconImage->SetSprite(row->SkillIcon);
        rarityImage->SetSprite(UILoader::LoadRarityImage(row->SkillRarity));
        const auto* acquire =
            Tables().SkillLevelUp_DataTable.AcquireSkills.Find(&cAcquireSkills::SkillNumberIDX, data.skill);
        // A skill without an acquisition row counts as open from level 1. DrawOwnership compares
        // this number with the character's level, so it must be set before UpdateUI.
        level = acquire ? acquire->SkillAcquisitionLevel : 1;
        if (lockText) lockText->SetText(Localize::Format("UI", ui_text::kLevelLockText, level));
        if (nameText) nameText->SetText(Localize::Format("SKILL", row->SkillNameKey));
        found = true;
      }
      break;
    case DeckType::Pet:
      if (const cItem* row = data.item == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(data.item)) {
        screens::DrawItem(*row, *iconImage, *rarityImage);
        if (nameText) nameText->SetText(Localize::Format("ITEM", row->ItemName));
        found = true;
      }
      break;
    case DeckType::Companion: {
      const auto& companions = Tables().Companion_DataTable;
      const auto* row = companions.CompanionDisplay.Find(&cCompanionDisplay::CompanionType, data.companion);
      if (!row) break;
      iconImage->SetSprite(isSelect ? row->CompanionImageDeck : row->CompanionImage);
      rarityImage->SetSprite(
          UILoader::LoadRarityImage(isSelect ? row->CompanionDeckColor : row->CompanionIconBackGroundColor));
      if (nameText) nameText->SetText(Localize::Format("NAME", row->CompanionName));
      const auto* condition = companions.CompanionAcquisitionConditions.Find(
          &cCompanionAcquisitionConditions::CompanionType, data.companion);
      stage = condition ? condition->StageNumber : 1;
      level = condition ? condition->CharacterLv : 1;
      std::string lock;
      // The text names a single condition: a stage other than 1 wins over the level, and with both
      // at 1 it stays empty. DrawOwnership tests both numbers.
      if (stage != 1) {
        lock = StageLockText(stage);
      } else if (level != 1) {
        lock = Localize::Format("UI", ui_text::kLevelLockText, level);
      }
      if (lockText) lockText->SetText(lock);
      found = true;
      break;
    }
    default:
      return node()->SetActive(false);
  }
  if (found) {
    SetActive(isDeck);
  } else {
    SetVoid(true);
  }
  UpdateUI();
}

void DeckSlot::SetVoid(bool on) {
  if (!on) {
    (isDeck ? static_cast<Image&>(*rarityImage) : static_cast<Image&>(*iconImage)).node()->SetActive(true);
    return;
  }
  SetActive(false);
  Show(lockImage, false);
  if (isDeck) {
    rarityImage->node()->SetActive(false);
    iconImage->node()->SetActive(false);
  } else {
    // Outside the deck the slot falls back to a plain background and forgets its item, so the
    // UpdateUI that ends InitUI finds it empty and skips DrawOwnership.
    iconImage->node()->SetActive(false);
    rarityImage->SetSprite(BASIC_SLOT);
    const DeckType type = data.type;
    data = {};
    data.type = isDeck ? type : DeckType::None;
  }
  if (levelText) levelText->SetText("");
  if (lockText) lockText->node()->SetActive(false);
  if (nameText && !isDeck) nameText->SetText("");
  ShowStars(0, 0, 0);
}

// A star lights while its index plus the offset is below the grade. For grade 9 with a red offset
// of 7, red stars 0 and 1 light (7 and 8 are below 9) and star 2 does not. Grade 0 clears both
// rows.
void DeckSlot::ShowStars(int grade, int first_offset, int vov_offset) const {
  if (starObj) {
    for (int i = 0; i < starObj->child_count(); ++i) starObj->child(i)->SetActive(i + first_offset < grade);
  }
  if (RedstarObj) {
    for (int i = 0; i < RedstarObj->child_count(); ++i) RedstarObj->child(i)->SetActive(i + vov_offset < grade);
  }
}

void DeckSlot::DrawOwnership() {
  const int character = Store().sCharacterData->Level;
  bool owned = false;
  bool show_lock_text = false;
  std::string level_text;
  switch (data.type) {
    case DeckType::Companion:
      if (const auto companion = Store().FindCompanion(data.companion)) {
        owned = true;
        level_text = Localize::Format("UI", ui_text::kLevelText, companion->Level);
        ShowStars(companion->Grade, 1, 8);
      } else {
        show_lock_text = character < level || Store().MainStageData->MaxClearId < stage;
      }
      break;
    case DeckType::Pet:
      // A pet record with an amount of zero counts as not owned. InitUI writes no lock text for
      // pets, so what an earlier item left there is cleared here.
      if (const auto pet = Store().FindPet(data.item); pet && pet->Amount != 0) {
        owned = true;
        ShowStars(pet->Grade, 0, 7);
      } else if (lockText) {
        lockText->SetText("");
      }
      break;
    case DeckType::Skill:
      if (const auto skill = Store().FindSkill(data.skill)) {
        owned = true;
        ShowStars(skill->Grade, 0, 7);
      } else {
        show_lock_text = character < level;
      }
      break;
    default:
      break;
  }
  if (!owned) ShowStars(0, 0, 0);
  Show(lockImage, !owned);
  if (lockText) lockText->node()->SetActive(!owned && (show_lock_text || data.type == DeckType::Pet));
  if (levelText) {
    levelText->SetText(level_text);
    levelText->node()->SetActive(owned && !level_text.empty());
  }
}

void DeckSlot::UpdateUI() {
  const bool empty = data.skill == eSkillNumberIDX::SN_None && data.item == eItemType::IT_None &&
                     data.companion == eCompanionType::CT_None;
  if (!empty) DrawOwnership();
  if (!isDeck) return;
  // This must follow DrawOwnership, because a locked slot overrides what that drew. Indexes count
  // from 0: idx 3 is the fourth slot, and the other one that can be locked, 4, is the fifth.
  locked_ = data.type == DeckType::Skill && !SkillSlotOpen(idx);
  if (locked_) {
    rarityImage->node()->SetActive(true);
    rarityImage->SetSprite(BASIC_SLOT);
    iconImage->node()->SetActive(false);
    Show(lockImage, true);
    if (lockText) {
      const int open_at = idx == 3 ? GameConst::SKILL_SLOT_FOURTH_OPEN_LV : GameConst::SKILL_SLOT_FIFTH_OPEN_LV;
      lockText->SetText(Localize::Format("UI", ui_text::kLevelLockText, open_at));
      lockText->node()->SetActive(true);
    }
    return;
  }
  Show(lockImage, false);
  iconImage->node()->SetActive(!empty);
  rarityImage->node()->SetActive(!empty);
}

void DeckSlot::SetArrow(bool on) const { Show(arrowObj, on && !locked_); }

void DeckSlot::SetIconSee(bool on) const {
  // Hiding works in any open slot, while showing also needs GetSlotActive(). A locked slot keeps
  // its plain background either way.
  if (locked_ || (on && !GetSlotActive())) return;
  rarityImage->node()->SetActive(on);
}

}  // namespace decks
