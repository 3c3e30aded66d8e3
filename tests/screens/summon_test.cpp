#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/ask.h"
#include "account/shorthand.h"
#include "drive/session.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/localize.h"
#include "rules/amounts.h"
#include "rules/collection.h"
#include "rules/companions.h"
#include "rules/summons.h"
#include "screens/collection/summon_rates.h"
#include "screens/hud/popups/scene_popups.h"
#include "server/administration.h"
#include "ui/popups/popup_manager.h"

namespace {

using enum eSummonSystemType;
using enum eItemType;

// A new account has not yet cleared the stage that opens the summons.
void OpenSummons(rules::Account& account) {
  account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, GameConst::SUMMON_CONTENT_OPEN_STAGE);
}

struct Summoning : drive::Driver {
  explicit Summoning(std::string account = "mid") : Driver({.account = std::move(account)}) { drive::Enter(*this); }

  // Changes the server's account and enters the game again with it.
  void Edit(const std::function<void(rules::Account&)>& edit) {
    server::EditAccount(server(), Store().AccId, edit);
    drive::Reenter(*this);
    Wait(1);
  }
  // Opens the summons with diamonds to spare, and the weapon's summon record as `edit` leaves it.
  void EditWeapon(const std::function<void(SummonSystemData&)>& edit) {
    Edit([&](rules::Account& account) {
      OpenSummons(account);
      account.Finance_Client[IT_Dia] = 100'000;
      edit(*rules::SummonRecord(account, SST_Weapon));
    });
  }
  void OpenSummon() {
    PopupUIManager::CloseForcePopup();
    Wait(0.3);
    Run("tap Summon_Button\nwait 0.5");
  }
  // Runs one summon of the box, reveal and all.
  void Summon(std::string_view button) {
    Tap(button);
    Wait(4);
    drive::AwaitReplies(*this);
  }
  static SummonSystemData& Record(eSummonSystemType kind) { return *rules::SummonRecord(Store(), kind); }
  static int Count(eSummonSystemType kind, int option) {
    return rules::SummonOptions(Tables(), kind, Record(kind).Level).at(static_cast<size_t>(option))->SummonAmount;
  }
};

