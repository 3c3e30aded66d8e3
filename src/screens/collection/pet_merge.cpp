/*
 * Merges pet pieces by rarity, and works out whether the pet screen's merge badge should light.
 * The rows count the merges their rarity allows and carry a check mark; a tap changes the mark and
 * the popup's list of chosen rarities together. The merge button sends that list as one request,
 * and the reply clears it and recounts the rows. Until the reply comes, the popup can be neither
 * closed nor asked for another merge.
 */
#include "screens/collection/pet_merge.h"

#include <algorithm>

#include "account/ask.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "foundation/text_keys/ui.h"
#include "openers/rewards.h"
#include "protocol/messages/companions.h"
#include "rules/amounts.h"
#include "rules/pets.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

REGISTER_COMPONENT(PetMergeSlotUI);
REGISTER_COMPONENT(PetMergeUI);
REGISTER_ACTIONS(&PetMergeUI::OnClickMerge, &PetMergeUI::Toggle);

void PetPieceCaculate::Initialize() {
  // Cleared first, so that running it again does not double the groups.
  mergeList.clear();
  for (const eItemMergeGroupType group : EnumValues<eItemMergeGroupType>()) {
    if (group == eItemMergeGroupType::IMGT_None) continue;
    MergeRarity& rarity = mergeList.emplace_back();
    for (const cPetMergeGetRate* row :
         Tables().Pet_DataTable.PetMergeGetRate.FindAll(&cPetMergeGetRate::ItemMergeGroupType, group)) {
      rarity.pieceList.push_back(row->ItemType);
    }
  }
}

bool PetPieceCaculate::CheckMerge() const {
  return std::ranges::any_of(mergeList, [](const MergeRarity& rarity) {
    // Pieces of different pets in a group add up: if a merge cost 10, holdings of 6 and 4 would be
    // enough.
    int64_t sum = 0;
    for (const eItemType piece : rarity.pieceList) sum += rules::ItemAmount(Store(), piece);
    return sum >= GameConst::PET_PIECE_MERGE_COST;
  });
}

void PetMergeSlotUI::InitUI() {
  // Redrawing a row also unchecks it, so whoever redraws the rows has to clear the chosen rarities
  // too.
  checkObj->SetActive(false);
  int64_t pieces = 0;
  for (const eItemType piece : rules::PiecesOfRarity(Tables(), data)) pieces += rules::ItemAmount(Store(), piece);
  resultCount = rules::MergesOfRarity(Tables(), Store(), data);
  // The rarity's name is taken from the item of the first pet that has it; without one the label
  // is empty.
  const cPetBase* first = Tables().Pet_DataTable.PetBase.Find(&cPetBase::EquipmentRarity, data);
  const cItem* item = first ? ItemDataModel::ItemTable(first->ItemType) : nullptr;
  gradeText->SetText(item ? Localize::Format("ETC", static_cast<int>(item->ItemRarity)) : "");
  countText->SetText(
      Localize::Format("UI", ui_text::kCountsText, pieces, resultCount * GameConst::PET_PIECE_MERGE_COST, resultCount));
  button->SetInteractable(resultCount >= 1);
  onObj->SetActive(resultCount >= 1);
}

// A row that allows no merge can't be checked, so it can't enter the list that is sent.
void PetMergeSlotUI::ToggleAction() { checkObj->SetActive(resultCount != 0 && !checkObj->active()); }

// The merge button takes its state from the choice left by the last opening, which is then cleared.
void PetMergeUI::OpenUI() {
  PopupUIBase::OpenUI();
  mergeButton->SetInteractable(!sendRarity.empty());
  sendRarity.clear();
  for (int i = 0; i < std::ssize(toggleList); ++i) {
    // Places count from 0 and the rarities from 1, as the enum's value 0 is passed over: the third
    // toggle stands for value 3.
    toggleList[static_cast<size_t>(i)]->Initialize(static_cast<eEquipmentRarity>(i + 1), i);
  }
  ShowTotal();
}

void PetMergeUI::ShowTotal() {
  int total = 0;
  for (const Ref<PetMergeSlotUI>& toggle : toggleList) total += toggle->GetCount();
  totalText->SetText(Localize::Format("UI", ui_text::kObtainText, total));
}

// A choice made while a merge is asked readies the button too; its tap waits for the reply.
void PetMergeUI::UpdateInit() {
  ShowTotal();
  mergeButton->SetInteractable(!sendRarity.empty());
}

void PetMergeUI::Toggle(int slot) {
  if (slot < 0 || slot >= std::ssize(toggleList)) return;
  PetMergeSlotUI& toggle = *toggleList[static_cast<size_t>(slot)];
  toggle.ToggleAction();
  const eEquipmentRarity rarity = toggle.data;
  // Removed before it is added, so a rarity stands in the list once at the most, and unchecking
  // needs no branch of its own.
  std::erase(sendRarity, rarity);
  if (toggle.ToggleEnable()) sendRarity.push_back(rarity);
  UpdateInit();
}

// The pieces go, and the drawn ones come, once the server agrees, for the rarities that were sent. A refusal takes
// nothing and says nothing: the choice stands, and the button waits until a toggle changes it.
void PetMergeUI::OnClickMerge() {
  // The request comes last in the condition, so nothing is sent while a merge is pending or
  // nothing is chosen. The list is passed as a copy, and the choice outlives a refusal.
  if (serverDelay || sendRarity.empty() || AskMergeAll(sendRarity, this) != ErrorCode::Success) return;
  serverDelay = true;
  mergeButton->SetInteractable(false);
}

ErrorCode PetMergeUI::AskMergeAll(std::vector<eEquipmentRarity> rarities, Ref<PetMergeUI> popup) {
  // The popup may be gone when the reply comes. The sound and the reward do not depend on it, so
  // they come before the test.
  const auto settled = [popup](ErrorCode result, const rules::Paid& paid) {
    if (result == ErrorCode::Success) {
      SoundManager::i().Sound_SE_Play("Sound_Pet_Merge");
      if (!paid.reward.ItemRewards.empty()) openers::Rewards.ShowReward(paid.reward);
    }
    if (!popup) return;
    popup->serverDelay = false;
    if (result != ErrorCode::Success) return;
    popup->sendRarity.clear();
    // The recount also unchecks the rows, in step with the cleared list, and must precede
    // UpdateInit, which adds up their counts.
    for (const Ref<PetMergeSlotUI>& toggle : popup->toggleList) toggle->UpdateUI();
    popup->UpdateInit();
  };
  return account::AskThenApply(ReqPetPieceMergeAll{std::move(rarities)}, settled, account::NoRefusal);
}

void PetMergeUI::CloseUI() {
  if (!serverDelay) PopupUIBase::CloseUI();
}
