/*
 * Draws each pet set as a row with the effect of one grade, lets the reward steps of a set be
 * claimed in a popup, and adds up the set effects that the active deck earns. All three read the
 * static pet tables and the account's owned pets through Store(). A row hands its set number to
 * the popup, whose Draw rebuilds the list of claimable steps that both ways of claiming check
 * first. The server's reply frees the popup for another claim and draws it again. The effect panel
 * stands apart from the rows and works from the deck's pets.
 */
#include "screens/collection/pet_sets.h"

#include <algorithm>
#include <cmath>

#include "account/ask.h"
#include "account/data_model_manager.h"
#include "account/item_model.h"
#include "account/shorthand.h"
#include "engine/templates/attributes.h"
#include "engine/templates/templates.h"
#include "engine/widgets/actions.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/text_keys/ui.h"
#include "openers/rewards.h"
#include "protocol/messages/companions.h"
#include "rules/collection.h"
#include "rules/pets.h"
#include "rules/rewards.h"
#include "screens/widgets/item_display.h"
#include "ui/hub/ui_manager.h"
#include "ui/popups/popup_manager.h"

REGISTER_COMPONENT(PetSetSlotUI);
REGISTER_COMPONENT(PetRewardSlotUI);
REGISTER_COMPONENT(PetSetRewardUI);
REGISTER_COMPONENT(PetSetEffectCalc);
REGISTER_ACTIONS(&PetSetSlotUI::MoveReward, &PetSetSlotUI::OpenSetReward, &PetSetRewardUI::GetAllReward);

namespace {

// The table's order is kept, and it decides which slot shows which pet. A set with no rows gives
// an empty list.
std::vector<eItemType> Members(int set) {
  std::vector<eItemType> members;
  for (const auto& row : Tables().Pet_DataTable.PetSetRewardGroup) {
    if (row.PetISetRewardGroupIDX == set) members.push_back(row.ItemType);
  }
  return members;
}

// Every member is owned at the grade or above.
bool Reached(int set, int level) {
  // An empty list passes all_of, so a set without members counts as reached at any level; InitUI
  // hides the row of such a set.
  return std::ranges::all_of(Members(set), [level](eItemType pet) {
    const auto owned = Store().FindPet(pet);
    return owned && owned->Grade >= level;
  });
}

// Each member with the stars of its grade once held; a set's row also locks the members not held.
void ShowMembers(const std::vector<Ref<ItemSlot>>& slots, const std::vector<eItemType>& members, bool locks) {
  // Slots past the last member are hidden, and members past the last slot are not drawn.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->node()->SetActive(i < members.size());
    if (i >= members.size()) continue;
    slots[i]->Initialize(ItemSlotData{.itemType = members[i], .star = 0}, static_cast<int>(i));
    const auto owned = Store().FindPet(members[i]);
    // A record alone is not enough: a pet whose Amount is 0 is drawn as not held.
    const bool held = owned && owned->Amount >= 1;
    if (locks) slots[i]->SetLock(!held);
    if (held) slots[i]->ChangeValue(ItemSlotData{.star = owned->Grade});
  }
}

// The whole percent of an effect, the fraction dropped; a value stored as 0.53 reads 53, not the 52 that its float
// times 100 would cut down to.
int WholePercent(float value) {
  const double percent = static_cast<double>(value) * 100.0;
  // The nudge goes away from zero, so -0.53 reads -53 just as 0.53 reads 53. It is too small to
  // lift a real fraction: 0.125 becomes 12.5001 and reads 12.
  return static_cast<int>(std::trunc(percent + std::copysign(1e-4, percent)));
}

}  // namespace

// ---- a set's row

void PetSetSlotUI::InitUI() {
  const auto& abilities = Tables().Pet_DataTable.PetSetAbility;
  std::vector<const cPetSetAbility*> effects;
  for (const auto& row : abilities) {
    if (row.SetItemGroup == data) effects.push_back(&row);
  }
  type = Members(data);
  // The row leaves here before min and max are set, as there is no grade range to show.
  if (type.empty() || effects.empty()) return node()->SetActive(false);
  // The range comes from the first and last matching rows, so the table must list a set's grades
  // in ascending order. The clamp in UpdateUI requires that min is not above max.
  min = effects.front()->PetGrade;
  max = effects.back()->PetGrade;
  ShowMembers(petSlot, type, true);
  curGrade = DataModelManager::CurPetAbility(data);
  UpdateUI();
}