// Every count of every tab takes its price, gives its items, fills the level bar, and agrees with the server. The
// antiquity page takes the relic tab's place once every relic is at its top.
void SummonOnEveryTab(const std::string& account) {
  SCOPED_TRACE(account);
  Summoning game(account);
  game.Edit([](rules::Account& account) {
    account.Finance_Client[IT_Dia] = 1'000'000;
    account.MainStageData->MaxClearId = 800;
    for (auto& [relic, level] : account.sRelicData) level = 1;
  });
  const auto summon_on = [&](eSummonSystemType kind, const std::string& tab) {
    SCOPED_TRACE(EnumName(kind));
    for (const int option : {0, 1}) {
      game.OpenSummon();
      game.Tap(tab);
      game.Wait(0.3);
      const int64_t diamonds = Store().Get_Currency(IT_Dia);
      const int exp = Summoning::Record(kind).Exp;
      const int count = Summoning::Count(kind, option);
      const auto price = rules::SummonOptions(Tables(), kind, Summoning::Record(kind).Level)[option]->ItemAmount;
      game.Summon("sendButton[" + std::to_string(option) + "]");
      EXPECT_EQ(Store().Get_Currency(IT_Dia), diamonds - price);
      EXPECT_EQ(Summoning::Record(kind).Exp, exp + count);
      const int need = rules::SummonNeedExp(Tables(), kind, 1);
      EXPECT_EQ(game.TextOf("summonExpText"), need > 0 ? Localize::Format("UI", 234, exp + count, need) : "0/0");
    }
    // The third option, from the box.
    const int count = Summoning::Count(kind, 2);
    const int exp = Summoning::Record(kind).Exp;
    game.Summon("summonButton[2]");
    EXPECT_EQ(Summoning::Record(kind).Exp, exp + count);
    game.Tap("closeButton");
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  };
  const std::pair<eSummonSystemType, int> tabs[] = {
      {SST_Weapon, 0}, {SST_Armor, 1}, {SST_Stone, 2}, {SST_Relic, 3}, {SST_Ring, 4}};
  for (const auto& [kind, tab] : tabs)
    summon_on(kind, kind == SST_Ring ? "ringTab" : "summonTab" + std::to_string(tab));

  game.Edit([](rules::Account& account) {
    for (auto& [relic, level] : account.sRelicData) level = 100;
  });
  summon_on(SST_AntiquityRelic, "AntiquityTab");

  drive::Reenter(game);
  game.Wait(1);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

TEST(Summons, EveryTabAndCountChargesGivesAndCountsAlikeOnBothSides) {
  for (const char* account : {"new", "mid"}) SummonOnEveryTab(account);
}

// A summon that fills the level raises it by one, keeps the surplus, and the reward of the new level is claimed once.
TEST(Summons, TheLevelRisesOnceAReplyAndItsRewardIsClaimedOnce) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Summoning game(account_kind);
    game.EditWeapon([](SummonSystemData& weapon) { weapon.Exp = 95; });
    game.OpenSummon();
    game.Summon("sendButton[1]");
    EXPECT_EQ(Summoning::Record(SST_Weapon).Level, 2);
    EXPECT_EQ(Summoning::Record(SST_Weapon).Exp, 5);
    EXPECT_EQ(game.TextOf("summonLevelText"), Localize::Format("UI", 27, 2));

    EXPECT_TRUE(game.Find("rewardEffect"));
    const int64_t diamonds = Store().Get_Currency(IT_Dia);
    game.Tap("rewardButton");
    drive::AwaitReplies(game);
    game.Wait(1);
    EXPECT_EQ(Summoning::Record(SST_Weapon).LevelRewarded, 2);
    EXPECT_GT(Store().Get_Currency(IT_Dia), diamonds);
    // Nothing is left to claim: the mark goes, and the button stays ready for the next level.
    EXPECT_FALSE(game.Find("rewardEffect"));
    EXPECT_TRUE(game.Get("rewardButton").Get<Button>()->interactable());
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// A toggle's words answer as its box does: closed, either says at which level it opens; open, either switches it.
TEST(Summons, AToggleAnswersOnItsWordsAsOnItsBox) {
  Summoning game("new");
  game.EditWeapon([](SummonSystemData& weapon) { weapon.Level = 1; });
  game.OpenSummon();
  game.Summon("sendButton[0]");
  const struct {
    const char* toggle;
    const char* check;
    int level;
  } toggles[] = {{"autoButton", "autoCheckImage", GameConst::WEAPON_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL},
                 {"skipButton", "skipCheckImage", GameConst::WEAPON_SUMMON_DIRECTING_SKIP_OPEN_LEVEL}};
  const auto tap_words = [&](const std::string& toggle) {
    for (const Node* child : game.Get(toggle).children()) {
      if (child->Get<Text>()) return game.PressAt(child->rect()->ScreenBounds().Center(), 0);
    }
    FAIL() << toggle << " has no words";
  };
  for (const auto& [toggle, check, level] : toggles) {
    SCOPED_TRACE(toggle);
    ASSERT_GT(level, 1);
    tap_words(toggle);
    game.Wait(0.2);
    EXPECT_EQ(game.TextOf("contentText"), Localize::Format("UI", 51826, level));
    EXPECT_FALSE(game.Find(check)) << "a closed toggle does not turn on";
    game.Wait(3);
  }

  game.Tap("closeButton");
  game.Edit([](rules::Account& account) {
    rules::SummonRecord(account, SST_Weapon)->Level = std::max(GameConst::WEAPON_CONTINUOUS_SUMMON_FUNCTION_OPEN_LEVEL,
                                                               GameConst::WEAPON_SUMMON_DIRECTING_SKIP_OPEN_LEVEL);
  });
  game.OpenSummon();
  game.Summon("sendButton[0]");
  for (const auto& [toggle, check, level] : toggles) {
    SCOPED_TRACE(toggle);
    tap_words(toggle);
    EXPECT_TRUE(game.Find(check));
    tap_words(toggle);
    EXPECT_FALSE(game.Find(check));
  }
}

// The claim of the summon level follows the request's own rule on the popup's page and in the result box alike: it
// looks ready only when a reward can be claimed, and a tap on it before then says what the next reward needs and
// sends nothing.
TEST(Summons, TheClaimLooksReadyOnlyWhenItCanBeClaimedAndOtherwiseSaysWhatItNeeds) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Summoning game(account_kind);
    game.EditWeapon([](SummonSystemData& weapon) {
      weapon.Level = weapon.LevelRewarded = 1;
      weapon.Exp = 0;
    });
    const int need = rules::SummonNeedExp(Tables(), SST_Weapon, 1);
    ASSERT_GT(need, 11);
    const std::string wanted = Localize::Format("UI", 51827, need - 11, 2);
    const int sent = account::AskedCount(PacketId::GetSummonLvReward);
    const auto claim_says = [&](const std::string& where) {
      game.Tap(where);
      game.Wait(0.2);
      EXPECT_EQ(game.TextOf("contentText"), wanted) << where;
      game.Wait(3);
    };

    game.OpenSummon();
    game.Summon("sendButton[0]");
    game.Summon("summonButton[1]");
    ASSERT_EQ(Summoning::Record(SST_Weapon).Exp, 11);
    const Button& box_claim = *game.Get("SummonResult_Popup_UI/rewardButton").Get<Button>();
    EXPECT_TRUE(box_claim.image()->grey()) << "nothing to claim at 11/" << need;
    EXPECT_FALSE(game.Find("rewardEffect"));
    claim_says("SummonResult_Popup_UI/rewardButton");
    game.Tap("closeButton");
    game.Wait(0.5);
    EXPECT_FALSE(game.Get("slotUI/rewardButton").Get<Button>()->interactable());
    claim_says("slotUI/rewardLock");
    EXPECT_EQ(account::AskedCount(PacketId::GetSummonLvReward), sent);

    // Once the level is reached, both claim it.
    game.Edit([](rules::Account& account) { rules::SummonRecord(account, SST_Weapon)->Level = 3; });
    game.OpenSummon();
    EXPECT_TRUE(game.Get("slotUI/rewardButton").Get<Button>()->interactable());
    EXPECT_FALSE(game.Find("slotUI/rewardLock"));
    game.Summon("sendButton[0]");
    EXPECT_FALSE(game.Get("SummonResult_Popup_UI/rewardButton").Get<Button>()->image()->grey());
    game.Tap("SummonResult_Popup_UI/rewardButton");
    drive::AwaitReplies(game);
    game.Wait(1);
    EXPECT_EQ(Summoning::Record(SST_Weapon).LevelRewarded, 2);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// The automatic summon repeats the chosen option until the price can no longer be paid.
TEST(Summons, TheAutomaticSummonRunsUntilThePriceRunsOut) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Summoning game(account_kind);
    const int price = rules::SummonOptions(Tables(), SST_Weapon, 2).at(2)->ItemAmount;
    game.Edit([price](rules::Account& account) {
      OpenSummons(account);
      rules::SummonRecord(account, SST_Weapon)->Level = 2;
      account.Finance_Client[IT_Dia] = 30 + 2 * price;
    });
    game.OpenSummon();
    game.Summon("sendButton[0]");
    game.Tap("autoButton");
    game.Tap("summonButton[2]");
    game.Wait(12);
    drive::AwaitReplies(game);
    EXPECT_LT(Store().Get_Currency(IT_Dia), price);
    EXPECT_TRUE(game.Find("autoCheckImage")) << "the toggle stays on when the price runs out";
    EXPECT_EQ(Summoning::Record(SST_Weapon).Exp, Summoning::Count(SST_Weapon, 0) + 2 * Summoning::Count(SST_Weapon, 2));
    game.Tap("closeButton");
    EXPECT_FALSE(game.Find("summonButton"));
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// A summon that the server answers with its code alone, Success and nothing drawn, is not paid for on either side,
// and the box closes without a word.
TEST(Summons, ASuccessWithNothingDrawnClosesTheBoxUnpaid) {
  Summoning game;
  game.EditWeapon([](SummonSystemData&) {});
  game.OpenSummon();
  const int exp = Summoning::Record(SST_Weapon).Exp;
  game.server().faults.Refuse(PacketId::SummonItem, ErrorCode::Success);
  game.Summon("sendButton[0]");
  EXPECT_EQ(Summoning::Record(SST_Weapon).Exp, exp);
  EXPECT_FALSE(game.Find("SummonResult_Popup_UI"));
  EXPECT_FALSE(game.Find("Notice_Popup_UI"));
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

// A long reveal leaves its list at the top: the cells come in below, and the list scrolls once the reveal is over.
TEST(Summons, ALongRevealLeavesItsListAtTheTop) {
  Summoning game;
  game.Edit([](rules::Account& account) {
    OpenSummons(account);
    rules::SummonRecord(account, SST_Weapon)->Level = std::max(GameConst::WEAPON_SUMMON_100TIMES_BUTTON_OPEN_LEVEL, 2);
    account.Finance_Client[IT_Dia] = 1'000'000;
  });
  game.OpenSummon();
  game.Summon("sendButton[0]");
  game.Tap("summonButton[3]");
  game.Wait(8);
  drive::AwaitReplies(game);
  auto* scroll = game.Get("SummonResult_Popup_UI/scroll").Get<ScrollView>();
  ASSERT_TRUE(scroll);
  EXPECT_GT(scroll->content()->size().y, scroll->viewport()->size().y) << "the cells fill more than the view";
  EXPECT_EQ(scroll->offset().y, 0);
}

// The rates open on the rarities for a kind with levels; a relic kind keeps whichever page was last shown.
TEST(SummonRates, ARelicKindKeepsThePageThatWasLastShown) {
  Summoning game("mid");
  game.Edit([](rules::Account& account) { account.MainStageData->MaxClearId = 800; });
  game.OpenSummon();
  const auto open_rates = [&](const std::string& tab) {
    game.Tap(tab);
    game.Wait(0.3);
    game.Tap("rateButton");
    game.Wait(0.5);
  };
  open_rates("summonTab0");
  game.Tap("itemTab");
  game.Wait(0.2);
  const auto item_page = [&] { return game.Find("scroll") != nullptr && game.Find("slotList") == nullptr; };
  ASSERT_TRUE(item_page());
  game.Back();
  game.Wait(0.5);

  open_rates("summonTab3");
  EXPECT_TRUE(item_page()) << "the relic rates keep the item page";
  game.Back();
  game.Wait(0.5);

  open_rates("summonTab0");
  EXPECT_FALSE(item_page()) << "the weapon rates start on the rarities";
}

// The item page starts from its first item at every level and every opening, wherever it was scrolled before.
TEST(SummonRates, TheItemPageStartsAtTheTopOfEachLevel) {
  Summoning game("mid");
  SummonRate_Popup_UI::Open(SST_Weapon, 1);
  game.Wait(0.2);
  game.Tap("itemTab");
  game.Wait(0.2);
  auto* scroll = game.Get("SummonRate_Popup_UI/scroll").Get<ScrollView>();
  ASSERT_TRUE(scroll);
  const auto scroll_down = [&] {
    scroll->SetOffset({0, scroll->content()->size().y - scroll->viewport()->size().y});
    game.Wait(0.2);
    ASSERT_GT(scroll->offset().y, 0) << "the items fill more than the view";
  };
  scroll_down();
  game.Tap("rightButton");
  game.Wait(0.2);
  EXPECT_EQ(scroll->offset().y, 0) << "the next level";
  scroll_down();
  PopupUIManager::CloseForcePopup();
  game.Wait(0.2);
  SummonRate_Popup_UI::Open(SST_Weapon, 1);
  game.Wait(0.2);
  EXPECT_EQ(scroll->offset().y, 0) << "a new opening";
}

// Every rarity's chance reads as its stored value in hundred-thousandths of a percent, rounded to four decimals, and
// a level without a reward leaves its block empty under the caption.
TEST(SummonRates, EachRarityReadsItsStoredChanceToFourDecimals) {
  Summoning game("mid");
  // The stored chance written out by whole numbers: 961,575 is 9.61575 %, which reads 09.6158.
  const auto four_decimals = [](int64_t stored) {
    const int64_t tenths_of_thousandths = (stored + 5) / 10;
    return fmt::format("{:02}.{:04}", tenths_of_thousandths / 10'000, tenths_of_thousandths % 10'000);
  };
  ASSERT_EQ(four_decimals(961'575), "09.6158");
  int rows = 0;
  for (const eSummonSystemType kind : {SST_Weapon, SST_Armor, SST_Stone, SST_Ring}) {
    const auto rarities =
        Tables().Summon_DataTable.SummonRarityRate.FindAll(&cSummonRarityRate::SummonSystemType, kind);
    for (int level = 1; level <= rarities.back()->SummonLevel; ++level) {
      SummonRate_Popup_UI::Open(kind, level);
      game.Wait(0.1);
      int i = 0;
      for (const cSummonRarityRate* row : rarities) {
        if (row->SummonLevel != level) continue;
        const std::string shown = game.TextOf("slotList[" + std::to_string(i++) + "]/rateText");
        EXPECT_EQ(shown, Localize::Format("UI", 213, four_decimals(row->SummonRarityRate)))
            << EnumName(kind) << " level " << level;
        ++rows;
      }
      if (level == 1) {
        EXPECT_FALSE(game.Find("noRewardText")) << "nothing stands in for the reward at level 1";
      }
      PopupUIManager::CloseForcePopup();
      game.Wait(0.1);
    }
  }
  EXPECT_GT(rows, 0);
}

}  // namespace

namespace {

// The exchange buys as many as the stones pay for, and the count follows what is left.
TEST(StoneExchange, TheMostThatTheStonesPayForIsExchangedAlikeOnBothSides) {
  for (const char* account_kind : {"new", "mid"}) {
    SCOPED_TRACE(account_kind);
    Summoning game(account_kind);
    game.Edit([](rules::Account& account) {
      account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, GameConst::SHOP_OPEN_STAGE);
      account.Finance_Client[IT_TierGrowthStone01] = 25;
    });
    game.Run("tap Menu_Button\nwait 0.5\ntap Exchange_Button\nwait 0.6\ntap maxButton");
    EXPECT_EQ(game.TextOf("countPill/amountText"), "5");
    game.Tap("plusButton");
    EXPECT_EQ(game.TextOf("countPill/amountText"), "5") << "no more than the stones pay for";
    const int64_t next = Store().Get_Currency(IT_TierGrowthStone02);
    game.Tap("exchangeButton");
    drive::AwaitReplies(game);
    game.Wait(1);
    EXPECT_EQ(Store().Get_Currency(IT_TierGrowthStone01), 0);
    EXPECT_EQ(Store().Get_Currency(IT_TierGrowthStone02), next + 5);
    EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
  }
}

// A row writes the stones held in full against the price of one exchange, short or not.
TEST(StoneExchange, ARowWritesTheStonesHeldInFull) {
  Summoning game;
  // The first row of the promotion stones' tab.
  const cShopGoods* goods = Tables().Shop_DataTable.ShopGoods.FindIf([](const cShopGoods& each) {
    return each.ShopType == eShopType::ST_Exchange && each.ItemType >= IT_TierGrowthStone01 &&
           each.ItemType <= IT_TierGrowthStone06;
  });
  ASSERT_TRUE(goods);
  const auto row = [&](int64_t held) {
    game.Edit([&](rules::Account& account) {
      account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, GameConst::SHOP_OPEN_STAGE);
      account.Finance_Client[goods->ItemType] = held;
    });
    game.Run("tap Menu_Button\nwait 0.5\ntap Exchange_Button\nwait 0.6");
    return game.TextOf("ExchangeRow[0]/amountText");
  };
  EXPECT_EQ(row(12'345), "12345/" + std::to_string(goods->Price));
  PopupUIManager::CloseForcePopup();
  EXPECT_EQ(row(0), "0/" + std::to_string(goods->Price));
}

// The currencies' popup opens from the exchange, and waits while an exchange is asked.
TEST(StoneExchange, TheCurrenciesOpenFromTheExchangeButWaitForAnExchange) {
  Summoning game;
  game.Edit([](rules::Account& account) {
    account.MainStageData->MaxClearId = std::max(account.MainStageData->MaxClearId, GameConst::SHOP_OPEN_STAGE);
    account.Finance_Client[IT_TierGrowthStone01] = 25;
  });
  game.Run("tap Menu_Button\nwait 0.5\ntap Exchange_Button\nwait 0.6\ntap Finance_Button\nwait 0.3");
  ASSERT_TRUE(game.Find("Finances"));
  game.Back();
  game.Wait(0.3);
  ASSERT_FALSE(game.Find("Finances"));
  ASSERT_TRUE(game.Find("Exchange_Popup_UI"));
  game.Run("fault delay BuyGoods 5\ntap exchangeButton\ntap Finance_Button\nwait 0.3");
  EXPECT_FALSE(game.Find("Finances"));
  drive::AwaitReplies(game);
  EXPECT_EQ(drive::AccountDifferences(game), std::vector<std::string>());
}

}  // namespace

namespace {

bool SceneShows(POPUP_ENUM kind) {
  const ScenePopup* popup = UI_POPUPMANAGER_Script::Instance()->Find(kind);
  return popup && popup->node()->active();
}

// Sent from the gear screen for more weapons, the player finds it again on closing the summons.
TEST(SummonLinks, TheGearScreenComesBackWhenTheSummonsClose) {
  Summoning game;
  game.Run("tap Equipment_Button\nwait 0.5\ntap Summon_Link\nwait 0.5");
  ASSERT_TRUE(PopupUIManager::Contains("SummonWeapon_Popup_UI"));
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_EQUIPMENT));
  game.Run("tap Close\nwait 0.5");
  EXPECT_FALSE(PopupUIManager::Contains("SummonWeapon_Popup_UI"));
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_EQUIPMENT));
  game.Run("tap Close\nwait 0.5\ntap Equipment_Button\nwait 0.5\ntap Close\nwait 0.5");
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_EQUIPMENT)) << "the way back is taken once";
}

