/*
 * Draws one goal row in three independent steps: the text with its progress bar, the reward tiles,
 * and the buttons and covers of its state.
 */
#include "screens/widgets/quest_row.h"

#include "foundation/localize.h"
#include "foundation/text_keys/ui.h"
#include "rules/lookup.h"

REGISTER_COMPONENT(Quest_list_Script);

namespace {

void ShowReward(REWARD_LIST_Script& slot, const ItemCount& reward) {
  // Hides a tile that has no reward; Show turns it on again when the row is reused.
  if (reward.Item == eItemType::IT_None) return slot.SetActive(false);
  slot.Show(reward.Item, reward.Count);
}

}  // namespace

void Quest_list_Script::ShowGoal(int explain, int figure, int count, int target) const {
  Quest_Detail->SetText(Localize::Format("QUEST", explain, figure));
  Quest_Count->SetText(Localize::Format("UI", ui_text::kFractionText, count, target));
  // A target of 0 counts as 1, which avoids a division by zero; 3 of 12 fills 0.25 of the bar.
  Quest_Slider->SetFillAmount(static_cast<float>(count) / static_cast<float>(std::max(target, 1)));
}

void Quest_list_Script::ShowRewards(int reward_idx, bool with_second) const {
  const cFixReward* row = rules::FixRewardRow(DataTables::instance(), reward_idx);
  // A missing row yields empty rewards, so `row` is not read when null.
  ShowReward(*Reward_Icon, row ? row->RewardItem[0] : ItemCount{});
  ShowReward(*Additional_Reward_Icon, row && with_second ? row->RewardItem[1] : ItemCount{});
}

// Sets each part on or off, so nothing of an earlier state remains on a reused row.
void Quest_list_Script::ShowState(State state) const {
  Move_Button->SetActive(state == State::InProgress || state == State::Inactive);
  Reward_Button->SetActive(state == State::Claimable);
  Complete_OJ->SetActive(state == State::Complete || state == State::Finished);
  Block_OJ->SetActive(state == State::Inactive || state == State::Locked || state == State::Finished);
  // Templates may leave out these two buttons.
  if (ADReward_Button) ADReward_Button->SetActive(state == State::Advert);
  if (Free_Reward_Button) Free_Reward_Button->SetActive(state == State::FreeAdvert);
}
