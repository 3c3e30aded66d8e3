#include <gtest/gtest.h>

#include <algorithm>

#include "account/data_model_manager.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "foundation/localize.h"
#include "foundation/save_data.h"
#include "foundation/tables/data_tables.h"
#include "rules/amounts.h"
#include "rules/skills.h"
#include "screens/collection/skill_popup.h"
#include "server/administration.h"
#include "stats/hero.h"
#include "ui/popups/popup_manager.h"
#include "ui/sound_manager.h"

namespace {

struct Skills : testing::Test {
  Skills() {
    drive::Enter(driver);
    driver.Tap("Skill_Button");
    driver.Wait(0.3);
  }
  void ExpectAgreement() { EXPECT_EQ(drive::AccountDifferences(driver), std::vector<std::string>{}); }

  // Opens the popup on its second active skill, which the account owns, and gives the cost of its next grade.
  const cSkillsLevelUp* OpenOnSecondSkill() {
    shown = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
    if (!shown) return nullptr;
    driver.Tap("SkillSlot[1]");
    chosen = shown->curSlot->data.skillIdx;
    return rules::NextGradeCost(DataTables::instance(), Store(), chosen);
  }

  // The account forgets its last passive skill, which stays open to it, and the popup shows it chosen.
  SkillUIManager* ForgetAndChooseAnOpenSkill() {
    if (Store().sSkillData.empty()) return nullptr;
    const std::optional<eSkillNumberIDX> open = Store().sSkillData.back()->SkillIdx;
    EXPECT_GT(static_cast<int>(*open), rules::kLastActiveSkill);
    server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
      std::erase_if(account.sSkillData, [&](const auto& skill) { return skill->SkillIdx == *open; });
    });
    drive::Reenter(driver);
    auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
    popup->ChangePanel(1);
    for (int i = 0; i < 40 && popup->curSlot->data.skillIdx != *open; ++i) {
      driver.Tap("SkillSlot[" + std::to_string(i) + "]");
    }
    EXPECT_EQ(popup->curSlot->data.skillIdx, *open);
    EXPECT_FALSE(popup->curSlot->data.isOwned);
    EXPECT_FALSE(popup->curSlot->data.isLocked);
    return popup;
  }

  drive::Driver driver{{.account = "mid"}};
  SkillUIManager* shown = nullptr;
  eSkillNumberIDX chosen{};
};

TEST_F(Skills, TheSkillButtonOpensTheActiveSkillsAndAGradeUpChargesItsCosts) {
  auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->curSlot);
  EXPECT_EQ(popup->curSlot->slotID, 0) << "the first active skill is selected";

  driver.Tap("SkillSlot[1]");
  const eSkillNumberIDX skill = popup->curSlot->data.skillIdx;
  const auto owned = Store().FindSkill(skill);
  ASSERT_TRUE(owned);
  ASSERT_TRUE(rules::CanRaiseSkill(DataTables::instance(), Store(), skill));
  // Each cost names what it spends under its icon, the skill's cards too.
  const cSkillsLevelUp* cost = rules::NextGradeCost(DataTables::instance(), Store(), skill);
  ASSERT_TRUE(cost);
  const auto name_of = [](eItemType item) {
    return Localize::Format("Item", DataTables::instance().Item_DataTable.Item.Find(&cItem::ItemType, item)->ItemName);
  };
  EXPECT_EQ(driver.TextOf("slotList[0]/Reward_Name"), name_of(cost->MaterialItem1));
  EXPECT_EQ(driver.TextOf("slotList[2]/Reward_Name"), name_of(cost->SkillBooklItem));
  const int grade = owned->Grade;
  driver.Tap("upgradeButton");
  driver.Tap("upgradeButton");
  EXPECT_EQ(Store().FindSkill(skill)->Grade, grade + 2) << "applied at once, one grade a tap";
  drive::AwaitReplies(driver);
  EXPECT_EQ(Store().FindSkill(skill)->Grade, grade + 2);
  ExpectAgreement();
}