// The grade-up and skill-up popups send the player to the exchange or the summons, before and after the stones'
// own summons open, and bring back the companion screen with the popup on the same companion.
TEST(SummonLinks, TheCompanionPopupsComeBackFromTheExchangeAndTheSummons) {
  Summoning game;
  const int stone_stage = GameConst::STONE_SUMMON_OPEN_STAGE;
  for (const int best : {std::max(GameConst::SHOP_OPEN_STAGE, GameConst::SUMMON_CONTENT_OPEN_STAGE), stone_stage}) {
    game.Edit([&](rules::Account& account) {
      account.MainStageData->MaxClearId = best;
      // At its grade's level cap, where the grade-up opens.
      CompanionData& first = *account.FindCompanion(Tables().Companion_DataTable.CompanionDisplay[0].CompanionType);
      first.Level = rules::PromotionRow(Tables(), first.Grade)->MaxLv;
    });
    for (const auto& [opener, kind, popup] :
         {std::tuple{"GradeUp_Button", POPUP_ENUM::PE_COMPANION_GRADE, "Companion_Grade_Script"},
          std::tuple{"SkillUp_Button", POPUP_ENUM::PE_COMPANION_SKILL, "Companion_Skill_Script"}}) {
      for (const auto& [link, screen] :
           {std::pair{"Exchange_Button", "Exchange_Popup_UI"}, std::pair{"Summon_Button", "SummonWeapon_Popup_UI"}}) {
        const std::string where = std::string(popup) + " " + link + " at stage " + std::to_string(best);
        PopupUIManager::CloseForcePopup();
        UI_POPUPMANAGER_Script::Instance()->All_Close();
        game.Run("wait 0.3\ntap Companion_Button\nwait 0.5\ntap Main_List[0]/Button_React\nwait 0.5");
        game.Tap(kind == POPUP_ENUM::PE_COMPANION_SKILL ? "Right_Tab_1" : "Right_Tab_0");
        game.Run(std::string("tap ") + opener + "\nwait 0.3\ntap " + popup + "/" + link + "\nwait 0.5");
        ASSERT_TRUE(PopupUIManager::Contains(screen)) << where;
        game.Run("tap Close\nwait 0.5");
        EXPECT_FALSE(PopupUIManager::Contains(screen)) << where;
        EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION)) << where;
        EXPECT_TRUE(SceneShows(kind)) << where;
        EXPECT_EQ(UI_POPUPMANAGER_Script::Instance()->Return_PopupCount(), 2) << where << ": each once";
      }
    }
  }
  // And the gallery, from its own exchange button.
  PopupUIManager::CloseForcePopup();
  UI_POPUPMANAGER_Script::Instance()->All_Close();
  game.Run("wait 0.3\ntap Companion_Button\nwait 0.5\ntap Companion_Select_Script/Exchange_Button\nwait 0.5");
  ASSERT_TRUE(PopupUIManager::Contains("Exchange_Popup_UI"));
  EXPECT_FALSE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
  game.Run("tap Close\nwait 0.5");
  EXPECT_TRUE(SceneShows(POPUP_ENUM::PE_COMPANION_SELECT));
}

}  // namespace
