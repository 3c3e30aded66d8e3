#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ranges>
#include <tuple>

#include "boot/connection/network_manager.h"
#include "drive/session.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "protocol/messages/all.h"
#include "rules/growth.h"
#include "rules/lookup.h"
#include "rules/quest_state.h"
#include "rules/record_search.h"
#include "screens/growth/crystal_widgets.h"
#include "screens/growth/tech_quests.h"
#include "screens/hooks.h"
#include "screens/hud/hooks.h"
#include "screens/hud/main_ui.h"
#include "screens/hud/popups/scene_popups.h"
#include "screens/hud/shorthand.h"
#include "screens/widgets/cost_text.h"
#include "screens/widgets/effect_text.h"
#include "server/administration.h"
#include "ui/hooks.h"
#include "ui/popups/popup_manager.h"

namespace {

using namespace hud;
using enum eEffectType;

struct Growing : drive::Driver {
  explicit Growing(std::string account = "mid") : Driver({.account = std::move(account)}) {
    drive::Enter(*this);
    Tap("Open_button_OJ");
    Wait(0.3);
  }

  static int Attack() { return Store().sStatGrowthData.ValueOr(ET_AttackPower); }
  // Opens the panel on a tab, over whatever entering the game showed.
  void ShowTab(int tab) {
    PopupUIManager::CloseForcePopup();
    Wait(0.5);
    if (!MAIN_R_UI_Script::Instance()->Upgrade_UI_Open_Check) Run("tap Open_button_OJ\nwait 0.6");
    Run("tap Growth_Tab_" + std::to_string(tab) + "\nwait 0.3");
  }

  int ShownAttack() const { return std::stoi(TextOf("Gold_Row_1/Level_Text").substr(3)); }

  // Holds the attack upgrade, and does `meanwhile` once the hold has paid a few levels.
  void HoldAttackAnd(const std::function<void()>& meanwhile) {
    const int before = ShownAttack();
    bool done = false;
    before_frame.Add(this, [&, before] {
      if (!done && ShownAttack() >= before + 3) {
        done = true;
        meanwhile();
      }
    });
    Hold("Gold_Row_1/Active_Button", 1.5);
    before_frame.Remove(this);
    ASSERT_TRUE(done) << "the hold paid no levels";
    drive::AwaitReplies(*this);
    Wait(1);
  }
};

TEST(Growth, ARefusedUpgradeShowsItsNoticeAndClosingItRestoresTheServersAccount) {
  Growing game;
  const int attack = Growing::Attack();
  game.Run("fault refuse GrowthStatusUp\nhold Gold_Row_1/Active_Button 1\nwait 0.5");
  EXPECT_EQ(game.TextOf("descriptionText"), "The request could not be completed.");
  EXPECT_GT(Growing::Attack(), attack) << "the levels were shown before the reply";

  game.Tap("confirmButton");
  drive::AwaitReplies(game);
  game.Wait(1);
  EXPECT_EQ(Growing::Attack(), attack);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  game.Tap("Open_button_OJ");
  EXPECT_EQ(game.TextOf("Gold_Row_1/Level_Text"), "Lv." + std::to_string(attack));
}

// A held press takes its price at each step, but the account's levels move only when the press ends: what other
// screens, the stats and the quests read stays as it was until then.
TEST(Growth, AHeldPressTakesItsPriceAtOnceAndItsLevelsAtTheEnd) {
  Growing game;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Gold] = int64_t{1} << 50;
    account.sCharacterData->Exp = int64_t{1} << 50;
  });
  drive::Reenter(game);
  game.ShowTab(0);
  const int attack = Growing::Attack();
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  int during_attack = -1;
  int64_t during_gold = -1;
  int during_shown = -1;
  game.HoldAttackAnd([&] {
    during_attack = Growing::Attack();
    during_gold = Store().Get_Currency(eItemType::IT_Gold);
    during_shown = game.ShownAttack();
  });
  EXPECT_EQ(during_attack, attack);
  EXPECT_LT(during_gold, gold) << "the steps' gold was not taken at once";
  EXPECT_GE(during_shown, attack + 3);
  EXPECT_EQ(Growing::Attack(), game.ShownAttack()) << "the press's levels did not reach the account at its end";

  // The level-up button: experience at each level, the level and its stat point at the end.
  game.ShowTab(1);
  CharacterData& character = *Store().sCharacterData;
  const int64_t experience = character.Exp;
  const int level = character.Level;
  const int points = character.StatusPoint;
  int during_level = -1;
  int during_points = -1;
  int64_t during_exp = -1;
  game.before_frame.Add(&game, [&] {
    if (during_level < 0 && game.TextOf("User_Level") != "Lv." + std::to_string(level) &&
        game.TextOf("User_Level") != "Lv." + std::to_string(level + 1)) {
      during_level = character.Level;
      during_points = character.StatusPoint;
      during_exp = character.Exp;
    }
  });
  game.Hold("Level_Up_button", 1);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  ASSERT_GE(during_level, 0) << "the hold took no levels";
  EXPECT_EQ(during_level, level);
  EXPECT_EQ(during_points, points);
  EXPECT_LT(during_exp, experience) << "the levels' experience was not taken at once";
  EXPECT_GT(character.Level, level + 1);
  EXPECT_EQ(character.StatusPoint - points, character.Level - level);
  EXPECT_EQ(game.TextOf("User_Level"), "Lv." + std::to_string(character.Level));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A tap sounds for its step, and again when its levels or points reach the account; the step that fills a stat
