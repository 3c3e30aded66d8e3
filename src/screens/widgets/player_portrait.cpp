/*
 * Fills a portrait, its rarity background and its frame from item rows, with the defaults where
 * there is no row. A snapshot's equipment is first reduced to two item types by EquippedIn, and
 * the other Show then draws them. StageLabel stands apart and turns a stage number into its
 * chapter text.
 */
#include "screens/widgets/player_portrait.h"

#include "account/item_model.h"
#include "account/user/user_model.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/rows/items.h"
#include "foundation/text_keys/ui.h"
#include "ui/ui_loader.h"

REGISTER_COMPONENT(PlayerPortrait);

void PlayerPortrait::Show(eItemType portrait, eItemType frame) {
  // An item without a row in the table falls back to the default just as `IT_None` does.
  if (const cItem* row = portrait == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(portrait)) {
    profileImage->SetSprite(row->ItemImg);
    profileRarity->SetSprite(row->ItemBackGroundColorCode);
  } else {
    profileImage->SetSprite(UserDataModel::GetBasicProfile());
    profileRarity->SetSprite(UILoader::LoadRarityImage(eEquipmentRarity::ER_Normal));
  }
  // The frame falls back on its own, so a known portrait can sit in the default frame.
  const cItem* frame_row = frame == eItemType::IT_None ? nullptr : ItemDataModel::ItemTable(frame);
  frameImage->SetSprite(frame_row ? Sprite::Load(frame_row->ItemImg) : UserDataModel::GetBasicFrame());
}

void PlayerPortrait::Show(const Records<EquipSlotData>& equipped) {
  Show(screens::EquippedIn(equipped, eEquipmentSlotType::EST_ProfileItem),
       screens::EquippedIn(equipped, eEquipmentSlotType::EST_ProfileFrameItem));
}

namespace screens {

std::string StageLabel(int stage_number) {
  const auto& stages = DataTables::instance().MainStage_DataTable.MainStage;
  const cMainStage* stage = stages.Find(&cMainStage::StageNumber, stage_number);
  // With an empty table there is no last row to take, and the label is empty.
  if (!stage && !stages.empty()) stage = &stages[stages.size() - 1];
  return stage ? Localize::Format("UI", ui_text::kStageText, stage->ChapterIDX, stage->ChapterStageIDX) : "";
}

eItemType EquippedIn(const Records<EquipSlotData>& equipped, eEquipmentSlotType slot) {
  for (const auto& entry : equipped) {
    // Null entries are skipped, and the first entry for the slot wins.
    if (entry && entry->SlotType == slot) return entry->ItemType;
  }
  return eItemType::IT_None;
}

}  // namespace screens
