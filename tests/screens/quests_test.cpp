#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <set>

#include "account/server_clock.h"
#include "account/shop/shop_model.h"
#include "account/shorthand.h"
#include "base/format.h"
#include "boot/connection/network_manager.h"
#include "drive/screens.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "foundation/build_settings.h"
#include "foundation/content_archive.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/text_keys/ui.h"
#include "platform/adverts.h"
#include "protocol/messages/ids.h"
#include "rules/amounts.h"
#include "rules/lookup.h"
#include "rules/quest_counting.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/main_screen.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/quest_bar.h"
#include "screens/quests/guide_board.h"
#include "screens/quests/quest_panel.h"
#include "screens/quests/roulette.h"
#include "screens/widgets/quest_row.h"
#include "screens/widgets/reward_row.h"
#include "server/administration.h"
#include "ui/hub/ui_manager.h"

namespace {

using enum eQuestStatusType;

constexpr int kOpensEverything = 300;

// Each daily quest of the account, with its row.
template <class Visit>
void ForEachDailyQuest(rules::Account& account, Visit visit) {
  for (const auto& info : account.sQuestData->QuestInfo) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    if (row && row->QuestGroupType == eQuestGroupType::QGT_DailyQuest) visit(*info, *row);
  }
}

struct Questing : drive::Driver {
  explicit Questing(std::string account = "mid") : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    // A new account has yet to reach the roulette and the advert mails.
    if (options().account == "new") {
      Edit([](rules::Account& account) { account.MainStageData->MaxClearId = kOpensEverything; });
    }
  }

  // The quest panel, open on its daily tab.
  void OpenDailies() { Run("tap Quest_Button\nwait 0.6\ntap Quest_Tab_0\nwait 0.2"); }
  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
    Wait(1);
  }
  void Claim(std::string_view button) {
    Tap(button);
    drive::AwaitReplies(*this);
    Wait(0.5);
    // The reward popup: a tap ends its reveal, and another closes it.
    for (int i = 0; i < 2 && Find("Reward_Popup_UI"); ++i) {
      Tap("Reward_Popup_UI");
      Wait(0.3);
    }
    // The one-item popup of a single claim takes a tap once it has been up a moment.
    if (Find("clockImage")) {
      Tap("clockImage");
      Wait(0.1);
    }
  }
  // Gives the first wheel its draws so far and the time of its next free draw, with diamonds to pay for one, on the
  // server; enters again and opens the wheel.
  void OpenTheWheel(int draws, double hours_to_next_draw, int64_t diamonds = 0) {
    Edit([&](rules::Account& account) {
      const auto& roulette = account.sRoulettes.at(0);
      roulette->DrawCount = draws;
      roulette->NextDrawTime = UpdateInfo::ServerTime().AddHours(hours_to_next_draw);
      if (diamonds > 0) rules::AddCurrency(account, eItemType::IT_Dia, diamonds);
    });
    Run("tap Roulette_Button\nwait 0.8");
  }
  bool Showing(std::string_view path) const {
    const Node* node = Find(path);
    return node && node->active_in_hierarchy();
  }
  // The shown row of a quest on a tab of the quest panel, opened afresh; null when the tab lists no such row.
  const Node* RowOnTab(int tab, int quest) {
    Run(Format("tap Quest_Button\nwait 0.6\ntap Quest_Tab_{0}\nwait 0.2", tab));
    for (const Node* row : Get("List_Transform").children()) {
      if (row->active() && row->Get<Quest_list_Script>()->QuestIdx == quest) return row;
    }
    return nullptr;
  }
  // The daily quests whose own reward waits.
  static int Achieved() {
    int achieved = 0;
    for (const auto& info : Store().sQuestData->QuestInfo) {
      const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
      achieved +=
          row && row->QuestGroupType == eQuestGroupType::QGT_DailyQuest && info->State == QST_ActiveQuestAchieve;
    }
    return achieved;
  }
};

// The claim-all button keeps its look while a single claim runs.
TEST(QuestPanel, ASingleClaimLeavesTheClaimAllButtonAsItIs) {
  Questing game("mid");
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase&) { info.State = QST_ActiveQuestAchieve; });
  });
  game.OpenDailies();
  ASSERT_TRUE(game.Get("All_Receive_Button").Get<Button>()->interactable());
  // A ping's refresh lands while the reply is on its way.
  game.Run("fault delay GetQuestReward 3\ntap Reward_Button\nwait 0.5");
  game.Get("List_Transform").GetAbove<Quest_UI_Panel_Script>()->On_Update();
  EXPECT_TRUE(game.Get("All_Receive_Button").Get<Button>()->interactable());
}

// Makes the first open daily quest with an advert reward wait for its advert, and gives its index.
int OfferAdvertReward(Questing& game) {
  int quest = 0;
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase& row) {
      if (!quest && row.AdsRewardIDX > 0 && row.OpenStageNumber <= account.MainStageData->MaxClearId) {
        quest = info.QuestIdx;
        info.State = QST_AdsActiveQuestAchieve;
      }
    });
  });
  return quest;
}

// A daily quest singly, the rest at once, a repeat quest for each whole target it holds, and the achievements:
// the client and the server pay alike, and entering again changes nothing.
TEST(QuestPanel, ClaimsSinglyAndAllAtOnceAlikeOnBothSides) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Questing game(account_kind);
    int repeat_idx = 0, target = 0;
    for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
      if (row.QuestGroupType == eQuestGroupType::QGT_RepeatQuest && row.RepeatCount > 1) {
        repeat_idx = row.QuestIDX;
        target = row.RepeatCount;
        break;
      }
    }
    ASSERT_NE(repeat_idx, 0);
    game.Edit([&](rules::Account& account) {
      for (const auto& info : account.sQuestData->QuestInfo) {
        const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
        if (row && row->QuestGroupType == eQuestGroupType::QGT_DailyQuest) info->State = QST_ActiveQuestAchieve;
      }
      rules::OpenQuest(account, repeat_idx);
      account.FindQuest(repeat_idx)->Count = 3 * target + 1;
      // The first achievement's next step reached.
      const cAchievementBase* next = rules::AchievementRow(Tables(), 1, rules::AchievementStep(account, 1) + 1);
      if (next) rules::UpdateRecord(account, next->RecordDataUseType, next->PurposeCount);
    });
    game.OpenDailies();
    const int achieved = Questing::Achieved();
    ASSERT_GE(achieved, 2);
    game.Claim("Reward_Button");
    EXPECT_EQ(Questing::Achieved(), achieved - 1);
    game.Claim("All_Receive_Button");
    EXPECT_EQ(Questing::Achieved(), 0);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());

    game.Run("tap Quest_Tab_1\nwait 0.2");
    game.Claim("Reward_Button");
    EXPECT_EQ(Store().FindQuest(repeat_idx)->Count, 1) << "paid three times, the rest kept";

    game.Run("tap Quest_Tab_2\nwait 0.2");
    const std::vector<int> groups = rules::ClaimableAchievements(Tables(), Store(), 1, 12);
    ASSERT_FALSE(groups.empty());
    std::vector<int> steps;
    for (const int group : groups) steps.push_back(rules::AchievementStep(Store(), group));
    game.Claim("All_Receive_Button");
    for (size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(rules::AchievementStep(Store(), groups[i]), steps[i] + 1) << "one step a claim";
    }
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
    drive::Reenter(game);
    game.Wait(1);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// After a claim on the panel, singly or of the whole tab, the main screen's quest bar shows the last of the quests