// sounds only on arrival.
TEST(Growth, AnUpgradeSoundsAtItsStepAndAgainWhenItArrives) {
  Growing game;
  const cCharacterStatsEffect& first =
      *Tables().CharacterEffect_DataTable.CharacterStatsEffect.Find(&cCharacterStatsEffect::Order, 1);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Gold] = int64_t{1} << 50;
    account.sCharacterData->StatusPoint = 50;
    account.sCharacterData->Status[first.EffectType] = first.MaxLevel - 2;
  });
  drive::Reenter(game);
  const auto plays = [](std::string_view name) {
    return Audio::Get().effect_plays(Audio::Get().Find("14_Sound_File/SE/" + std::string(name)));
  };
  game.ShowTab(0);
  const int gold = plays("Sound_Gold_LevelUP");
  game.Tap("Gold_Row_1/Active_Button");
  game.Step();
  EXPECT_EQ(plays("Sound_Gold_LevelUP") - gold, 2);

  game.ShowTab(1);
  const int points = plays("Sound_Growth_LevelUp");
  game.Tap("Stat_Row_1/Active_Button");
  game.Step();
  EXPECT_EQ(plays("Sound_Growth_LevelUp") - points, 2);
  game.Tap("Stat_Row_1/Active_Button");
  game.Step();
  EXPECT_EQ(plays("Sound_Growth_LevelUp") - points, 3);
  EXPECT_EQ(Store().sCharacterData->Status.ValueOr(first.EffectType), first.MaxLevel);
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A press that is taken up clears the effects of the steps before it, on its own tab's other rows and buttons too.
TEST(Growth, APressClearsTheEffectsOfThePressesBefore) {
  Growing game;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Gold] = int64_t{1} << 50;
    account.sCharacterData->Exp = int64_t{1} << 50;
    account.sCharacterData->StatusPoint = 10'000;
  });
  drive::Reenter(game);
  const auto showing = [&](std::string_view path) {
    const Node* node = game.Find(path);
    return node && node->active_in_hierarchy();
  };
  const struct {
    int tab;
    std::string first, effect, then;
  } presses[] = {
      {0, "Gold_Row_1/Active_Button", "Gold_Row_1/Effect_OJ", "Gold_Row_2/Active_Button"},
      {1, "Level_Up_button", "Character_LevelUp_Finish_Effect", "Stat_Row_1/Active_Button"},
      {1, "Stat_Row_1/Active_Button", "Stat_Row_1/Effect_OJ", "Level_Up_button"},
  };
  for (const auto& each : presses) {
    game.ShowTab(each.tab);
    game.Tap(each.first);
    game.Step();
    ASSERT_TRUE(showing(each.effect)) << each.first;
    const Vec2 then = game.Aim(each.then);
    Input::Post({.kind = InputEvent::Kind::PointerDown, .position = then});
    game.Step();
    EXPECT_FALSE(showing(each.effect)) << each.then << " after " << each.first;
    Input::Post({.kind = InputEvent::Kind::PointerUp, .position = then});
    game.Step();
    drive::AwaitReplies(game);
  }
}

// The growth buttons hold their press while the finger slides off them, down the list too, and a short press that
// slides off still takes its step.
// A press goes on when the finger slides off its button, until it lifts. On a row of a list, a finger that slides
// before the press has bought anything scrolls the list and buys nothing; once the hold has bought, the list stays.
TEST(Growth, APressGoesOnWhenTheFingerSlidesOffItsButtonAndAScrollBuysNothing) {
  Growing game;
  const eEffectType first =
      Tables().CharacterEffect_DataTable.CharacterStatsEffect.Find(&cCharacterStatsEffect::Order, 1)->EffectType;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Gold] = int64_t{1} << 50;
    account.sCharacterData->Exp = int64_t{1} << 50;
    account.sCharacterData->StatusPoint = 10'000;
  });
  drive::Reenter(game);
  const CharacterData& character = *Store().sCharacterData;
  const struct {
    int tab;
    std::string button;
    std::function<int()> reached;
    bool in_list;
  } buttons[] = {
      {0, "Gold_Row_1/Active_Button", [] { return Growing::Attack(); }, true},
      {1, "Level_Up_button", [&] { return character.Level; }, false},
      {1, "Stat_Row_1/Active_Button", [&] { return character.Status.ValueOr(first); }, true},
  };
  for (const auto& each : buttons) {
    game.ShowTab(each.tab);
    const ScrollView* list = game.Get(each.button).GetAbove<ScrollView>();
    ASSERT_EQ(list != nullptr, each.in_list) << each.button;
    const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
    // Holds for `still` frames, slides half a screen's height, holds `frames` more and lifts.
    const auto slide_off = [&](int still, int frames, Vec2 by) {
      const int before = each.reached();
      const Vec2 shown = list ? list->offset() : Vec2{};
      const Vec2 on = game.Aim(each.button);
      Input::Post({.kind = InputEvent::Kind::PointerDown, .position = on});
      game.Step(still + 1);
      Input::Post({.kind = InputEvent::Kind::PointerMove, .position = on + by});
      game.Step(frames);
      Input::Post({.kind = InputEvent::Kind::PointerUp, .position = on + by});
      game.Step();
      drive::AwaitReplies(game);
      game.Wait(1);
      return std::pair{each.reached() - before, list && list->offset() != shown};
    };
    if (each.in_list) {
      EXPECT_EQ(slide_off(0, 5, {0, -300}), std::pair(0, true)) << each.button << ": a scroll";
      EXPECT_EQ(slide_off(0, 5, {0, 300}), std::pair(0, true)) << each.button << ": a scroll back";
      if (each.tab == 0) {
        EXPECT_EQ(Store().Get_Currency(eItemType::IT_Gold), gold) << "no gold for a scroll";
      }
    } else {
      EXPECT_EQ(slide_off(0, 5, {0, 300}).first, 1) << each.button << ": a tap";
    }
    const auto [held, scrolled] = slide_off(40, 30, {0, -300});
    EXPECT_GE(held, 5) << each.button << ": a hold";
    EXPECT_FALSE(scrolled) << each.button << ": the list under a hold";
  }
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Each level of a press bursts as it is taken, and the press bursts once more when its levels arrive.
TEST(Growth, ALevelPressEndsWithItsOwnBurst) {
  Growing game;
  server::EditAccount(game.server(), Store().AccId,
                      [](rules::Account& account) { account.sCharacterData->Exp = int64_t{1} << 50; });
  drive::Reenter(game);
  game.ShowTab(1);
  const auto showing = [&](std::string_view path) {
    const Node* node = game.Find(path);
    return node && node->active_in_hierarchy();
  };
  EXPECT_FALSE(showing("Character_LevelUp_Finish_Effect"));
  game.Tap("Level_Up_button");
  game.Step();
  EXPECT_TRUE(showing("Character_LevelUp_Finish_Effect"));
  EXPECT_FALSE(showing("Character_LevelUp_Effect"));
}

