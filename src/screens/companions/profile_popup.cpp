/*
 * Shows a companion's profile and lets the player claim its one reward. Open stores the companion
 * so that UI_Init can draw it again after a language change. UI_Init fills the story and the
 * reward rows from the tables, then Set_Reward sets the button from the store. A successful claim
 * runs Set_Reward again and leaves the rest alone.
 */
#include "screens/companions/profile_popup.h"

#include "account/ask.h"
#include "rules/companions.h"
#include "screens/companions/shorthand.h"

REGISTER_COMPONENT(COMPANION_PROFILE_UI_Panel_Script);
REGISTER_ACTIONS(&COMPANION_PROFILE_UI_Panel_Script::OnClick_Reward);

using namespace companions;

namespace {

// The profile pays no more than this many pairs of its reward row.
constexpr size_t kRewardPairs = 4;

}  // namespace

void COMPANION_PROFILE_UI_Panel_Script::Open(const PopupRequest& request, bool /*first*/) {
  current_companion = request.companion;
  UI_Init();
}

void COMPANION_PROFILE_UI_Panel_Script::UI_Init() {
  for (const Ref<REWARD_LIST_Script>& row : Reward_List) row->SetActive(false);
  Complete_OJ->SetActive(false);
  const auto* profile =
      Tables().Companion_DataTable.CompanionProfile.Find(&cCompanionProfile::CompanionType, current_companion);
  const cCompanionDisplay* display = DisplayRow(current_companion);
  // Even without its table rows the popup must set the button, which could otherwise keep the
  // state of the companion shown before.
  if (!profile || !display) return Set_Reward();
  Companion_Image->SetSprite(display->CompanionFullImage_Large);
  Companion_Name->SetText(Localize::Format("NAME", profile->CompanionName));
  Companion_Age->SetText(Localize::Format("NAME", profile->CompanionAge));
  Companion_Belong->SetText(Localize::Format("NAME", profile->CompanionBelong));
  Companion_Story->SetText(Localize::Format("EXPLAIN", profile->CompanionStory));
  if (const cFixReward* reward = rules::FixRewardRow(Tables(), profile->RewardIDX)) {
    size_t shown = 0;
    for (size_t pair = 0; pair < kRewardPairs && shown < Reward_List.size(); ++pair) {
      const ItemCount& entry = reward->RewardItem[pair];
      // Empty pairs are skipped without using up a row: if the second of three pairs is empty, the
      // third appears in row 1, right after row 0.
      if (entry.Item == eItemType::IT_None || entry.Count <= 0) continue;
      Reward_List[shown++]->Show(entry.Item, BigInteger(entry.Count));
    }
  }
  Set_Reward();
}

void COMPANION_PROFILE_UI_Panel_Script::Set_Reward() const {
  const auto companion = Store().FindCompanion(current_companion);
  // A companion that has not joined has neither a claimable reward nor the completed mark; one
  // that has joined shows exactly one of them, by IsGetReward.
  const bool claimable = companion && !companion->IsGetReward;
  Reward_Button->SetInteractable(claimable);
  Dot_OJ->SetActive(claimable);
  Complete_OJ->SetActive(companion && companion->IsGetReward);
}

// The reward is the profile row's, so it is paid and shown at once; a refusal's notice enters the game again.
ErrorCode COMPANION_PROFILE_UI_Panel_Script::AskReward(eCompanionType companion) {
  rules::Paid paid;
  const ErrorCode verdict = account::Ask(ReqGetCompanionProfileReward{companion}, paid, {});
  // `paid` is what the request granted, so it is shown only after a success.
  if (verdict == ErrorCode::Success) Store().Show_Paid(paid, true);
  return verdict;
}

void COMPANION_PROFILE_UI_Panel_Script::OnClick_Reward() {
  if (AskReward(current_companion) == ErrorCode::Success) Set_Reward();
}