// that still wait for their claim.
TEST(QuestPanel, AClaimLeavesTheQuestBarOnTheLastQuestThatWaits) {
  Questing game("mid");
  game.Edit([](rules::Account& account) {
    ForEachDailyQuest(account, [](auto& info, const cQuestBase&) { info.State = QST_ActiveQuestAchieve; });
    int repeats = 0;
    for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
      if (row.QuestGroupType != eQuestGroupType::QGT_RepeatQuest || repeats == 2) continue;
      rules::OpenQuest(account, row.QuestIDX);
      account.FindQuest(row.QuestIDX)->Count = row.RepeatCount;
      ++repeats;
    }
  });
  const QuestBar& bar = *screens::Hud()->Quest_Bar;
  ASSERT_FALSE(bar.mainQuestFlow);
  game.OpenDailies();

  game.Claim("Reward_Button");
  ASSERT_GE(Store().Questlist.size(), 3u);
  EXPECT_EQ(bar.QuestIdx, Store().Questlist.back());

  game.Claim("All_Receive_Button");
  ASSERT_EQ(Store().Questlist.size(), 2u) << "the repeat quests wait";
  EXPECT_EQ(bar.QuestIdx, Store().Questlist.back());
}

// One quest claimed shows its reward in the one-item popup, which counts down from five and closes itself; the
// claim-all shows the reward popup alone. A quest not yet available lies under its cover.
TEST(QuestPanel, OneClaimCountsDownAndClaimAllShowsTheRewardPopup) {
  Questing game("mid");
  int inactive = 0;
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase& row) {
      if (inactive == 0 && row.OpenStageNumber <= account.MainStageData->MaxClearId) {
        inactive = info.QuestIdx;
        info.State = QST_InactiveQuest;
      } else {
        info.State = QST_ActiveQuestAchieve;
      }
    });
  });
  ASSERT_NE(inactive, 0);
  const Node* covered = game.RowOnTab(0, inactive);
  ASSERT_TRUE(covered);
  EXPECT_TRUE(covered->Find("Block_OJ")->active());
  EXPECT_TRUE(covered->Find("Move_Button")->active());

  const int achieved = Questing::Achieved();
  ASSERT_GE(achieved, 2);
  game.Tap("Reward_Button");
  drive::AwaitReplies(game);
  game.Wait(0.05);
  EXPECT_FALSE(game.Find("Reward_Popup_UI"));
  ASSERT_TRUE(game.Find("clockImage"));
  EXPECT_EQ(game.TextOf("explainText"), Localize::Format("UI", 376, 5));
  game.Wait(1.0);
  EXPECT_EQ(game.TextOf("explainText"), Localize::Format("UI", 376, 4));
  game.Wait(3.5);
  EXPECT_TRUE(game.Find("clockImage")) << "still counting";
  game.Wait(0.6);
  EXPECT_FALSE(game.Find("clockImage")) << "closed five seconds after the reward came";
  EXPECT_EQ(Questing::Achieved(), achieved - 1);

  std::vector<int> listed;
  for (const auto& info : Store().sQuestData->QuestInfo) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    if (row && row->QuestGroupType == eQuestGroupType::QGT_DailyQuest && info->State == QST_ActiveQuestAchieve &&
        row->OpenStageNumber <= Store().MainStageData->MaxClearId) {
      listed.push_back(info->QuestIdx);
    }
  }
  game.Tap("All_Receive_Button");
  drive::AwaitReplies(game);
  game.Wait(0.05);
  EXPECT_TRUE(game.Find("Reward_Popup_UI"));
  EXPECT_FALSE(game.Find("clockImage"));
  for (const int quest : listed) EXPECT_NE(Store().FindQuest(quest)->State, QST_ActiveQuestAchieve) << quest;
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A claim holds the screen under the blocker, with the claim-all button greyed out, from its press to its reply.
TEST(QuestPanel, AClaimHoldsTheScreenUntilItsReply) {
  Questing game("mid");
  game.Edit([](rules::Account& account) {
    ForEachDailyQuest(account, [](auto& info, const cQuestBase&) { info.State = QST_ActiveQuestAchieve; });
  });
  ASSERT_GE(Questing::Achieved(), 3);
  game.OpenDailies();
  const auto claim_all = [&] { return game.Get("All_Receive_Button").Get<Button>()->interactable(); };
  ASSERT_TRUE(claim_all());
  auto& panel = *game.Get("All_Receive_Button").GetAbove<Quest_UI_Panel_Script>();
  // Each press falls into one frame, before its reply.
  const std::function<void()> presses[] = {[&] { game.Get("Reward_Button").Get<Button>()->clicked(); },
                                           [&] { panel.OnClick_AllReward(); }};
  for (const auto& press : presses) {
    ASSERT_FALSE(game.Find("UI_Block"));
    press();
    EXPECT_TRUE(game.Find("UI_Block"));
    EXPECT_FALSE(claim_all());
    drive::AwaitReplies(game);
    EXPECT_FALSE(game.Find("UI_Block"));
    game.Wait(0.1);
    for (int i = 0; i < 2 && game.Find("Reward_Popup_UI"); ++i) {
      game.Tap("Reward_Popup_UI");
      game.Wait(0.3);
    }
  }
  EXPECT_EQ(Questing::Achieved(), 0);
}

// A daily quest waiting to be claimed before its stage has opened it is not listed, so its tab bears no badge until
// the stage is cleared.
TEST(QuestPanel, ATabBadgeMarksOnlyQuestsThatItLists) {
  Questing game("mid");
  int opened_at = 0;
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase& row) {
      info.State = QST_ActiveQuestAchieve;
      info.Count = row.RepeatCount;
      opened_at = std::max(opened_at, row.OpenStageNumber);
    });
    account.MainStageData->MaxClearId = opened_at - 1;
  });
  ASSERT_GT(opened_at, 0);
  game.OpenDailies();
  const bool listed = game.Find("Reward_Button") != nullptr;
  EXPECT_EQ(game.Find("Quest_Tab_0/Menu_Dot_OJ") != nullptr, listed);

  game.Edit([&](rules::Account& account) { account.MainStageData->MaxClearId = opened_at; });
  game.OpenDailies();
  EXPECT_TRUE(game.Find("Reward_Button"));
  EXPECT_TRUE(game.Find("Quest_Tab_0/Menu_Dot_OJ"));
}

// Between builds a refresh redraws the rows listed, their progress and their buttons; a quest that comes meanwhile is
// listed by the next build, not by the refresh.
TEST(QuestPanel, ARefreshRedrawsTheListedRowsAndLeavesAQuestThatComesToTheNextBuild) {
  Questing game("mid");
  int arriving = 0;
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase& row) {
      info.State = QST_ActiveQuest;
      info.Count = 0;
      if (row.OpenStageNumber <= account.MainStageData->MaxClearId) arriving = info.QuestIdx;
    });
    std::erase(account.sQuestData->QuestInfo, account.FindQuest(arriving));
  });
  ASSERT_NE(arriving, 0);
  game.OpenDailies();
  const auto shown_rows = [&] {
    std::vector<const Node*> rows;
    for (const Node* row : game.Get("List_Transform").children()) {
      if (row->active()) rows.push_back(row);
    }
    return rows;
  };
  const auto before = shown_rows();
  ASSERT_FALSE(before.empty());
  const int quest = before.front()->Get<Quest_list_Script>()->QuestIdx;
  const int target = rules::QuestRow(Tables(), quest)->RepeatCount;
  ASSERT_FALSE(game.Get("All_Receive_Button").Get<Button>()->interactable());

  // Behind the panel the first quest listed is finished and another daily quest comes.
  const auto info = Store().FindQuest(quest);
  info->Count = target;
  info->State = QST_ActiveQuestAchieve;
  Store().sQuestData->QuestInfo.push_back(std::make_shared<QuestInfo>(QuestInfo{arriving, 0, QST_ActiveQuest}));
  game.Get("List_Transform").GetAbove<Quest_UI_Panel_Script>()->On_Update();

  EXPECT_EQ(shown_rows().size(), before.size());
  EXPECT_TRUE(before.front()->Find("Reward_Button")->active());
  EXPECT_FALSE(before.front()->Find("Move_Button")->active());
  EXPECT_EQ(before.front()->Find("Quest_Count")->Get<Text>()->text(), Format("{0}/{1}", target, target));
  EXPECT_TRUE(game.Get("All_Receive_Button").Get<Button>()->interactable());

  game.Run("tap Quest_Tab_1\nwait 0.2\ntap Quest_Tab_0\nwait 0.2");
  EXPECT_EQ(shown_rows().size(), before.size() + 1);
}

