#include <gtest/gtest.h>

#include "account/random_options.h"
#include "drive/session.h"
#include "rules/amounts.h"
#include "rules/companions.h"
#include "rules/random_options.h"
#include "rules/record_search.h"
#include "screens/hud/shorthand.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;
using rules::OptionOwner;
using rules::OptionOwnerKind;

constexpr eItemType kAncient = eItemType::IT_Weapon_Ancient_4;
constexpr eItemType kStone = eItemType::IT_Conversionstone;
constexpr int kWeaponCell = static_cast<int>(kAncient) - static_cast<int>(eItemType::IT_Weapon_Normal_8);

struct Reroll : drive::Driver {
  explicit Reroll(DeviceLanguage language = DeviceLanguage::English)
      : Driver({.account = "late", .language = language}) {
    drive::Enter(*this);
    // An ancient weapon with every option slot open, and stones for a long run.
    server::EditAccount(server(), Store().AccId, [](rules::Account& account) {
      const auto piece = rules::FindOrAddItem(account.sEquipmentData, kAncient);
      piece->Amount = 1;
      piece->Level = 40;
      piece->SlotLevel = 10;
      rules::AddCurrency(account, kStone, 1'000'000);
    });
    drive::Reenter(*this);
    PopupUIManager::CloseForcePopup();
    Wait(0.3);
    TapAndWait("Equipment_Button");
    TapAndWait("Main_List[" + std::to_string(kWeaponCell) + "]");
    TapAndWait("Option_Tab");
    TapAndWait("Option_Page/Conversion_Button");
  }

  void TapAndWait(std::string_view path) {
    Tap(path);
    drive::AwaitReplies(*this);
    Wait(0.3);
  }

  // A tap, confirmed when the screen warns of a high grade.
  void RerollOnce() {
    TapAndWait("Change_Button");
    if (Find("rightButton")) TapAndWait("rightButton");
  }

  static int32_t cost_pool() {
    return rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient})->pool;
  }

  static const std::vector<OptionEffect>& Options() {
    return *rules::OptionsOf(Store(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  }
  void ExpectServerAgrees() { EXPECT_EQ(drive::AccountDifferences(*this), std::vector<std::string>()); }
};

TEST(Reroll, ReRollsByTapLocksAndPaysForTheLocks) {
  Reroll game;
  ASSERT_TRUE(game.Find("Change_Button")) << "the re-roll screen is open";
  const int64_t before = Store().Get_Currency(kStone);
  game.RerollOnce();
  ASSERT_FALSE(Reroll::Options().empty());
  EXPECT_NE(Reroll::Options()[0].EffectType, eEffectType::ET_None);
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  EXPECT_EQ(Store().Get_Currency(kStone), before - cost.change);

  game.TapAndWait("Enchant_List[0]/ButtonEvents");
  ASSERT_TRUE(Reroll::Options()[0].IsLocked);
  const OptionEffect kept = Reroll::Options()[0];
  const int64_t locked_before = Store().Get_Currency(kStone);
  game.RerollOnce();
  EXPECT_EQ(Reroll::Options()[0].Rarity, kept.Rarity);
  EXPECT_EQ(Reroll::Options()[0].EffectType, kept.EffectType);
  EXPECT_EQ(Store().Get_Currency(kStone), locked_before - cost.change - cost.increase);
  game.ExpectServerAgrees();
  drive::Reenter(game);
  EXPECT_TRUE(Reroll::Options()[0].IsLocked) << "re-entering changes nothing";
}

TEST(Reroll, AHoldRepeatsOnlyOnceItHasBegun) {
  Reroll game;
  const int64_t before = Store().Get_Currency(kStone);
  game.Hold("Change_Button", 0.4);
  drive::AwaitReplies(game);
  if (game.Find("rightButton")) game.Tap("leftButton");
  const int64_t after_short = Store().Get_Currency(kStone);
  EXPECT_GE(before - after_short, 0);
  const auto cost = *rules::CostOf(Tables(), OptionOwner{.kind = OptionOwnerKind::Equipment, .item = kAncient});
  EXPECT_LE(before - after_short, cost.change) << "a short press is one tap at most";
  game.Hold("Change_Button", 1.5);
  drive::AwaitReplies(game);
  game.Wait(0.3);
  EXPECT_GT(after_short - Store().Get_Currency(kStone), cost.change) << "a long hold re-rolls again and again";
  game.ExpectServerAgrees();
}

TEST(Reroll, AutoReRollsUntilTheAimedGradeAppears) {
  Reroll game;
  game.RerollOnce();
  game.TapAndWait("Enchant_List[0]/ButtonEvents");
  game.Tap("Auto_Button");
  game.Wait(0.3);
  game.TapAndWait("Grade_Buttons[0]");
  game.TapAndWait("Selection_List[0]");
  ASSERT_EQ(game.TextOf("OptionSet_text"), "Chosen options: 1/4");
  game.Tap("Apply_Button");
  game.Until([&] { return game.Find("Change_Button") != nullptr && !game.Find("Stop_Button"); }, 120, "the run stops");
  drive::AwaitReplies(game);
  const auto& options = Reroll::Options();
  const bool met =
      std::ranges::any_of(options, [](const OptionEffect& option) { return !option.IsLocked && option.Rarity >= 5; });
  EXPECT_TRUE(met) << "the run stopped on an unlocked option of grade 5 or more";
  game.ExpectServerAgrees();
}

// The companion screen's option tab opens the same screen for its companion.
TEST(Reroll, ReRollsACompanionFromItsScreen) {
  drive::Driver game({.account = "late"});
  drive::Enter(game);
  const eCompanionType companion = Tables().Companion_DataTable.CompanionDisplay[0].CompanionType;
  const int grade = rules::OptionSlotGrades(Tables()).back();
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    const auto record = account.FindCompanion(companion);
    ASSERT_NE(record, nullptr) << "the late account owns its first companion";
    record->Grade = std::max(record->Grade, grade);
    rules::AddCurrency(account, kStone, 1'000'000);
  });
  drive::Reenter(game);
  PopupUIManager::CloseForcePopup();
  game.Run(
      "wait 0.3\ntap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5\ntap Right_Tab_2\nwait "
      "0.3\ntap Conversion_Button\nwait 0.3\ntap Change_Button\nwait 0.3");
  if (game.Find("rightButton")) game.Tap("rightButton");
  drive::AwaitReplies(game);
  const OptionOwner owner{.kind = OptionOwnerKind::Companion, .companion = companion};
  ASSERT_NE(rules::OptionsOf(Store(), owner), nullptr);
  EXPECT_FALSE(rules::OptionsOf(Store(), owner)->empty());
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.Tap("Reroll_Close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("Change_Button")) << "closing runs the companion screen's refresh and hides the re-roll";
}

}  // namespace