// While a hold is down only its own row moves: a row that the hold's gold has run short keeps its button, and the
// other rows and the tab's badge catch up when the press ends.
TEST(Growth, AHoldMovesOnlyItsOwnRowUntilItEnds) {
  Growing game;
  constexpr int kSteps = 3;
  const auto price = [](eEffectType stat, int level, int count) {
    return rules::GoldPrice(Tables(), stat, level, count).value();
  };
  const int attack = Growing::Attack();
  // Enough for three steps of attack, and then less than any row's next step.
  BigInteger rest = price(ET_AttackPower, attack + kSteps, 1);
  for (const cGrowthLv& growth : Tables().GrowthStatus_DataTable.GrowthLv) {
    if (growth.EffectType == ET_AttackPower) continue;
    rest = std::min(rest, price(growth.EffectType, Store().sStatGrowthData.ValueOr(growth.EffectType), 1));
  }
  const BigInteger gold = price(ET_AttackPower, attack, kSteps) + rest - 1;
  // Hit points at a level that the gold pays for until the first step of attack.
  const BigInteger after_first = gold - price(ET_AttackPower, attack, 1);
  int hit_points = Store().sStatGrowthData.ValueOr(ET_HitPoint);
  while (price(ET_HitPoint, hit_points, 1) <= after_first) ++hit_points;
  ASSERT_LE(price(ET_HitPoint, hit_points, 1), gold);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    account.Finance_Client[eItemType::IT_Gold] = gold.ToInt64();
    account.sStatGrowthData[ET_HitPoint] = hit_points;
  });
  drive::Reenter(game);
  game.ShowTab(0);
  ASSERT_TRUE(game.Find("Gold_Row_2/Active_Button"));
  ASSERT_TRUE(game.Find("Growth_Tab_0/New_Dots"));

  int held_steps = 0;
  game.before_frame.Add(&game, [&] {
    if (Growing::Attack() != attack || game.ShownAttack() == attack) return;
    held_steps = game.ShownAttack() - attack;
    // The badge pass of the menu waits for the press too.
    ui::hooks::hud::Growth_Dot_Check();
    EXPECT_TRUE(game.Find("Gold_Row_2/Active_Button")) << "after " << held_steps << " steps";
    EXPECT_FALSE(game.Find("Gold_Row_2/Lack_OJ")) << "after " << held_steps << " steps";
    EXPECT_TRUE(game.Find("Growth_Tab_0/New_Dots")) << "after " << held_steps << " steps";
  });
  game.Hold("Gold_Row_1/Active_Button", 1.5);
  game.before_frame.Remove(&game);
  EXPECT_EQ(held_steps, kSteps) << "the press ended with its last step";

  EXPECT_EQ(Growing::Attack(), attack + kSteps);
  EXPECT_FALSE(game.Find("Gold_Row_2/Active_Button"));
  EXPECT_TRUE(game.Find("Gold_Row_2/Lack_OJ"));
  EXPECT_FALSE(game.Find("Growth_Tab_0/New_Dots"));
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Levels paid during a hold are sent when the panel closes under the finger, and dropped unsent when the game is
// entered again, so that the server's account holds either way.
// A stat point row at its top shows its mark in place of its cap; the rows below it keep the cap.
TEST(Growth, AStatPointRowAtItsTopShowsItsMarkInPlaceOfItsCap) {
  Growing game;
  const auto& effects = Tables().CharacterEffect_DataTable.CharacterStatsEffect;
  ASSERT_GE(effects.size(), 2u);
  const cCharacterStatsEffect& full = effects[0];
  const cCharacterStatsEffect& open = effects[1];
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    account.sCharacterData->Status[full.EffectType] = full.MaxLevel;
    account.sCharacterData->Status[open.EffectType] = 0;
  });
  drive::Reenter(game);
  game.ShowTab(1);
  const std::string top = "Stat_Row_" + std::to_string(full.Order) + "/";
  const std::string below = "Stat_Row_" + std::to_string(open.Order) + "/";
  EXPECT_TRUE(game.Find(top + "MaxLevel_OJ"));
  EXPECT_FALSE(game.Find(top + "Max_Text"));
  EXPECT_FALSE(game.Find(below + "MaxLevel_OJ"));
  EXPECT_TRUE(game.Find(below + "Max_Text"));
}