// A daily quest's row offers what its state calls for; a quest with no state shows no button and no mark.
TEST(QuestPanel, ADailyRowShowsWhatItsStateCallsFor) {
  Questing game("mid");
  int quest = 0;
  ForEachDailyQuest(Store(), [&](const QuestInfo& info, const cQuestBase& row) {
    if (!quest && row.OpenStageNumber <= Store().MainStageData->MaxClearId && row.AdsRewardIDX > 0) {
      quest = info.QuestIdx;
    }
  });
  ASSERT_NE(quest, 0);
  const std::vector<std::string_view> marks = {"Move_Button",        "Reward_Button", "ADReward_Button",
                                               "Free_Reward_Button", "Complete_OJ",   "Block_OJ"};
  const struct {
    eQuestStatusType state;
    std::set<std::string_view> shown;
  } cases[] = {
      {QST_None, {}},
      {QST_ActiveQuest, {"Move_Button"}},
      {QST_InactiveQuest, {"Move_Button", "Block_OJ"}},
      {QST_ActiveQuestAchieve, {"Reward_Button"}},
      {QST_AdsActiveQuestAchieve, {"ADReward_Button"}},
      {QST_Questcomplete, {"Complete_OJ"}},
  };
  for (const auto& [state, shown] : cases) {
    // Entering the game opens a quest held with no state, so only the client's copy is given one.
    Store().FindQuest(quest)->State = state;
    const Node* row = game.RowOnTab(0, quest);
    ASSERT_TRUE(row) << EnumName(state);
    for (const std::string_view mark : marks) {
      EXPECT_EQ(row->Find(mark)->active(), shown.contains(mark)) << EnumName(state) << " " << mark;
    }
    game.Back();
  }
}

// A repeat quest that its counting has marked achieved is still claimed by its count: below its target, after a
// claim has taken what it had, the row sends the player on rather than offering a claim the server refuses.
TEST(QuestPanel, ARepeatQuestMarkedAchievedOffersItsClaimOnlyAtItsTarget) {
  Questing game("mid");
  int quest = 0;
  int target = 0;
  for (const auto& info : Store().sQuestData->QuestInfo) {
    const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
    if (row && row->QuestGroupType == eQuestGroupType::QGT_RepeatQuest && row->RepeatCount > 1 &&
        row->OpenStageNumber <= Store().MainStageData->MaxClearId) {
      quest = info->QuestIdx;
      target = row->RepeatCount;
      break;
    }
  }
  ASSERT_NE(quest, 0);
  for (const int count : {target - 1, target}) {
    game.Edit([&](rules::Account& account) {
      const auto info = account.FindQuest(quest);
      info->State = QST_ActiveQuestAchieve;
      info->Count = count;
    });
    const Node* row = game.RowOnTab(1, quest);
    ASSERT_TRUE(row) << count;
    EXPECT_EQ(row->Find("Reward_Button")->active(), count >= target) << count;
    EXPECT_EQ(row->Find("Move_Button")->active(), count < target) << count;
  }
}

// One achievement's claim leaves the screen free: another group's claim goes out before the first reply, a second
// press of the same group does not, and claiming all holds the screen until its reply.
TEST(QuestPanel, AnAchievementClaimLeavesTheOtherGroupsFree) {
  Questing game("mid");
  const std::vector<int> groups{1, 2, 3};
  game.Edit([&](rules::Account& account) {
    for (const int group : groups) {
      for (int step = rules::AchievementStep(account, group) + 1; step <= rules::AchievementStep(account, group) + 2;
           ++step) {
        const cAchievementBase* row = rules::AchievementRow(Tables(), group, step);
        ASSERT_TRUE(row);
        rules::UpdateRecord(account, row->RecordDataUseType, row->PurposeCount);
      }
    }
  });
  std::vector<int> before;
  for (const int group : groups) before.push_back(rules::AchievementStep(Store(), group));
  game.Run("tap Quest_Button\nwait 0.6\ntap Quest_Tab_2\nwait 0.2");
  auto& panel = *game.Get("All_Receive_Button").GetAbove<Quest_UI_Panel_Script>();
  // The presses fall into one frame.
  game.Get("Reward_Button[0]").Get<Button>()->clicked();
  EXPECT_FALSE(game.Find("UI_Block"));
  game.Get("Reward_Button[0]").Get<Button>()->clicked();
  game.Get("Reward_Button[1]").Get<Button>()->clicked();
  drive::AwaitReplies(game);
  game.Wait(0.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(rules::AchievementStep(Store(), groups[i]), before[i] + 1) << "group " << groups[i];
  }
  EXPECT_EQ(rules::AchievementStep(Store(), groups[2]), before[2]);
  for (int i = 0; i < 4 && game.Find("Reward_Popup_UI"); ++i) {
    game.Tap("Reward_Popup_UI");
    game.Wait(0.3);
  }
  panel.OnClick_AllReward();
  EXPECT_TRUE(game.Find("UI_Block"));
  drive::AwaitReplies(game);
  EXPECT_FALSE(game.Find("UI_Block"));
  for (size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(rules::AchievementStep(Store(), groups[i]), before[i] + (i < 2 ? 2 : 1)) << "group " << groups[i];
  }
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Every claim's reply brings the skills badge up to date, since a reward may bring skill books: a daily quest's,
// all of a tab's at once, and an achievement's.
TEST(QuestPanel, EachClaimsReplyBringsTheSkillsBadgeUpToDate) {
  Questing game("mid");
  game.Edit([&](rules::Account& account) {
    ForEachDailyQuest(account, [&](auto& info, const cQuestBase&) { info.State = QST_ActiveQuestAchieve; });
    const cAchievementBase* next = rules::AchievementRow(Tables(), 1, rules::AchievementStep(account, 1) + 1);
    ASSERT_TRUE(next);
    rules::UpdateRecord(account, next->RecordDataUseType, next->PurposeCount);
  });
  Node& badge = game.Get("skillVovDotImage");
  ASSERT_TRUE(badge.active()) << "the account has a skill to raise";
  for (const auto& [tab, button] : {std::pair{0, "Reward_Button"}, {0, "All_Receive_Button"}, {2, "Reward_Button"}}) {
    SCOPED_TRACE(Format("tab {0}, {1}", tab, button));
    game.Run(Format("tap Quest_Button\nwait 0.6\ntap Quest_Tab_{0}\nwait 0.2", tab));
    badge.SetActive(false);
    game.Claim(button);
    EXPECT_TRUE(badge.active());
    game.Back();
    game.Wait(0.3);
  }
}

// A group held at step 0 has claimed nothing: it shows its first step, claimable once reached, so the tab's badge that
// it lights has a row to claim, and the claim takes it to step 1 on both sides.
TEST(QuestPanel, AnAchievementHeldAtStepZeroShowsItsFirstStepToClaim) {
  Questing game("mid");
  constexpr int kGroup = 2;
  const cAchievementBase* first = rules::AchievementRow(Tables(), kGroup, 1);
  ASSERT_TRUE(first);
  game.Edit([&](rules::Account& account) {
    rules::FindOrAdd(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, kGroup)->Step = 0;
    rules::UpdateRecord(account, first->RecordDataUseType, first->PurposeCount);
  });
  const Node* row = game.RowOnTab(2, kGroup);
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->Find("Reward_Button")->active());
  EXPECT_TRUE(game.Find("Quest_Tab_2/Menu_Dot_OJ"));
  game.Get("All_Receive_Button").GetAbove<Quest_UI_Panel_Script>()->OnClick_AllReward();
  drive::AwaitReplies(game);
  EXPECT_EQ(rules::AchievementStep(Store(), kGroup), 1);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A ladder whose every step is claimed shows its last step done, under the cover, with no button.
TEST(QuestPanel, AFinishedAchievementLiesUnderTheCover) {
  Questing game("mid");
  constexpr int kGroup = 1;
  int last = 0;
  while (rules::AchievementRow(Tables(), kGroup, last + 1)) ++last;
  ASSERT_GT(last, 0);
  game.Edit([&](rules::Account& account) {
    rules::FindOrAdd(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, kGroup)->Step = last;
  });
  const Node* finished = game.RowOnTab(2, kGroup);
  ASSERT_TRUE(finished);
  EXPECT_TRUE(finished->Find("Complete_OJ")->active());
  EXPECT_TRUE(finished->Find("Block_OJ")->active());
  EXPECT_FALSE(finished->Find("Reward_Button")->active());
  EXPECT_FALSE(finished->Find("Move_Button")->active());
}

}  // namespace