// The hero's skill attack bonus reads as a percentage with two decimals, rounded from the single-precision figure.
TEST_F(Skills, TheTotalBonusReadsAsAPercentageWithTwoDecimals) {
  auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  ASSERT_TRUE(popup);
  StatusData_Class& stats = New_Attribute_Script::instance().PLS_StatusData;
  for (const auto& [value, text] : {std::pair{0.1234f, "12.34%"}, {0.00125f, "0.13%"}, {0.f, "0.00%"}}) {
    stats.Set(eEffectType::ET_SkillAttackPowerIncrease, value);
    popup->UpdateUI();
    EXPECT_EQ(driver.TextOf("totalEffectText"), text) << value;
  }
}

// A refused grade-up puts the whole account back before its notice opens: the panel behind the notice reads the grade
// and the costs that it read before, and the account is the server's, its grade-up records and quests too.
TEST_F(Skills, ARefusedGradeUpIsPutBackBehindItsNotice) {
  const cSkillsLevelUp* cost = OpenOnSecondSkill();
  ASSERT_TRUE(cost);
  const int grade = Store().FindSkill(chosen)->Grade;
  const std::string grade_text = driver.TextOf("levelText");
  const std::vector<std::string> cost_texts = {driver.TextOf("slotList[0]/Reward_Amount"),
                                               driver.TextOf("slotList[2]/Reward_Amount")};
  ASSERT_NE(cost_texts[0], "");

  driver.Run("fault refuse SkillGradeUp");
  driver.Tap("upgradeButton");
  EXPECT_NE(driver.TextOf("levelText"), grade_text) << "applied at once";
  drive::AwaitReplies(driver);
  ASSERT_TRUE(driver.Find("Notice_Popup_UI"));
  EXPECT_EQ(Store().FindSkill(chosen)->Grade, grade);
  EXPECT_EQ(driver.TextOf("levelText"), grade_text);
  EXPECT_EQ(cost_texts, (std::vector<std::string>{driver.TextOf("slotList[0]/Reward_Amount"),
                                                  driver.TextOf("slotList[2]/Reward_Amount")}));
  ExpectAgreement();
  EXPECT_TRUE(driver.Find("Notice_Popup_UI")) << "compared behind the notice, before it enters the game again";
}

// A refused learning leaves the skill unlearnt, and its learn button shown behind the notice.
TEST_F(Skills, ARefusedLearningIsPutBackBehindItsNotice) {
  SkillUIManager* popup = ForgetAndChooseAnOpenSkill();
  ASSERT_TRUE(popup);
  const eSkillNumberIDX skill = popup->curSlot->data.skillIdx;
  driver.Run("fault refuse GetSkill");
  driver.Tap("acquireButton");
  EXPECT_TRUE(Store().FindSkill(skill)) << "learnt at once";
  drive::AwaitReplies(driver);
  ASSERT_TRUE(driver.Find("Notice_Popup_UI"));
  EXPECT_FALSE(Store().FindSkill(skill));
  EXPECT_TRUE(driver.Find("acquireButton"));
  ExpectAgreement();
  EXPECT_TRUE(driver.Find("Notice_Popup_UI"));
}

// The last grade-up leaves the grade-up area standing with no cost in it, under the mark of the highest grade, with
// its badge off; a further grade-up does nothing.
TEST_F(Skills, TheLastGradeUpLeavesTheAreaUnderTheHighestGradeMark) {
  ASSERT_TRUE(OpenOnSecondSkill());
  const cSkillsLevelUp* last = DataTables::instance().SkillLevelUp_DataTable.SkillsLevelUp.Find(
      &cSkillsLevelUp::SkillNumberIDX, chosen, &cSkillsLevelUp::SkillLevel, rules::kTopSkillGrade - 1);
  ASSERT_TRUE(last);
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    for (const auto& skill : account.sSkillData) {
      if (skill->SkillIdx == chosen) skill->Grade = rules::kTopSkillGrade - 1;
    }
    const std::pair<eItemType, int64_t> costs[] = {{last->SkillBooklItem, last->SkillBooklItemCost},
                                                   {last->MaterialItem1, last->MaterialItem1Cost},
                                                   {last->MaterialItem2, last->MaterialItem2Cost}};
    for (const auto& [item, amount] : costs) {
      if (const auto held = rules::HeldRecord(account, item)) held->Amount = std::max<int64_t>(held->Amount, amount);
    }
  });
  drive::Reenter(driver);
  shown = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  driver.Tap("SkillSlot[1]");
  ASSERT_EQ(shown->curSlot->data.skillIdx, chosen);
  EXPECT_FALSE(driver.Find("maxGradeObj"));
  driver.Tap("upgradeButton");
  ASSERT_EQ(Store().FindSkill(chosen)->Grade, rules::kTopSkillGrade);
  EXPECT_TRUE(driver.Find("maxGradeObj"));
  EXPECT_TRUE(driver.Find("upgradeObj"));
  EXPECT_FALSE(driver.Find("upgradeBlockObj"));
  EXPECT_FALSE(driver.Find("slotList[0]")) << "no cost is left";
  EXPECT_FALSE(driver.Find("upgradeVovDotObj"));
  driver.Tap("upgradeButton");
  EXPECT_EQ(Store().FindSkill(chosen)->Grade, rules::kTopSkillGrade);
  ExpectAgreement();
}