// A stat point row is priced in nothing: it shows its upgrade button while the points suffice and a greyed one
// otherwise, also under a lock. The gold rows keep their price.
TEST(Growth, StatPointRowsShowAGreyedButtonAndNoPrice) {
  struct Case {
    std::string account;
    bool has_points;
  };
  for (const Case& each : {Case{"new", false}, Case{"mid", true}}) {
    SCOPED_TRACE(each.account);
    Growing game(each.account);
    game.ShowTab(1);
    EXPECT_EQ(game.Find("Stat_Row_1/Active_Button") != nullptr, each.has_points);
    EXPECT_EQ(game.Find("Stat_Row_1/Unable_Button") != nullptr, !each.has_points);
    EXPECT_FALSE(game.Find("Stat_Row_1/Price_Text"));
    EXPECT_FALSE(game.Find("Stat_Row_1/Lack_OJ"));
    if (!each.has_points) {
      // The third row opens at a later level.
      EXPECT_TRUE(game.Find("Stat_Row_3/Require_OJ"));
      EXPECT_TRUE(game.Find("Stat_Row_3/Unable_Button"));
    }

    game.ShowTab(0);
    EXPECT_FALSE(game.Find("Gold_Row_1/Unable_Button"));
    EXPECT_FALSE(game.TextOf("Gold_Row_1/Price_Text").empty());
  }
}

// The reset button looks the same on every open row; on a row without points it opens nothing.
TEST(Growth, AStatPointResetWithoutPointsLooksReadyAndAsksNothing) {
  Growing game;
  const cCharacterStatsEffect& open = Tables().CharacterEffect_DataTable.CharacterStatsEffect[1];
  server::EditAccount(game.server(), Store().AccId,
                      [&](rules::Account& account) { account.sCharacterData->Status[open.EffectType] = 0; });
  drive::Reenter(game);
  game.ShowTab(1);
  const std::string reset = "Stat_Row_" + std::to_string(open.Order) + "/Reset";
  EXPECT_TRUE(game.Get(reset).Get<Button>()->interactable());
  game.Tap(reset);
  game.Wait(0.3);
  EXPECT_FALSE(game.Find("descriptionText"));
}

// The percentage counts the experience held up to the first level whose cumulative experience covers it, the table's
// last level included: at the top level no level is on offer, but the gauge and the text show the experience gathered
// in it, and one level below, experience that reaches into the last level shows its share of that level too.
TEST(Growth, TheTopLevelsShowTheExperienceGatheredInThem) {
  const auto& levels = Tables().CharacterLevel_DataTable.CharacterLevel;
  const cCharacterLevel& top = *levels.Last();
  const cCharacterLevel& below = levels[levels.size() - 2];
  ASSERT_GT(top.NeedExp, 3);
  struct Case {
    int level;
    int64_t experience;
    const char* percentage;
    double gauge;
    bool offers_a_level;
  };
  const Case cases[] = {
      {top.PlayerLv, top.NeedExp / 4, "25.00%", 0.25, false},
      {below.PlayerLv, below.NeedExp + top.NeedExp / 2, "150.00%", 1, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.percentage);
    Growing game;
    server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
      account.sCharacterData->Level = each.level;
      account.sCharacterData->Exp = each.experience;
    });
    drive::Reenter(game);
    game.ShowTab(1);
    EXPECT_NEAR(game.Get("EXP_Gauge").Get<Image>()->fill_amount(), each.gauge, 0.01);
    EXPECT_EQ(game.TextOf("EXP_Percentage"), each.percentage);
    EXPECT_EQ(game.Get("Level_Up_button").Get<Button>()->interactable(), each.offers_a_level);
    EXPECT_EQ(game.Find("Level_Dot") != nullptr, each.offers_a_level);
  }
}