void PetSetSlotUI::UpdateUI() {
  // Every change of grade passes through this clamp. With a range of 3 to 5, a step up from 5
  // makes 6 and is drawn as 5 again.
  curGrade = std::clamp(curGrade, min, max);
  // A grade inside the range may still have no row of its own; both texts are then emptied instead
  // of keeping those of the last grade.
  const cPetSetAbility* effect = Tables().Pet_DataTable.PetSetAbility.Find(&cPetSetAbility::SetItemGroup, data,
                                                                           &cPetSetAbility::PetGrade, curGrade);
  if (effect) {
    const EffectValue& first = effect->MT_SetAbility[0];
    descriptText->SetText(Localize::Format("ET", UI_Manager_Script::ET_EffectNum(first.Type)));
    percentText->SetText("+" + std::to_string(WholePercent(first.Value)) + "%");
  } else {
    descriptText->SetText("");
    percentText->SetText("");
  }
  ShowMembers(petSlot, type, true);
  for (size_t i = 0; i < petSlot.size() && i < type.size(); ++i) {
    const auto owned = Store().FindPet(type[i]);
    // True for a held member that falls short of the grade on show: at grade 5 a pet of grade 4 is
    // marked, while one of grade 5 or one not held is not.
    petSlot[i]->SetActive(owned && owned->Amount >= 1 && owned->Grade < curGrade);
  }
  for (int i = 0; i < starList->child_count(); ++i) starList->child(i)->SetActive(i < curGrade);
  // This depends on the set alone, not on the grade being browsed.
  canReward = DataModelManager::CanPetReward(data);
  button->SetActive(canReward);
}

// Zero steps up and any other value steps down. The bounds are left to UpdateUI.
void PetSetSlotUI::MoveReward(int left) {
  curGrade += left != 0 ? -1 : 1;
  UpdateUI();
}

void PetSetSlotUI::OpenSetReward() const {
  if (auto* popup = PopupUIManager::OpenUI<PetSetRewardUI>(PopupEnum::PetSetReward_Popup_UI)) popup->Initialize(data);
}

// ---- a reward step

void PetRewardSlotUI::InitUI() {
  // One entry stands for the whole reward: the first currency if there is one, otherwise the first
  // item. With neither, the count is blank and the icon is left as it was.
  const RewardData reward = rules::FixReward(Tables(), data.reward);
  eItemType first = eItemType::IT_None;
  int64_t amount = 0;
  if (!reward.FinanceRewards.empty()) {
    first = reward.FinanceRewards.front().ItemType;
    amount = reward.FinanceRewards.front().Amount;
  } else if (!reward.ItemRewards.empty()) {
    first = reward.ItemRewards.front().ItemType;
    amount = reward.ItemRewards.front().Amount;
  }
  countText->SetText(first != eItemType::IT_None ? Localize::Format("UI", ui_text::kTimesText, amount) : "");
  if (const cItem* item = first != eItemType::IT_None ? ItemDataModel::ItemTable(first) : nullptr) {
    rewardIcon->SetSprite(item->ItemImg);
  }
  descriptText->SetText(Localize::Format("UI", ui_text::kEveryMemberStarsText, data.level));
}

void PetRewardSlotUI::Panel(bool complete, bool progress, bool accept) const {
  completeBox->SetActive(complete);
  progressBox->SetActive(progress);
  acceptBox->SetActive(accept);
}

// ---- the popup

void PetSetRewardUI::OnCreate() {
  for (const Ref<PetRewardSlotUI>& slot : rewardSlot) {
    slot->SetAction([this](PetRewardStep step, int num) { GetReward(step, num); });
  }
}

void PetSetRewardUI::Initialize(int set) {
  idx = set;
  ShowMembers(petSlot, Members(set), false);
  int k = 0;
  for (const auto& row : Tables().Pet_DataTable.PetSetReward) {
    if (row.PetISetRewardGroupIDX != set || k >= std::ssize(rewardSlot)) continue;
    rewardSlot[static_cast<size_t>(k)]->Initialize({row.PetRewardIDX, row.PurposePetGradeLevel, row.RewardIDX}, k);
    ++k;
  }
  // Must come before Draw, which skips the inactive slots. With three steps and five slots, the
  // last two are hidden and their old data is never read.
  for (int i = 0; i < std::ssize(rewardSlot); ++i) rewardSlot[static_cast<size_t>(i)]->node()->SetActive(i < k);
  Draw();
}

void PetSetRewardUI::Draw() {
  cache.clear();
  for (const Ref<PetRewardSlotUI>& slot : rewardSlot) {
    if (!slot->node()->active()) continue;
    const PetRewardStep& step = slot->data;
    // Claimed steps are tested first, since a claimed step normally still meets its grade and
    // would otherwise be offered again.
    if (std::ranges::count(Store().sPetRewardData, step.idx) > 0) {
      slot->Panel(true, false, false);
    } else if (Reached(idx, step.level)) {
      slot->Panel(false, false, true);
      cache.push_back(step.idx);
    } else {
      slot->Panel(false, true, false);
    }
  }
  allButton->SetInteractable(!cache.empty());
}

void PetSetRewardUI::GetReward(PetRewardStep step, int) {
  // Only a step that the last Draw found claimable goes through; a press on a claimed or unreached
  // one does nothing.
  if (serverDelay || std::ranges::count(cache, step.idx) == 0) return;
  Claim({step.idx});
}

void PetSetRewardUI::GetAllReward() {
  if (serverDelay || cache.empty()) return;
  Claim(cache);
}

void PetSetRewardUI::Claim(std::vector<int> ids) {
  // The buttons keep their look while the claim is asked; a second press waits for the reply.
  if (AskRewards(std::move(ids), this) == ErrorCode::Success) serverDelay = true;
}