namespace {

// One mail singly, then everything at once, advert mails included: every mail is claimed, the mailbox stays locked
// until the last purchase has paid out, and the client and the server agree.
TEST(Mailbox, ClaimsOneThenAllWithTheAdvertMailsAlikeOnBothSides) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Questing game(account_kind);
    game.Run("tap Menu_Button\nwait 0.5\ntap Mail_Button\nwait 0.8");
    const int64_t diamonds = Store().Get_Currency(eItemType::IT_Dia);
    game.Claim("rewardBtn");
    EXPECT_GT(Store().Get_Currency(eItemType::IT_Dia), diamonds);
    ASSERT_TRUE(game.Find("adBtn"));

    const int64_t before_all = Store().Get_Currency(eItemType::IT_Dia);
    game.Tap("acceptAllButton");
    game.Step(2);
    EXPECT_TRUE(game.Find("acceptAllButton")->Get<Button>()->interactable()) << "it keeps its look while locked";
    game.Tap("acceptAllButton");
    drive::AwaitReplies(game);
    EXPECT_EQ(game.server().RequestCount(PacketId::GetMailReward), 2) << "locked while the claim runs";
    game.Wait(0.5);
    EXPECT_GT(Store().Get_Currency(eItemType::IT_Dia), before_all);
    EXPECT_TRUE(game.Find("Reward_Popup_UI")) << "one reward popup with everything";
    game.Run("tap Reward_Popup_UI\nwait 0.3\ntap Reward_Popup_UI\nwait 0.3");
    EXPECT_FALSE(game.Find("rewardBtn"));
    EXPECT_FALSE(game.Find("adBtn"));
    game.Run("tap viewBtn\nwait 0.5");
    EXPECT_TRUE(game.Find("MAIL_INFO_UI_Panel"));
    game.Back();
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
    drive::Reenter(game);
    game.Wait(1);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// Each opening shows the top of the list, and a mail's row writes its title and its time left, nothing more.
TEST(Mailbox, OpensAtTheTopOfItsList) {
  Questing game("late");
  game.Run("tap Menu_Button\nwait 0.5\ntap Mail_Button\nwait 0.8");
  const auto& scroll = *game.Get("MAIL_UI_Panel").Find("scroll")->Get<ScrollView>();
  const Node& first = *game.Get("mailList").children().front();
  // The words of the row itself, leaving out its buttons and its item tiles.
  const auto own = [&first](const Node* node) {
    for (; node != &first; node = node->parent()) {
      if (node->Get<Button>() || node->Get<REWARD_LIST_Script>()) return false;
    }
    return true;
  };
  std::vector<std::string> written;
  for (const Text* text : first.GetAllBelow<Text>()) {
    if (text->running() && !text->text().empty() && own(text->node())) written.push_back(text->text());
  }
  EXPECT_EQ(written, (std::vector<std::string>{"Welcome to Kalvoran!", Localize::Format("UI", 101)}));
  game.Drag("MAIL_UI_Panel/scroll", {0, -400});
  game.Wait(1);
  ASSERT_GT(scroll.offset().y, 0.f) << "the list has scrolled";
  game.Back();
  game.Run("wait 0.5\ntap Mail_Button\nwait 0.8");
  EXPECT_EQ(scroll.offset(), Vec2(0, 0));
}

// A mail lays out all it gives on a strip of its own; opened, the strip scrolls once it holds more than six.
TEST(Mailbox, EachMailShowsAllItGivesOnAStrip) {
  Questing game("new");
  const auto mail_of = [&game](int items) {
    MailData mail{.IsPreserve = true, .MailStringIdx = 1};
    for (const cEquipmentBaseData& row : Tables().Equipment_DataTable.EquipmentBaseData) {
      if (CountOf(mail.ItemRewards) < items) mail.ItemRewards.push_back({row.ItemType, 1});
    }
    server::SendMail(game.server(), Store().AccId, mail);
  };
  mail_of(9);
  mail_of(6);
  game.Run("tap Menu_Button\nwait 0.5\ntap Mail_Button\nwait 0.8");
  const auto tiles = [](const Node& strip) {
    return std::ranges::count_if(strip.GetAllBelow<REWARD_LIST_Script>(), &Component::running);
  };
  std::vector<int> shown;
  for (const Node* row : game.Get("mailList").children()) {
    if (row->active_in_hierarchy()) shown.push_back(static_cast<int>(tiles(*row->Find("itemScroll"))));
  }
  EXPECT_THAT(shown, testing::IsSupersetOf({9, 6}));

  game.Tap("acceptAllButton");
  drive::AwaitReplies(game);
  game.Run("wait 0.5\ntap Reward_Popup_UI\nwait 0.3\ntap Reward_Popup_UI\nwait 0.3");
  for (const int items : {9, 6}) {
    SCOPED_TRACE(items);
    for (const Node* row : game.Get("mailList").children()) {
      if (!row->active_in_hierarchy() || tiles(*row->Find("itemScroll")) != items) continue;
      Node& view = *row->Find("viewBtn");
      game.Get("MAIL_UI_Panel").Find("scroll")->Get<ScrollView>()->Reveal(*row->rect());
      game.Step();
      game.PressAt(*drive::Driver::PointOn(view), 0);
      game.Wait(0.5);
      const auto& strip = *game.Get("MAIL_INFO_UI_Panel").Find("itemScroll")->Get<ScrollView>();
      EXPECT_EQ(tiles(*strip.node()), items);
      game.Drag("MAIL_INFO_UI_Panel/itemScroll", {-300, 0});
      EXPECT_EQ(strip.offset() != Vec2(0, 0), items > 6);
      game.Back();
      game.Wait(0.5);
      break;
    }
  }
}

// The end of the advert-removal trial redraws the open mailbox: a strip scrolled along goes back to its left end.
TEST(Mailbox, TheEndOfTheAdvertTrialRedrawsTheOpenMailbox) {
  Questing game("new");
  MailData mail{.IsPreserve = true, .MailStringIdx = 1};
  for (const cEquipmentBaseData& row : Tables().Equipment_DataTable.EquipmentBaseData) {
    if (CountOf(mail.ItemRewards) < 9) mail.ItemRewards.push_back({row.ItemType, 1});
  }
  server::SendMail(game.server(), Store().AccId, mail);
  game.Run("tap Menu_Button\nwait 0.5\ntap Mail_Button\nwait 0.8");
  Node* row = nullptr;
  for (Node* each : game.Get("mailList").children()) {
    if (each->active_in_hierarchy() && each->GetAllBelow<REWARD_LIST_Script>().size() >= 9) row = each;
  }
  ASSERT_TRUE(row);
  const ScrollView& strip = *row->Find("itemScroll")->Get<ScrollView>();
  game.DragFrom(*drive::Driver::PointOn(*strip.node()), {-300, 0});
  game.Wait(0.5);
  ASSERT_NE(strip.offset(), Vec2(0, 0));

  Store().sBuffData.push_back(std::make_shared<BuffData>(BuffData{
      .ItemType = eItemType::IT_ADRemovalBuff, .Level = 1, .EndTime = UpdateInfo::ServerTime().AddSeconds(2)}));
  ShopDataModel::instance().CalcAdBuffTime();
  game.Wait(1);
  EXPECT_NE(strip.offset(), Vec2(0, 0)) << "still running";
  game.Wait(2);
  EXPECT_EQ(strip.offset(), Vec2(0, 0));
}

// A refused advert purchase leaves its mail to be claimed again.
TEST(Mailbox, ARefusedAdvertPurchaseLeavesItsMailUnclaimed) {
  Questing game("mid");
  game.Run("tap Menu_Button\nwait 0.5\ntap Mail_Button\nwait 0.8");
  ASSERT_TRUE(game.Find("adBtn"));
  game.Run("fault refuse BuyGoods\ntap adBtn");
  game.Until([&] { return game.server().RequestCount(PacketId::BuyGoods) == 1; }, 60, "the purchase");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_TRUE(game.Find("adBtn")) << "the advert mail is still there to claim";
}

}  // namespace