// A skill that the hero's level has not yet opened says, when its locked button is tapped, which level opens it.
TEST_F(Skills, ALockedSkillSaysWhatOpensIt) {
  auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  ASSERT_TRUE(popup);
  driver.Tap("SkillSlot[8]");
  ASSERT_TRUE(driver.Find("lockButotn")) << "the ninth skill opens at a level that the account has not reached";
  EXPECT_TRUE(driver.Find("SkillSlot[8]/lockedObj"));
  EXPECT_TRUE(driver.Find("SkillSlot[8]/skillObj/iconImage")) << "the skill's picture shows under its lock";
  driver.Tap("lockButotn");
  driver.Wait(0.2);
  EXPECT_EQ(driver.TextOf("contentText"), "Reach Lv.370");
  EXPECT_FALSE(Store().FindSkill(popup->curSlot->data.skillIdx)) << "nothing is learnt";
}

// A slot's lock says what opens it in the language chosen since the popup was made.
TEST_F(Skills, ALockSaysWhatOpensItInTheLanguageChosenSince) {
  ASSERT_TRUE(PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI));
  ASSERT_EQ(driver.TextOf("SkillSlot[8]/explainText"), "Reach Lv.370");
  driver.Run("back\nwait 0.3");
  ASSERT_FALSE(driver.Find("Skill_Popup_UI"));
  Localize::SetSupportLangugaList({DeviceLanguage::English, DeviceLanguage::Korean});
  SaveData_Script::Language_Init(DeviceLanguage::Korean);
  PopupUIManager::Language();
  ASSERT_TRUE(PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI));
  const std::string korean = driver.TextOf("SkillSlot[8]/explainText");
  SaveData_Script::Language_Init(DeviceLanguage::English);
  PopupUIManager::Language();
  EXPECT_EQ(korean, "Lv.370 달성");
}

// Short of its cards, the grade-up shows as not ready, as the other growth buttons do, and a tap says so and
// changes nothing.
TEST_F(Skills, AGradeUpShortOfItsCardsShowsAsNotReady) {
  const cSkillsLevelUp* cost = OpenOnSecondSkill();
  ASSERT_TRUE(cost);
  ASSERT_GT(cost->SkillBooklItemCost, 2);
  EXPECT_TRUE(driver.Find("upgradeButton"));
  EXPECT_FALSE(driver.Find("upgradeLackButton"));
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    rules::HeldRecord(account, cost->SkillBooklItem)->Amount = cost->SkillBooklItemCost - 2;
  });
  drive::Reenter(driver);
  shown = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  driver.Tap("SkillSlot[1]");
  ASSERT_EQ(shown->curSlot->data.skillIdx, chosen);
  const int grade = Store().FindSkill(chosen)->Grade;
  EXPECT_FALSE(driver.Find("upgradeButton"));
  driver.Tap("upgradeLackButton");
  driver.Wait(0.2);
  EXPECT_EQ(driver.TextOf("contentText"), Localize::Format("UI", 273));
  EXPECT_EQ(Store().FindSkill(chosen)->Grade, grade);
  drive::AwaitReplies(driver);
  ExpectAgreement();
}