// The reward is credited and shown once the server agrees, whether or not the popup still shows.
ErrorCode PetSetRewardUI::AskRewards(std::vector<int> ids, Ref<PetSetRewardUI> popup) {
  return account::AskThenApply(ReqGetPetReward{std::move(ids)}, [popup](ErrorCode result, const rules::Paid& paid) {
    const bool paid_out = !paid.reward.FinanceRewards.empty() || !paid.reward.ItemRewards.empty();
    if (result == ErrorCode::Success && paid_out) openers::Rewards.ShowReward(paid.reward);
    // Runs on a refusal too, and before the check that the popup still exists.
    DataModelManager::Instance().PetRewardResult(0);
    if (!popup) return;
    // Lowered whatever the verdict, so a refused claim can be tried again.
    popup->serverDelay = false;
    popup->Draw();
  });
}

// ---- the set effects of the active preset

void PetSetEffectCalc::Configure(const Attributes& attributes) {
  Component::Configure(attributes);
  // The present value is the fallback. MIN_GRADE is read at each CalcText, but MAX_GRADE bounds
  // the list built in OnCreate, so a later change does not reach it.
  MIN_GRADE = attributes.GetInt("min-grade", MIN_GRADE);
  MAX_GRADE = attributes.GetInt("max-grade", MAX_GRADE);
}

void PetSetEffectCalc::OnCreate() {
  const auto& groups = Tables().Pet_DataTable.PetSetGroup;
  const cPetSetGroup* last = groups.Last();
  // The last row's number is taken as the highest, so the table must be sorted by set. A number
  // with no rows still gets an entry, with no pets in it.
  const int n = last ? last->SetItemGroup : 0;
  for (int set = 1; set <= n; ++set) {
    Data data;
    for (const auto& row : groups) {
      if (row.SetItemGroup == set) data.pet.push_back(row.ItemType);
    }
    // Effects are gathered from grade 3 up; a set whose weakest pet is below that finds none in
    // CalcText.
    for (int grade = 3; grade <= MAX_GRADE; ++grade) {
      for (const auto& row : Tables().Pet_DataTable.PetSetAbility) {
        if (row.SetItemGroup == set && row.PetGrade == grade) data.ablities.emplace_back(grade, row.MT_SetAbility);
      }
    }
    datas.push_back(std::move(data));
  }
}

void PetSetEffectCalc::CalcText() {
  // An active preset that the list does not hold is empty here, as the hero's stats and the deck panel read it: the
  // panel lists no set that the hero does not have.
  std::vector<eItemType> qualifying;
  for (const eItemType pet : Store().Return_Petdeck().Slot) {
    const auto owned = pet == eItemType::IT_None ? nullptr : Store().FindPet(pet);
    if (owned && owned->Grade >= MIN_GRADE) qualifying.push_back(pet);
  }
  if (qualifying.empty()) return InputText(nullptr);
  std::vector<EffectValue> sums;
  for (const Data& data : datas) {
    // Members must be in the deck and at MIN_GRADE or above; owning them is not enough.
    const bool complete =
        std::ranges::all_of(data.pet, [&](eItemType pet) { return std::ranges::count(qualifying, pet) > 0; });
    if (!complete) continue;
    // The weakest member sets the grade: pets at 5, 4 and 6 give the effect of grade 4. The start
    // value of 100 must stay above every real grade.
    int lowest = 100;
    for (const eItemType pet : data.pet) {
      if (const auto owned = Store().FindPet(pet)) lowest = std::min(lowest, owned->Grade);
    }
    // The match is exact, so a grade without a row adds nothing, rather than falling back to a
    // lower one.
    const auto ability = std::ranges::find(data.ablities, lowest, &std::pair<int, std::array<EffectValue, 2>>::first);
    if (ability == data.ablities.end()) continue;
    for (const EffectValue& effect : ability->second) {
      // Effects of one type share a row across sets: 0.10 and 0.05 are shown as 0.15.
      const auto same = std::ranges::find(sums, effect.Type, &EffectValue::Type);
      if (same != sums.end()) {
        same->Value += effect.Value;
      } else {
        sums.push_back(effect);
      }
    }
  }
  InputText(&sums);
}

void PetSetEffectCalc::InputText(const std::vector<EffectValue>* effects) {
  const size_t count = effects ? effects->size() : 0;
  // Rows are only ever added and then reused. After three effects, a call with one hides the other
  // two rows; a null list hides them all and shows voidObj.
  while (effectList.size() < count) {
    effectList.emplace_back(Instantiate("EffectRow", content.get())->Get<EFFECT_LIST_Script>());
  }
  for (size_t k = 0; k < effectList.size(); ++k) {
    const bool shown = k < count;
    effectList[k]->node()->SetActive(shown);
    if (!shown) continue;
    effectList[k]->Show_Effect((*effects)[k].Type, true);
    effectList[k]->Set_CurrentValue((*effects)[k].Value);
    effectList[k]->Drop_Next();
  }
  voidObj->SetActive(count == 0);
}