namespace {

// A spin stops on the prize's segment, counts the draw, shows its cool-down once the wheel stops, and agrees with the
// server.
TEST(Roulette, SpinsToItsPrizeAndWaitsOutTheCoolDown) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Questing game(account_kind);
    game.Run("tap Roulette_Button\nwait 0.8");
    const int draws = Store().sRoulettes.at(0)->DrawCount;
    game.Tap("Active_Button_OJ");
    drive::AwaitReplies(game);
    game.Wait(0.5);
    EXPECT_TRUE(game.Find("Active_Button_OJ")) << "the buttons are drawn again when the wheel stops";
    EXPECT_FALSE(game.Find("DeActive_Button_OJ"));
    game.Wait(3);
    EXPECT_TRUE(game.Find("ONE_REWARD_POPUP_UI_Panel")) << "the prize is shown as the wheel stops";
    EXPECT_EQ(Store().sRoulettes.at(0)->DrawCount, draws + 1);
    EXPECT_TRUE(game.Find("DeActive_Button_OJ")) << "the cool-down follows the draw";
    EXPECT_FALSE(game.Find("Active_Button_OJ"));
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// A draw paid in diamonds is offered during the cool-down of the draw before it, while the tab's badge waits it out.
TEST(Roulette, APaidDrawDoesNotWaitOutTheCoolDown) {
  Questing game("mid");
  game.OpenTheWheel(3, 1, 1000);
  EXPECT_TRUE(game.Find("Cost_Text")) << "the paid draw is offered";
  EXPECT_FALSE(game.Find("DeActive_Button_OJ"));
  EXPECT_FALSE(game.Find("Tab_Dots")) << "the badge waits for the cool-down";
  game.Tap("Cost_Text");
  drive::AwaitReplies(game);
  game.Wait(5);
  EXPECT_EQ(Store().sRoulettes.at(0)->DrawCount, 4);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Past the table's last draw the wheel offers none, and its grey button says so in place of a countdown.
TEST(Roulette, PastTheLastDrawOfTheTableTheButtonSaysThereIsNoneLeft) {
  Questing game("mid");
  const auto draws = Tables().Roulette_DataTable.RouletteDrawData.FindAll(&cRouletteDrawData::RouletteIDX, 1);
  ASSERT_FALSE(draws.empty());
  game.OpenTheWheel(static_cast<int>(draws.size()), -1);
  EXPECT_TRUE(game.Find("DeActive_Button_OJ"));
  EXPECT_FALSE(game.Find("Active_Button_OJ"));
  EXPECT_EQ(game.TextOf("Time_Text"), Localize::Format("UI", 879));
}

// Each segment shows its count of the wheel's table as a count.
TEST(Roulette, SegmentsShowTheirCounts) {
  Questing game("mid");
  game.Run("tap Roulette_Button\nwait 0.8");
  const cRoulettePublicData& roulette = *rules::RouletteRow(Tables(), 1);
  const cRandomFixReward& wheel =
      *Tables().Reward_DataTable.RandomFixReward.Find(&cRandomFixReward::RewardIDX, roulette.RewardIDX);
  EXPECT_EQ(game.TextOf("Roulette_List/Amount_Text"), "×" + std::to_string(wheel.RewardItem.at(0).Count));
}

// Each tab wears the name of its row of the roulette table, in its normal and its selected look alike.
TEST(Roulette, TabsAreNamedByTheTable) {
  Questing game("mid");
  auto tables = std::make_shared<DataTables>(Tables());
  auto& wheels = const_cast<Table<cRoulettePublicData>&>(tables->Roulette_DataTable.RoulettePublicData);
  std::vector<cRoulettePublicData> rows(wheels.begin(), wheels.end());
  ASSERT_FALSE(rows.empty());
  rows[0].RouletteName = 40110;  // the monthly event's name
  wheels.Assign(rows);
  DataTables::SetInstance(tables);
  game.Run("tap Roulette_Button\nwait 0.8");
  const std::string name = Localize::Format("NAME", 40110);
  ASSERT_NE(name, Localize::Format("NAME", 40120));
  const std::vector<Text*> labels = game.Get("Roulette_Tab_1").GetAllBelow<Text>();
  DataTables::SetInstance(ContentArchive::BuiltIn().tables);
  ASSERT_EQ(labels.size(), 2u);
  for (const Text* label : labels) EXPECT_EQ(label->text(), name);
  EXPECT_EQ(game.TextOf("Roulette_Title_Text"), name);
}

// A countdown that has run out gives its button back on the wheel's next frame, even to a refresh that comes first.
TEST(Roulette, ARunOutCountdownGivesTheButtonBackOnTheNextFrame) {
  Questing game("mid");
  game.OpenTheWheel(0, 1);
  ASSERT_TRUE(game.Find("DeActive_Button_OJ"));
  Store().sRoulettes.at(0)->NextDrawTime = UpdateInfo::ServerTime().AddSeconds(-1);
  game.Get("Remain_Text").GetAbove<Roulette_Popup_UI_Script>()->On_Update();
  EXPECT_TRUE(game.Find("DeActive_Button_OJ")) << "the countdown still runs";
  EXPECT_FALSE(game.Find("Active_Button_OJ"));
  game.Step();
  EXPECT_FALSE(game.Find("DeActive_Button_OJ"));
  EXPECT_TRUE(game.Find("Active_Button_OJ"));
}

// The wheel keeps the time of the online-status clock, as the main screen's badge does, even where the server clock
// lags behind it: its countdown ends by that clock, and a draw's cool-down is counted from it, 10 seconds longer.
TEST(Roulette, KeepsTheTimeOfTheOnlineStatusClock) {
  Questing game("mid");
  game.OpenTheWheel(0, -1);
  DateTime& online = UI_Manager_Script::instance().Online_Status_Timer;
  online = UpdateInfo::ServerTime().AddSeconds(120);
  // Between the two clocks, while the server's own draw is due.
  Store().sRoulettes.at(0)->NextDrawTime = UpdateInfo::ServerTime().AddSeconds(60);
  game.Get("Remain_Text").GetAbove<Roulette_Popup_UI_Script>()->On_Update();
  game.Step();
  EXPECT_FALSE(game.Find("DeActive_Button_OJ")) << "the cool-down is over by the online-status clock";
  ASSERT_TRUE(game.Find("Active_Button_OJ"));

  const cRouletteDrawData& draw = *rules::RouletteDrawRow(Tables(), 1, 1);
  game.Tap("Active_Button_OJ");
  drive::AwaitReplies(game);
  const TimeSpan waits = Store().sRoulettes.at(0)->NextDrawTime - online;
  EXPECT_LE(waits.TotalSeconds(), draw.CoolTime + 10);
  EXPECT_GT(waits.TotalSeconds(), draw.CoolTime + 10 - 5) << "counted from the online-status clock";
}

// A draw whose reply a reconnection has dropped, or a spin cut short by a forced close, leaves a wheel that can be
// left and drawn again.
TEST(Roulette, ADrawLostOrASpinCutShortLeavesTheWheelFree) {
  const auto roulette_shown = [] { return drive::ShownScreens().contains("PE_ROULETTE"); };
  const std::pair<const char*, std::function<void(drive::Driver&)>> troubles[] = {
      {"the server dies before it answers",
       [](drive::Driver& game) {
         game.Run("fault delay GetRouletteItem 30\ntap Active_Button_OJ\nwait 0.2\nfault restart");
         game.Until([] { return NetworkManager::Instance().state() == tfs::Connect::State::Connect; }, 60,
                    "the game to reconnect");
         drive::AwaitReplies(game);
       }},
      {"the spin is closed by force",
       [](drive::Driver& game) {
         game.Tap("Active_Button_OJ");
         drive::AwaitReplies(game);
         game.Wait(0.5);
         UI_POPUPMANAGER_Script::Instance()->Close_All_Force();
       }},
  };
  for (const auto& [trouble, cause] : troubles) {
    SCOPED_TRACE(trouble);
    Questing game("new");
    game.Run("tap Roulette_Button\nwait 0.8");
    cause(game);
    game.Run("wait 1\ntap Roulette_Button\nwait 0.8");
    ASSERT_TRUE(roulette_shown());
    game.Run("back\nwait 0.5");
    EXPECT_FALSE(roulette_shown());
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

}  // namespace

namespace {

// A goal of a level names the level to reach and the stat level to upgrade to, not the single step of its bar.
TEST(GuideBoard, AGoalOfALevelNamesItsLevel) {
  drive::Driver game({.account = "new"});
  drive::Enter(game);
  game.Run("tap GuideQuest_OJ\nwait 0.8\ntap Guide_Day_1\nwait 0.2");
  std::set<std::string> shown;
  for (const Text* text : game.Get("Content").GetAllBelow<Text>()) {
    if (text->node()->name() == "Quest_Detail" && text->node()->active_in_hierarchy()) shown.insert(text->text());
  }
  int named = 0;
  for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
    const cQuestBase* row = rules::QuestRow(Tables(), guide.QuestIDX);
    if (guide.GuideQuestDays != 1 || !row || row->PurposeCount <= 1 || row->RepeatCount != 1) continue;
    const std::string goal = Localize::Format("QUEST", row->QuestExplain, row->PurposeCount);
    if (goal == Localize::Format("QUEST", row->QuestExplain)) continue;  // a text that names no number
    ++named;
    EXPECT_TRUE(shown.contains(goal)) << goal;
  }
  EXPECT_GE(named, 2) << "the first day asks for a level and an upgrade";
}

// A day is built from the top of its list, while a refresh leaves the list where the player has scrolled it.
TEST(GuideBoard, ADayStartsAtTheTopOfItsList) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  game.Run("tap GuideQuest_OJ\nwait 0.8\ntap Guide_Day_1\nwait 0.2\ndrag List_Transform 0 -300\nwait 1");
  const auto scrolled = [&] { return game.Get("List_ScrollRect").Get<ScrollView>()->offset().y; };
  ASSERT_GT(scrolled(), 0) << "the day's rows reach below the window";
  game.Get("List_Transform").GetAbove<GUIDEQUEST_UI_Panel_Script>()->On_Update();
  game.Wait(0.1);
  EXPECT_GT(scrolled(), 0);
  game.Run("tap Guide_Day_2\nwait 0.2");
  EXPECT_EQ(scrolled(), 0);
}

// A day's quests claimed singly and all at once fill the steps, whose reward is claimed in turn; both sides agree.
TEST(GuideBoard, ClaimsTheDayAndThenItsStepAlikeOnBothSides) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Questing game(account_kind);
    // Every quest of the first day done.
    game.Edit([](rules::Account& account) {
      for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
        if (guide.GuideQuestDays != 1) continue;
        rules::OpenQuest(account, guide.QuestIDX);
        if (auto quest = account.FindQuest(guide.QuestIDX); quest->State != QST_Questcomplete) {
          quest->State = QST_ActiveQuestAchieve;
        }
      }
    });
    game.Run("tap GuideQuest_OJ\nwait 0.8\ntap Guide_Day_1\nwait 0.2");
    const auto claimed_guides = [] {
      int claimed = 0;
      for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
        const auto held = Store().FindQuest(guide.QuestIDX);
        claimed += held && held->State == QST_Questcomplete;
      }
      return claimed;
    };
    const int before = claimed_guides();
    game.Claim("Reward_Button");
    EXPECT_EQ(claimed_guides(), before + 1);
    game.Claim("All_Receive_Button");
    EXPECT_GT(claimed_guides(), before + 1);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
    if (game.Find("Total_Dot")) {
      const int steps = claimed_guides();
      game.Claim("Total_Button");
      EXPECT_EQ(claimed_guides(), steps + 1) << "the step is claimed";
    }
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// While a locked day is shown a refresh leaves the board as it was built: the badges catch up when a day is built. The
// step's reward explains its item only while the step cannot be claimed.
TEST(GuideBoard, ALockedDayShownIgnoresRefreshesAndAClaimableStepDoesNotExplain) {
  Questing game("mid");
  constexpr int kAttendance = 3;
  int first_step = 0;
  int day_one_quest = 0;
  game.Edit([&](rules::Account& account) {
    account.sAttendanceCount = kAttendance;
    for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
      const cQuestBase* row = rules::QuestRow(Tables(), guide.QuestIDX);
      rules::OpenQuest(account, guide.QuestIDX);
      const bool counts_guides = row->UserActionType == eUserActionType::UAT_GuideQuestCompleteCount;
      if (counts_guides && !first_step) first_step = guide.QuestIDX;
      if (!counts_guides && guide.GuideQuestDays == 1 && !day_one_quest) day_one_quest = guide.QuestIDX;
      *account.FindQuest(guide.QuestIDX) = {guide.QuestIDX, 0, QST_ActiveQuest};
    }
    *account.FindQuest(first_step) = {first_step, 5, QST_ActiveQuestAchieve};
  });
  ASSERT_NE(day_one_quest, 0);
  game.Run("tap GuideQuest_OJ\nwait 0.8");
  auto& board = *game.Get("Total_Now_Text").GetAbove<GUIDEQUEST_UI_Panel_Script>();
  const auto explains = [&] { return game.Get("Total_Reward").Find<Button>("Action_Button")->interactable(); };
  ASSERT_EQ(game.TextOf("Total_Now_Text"), Localize::Format("UI", ui_text::kStepText, 1));
  EXPECT_FALSE(explains()) << "the first step waits to be claimed";
  board.OnClick_Increase_Total_Receive_Count();
  EXPECT_TRUE(explains());

  const auto day_one_badge = [&] { return game.Get("Guide_Day_1").Find("Menu_Dot_OJ")->active(); };
  // Entering the game has counted some of the first day's goals as reached; none is, for this side's view.
  for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
    if (guide.GuideQuestDays == 1 && guide.QuestIDX != first_step)
      Store().FindQuest(guide.QuestIDX)->State = QST_ActiveQuest;
  }
  Store().Quest_Clear_Check();
  game.Run("tap Guide_Day_5\nwait 0.2");
  ASSERT_FALSE(day_one_badge());
  Store().FindQuest(day_one_quest)->State = QST_ActiveQuestAchieve;
  Store().Quest_Clear_Check();
  board.On_Update();
  EXPECT_FALSE(day_one_badge()) << "a locked day shown is not refreshed";
  game.Run("tap Guide_Day_2\nwait 0.2");
  EXPECT_TRUE(day_one_badge());
}

