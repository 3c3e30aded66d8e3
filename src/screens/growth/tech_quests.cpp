/*
 * Shows one achievement step for each research group and claims the rewards, singly or together.
 * Claim marks the groups in asked_ and hands them to AskClaim, whose reply pays the rewards, frees
 * the marks, lifts the input block and fires claimed. Init_List reads the account afresh at each
 * call, so whoever listens to claimed has to call it to bring the rows up to date. Dot_Check and
 * AskClaim are static and work without a panel.
 */
#include "screens/growth/tech_quests.h"

#include "account/ask.h"
#include "openers/hud.h"
#include "protocol/messages/quests.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "screens/growth/shorthand.h"
#include "screens/hud/badges.h"
#include "screens/hud/hooks.h"
#include "ui/hooks.h"

REGISTER_COMPONENT(Tech_Quest_Panel_Script);
REGISTER_ACTIONS(&Tech_Quest_Panel_Script::OnClick_AllReward, &Tech_Quest_Panel_Script::OnClick_Exit);

using namespace growth;

namespace {

constexpr int kFirstGroup = GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX + 1;
constexpr int kLastGroup = GameConst::RESEARCH_ACHIEVEMENTS_QUEST_LAST_GROUP_IDX;

std::vector<int> ClaimableGroups() { return rules::ClaimableAchievements(Tables(), Store(), kFirstGroup, kLastGroup); }

bool IsCounted(const cAchievementBase& step) {
  // A counter has begun once it has a record, whatever value the record holds.
  return rules::FindBy(Store().sQuestData->RecordInfo, &RecordInfo::RecordType, step.RecordDataUseType) != nullptr;
}

// The step to reach next, or the last one once all are claimed. Past the first step a group shows only once its
// counter has begun.
const cAchievementBase* ShownStep(int group) {
  // With 2 of 3 steps claimed this gives step 3. With all 3 claimed there is no step 4, so step 3
  // is given again and StateOf finds it complete. A group with nothing claimed skips the counter
  // test.
  const int claimed = rules::AchievementStep(Store(), group);
  const cAchievementBase* next = rules::AchievementRow(Tables(), group, claimed + 1);
  if (claimed == 0) return next;
  const cAchievementBase* shown = next ? next : rules::AchievementRow(Tables(), group, claimed);
  return shown && IsCounted(*shown) ? shown : nullptr;
}

Quest_list_Script::State StateOf(const cAchievementBase& step) {
  using enum Quest_list_Script::State;
  const int group = step.AchievementGroupIDX;
  // This test comes first because the last step stays on show after its claim, and the test below
  // asks about the group, not about this step.
  if (step.AchievementStep <= rules::AchievementStep(Store(), group)) return Complete;
  return rules::CanClaimAchievement(Tables(), Store(), group) ? Claimable : InProgress;
}

}  // namespace

bool Tech_Quest_Panel_Script::Dot_Check() { return !ClaimableGroups().empty(); }

void Tech_Quest_Panel_Script::Init_List() {
  int shown = 0;
  for (int group = kFirstGroup; group <= kLastGroup; ++group) {
    // The index moves on only for groups that have a step to show, so the rows stay packed and
    // HideFrom clears the rest.
    if (const cAchievementBase* step = ShownStep(group)) ShowGroup(Quest_List.Show(shown++), *step);
  }
  Quest_List.HideFrom(shown);
  Accept_Dot->SetActive(Dot_Check());
  All_Receive_Button->SetInteractable(Accept_Dot->active());
}

void Tech_Quest_Panel_Script::ShowGroup(Quest_list_Script& row, const cAchievementBase& step) {
  row.QuestIdx = step.AchievementGroupIDX;
  row.ShowGoal(step.QuestExplain, step.PurposeCount, Store().RDT_Check(step.RecordDataUseType), step.PurposeCount);
  row.ShowRewards(step.RewardIDX, true);
  row.ShowState(StateOf(step));
  // Rows are used again at each redraw. Without the Clear, handlers would pile up and one click
  // would also act for the groups shown before.
  row.Move_Button->clicked.Clear();
  row.Move_Button->clicked.Add(this, [this, target = step.NaviPositionType] { OnClick_Move(target); });
  row.Reward_Button->clicked.Clear();
  row.Reward_Button->clicked.Add(this, [this, group = row.QuestIdx] { Claim({group}, false); });
}

void Tech_Quest_Panel_Script::Reconnect_Init() {
  // Marks left here would keep their groups from being claimed again, as no reply is left to free
  // them.
  asked_.clear();
  EndBlock();
}

void Tech_Quest_Panel_Script::OnClick_AllReward() {
  // When nothing new could be asked, the input stays free, since no reply would come to lift the
  // block.
  if (!Claim(ClaimableGroups(), true)) return;
  blocking_ = true;
  hud::hooks::panels::Block_UI_ON();
  All_Receive_Button->SetInteractable(false);
}

void Tech_Quest_Panel_Script::EndBlock() {
  // The exchange lets this be called at any time: the block is lifted once, and only if this panel
  // had set it.
  if (std::exchange(blocking_, false)) ui::hooks::scene_popups::Block_UI_OFF();
}

void Tech_Quest_Panel_Script::OnClick_Move(eNaviPositionType naviType) const {
  OnClick_Exit();
  openers::Hud.Navigation_Move(naviType);
}

// A group stays claimable until its reply, so it must not be asked for again meanwhile.
bool Tech_Quest_Panel_Script::Claim(std::vector<int> groups, bool all) {
  // The insert filters and marks in one go. With 21 already asked, a claim of 21 and 22 sends 22
  // alone and leaves both marked.
  std::erase_if(groups, [this](int group) { return !asked_.insert(group).second; });
  if (groups.empty()) return false;
  if (AskClaim(groups, this, all) == ErrorCode::Success) return true;
  // No reply follows a failed request, so its marks are taken back here. Groups marked by an
  // earlier claim are no longer in the list and keep theirs.
  for (const int group : groups) asked_.erase(group);
  return false;
}

ErrorCode Tech_Quest_Panel_Script::AskClaim(std::vector<int> groups, Ref<Tech_Quest_Panel_Script> panel, bool all) {
  return account::AskThenApply(ReqGetAchievementReward{.GroupIdx = groups},
                               [panel, groups, all](ErrorCode verdict, const rules::Paid& paid) {
                                 if (verdict == ErrorCode::Success) {
                                   Store().Show_Paid(paid, true);
                                   Store().Achievement_Clear_Check();
                                 }
                                 VovDotManager::SkillVovDot();
                                 // The account's part above is done even if the panel has gone;
                                 // what follows touches its members.
                                 if (!panel) return;
                                 if (all) panel->EndBlock();
                                 // The marks go before claimed fires, so that a listener can
                                 // already claim the next step. This happens on failure too, which
                                 // leaves the groups open to another try.
                                 for (const int group : groups) panel->asked_.erase(group);
                                 panel->claimed();
                               });
}