TEST_F(Skills, AnOpenSkillIsLearntOnce) {
  SkillUIManager* popup = ForgetAndChooseAnOpenSkill();
  ASSERT_TRUE(popup);
  const size_t before = Store().sSkillData.size();
  driver.Tap("acquireButton");
  EXPECT_FALSE(driver.Find("acquireButton"));
  EXPECT_TRUE(driver.Find("applideButton")) << "a passive skill is always on";
  popup->SkillAcquire();
  EXPECT_EQ(Store().sSkillData.size(), before + 1) << "an owned skill is not learnt again";
  drive::AwaitReplies(driver);
  ExpectAgreement();
}

// A stage clear that opens a passive skill while the popup stands on its active page lights the passive tab's badge
// at once, as the slot it heads already shows.
TEST_F(Skills, AStageClearThatOpensAPassiveSkillLightsItsTabBadge) {
  int first = 0;
  for (const cAcquireSkills& row : DataTables::instance().SkillLevelUp_DataTable.AcquireSkills) {
    if (static_cast<int>(row.SkillNumberIDX) <= rules::kLastActiveSkill || rules::IsLevelCondition(row)) continue;
    if (first == 0 || row.SkillAcquisitionStage < first) first = row.SkillAcquisitionStage;
  }
  ASSERT_GT(first, 1);
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    std::erase_if(account.sSkillData,
                  [](const auto& skill) { return static_cast<int>(skill->SkillIdx) > rules::kLastActiveSkill; });
    account.MainStageData->MaxClearId = first - 1;
  });
  drive::Reenter(driver);
  ASSERT_TRUE(PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI));
  EXPECT_FALSE(driver.Find("passiveVovDot"));
  Store().MainStageData->MaxClearId = first;
  DataModelManager::Instance().StageClear();
  EXPECT_TRUE(driver.Find("passiveVovDot"));
}

// Two skills learnt before either reply: the learning flare and its sound go with the reply of the skill shown, once,
// and not with the other skill's reply.
TEST_F(Skills, TheLearningSoundFollowsTheReplyOfTheSkillShown) {
  std::vector<eSkillNumberIDX> open;
  for (const auto& skill : Store().sSkillData) {
    if (static_cast<int>(skill->SkillIdx) > rules::kLastActiveSkill) open.push_back(skill->SkillIdx);
  }
  ASSERT_GE(open.size(), 2U);
  open.erase(open.begin(), open.end() - 2);
  server::EditAccount(driver.server(), Store().AccId, [&](rules::Account& account) {
    std::erase_if(account.sSkillData,
                  [&](const auto& skill) { return std::ranges::find(open, skill->SkillIdx) != open.end(); });
  });
  drive::Reenter(driver);
  auto* popup = PopupUIManager::OpenUI<SkillUIManager>(PopupEnum::Skill_Popup_UI);
  ASSERT_TRUE(popup);
  popup->ChangePanel(1);
  std::vector<const cPassiveSkillDisplay*> rows;
  for (const auto& row : DataTables::instance().PassiveSkill_DataTable.PassiveSkillDisplay) rows.push_back(&row);
  std::ranges::stable_sort(rows, {}, [](const auto* row) { return row->OderId; });
  const auto learn = [&](eSkillNumberIDX skill) {
    const auto at = std::ranges::find(rows, skill, &cPassiveSkillDisplay::SkillNumberIDX) - rows.begin();
    popup->ClickInfoUI({.skillIdx = skill, .type = eSkillType::ST_Passive, .slotType = SkillSlotData::SlotType::Slot},
                       static_cast<int>(at));
    ASSERT_FALSE(popup->curSlot->data.isLocked);
    popup->SkillAcquire();
  };
  const Sound* sound = SoundManager::AudioClip_Load(SOUND_LOAD_TYPE::SE, "Sound_Skill_Get");
  const int before = Audio::Get().effect_plays(sound);
  learn(open[0]);
  learn(open[1]);
  drive::AwaitReplies(driver);
  ASSERT_TRUE(Store().FindSkill(open[0]) && Store().FindSkill(open[1]));
  EXPECT_EQ(Audio::Get().effect_plays(sound), before + 1);
  ExpectAgreement();
}

}  // namespace