// A reward waiting glows on its row and on the step panel; a claim holds the board under the blocker until its reply,
// and claiming all leaves the step panel on the step it showed.
TEST(GuideBoard, ClaimingAllLeavesTheStepShownAndWaitingRewardsGlow) {
  Questing game("mid");
  constexpr int kAttendance = 3;
  game.Edit([](rules::Account& account) {
    account.sAttendanceCount = kAttendance;
    for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
      const cQuestBase* row = rules::QuestRow(Tables(), guide.QuestIDX);
      rules::OpenQuest(account, guide.QuestIDX);
      const auto quest = account.FindQuest(guide.QuestIDX);
      const bool counts_guides = row->UserActionType == eUserActionType::UAT_GuideQuestCompleteCount;
      *quest = {guide.QuestIDX, 0,
                counts_guides || guide.GuideQuestDays > 1 ? QST_ActiveQuest : QST_ActiveQuestAchieve};
    }
  });
  game.Run("tap GuideQuest_OJ\nwait 0.8");
  const std::string step_shown = Localize::Format("UI", ui_text::kStepText, kAttendance);
  ASSERT_EQ(game.TextOf("Total_Now_Text"), step_shown) << "no step waits yet";
  EXPECT_FALSE(game.Find("Total_Effect"));
  EXPECT_TRUE(game.Find("Effect_OJ"));
  auto& board = *game.Get("Total_Now_Text").GetAbove<GUIDEQUEST_UI_Panel_Script>();
  board.OnClick_AllReward();
  EXPECT_TRUE(game.Find("UI_Block"));
  drive::AwaitReplies(game);
  EXPECT_FALSE(game.Find("UI_Block"));
  EXPECT_FALSE(game.Find("Effect_OJ"));
  EXPECT_EQ(game.TextOf("Total_Now_Text"), step_shown);
  EXPECT_FALSE(game.Find("Total_Effect"));
  board.OnClick_Decrease_Total_Receive_Count();
  board.OnClick_Decrease_Total_Receive_Count();
  EXPECT_EQ(game.TextOf("Total_Now_Text"), Localize::Format("UI", ui_text::kStepText, 1));
  EXPECT_TRUE(game.Find("Total_Effect")) << "the first step waits";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Claiming all of a day fills the last step without ending the board; claiming that step ends it on the day of the