TEST(Growth, AHoldEndsWithThePanelOrTheSession) {
  {
    Growing game;
    const int attack = Growing::Attack();
    game.HoldAttackAnd([] { MAIN_R_UI_Script::Instance()->Close_Upgrade(); });
    EXPECT_GT(Growing::Attack(), attack);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
  {
    Growing game;
    game.HoldAttackAnd([] { NetworkManager::Instance().ChangeState(tfs::Connect::State::EnterGame); });
    game.Wait(2);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// A tap on another tab ends the press under way and sends its levels at once; a tap on the tab on show leaves it be.
TEST(Growth, AnotherTabEndsAHoldWithOneRequestAndTheTabOnShowDoesNot) {
  Growing game;
  const int before = game.server().RequestCount(ReqGrowthStatusUp::kId);
  const int attack = game.ShownAttack();
  int shown_at_switch = -1;
  game.before_frame.Add(&game, [&] {
    if (shown_at_switch >= 0) return;
    const int shown = game.ShownAttack();
    if (shown >= attack + 3) screens::hooks::growth::Menu_Tap_Button_Init(0, false);
    if (shown < attack + 6) return;
    shown_at_switch = shown;
    screens::hooks::growth::Menu_Tap_Button_Init(2, false);
  });
  game.Hold("Gold_Row_1/Active_Button", 1.5);
  game.before_frame.Remove(&game);
  drive::AwaitReplies(game);
  ASSERT_GT(shown_at_switch, 0) << "the tab on show ended the press";
  EXPECT_EQ(game.server().RequestCount(ReqGrowthStatusUp::kId) - before, 1);
  EXPECT_EQ(Growing::Attack(), shown_at_switch) << "the press went on under the other tab";
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A tab switch brings only the tab coming into view up to date: gold gathered since the last badge pass lights the
// gold tab's badge when that tab is chosen, and not when another one is.
TEST(Growth, ATabSwitchRefreshesOnlyTheBadgeOfTheTabItShows) {
  Growing game;
  game.ShowTab(1);
  auto& gold = Store().Finance_Client[eItemType::IT_Gold];
  gold = 0;
  ui::hooks::hud::Growth_Dot_Check();
  ASSERT_FALSE(game.Find("Growth_Tab_0/New_Dots"));

  gold = int64_t{1} << 50;
  for (const int tab : {2, 3, 4, 5, 1}) {
    screens::hooks::growth::Menu_Tap_Button_Init(tab, false);
    EXPECT_FALSE(game.Find("Growth_Tab_0/New_Dots")) << "on a switch to tab " << tab;
  }
  screens::hooks::growth::Menu_Tap_Button_Init(0, false);
  EXPECT_TRUE(game.Find("Growth_Tab_0/New_Dots"));
}

// The promotion and relic tabs show their badges from the start, before either has been chosen.
TEST(Growth, ThePromotionAndRelicBadgesShowBeforeTheirTabsAreChosen) {
  Growing game;
  EXPECT_TRUE(game.Find("Growth_Tab_2/New_Dots"));
  EXPECT_TRUE(game.Find("Growth_Tab_4/New_Dots"));
}

TEST(Growth, ALostCrystalReplyUnlocksOnReentryAndPagingStopsAtTheEnds) {
  Growing game;
  const auto open_green = [&] { game.Run("tap Growth_Tab_3\nwait 0.3\ntap Stone_Button[2]\nwait 0.3"); };
  game.Wait(0.3);
  open_green();
  const std::string level = game.TextOf("Detail_OJ/Level_Text");
  for (int tap = 0; tap < 1000 && game.Find("Next_Button"); ++tap) game.Tap("Next_Button");
  EXPECT_EQ(game.TextOf("Detail_OJ/Level_Text"),
            "Lv." + std::to_string(CrystalDetail::TopLevel(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal())));
  for (int tap = 0; tap < 1000 && game.Find("Previous_Button"); ++tap) game.Tap("Previous_Button");
  EXPECT_EQ(game.TextOf("Detail_OJ/Level_Text"), "Lv.0");
  for (int tap = 0; game.TextOf("Detail_OJ/Level_Text") != level; ++tap) game.Tap("Next_Button");

  game.Run("fault drop VurAvuriCrystalLvUp\ntap Upgrade_Button\nwait 0.5");
  EXPECT_FALSE(game.Get("Upgrade_Button").Get<Button>()->interactable());
  game.Until([] { return !Hub().Entered; }, 60, "the connection to be given up");
  game.Until([] { return Hub().Entered; }, 60, "the game to be entered again");
  drive::AwaitReplies(game);
  game.ShowTab(3);
  game.Run("tap Stone_Button[2]\nwait 0.3");
  // The server took the upgrade, so the crystal now waits for the others; its button answers again.
  EXPECT_EQ(game.TextOf("Detail_OJ/Level_Text"), "Lv." + std::to_string(std::stoi(level.substr(3)) + 1));
  EXPECT_TRUE(game.Get("Less_Level_Button_OJ").Get<Button>()->interactable());
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A coloured crystal that waits for the vov crystal and lacks its material shows one cover, the one that says it
// may not rise, and its cost reads short; a tap tells what to raise first.
TEST(Growth, ACrystalDueBothCoversTellsItMustWaitAndReadsItsCostShort) {
  Growing game;
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
    auto& levels = account.sVurAvuriData->Crystal;
    levels[eCrystalType::PCT_BlueCrystal_1] = levels.ValueOr(eCrystalType::PCT_VovCrystal) + 1;
    account.Finance_Client[eItemType::IT_BlueMaterial] = 0;
  });
  drive::Reenter(game);
  game.ShowTab(3);
  game.Run("tap Stone_Button[3]\nwait 0.3");
  ASSERT_EQ(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal(), eCrystalType::PCT_BlueCrystal_1);
  EXPECT_FALSE(game.Find("Upgrade_Button"));
  EXPECT_FALSE(game.Find("Less_Cost_Button_OJ"));
  const int vov = Store().sVurAvuriData->Crystal.ValueOr(eCrystalType::PCT_VovCrystal);
  const int64_t cost = rules::CrystalRow(Tables(), eCrystalType::PCT_BlueCrystal_1, vov + 1)->Enchant_Cost;
  EXPECT_EQ(game.TextOf("Material_Cost_Text"), screens::CostText(0, cost));
  EXPECT_NE(screens::CostText(0, cost), screens::UnmarkedCostText(0, cost)) << "the shortage shows in the cost";
  game.Tap("Less_Level_Button_OJ");
  game.Wait(0.3);
  EXPECT_EQ(game.TextOf("Notice_Popup_UI/descriptionText"), Localize::Format("UI", 489, vov + 1));
}

// A coloured crystal rises only when the reply says so: one that holds its code alone leaves the level and the
// material as they were, as the server, which took nothing, has them.
TEST(Growth, ACrystalThatTheReplyDoesNotPromoteStaysAsItWas) {
  Growing game;
  game.Run("tap Growth_Tab_3\nwait 0.3\ntap Stone_Button[2]\nwait 0.3");
  const eCrystalType crystal = game.Get("Detail_OJ").Get<CrystalDetail>()->crystal();
  const int level = Store().sVurAvuriData->Crystal.ValueOr(crystal);
  const int64_t material = Store().Get_Currency(eItemType::IT_GreenMaterial);
  ASSERT_TRUE(game.Get("Upgrade_Button").Get<Button>()->interactable());
  game.server().faults.Refuse(PacketId::VurAvuriCrystalLvUp, ErrorCode::Success);
  game.Tap("Upgrade_Button");
  drive::AwaitReplies(game);
  game.Wait(0.5);
  EXPECT_EQ(Store().sVurAvuriData->Crystal.ValueOr(crystal), level);
  EXPECT_EQ(Store().Get_Currency(eItemType::IT_GreenMaterial), material);
  EXPECT_EQ(game.TextOf("Detail_OJ/Level_Text"), "Lv." + std::to_string(level));
  EXPECT_TRUE(game.Get("Upgrade_Button").Get<Button>()->interactable());
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A coloured crystal that stands above the vov crystal fills its gauge and glows; a success flares in its colour, and
// a failed vov attempt shows what it adds to the next one's chance.
TEST(Growth, CrystalUpgradesShowTheirColourAndWhatAFailureAdds) {
  Growing game;
  game.Run("tap Growth_Tab_3\nwait 0.3\ntap Stone_Button[3]\nwait 0.3");
  ASSERT_EQ(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal(), eCrystalType::PCT_BlueCrystal_1);
  EXPECT_EQ(game.Get("Crystal_2/Active_Gauge").Get<Image>()->fill_amount(), 0);
  game.Tap("Upgrade_Button");
  drive::AwaitReplies(game);
  std::vector<bool> shown;
  for (const Node* node : game.Get("Crystal_Tab").Subtree()) {
    if (node->name() == "Level_Up_Effect") shown.push_back(node->active());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false})) << "blue, green, purple";
  EXPECT_EQ(game.Get("Crystal_2/Active_Gauge").Get<Image>()->fill_amount(), 1);
  EXPECT_EQ(game.Get("Crystal_4/Active_Gauge").Get<Image>()->fill_amount(), 0);
  // Its glow plays again after the upgrade, stops while another crystal's detail is open, and plays once it closes.
  const auto glowing = [&game] { return game.Get("Crystal_2").parent()->Find("Active_Effect")->active(); };
  EXPECT_TRUE(glowing());
  game.Run("tap Stone_Button[2]\nwait 0.3");
  ASSERT_EQ(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal(), eCrystalType::PCT_GreenCrystal_2);
  EXPECT_FALSE(glowing());
  game.Run("tap Crystal_Back_Button\nwait 0.3");
  EXPECT_TRUE(glowing());

  // Every coloured crystal a level above the vov crystal, which may then rise; until an attempt fails, each success
  // is taken back.
  const auto await_vov = [&game] {
    server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) {
      auto& levels = account.sVurAvuriData->Crystal;
      const int vov = std::ranges::min(levels | std::views::values) - 1;
      for (auto& [crystal, level] : levels) level = crystal == eCrystalType::PCT_VovCrystal ? vov : vov + 1;
    });
    drive::Reenter(game);
    game.ShowTab(3);
    game.Run("tap Stone_Button[0]\nwait 0.3");
    ASSERT_EQ(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal(), eCrystalType::PCT_VovCrystal);
  };
  await_vov();
  for (int attempt = 0; attempt < 100 && !game.Find("Pristine_Fail_Effect"); ++attempt) {
    if (attempt > 0) await_vov();
    game.Tap("Upgrade_Button");
    drive::AwaitReplies(game);
  }
  EXPECT_TRUE(game.Find("Pristine_Fail_Effect"));
  EXPECT_TRUE(game.Find("Pristine_Try_Effect")) << "the attempt plays out beside its outcome";
  EXPECT_TRUE(game.Find("Pristine_Fail_ADD_Lack_Effect"));
  ASSERT_TRUE(game.Find("Pristine_Fail_ADD_Effect"));
  EXPECT_EQ(game.TextOf("Pristine_Fail_ADD_Effect"), Localize::Format("UI", 786, 10));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A crystal or a research at its last level shows that it is complete in place of an offer: no price is left on show
// from what was shown before it.
TEST(Growth, WhatIsCompleteShowsItsMarkInPlaceOfThePrice) {
  Growing game("late");
  game.ShowTab(5);
  const TechResearchData& last = *Store().sTechResearchData.back();
  ASSERT_EQ(last.Level, rules::TechRow(Tables(), last.Idx)->MaxLv) << "the research begun last is complete";
  EXPECT_TRUE(game.Find("Tech_Tab/Finish_OJ"));
  EXPECT_FALSE(game.Find("Tech_Upgrade_Button"));

  const eCrystalType green = eCrystalType::PCT_GreenCrystal_2;
  server::EditAccount(game.server(), Store().AccId, [green](rules::Account& account) {
    account.sVurAvuriData->Crystal[green] = CrystalDetail::TopLevel(green);
  });
  drive::Reenter(game);
  game.ShowTab(3);
  game.Run("tap Stone_Button[3]\nwait 0.3\ntap Stone_Button[2]\nwait 0.3");
  ASSERT_EQ(game.Get("Detail_OJ").Get<CrystalDetail>()->crystal(), green);
  EXPECT_TRUE(game.Find("Detail_OJ/Complete_OJ"));
  EXPECT_FALSE(game.Find("Material_Cost_Text"));
  EXPECT_FALSE(game.Find("Upgrade_Button"));
}

// The tree is drawn again from the account that entering brings, whether the tab is open or still locked.
TEST(Growth, TheResearchTreeFollowsTheAccountOnReentry) {
  {
    Growing game("new");
    game.Run("tap Growth_Tab_5\nwait 0.3");
    drive::Reenter(game);
    game.ShowTab(5);
    EXPECT_TRUE(game.Find("Tech_Tab/Block_OJ"));
  }
  Growing game("late");
  game.Run("tap Growth_Tab_5\nwait 0.3");
  ASSERT_TRUE(game.Find("MaxLevel_Surface"));
  EXPECT_FALSE(game.Find("Tech_Tab/Material_Text")) << "the material owned shows beside the price only";
  server::EditAccount(game.server(), Store().AccId, [](rules::Account& account) { account.sTechResearchData.clear(); });
  drive::Reenter(game);
  game.ShowTab(5);
  EXPECT_FALSE(game.Find("MaxLevel_Surface"));
  EXPECT_EQ(game.TextOf("Tech_Button/TechLevel_Text"), "0/10");
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Closing the panel takes the research tab back to the research begun last, and its mark goes with the information.
TEST(Growth, ClosingThePanelMarksTheResearchThatItsInformationShows) {
  Growing game("late");
  game.Run("tap Growth_Tab_5\nwait 0.3");
  const int last = Store().sTechResearchData.back()->Idx;
  // A neighbour in the same tier, which the tree shows along with the last.
  const std::string other =
      "Tech_" + std::to_string(game.Find("Tech_" + std::to_string(last + 1)) ? last + 1 : last - 1);
  game.Run("tap " + other + "/Tech_Button\nwait 0.3");
  ASSERT_TRUE(game.Find(other + "/Selected_Surface"));

  MAIN_R_UI_Script::Instance()->Close_Upgrade();
  game.Wait(1);
  game.ShowTab(5);
  EXPECT_TRUE(game.Find("Tech_" + std::to_string(last) + "/Selected_Surface"));
  EXPECT_FALSE(game.Find(other + "/Selected_Surface"));
}

// Quick claims, one row and then all twice, each pay what they asked for, and nothing twice.
TEST(Growth, QuickResearchQuestClaimsPayWhatWasSent) {
  Growing game("late");
  game.Run("tap Growth_Tab_5\nwait 0.3\ntap Tech_Quest_Button\nwait 0.3");
  const std::string first = game.TextOf("Quest_Detail[0]"), second = game.TextOf("Quest_Detail[1]");
  auto& panel = *game.Get("Tech_Achieve").Get<Tech_Quest_Panel_Script>();
  // The taps fall into one frame, before the first reply.
  game.Get("Reward_Button").Get<Button>()->clicked();
  panel.OnClick_AllReward();
  // Claiming all holds the screen until its reply.
  EXPECT_TRUE(game.Find("UI_Block"));
  EXPECT_FALSE(game.Get("All_Receive_Button").Get<Button>()->interactable());
  panel.OnClick_AllReward();
  drive::AwaitReplies(game);
  EXPECT_FALSE(game.Find("UI_Block"));
  EXPECT_NE(game.TextOf("Quest_Detail[0]"), first);
  EXPECT_NE(game.TextOf("Quest_Detail[1]"), second);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// Past its first step, a research quest shows only while its counter stands: a group with a step claimed and no
// counter, or with every step claimed and no counter, has no row.
TEST(Growth, AResearchQuestPastItsFirstStepWithoutItsCounterHasNoRow) {
  Growing game("late");
  const auto claim = [](rules::Account& account, int group, int step) {
    rules::FindOrAdd(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, group)->Step = step;
  };
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    claim(account, 15, 1);
    claim(account, 16, 21);
    std::erase_if(account.sQuestData->RecordInfo, [](const auto& record) {
      return record->RecordType == eRecordDataType::RDT_MVovMineDungeon_MaxClearStage ||
             record->RecordType == eRecordDataType::RDT_PetDungeon_MaxClearStage;
    });
  });
  drive::Reenter(game);
  game.ShowTab(5);
  game.Run("tap Tech_Quest_Button\nwait 0.3");
  std::vector<std::string> details;
  for (int row = 0; game.Find("Quest_Detail[" + std::to_string(row) + "]"); ++row) {
    details.push_back(game.TextOf("Quest_Detail[" + std::to_string(row) + "]"));
  }
  EXPECT_EQ(details.size(), 4U);
  for (const std::string& detail : details) {
    EXPECT_EQ(detail.find("Vov Mine"), std::string::npos) << detail;
    EXPECT_EQ(detail.find("Pet Dungeon"), std::string::npos) << detail;
  }
}

// A group whose record says no step is claimed (step 0) reads as one that has none: its first step shows, claimable
// once its counter stands at the goal, and the claim records step 1.
TEST(Growth, AResearchQuestAtStepZeroShowsAndClaimsItsFirstStep) {
  Growing game("late");
  constexpr int kGroup = GameConst::ACHIEVEMENTS_QUEST_LAST_GROUP_IDX + 1;
  const cAchievementBase& first = *rules::AchievementRow(Tables(), kGroup, 1);
  server::EditAccount(game.server(), Store().AccId, [&](rules::Account& account) {
    rules::FindOrAdd(account.sQuestData->AchievementInfo, &AchievementInfo::GroupIdx, kGroup)->Step = 0;
    auto counter = rules::FindOrAdd(account.sQuestData->RecordInfo, &RecordInfo::RecordType, first.RecordDataUseType);
    counter->Count = std::max(counter->Count, first.PurposeCount);
  });
  drive::Reenter(game);
  game.ShowTab(5);
  game.Run("tap Tech_Quest_Button\nwait 0.3");
  EXPECT_EQ(game.TextOf("Quest_Detail[0]"), Localize::Format("QUEST", first.QuestExplain, first.PurposeCount));
  ASSERT_TRUE(game.Find("QuestRow[0]/Reward_Button"));
  game.Tap("QuestRow[0]/Reward_Button");
  drive::AwaitReplies(game);
  EXPECT_EQ(rules::AchievementStep(Store(), kGroup), 1);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// The back key over the research quests closes the scene's top popup; with none, it closes the growth panel, and the
// quests with it, rather than the quests alone.
TEST(Growth, TheBackKeyOverTheResearchQuestsClosesWhatLiesAboveThem) {
  Growing game("late");
  game.ShowTab(5);
  game.Run("tap Tech_Quest_Button\nwait 0.3");
  ASSERT_TRUE(game.Find("Tech_Achieve"));
  UI_POPUPMANAGER_Script::Instance()->On_POPUP(POPUP_ENUM::PE_TECHINFO);
  game.Wait(0.4);
  ASSERT_TRUE(game.Find("Tech_Info_Script"));
  game.Back();
  game.Wait(0.4);
  EXPECT_FALSE(game.Find("Tech_Info_Script"));
  EXPECT_TRUE(game.Find("Tech_Achieve"));

  game.Back();
  game.Wait(0.6);
  EXPECT_FALSE(MAIN_R_UI_Script::Instance()->Upgrade_UI_Open_Check);
  EXPECT_FALSE(game.Find("Tech_Achieve"));
}

// A capped effect reads against its cap, unclamped; the others as plain numbers, percentages or seconds.
TEST(EffectValueRow, WritesEachKindOfEffect) {
  drive::Driver driver({.bare = true});
  driver.Open("EffectValueRow");
  RESOURCE_LIST_Script& row = *driver.Get("Resource_Amount").GetAbove<RESOURCE_LIST_Script>();
  enum class Setter { Value, ByType, Duration };
  const std::tuple<eEffectType, float, Setter, const char*> cases[] = {
      {ET_CriticalChance, 0.25f, Setter::ByType, "25.00% / 100.00%"},
      {ET_GoldDropIncrease, 2.5f, Setter::ByType, "250.00% / 1500.00%"},
      {ET_StunResistance, 1.5f, Setter::ByType, "150.00% / 100.00%"},
      {ET_AttackPower, 1234.5f, Setter::ByType, "1234.50"},
      {ET_AttackPower, 12, Setter::Value, "12.00"},
      {ET_CriticalDamageIncrease, 0.5f, Setter::Value, "50.00%"},
      {ET_VurAvuriDuration, 3.8f, Setter::Duration, "3.80s"},
  };
  for (const auto& [effect, value, setter, text] : cases) {
    row.Show_Effect(effect);
    if (setter == Setter::Value) row.Set_Value(value);
    if (setter == Setter::ByType) row.Set_ValueByType(value);
    if (setter == Setter::Duration) row.Set_CurrentDuration(value);
    EXPECT_EQ(row.Resource_Amount->text(), text) << EnumName(effect);
    EXPECT_EQ(row.Resource_Name->text(), screens::EffectName(effect));
  }
}

// The explanations of the crystal and research tabs and the list of crystal effects open from their buttons, and the
// back key closes them. The list shows each coloured crystal's effects at the level that it has.
TEST(Growth, TheInformationButtonsOpenTheirPopups) {
  Growing game("late");
  game.ShowTab(3);
  game.Run("tap Crystal_Info_Button\nwait 0.4");
  ASSERT_TRUE(game.Find("VurAvuri_Info_Script"));
  game.Back();
  EXPECT_FALSE(game.Find("VurAvuri_Info_Script"));

  game.Run("tap Crystal_Ability_Button\nwait 0.4");
  const std::vector<RESOURCE_LIST_Script*> rows =
      game.Get("VurAvuri_Ability_Script").GetAllBelow<RESOURCE_LIST_Script>();
  ASSERT_EQ(rows.size(), 3u + 6 * 4);
  EXPECT_FALSE(game.Find("VurAvuri_Ability_Script/Level_Text")) << "the list shows effects, not levels";
  for (int crystal = 2; crystal <= 7; ++crystal) {
    const auto type = static_cast<eCrystalType>(crystal);
    const cCrystalData& row = *rules::CrystalRow(Tables(), type, Store().sVurAvuriData->Crystal.ValueOr(type));
    for (int effect = 0; effect < 4; ++effect) {
      const RESOURCE_LIST_Script& shown = *rows[3 + (crystal - 2) * 4 + effect];
      const CrystalEffect& expected = row.CrystalAbility[effect];
      EXPECT_EQ(shown.Resource_Name->text(), screens::EffectName(expected.Type)) << crystal << " " << effect;
      EXPECT_EQ(shown.Resource_Amount->text(), screens::EffectValueText(expected.Type, expected.Value));
    }
  }
  game.Back();
  EXPECT_FALSE(game.Find("VurAvuri_Ability_Script"));

  game.ShowTab(5);
  game.Run("tap Tech_Info_Button\nwait 0.4");
  EXPECT_TRUE(game.Find("Tech_Info_Script"));
  game.Back();
  EXPECT_FALSE(game.Find("Tech_Info_Script"));
}

// The panel asks the main screen for its badges and the gold rising from the currency bar, and without a main screen,
// as on the title screen, it goes without them.
TEST(Growth, ThePanelWorksWithoutTheMainScreen) {
  drive::Driver game({.account = "mid"});
  drive::BootToTitle(game);
  game.Open("GrowthMenu");
  hud::hooks::growth::UI_Init();
  const int64_t gold = Store().Get_Currency(eItemType::IT_Gold);
  game.Tap("Gold_Row_1/Active_Button");
  game.Wait(0.3);
  EXPECT_LT(Store().Get_Currency(eItemType::IT_Gold), gold);
  EXPECT_EQ(game.TakeFaults(), std::vector<std::string>());
}

}  // namespace