// claim, which the server keeps.
TEST(GuideBoard, TheLastStepsClaimEndsTheBoardOnItsDay) {
  Questing game("mid");
  constexpr int kAttendance = 7;
  std::vector<const cQuestBase*> steps;
  for (const cQuestBase& row : Tables().Quest_DataTable.QuestBase) {
    if (row.UserActionType == eUserActionType::UAT_GuideQuestCompleteCount) steps.push_back(&row);
  }
  ASSERT_GE(steps.size(), 7u);
  const cQuestBase& last = *steps[6];
  game.Edit([&](rules::Account& account) {
    account.sAttendanceCount = kAttendance;
    for (const cGuideQuestBase& guide : Tables().Quest_DataTable.GuideQuestBase) {
      rules::OpenQuest(account, guide.QuestIDX);
      const bool is_step = std::ranges::count(steps, guide.QuestIDX, &cQuestBase::QuestIDX) > 0;
      const bool waits = !is_step && guide.GuideQuestDays == 1;
      *account.FindQuest(guide.QuestIDX) = {guide.QuestIDX, 0, waits ? QST_ActiveQuestAchieve : QST_Questcomplete};
    }
    *account.FindQuest(last.QuestIDX) = {last.QuestIDX, last.RepeatCount - 1, QST_ActiveQuest};
  });
  game.Run("tap GuideQuest_OJ\nwait 0.8");
  ASSERT_EQ(game.TextOf("Total_Now_Text"), Localize::Format("UI", ui_text::kStepText, 7));
  ASSERT_FALSE(game.Find("Total_Dot"));

  game.Claim("All_Receive_Button");
  ASSERT_TRUE(game.Find("Total_Dot")) << "the day's claims filled the last step";
  EXPECT_FALSE(SaveData_Script::Return_GuideQuest_Condition());

  game.Claim("Total_Button");
  EXPECT_EQ(Store().FindQuest(last.QuestIDX)->State, QST_Questcomplete);
  drive::Reenter(game);
  game.Wait(1);
  EXPECT_TRUE(SaveData_Script::Return_GuideQuest_Condition());
  EXPECT_EQ(SaveData_Script::Return_GuideQuest_EndDay(), kAttendance);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace

namespace {

// A daily quest whose own reward is taken offers its advert reward; the advert pays it out once, and both sides agree.
TEST(QuestPanel, AnAdvertPaysTheAdvertRewardOfADailyQuest) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Questing game(account_kind);
    int quest = 0;
    game.Edit([&](rules::Account& account) {
      for (const auto& info : account.sQuestData->QuestInfo) {
        const cQuestBase* row = rules::QuestRow(Tables(), info->QuestIdx);
        if (!quest && row && row->QuestGroupType == eQuestGroupType::QGT_DailyQuest && row->AdsRewardIDX > 0) {
          quest = info->QuestIdx;
          info->State = QST_AdsActiveQuestAchieve;
        }
      }
    });
    ASSERT_NE(quest, 0);
    ASSERT_FALSE(Store().Return_AD_Package() || Store().Return_CurrentBuff(eItemType::IT_ADRemovalBuff))
        << "an account that skips adverts claims without one";
    ASSERT_EQ(Store().FindQuest(quest)->State, QST_AdsActiveQuestAchieve);
    game.OpenDailies();
    game.Tap("ADReward_Button");
    game.Wait(2);
    drive::AwaitReplies(game);
    game.Wait(0.5);
    EXPECT_EQ(Store().FindQuest(quest)->State, QST_Questcomplete);
    int reported = 0;
    for (const auto& event : game.game().services.analytics.events())
      reported += event.name == "Klv_DailyQuest_Ad_Reward";
    EXPECT_EQ(reported, 1) << "the advert reward is reported once";
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// An advert closed before it pays out holds the screen and the advert buttons only a moment; while the game is being
// entered again, longer.
TEST(QuestPanel, AnAdvertClosedUnpaidGivesTheScreenBackAfterAMoment) {
  for (const bool entered : {true, false}) {
    SCOPED_TRACE(entered ? "entered" : "entering");
    Questing game("mid");
    const int quest = OfferAdvertReward(game);
    ASSERT_NE(quest, 0);
    // Another quest's own reward waits, for the claim-all button, which the advert leaves as it is.
    game.Edit([&](rules::Account& account) {
      ForEachDailyQuest(account, [&](auto& info, const cQuestBase& row) {
        if (info.QuestIdx != quest && row.OpenStageNumber <= account.MainStageData->MaxClearId) {
          info.State = QST_ActiveQuestAchieve;
        }
      });
    });
    game.game().services.adverts.outcome = platform::AdvertOutcome::ClosedEarly;
    game.OpenDailies();
    const auto advert_button = [&] { return game.Get("ADReward_Button").Get<Button>()->interactable(); };
    const auto claim_all = [&] { return game.Get("All_Receive_Button").Get<Button>()->interactable(); };
    ASSERT_TRUE(advert_button());
    ASSERT_TRUE(claim_all());
    game.Tap("ADReward_Button");
    EXPECT_TRUE(game.Find("UI_Block"));
    EXPECT_FALSE(advert_button());
    EXPECT_TRUE(claim_all());
    UI_Manager_Script::instance().Entered = entered;
    game.Wait(1);
    EXPECT_EQ(!game.Find("UI_Block"), entered);
    EXPECT_EQ(advert_button(), entered);
    game.Wait(2.5);
    EXPECT_FALSE(game.Find("UI_Block"));
    EXPECT_TRUE(advert_button());
    UI_Manager_Script::instance().Entered = true;
    EXPECT_EQ(Store().FindQuest(quest)->State, QST_AdsActiveQuestAchieve) << "nothing was paid";
  }
}

// A pay-out that the advert service reports well after the close goes out in the next frames, as the moment after the
// close is over.
TEST(QuestPanel, APayOutAfterTheCloseGoesOutAtOnce) {
  Questing game("mid");
  const int quest = OfferAdvertReward(game);
  ASSERT_NE(quest, 0);
  game.game().services.adverts.outcome = platform::AdvertOutcome::ClosedEarly;
  game.OpenDailies();
  game.Tap("ADReward_Button");
  game.Wait(2);
  ASSERT_EQ(Store().FindQuest(quest)->State, QST_AdsActiveQuestAchieve);
  game.game().services.adverts.events.rewarded();
  game.Wait(0.1);
  drive::AwaitReplies(game);
  EXPECT_EQ(Store().FindQuest(quest)->State, QST_Questcomplete);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A claim that a watched advert has paid for is not lost with the panel that asked, nor with the connection: it waits
// at the hub and goes out with the answer to a later ping.
TEST(QuestPanel, AnAdvertsClaimOutlivesThePanelAndTheConnection) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "connection cut" : "panel closed");
    Questing game("mid");
    const int quest = OfferAdvertReward(game);
    ASSERT_NE(quest, 0);
    game.OpenDailies();
    game.Tap("ADReward_Button");
    if (cut) game.Run("fault cut");  // while the advert shows
    game.Wait(0.1);
    // The blocker holds the back key, so the panel goes as on entering the game again.
    if (!cut) UI_POPUPMANAGER_Script::Instance()->Reconnect();
    game.Wait(1);
    EXPECT_EQ(Store().FindQuest(quest)->State, QST_AdsActiveQuestAchieve) << "nothing has gone out yet";
    game.Wait(60);  // the connection is back, and a ping has been answered
    drive::AwaitReplies(game);
    game.Wait(0.5);
    EXPECT_EQ(Store().FindQuest(quest)->State, QST_Questcomplete);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

}  // namespace

namespace {

// A development build without the advert test, for as long as it lives.
struct DevelopmentBuild {
  DevelopmentBuild() {
    ClientBuildSetting::Instance().buildType = BuildType::Develop;
    ClientBuildSetting::Instance().isAdTest = false;
  }
  ~DevelopmentBuild() { ClientBuildSetting::Instance() = kept; }
  ClientBuildSetting kept = ClientBuildSetting::Instance();
};

// A development build without the advert test shows no advert: the advert reward is paid at once, after the same short
// wait, and a toast says that the account has no advert package.
TEST(QuestPanel, ADevelopmentBuildPlaysTheAdvertOutAtOnce) {
  Questing game("mid");
  const int quest = OfferAdvertReward(game);
  ASSERT_NE(quest, 0);
  ASSERT_FALSE(Store().Return_AD_Package() || Store().Return_CurrentBuff(eItemType::IT_ADRemovalBuff));
  // The advert service would fail to show one: only the development path can pay.
  game.game().services.adverts.outcome = platform::AdvertOutcome::DisplayFails;
  const DevelopmentBuild build;
  game.OpenDailies();
  game.Tap("ADReward_Button");
  game.Wait(0.1);
  ASSERT_TRUE(game.Showing("NOTICE_MESSAGE_UI_Panel/contentText"));
  EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), "광고패키지 없음 / None_AD_Package");
  EXPECT_EQ(Store().FindQuest(quest)->State, QST_AdsActiveQuestAchieve) << "the claim waits a moment";
  game.Wait(1);
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(Store().FindQuest(quest)->State, QST_Questcomplete);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// An advert draw of the roulette is drawn without an advert in a development build without the advert test, with a
// toast about the advert package, and for an account that skips adverts; either way after the short wait of a watched
// advert.
TEST(Roulette, AnAdvertDrawWithoutAnAdvertWaitsAMoment) {
  for (const bool development : {true, false}) {
    SCOPED_TRACE(development ? "development build" : "advert package");
    Questing game("mid");
    game.Edit([&](rules::Account& account) {
      const auto& roulette = account.sRoulettes.at(0);
      roulette->DrawCount = 1;  // the next draw is the first advert draw
      roulette->NextDrawTime = UpdateInfo::ServerTime().AddHours(-1);
      account.sPlayerData->IsAdsSkip = !development;
    });
    // The advert service would fail to show one.
    game.game().services.adverts.outcome = platform::AdvertOutcome::DisplayFails;
    std::optional<DevelopmentBuild> build;
    if (development) build.emplace();
    game.Run("tap Roulette_Button\nwait 0.8");
    const int draws = Store().sRoulettes.at(0)->DrawCount;
    const int asked = game.server().RequestCount(PacketId::GetRouletteItem);
    Audio::Get().StopLoop(0);
    game.Tap("Active_Button_OJ");
    const Sound* music = Audio::Get().loop(0);
    EXPECT_EQ(music ? music->name : "", "Sound_MainStage_BGM") << "the close starts the main stage's music";
    game.Wait(0.2);
    EXPECT_EQ(game.server().RequestCount(PacketId::GetRouletteItem), asked) << "the draw waits a moment";
    EXPECT_EQ(game.Showing("NOTICE_MESSAGE_UI_Panel/contentText"), development);
    if (development) {
      EXPECT_EQ(game.TextOf("NOTICE_MESSAGE_UI_Panel/contentText"), "광고패키지 없음 / None_AD_Package");
    }
    game.Wait(1);
    drive::AwaitReplies(game);
    game.Wait(5);
    EXPECT_EQ(Store().sRoulettes.at(0)->DrawCount, draws + 1);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

}  // namespace

namespace {

// Skill and pet grade-ups alone, tapped on their screens, make the first steps of their achievements claimable, and
// the quest panel pays them on both sides.
TEST(QuestPanel, GradeUpsOnTheirScreensOpenTheirAchievements) {
  Questing game("mid");
  game.Edit([](rules::Account& account) {
    RewardData plenty;
    for (const cSkillsLevelUp& row : Tables().SkillLevelUp_DataTable.SkillsLevelUp) {
      for (const eItemType item : {row.SkillBooklItem, row.MaterialItem1, row.MaterialItem2}) {
        if (item != eItemType::IT_None) plenty.ItemRewards.push_back({item, 1'000});
      }
    }
    for (const cPetBase& row : Tables().Pet_DataTable.PetBase)
      plenty.ItemRewards.push_back({row.ConsumItemType, 1'000});
    rules::CreditReward(Tables(), account, plenty);
  });
  struct Ladder {
    int group;
    const char* screen;
    eRecordDataType record;
  };
  const Ladder ladders[] = {{9, "Skill_Button", eRecordDataType::RDT_ActiveSkillGradeCount_Total},
                            {11, "Pet_Button", eRecordDataType::RDT_PetGradeUpCount_Total}};
  for (const Ladder& ladder : ladders) {
    SCOPED_TRACE(ladder.group);
    const cAchievementBase& first = *rules::AchievementRow(Tables(), ladder.group, 1);
    ASSERT_EQ(first.RecordDataUseType, ladder.record);
    ASSERT_EQ(rules::AchievementStep(Store(), ladder.group), 0);
    ASSERT_LT(rules::RecordCount(Store(), ladder.record), first.PurposeCount);
    game.Run(Format("tap {0}\nwait 0.5", ladder.screen));
    for (int tap = 0; tap < first.PurposeCount; ++tap) {
      game.Tap("upgradeButton");
      drive::AwaitReplies(game);
      game.Wait(0.3);
    }
    EXPECT_EQ(rules::RecordCount(Store(), ladder.record), first.PurposeCount);
    game.Run("back\nwait 0.3");
    const Node* row = game.RowOnTab(2, ladder.group);
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Find("Reward_Button")->active()) << "claimable";
    // The row's button, counted among the claim buttons shown above it.
    int above = 0;
    for (const Node* other : game.Get("List_Transform").children()) {
      if (other == row) break;
      const Node* button = other->active() ? other->Find("Reward_Button") : nullptr;
      above += button && button->active_in_hierarchy();
    }
    const std::string claim = Format("List_Transform/Reward_Button[{0}]", above);
    game.Claim(claim);
    EXPECT_EQ(rules::AchievementStep(Store(), ladder.group), 1);
    game.Run("back\nwait 0.3");
  }
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>{});
}

}  // namespace
