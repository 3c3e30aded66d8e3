/*
 * Checks that the cheap rebuilds of the hero's stats after a single change give what a full
 * rebuild gives. Each entry of a table of changes alters the account and then runs the matching
 * rebuild; the tests copy the result, call All_Status_Set and compare the two. The account store,
 * the hero, the guild model and the opponent are singletons, so a result must be copied before the
 * next rebuild overwrites it. The random generators have fixed seeds, which makes a failing run
 * repeatable. The last test applies the same idea to opponents built one after another.
 */
#include <gtest/gtest.h>

#include "account/guild/guild_model.h"
#include "account/store.h"
#include "base/random.h"
#include "engine/scene/engine.h"
#include "foundation/tables/data_tables.h"
#include "rules/decks.h"
#include "rules/lookup.h"
#include "rules/record_search.h"
#include "server/accounts/profiles.h"
#include "server/administration.h"
#include "server/test_server.h"
#include "stats/comparison.h"
#include "stats/hero.h"
#include "stats/opponent.h"
#include "stats/rebuilds.h"

namespace {

using Change = std::function<void(rules::Account&, New_Attribute_Script&, Random&)>;

// Draws a new level for one random key and gives the key, for rebuilds that need to know what
// changed. The upper bound of Range is exclusive: level 4 draws from 0 to 4, so the level may also
// stay as it is.
template <class Levels>
auto LowerOne(Levels& levels, Random& random) {
  const auto key = random.Pick(levels.Keys());
  levels[key] = random.Range(0, levels[key] + 1);
  return key;
}

// Mounts an owned piece with changed options and level, and gives its slot.
eEquipmentSlotType Mount(const Records<EquipItemData>& owned, New_Attribute_Script& hero, Random& random) {
  EquipItemData& item = *random.Pick(owned);
  // Gives the piece zero to four equal options in place of its old ones; a draw of zero leaves it
  // with none.
  item.OptionEffect.assign(
      random.Range(0, 5),
      {.Rarity = random.Range(4, 7), .EffectType = eEffectType::ET_AttackPowerAmplifyx6, .Value = random.NextFloat()});
  item.Level = random.Range(0, item.Level + 1);
  const eEquipmentSlotType slot = rules::SlotOfGroup(Server_Data_Info_Script::ItemGroup_Check(item.ItemType));
  // Only the slot data changes here. The caller still has to run the rebuild, for which it gets
  // the slot.
  hero.Set_Current_EquipSlotData(slot, item.ItemType);
  return slot;
}

// New options of grade 4 to 6 for a random owner of any kind, as a re-roll gives them, and the owner.
rules::OptionOwner Reroll(rules::Account& account, Random& random) {
  using enum rules::OptionOwnerKind;
  const auto kind = random.Pick(std::vector{Equipment, Ring, Costume, Companion, Pet, UpgradeDungeonItem});
  rules::OptionOwner owner{.kind = kind};
  std::vector<OptionEffect>* options = nullptr;
  // Companions are identified by their type and keep their options in their own record, while the
  // other five kinds are all EquipItemData and share the branch below.
  if (kind == Companion) {
    const auto& companion = random.Pick(account.sCompanionData);
    owner.companion = companion->Type;
    options = &companion->OptionEffect;
  } else {
    const Records<EquipItemData>& held = kind == Equipment ? account.sEquipmentData
                                         : kind == Ring    ? account.sRingData
                                         : kind == Costume ? account.sCostumeData
                                         : kind == Pet     ? account.sPetData
                                                           : account.sUpgradeDungeonItemData;
    // With nothing of this kind owned, no options change and the owner carries only its kind. The
    // caller still runs the rebuild, which must then leave the hero as a full rebuild would.
    if (held.empty()) return owner;
    const auto& item = random.Pick(held);
    owner.item = item->ItemType;
    options = &item->OptionEffect;
  }
  // At least one option is given, up to four, and the old ones are replaced, not added to.
  options->assign(
      random.Range(1, 5),
      {.Rarity = random.Range(4, 7), .EffectType = eEffectType::ET_AttackPowerAmplifyx6, .Value = random.NextFloat()});
  return owner;
}

// Raises the level of an owned piece of equipment, half the time one past legendary rarity, and gives the piece.
eItemType LevelUp(const rules::Account& account, bool past_legend, Random& random) {
  // The account is const, but its records are shared pointers, so raising a level through this
  // list changes the account's own piece.
  std::vector<std::shared_ptr<EquipItemData>> pieces;
  for (const auto& piece : account.sEquipmentData) {
    const cEquipmentBaseData* row = rules::EquipmentRow(DataTables::instance(), piece->ItemType);
    // Legendary rarity itself belongs to the lower group. A piece without an equipment row is in
    // neither group.
    if (row && (row->EquipmentRarity > eEquipmentRarity::ER_Legend) == past_legend) pieces.push_back(piece);
  }
  // IT_None tells the caller that no such piece is owned and that nothing was changed.
  if (pieces.empty()) return eItemType::IT_None;
  EquipItemData& piece = *random.Pick(pieces);
  piece.Level += random.Range(1, 5);
  return piece.ItemType;
}

// The growth of a piece that is worn, as the equipment screen rebuilds after it.
void AfterGrowth(const rules::Account& account, New_Attribute_Script& hero, eItemType piece) {
  if (piece == eItemType::IT_None) return;
  const eEquipmentSlotType slot = rules::SlotOfGroup(Server_Data_Info_Script::ItemGroup_Check(piece));
  // The slot is passed only if this very piece is worn in it; for a piece that is merely owned,
  // the rebuild gets no slot.
  stats::AfterEquipmentGrowth(hero, piece, account.Equipped(slot) == piece ? std::optional(slot) : std::nullopt);
}

// May give null when the account has no guild research, so callers check before they use it.
std::shared_ptr<ResearchData> GuildResearchOf(const rules::Account& account) {
  return rules::FindBy(account.sResearchData, &ResearchData::ResearchType, eResearchSystemType::RST_GuildResearch);
}

// One kind of change to the account, followed by the rebuild that the screens run for it.
const Change kChanges[] = {
    [](auto& account, auto& hero, auto& random) {
      // If the drawn rarity group is empty, LevelUp gives IT_None and AfterGrowth skips the
      // rebuild, which makes this step a change of nothing.
      AfterGrowth(account, hero, LevelUp(account, random.Range(0, 2) == 0, random));
    },
    [](auto& account, auto& hero, auto& random) {
      random.Pick(account.sRingData)->Level += random.Range(1, 5);
      stats::AfterRingGrowth(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      // A merge is imitated by its effect on the number of copies alone; the level and options of
      // the piece stay.
      random.Pick(account.sEquipmentData)->Amount += random.Range(1, 5);
      stats::AfterEquipmentMerge(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      random.Pick(account.sRingData)->Amount += random.Range(1, 5);
      stats::AfterRingMerge(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      LowerOne(account.sStatGrowthData, random);
      stats::AfterGoldGrowth(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      LowerOne(account.sCharacterData->Status, random);
      stats::AfterStatPoints(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      LowerOne(account.sRelicData, random);
      stats::AfterRelics(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      LowerOne(account.sAntiquityRelicData, random);
      stats::AfterAntiquityRelics(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      // LowerOne runs as an argument, so the crystal has its new level before the rebuild starts,
      // and the rebuild learns which crystal it was.
      stats::AfterCrystal(hero, LowerOne(account.sVurAvuriData->Crystal, random));
    },
    [](auto& account, auto& hero, auto& random) {
      // Unlike the other level changes, this one draws a new level for every research at once.
      for (const auto& research : account.sTechResearchData) research->Level = random.Range(0, research->Level + 1);
      stats::AfterTechResearch(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      // Mount changes and equips the piece while the arguments are evaluated, so the rebuild
      // already sees it in its slot.
      stats::AfterEquipment(hero, Mount(account.sEquipmentData, hero, random));
    },
    [](auto& account, auto& hero, auto& random) { stats::AfterRing(hero, Mount(account.sRingData, hero, random)); },
    [](auto& account, auto& hero, auto& random) {
      // The slot that Mount gives is dropped, because this rebuild takes no slot.
      Mount(account.sUpgradeDungeonItemData, hero, random);
      stats::AfterUpgradeItem(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      random.Pick(account.sSkillData)->Grade = random.Range(1, 4);
      stats::AfterSkills(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      // The two draws are independent: the companion whose level changes need not be the one put
      // into the deck, and one companion may come to fill several of the five slots.
      random.Pick(account.sCompanionData)->Level = random.Range(0, 10);
      account.MainStageData->CompanionDeck[0].Slot[random.Range(0, 5)] = random.Pick(account.sCompanionData)->Type;
      stats::AfterCompanions(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      account.sPlayerData->PetDeck[0].Slot[random.Range(0, 5)] = random.Pick(account.sPetData)->ItemType;
      stats::AfterPetDeck(hero);
    },
    [](auto& account, auto& hero, auto& random) { stats::AfterRandomOptions(hero, Reroll(account, random)); },
    [](auto&, auto& hero, auto& random) {
      GuildDataModel& guild = GuildDataModel::instance();
      // Turns membership over each time, so a run of changes both joins and leaves. The flag and
      // the guild's info live in singletons, which is why the account parameter is not needed.
      Server_Data_Info_Script::instance().isGuild = !Server_Data_Info_Script::instance().isGuild;
      guild.info = std::make_shared<GuildInfoData>(GuildInfoData{.Level = random.Range(1, 5)});
      // As joining or leaving a guild rebuilds it.
      hero.Get_GuildResearchData();
      hero.Get_GuildReaserchOptionSlotData();
      hero.Get_GuildEffectData();
      hero.SetPLSData();
    },
    [](auto& account, auto& hero, auto& random) {
      if (const auto research = GuildResearchOf(account)) research->Level = random.Range(0, research->Level + 1);
      stats::AfterGuildResearch(hero);
    },
    [](auto& account, auto& hero, auto& random) {
      const auto research = GuildResearchOf(account);
      // The index has to stay inside the deck, so an empty deck is left alone. With three entries
      // the draw gives 0, 1 or 2.
      if (research && !research->OptionDeck.empty()) research->DeckIdx = random.Range(0, CountOf(research->OptionDeck));
      stats::AfterGuildResearchDeck(hero);
    },
};

// Uses plain equality with no tolerance of its own. Only the fields named here count, so a new
// field of the finals is covered only once it is added.
bool AreAlike(const stats::Finals& a, const stats::Finals& b) {
  return a.PLS_StatusData == b.PLS_StatusData && a.companions == b.companions &&
         std::tie(a.PLS_FinalDamage, a.PLS_FinalHitPoint, a.PLS_FinalDefense) ==
             std::tie(b.PLS_FinalDamage, b.PLS_FinalHitPoint, b.PLS_FinalDefense);
}

// What the comparison makes of some owned gear and pets, against the account as the hero now sees it.
std::vector<BigInteger> Ratings(const rules::Account& account, const New_Attribute_Script& hero) {
  const Compare_Script comparison(hero.situation(), hero.baseline(), hero);
  std::vector<BigInteger> ratings;
  for (const auto* owned : {&account.sEquipmentData, &account.sRingData}) {
    // Rates a sample to keep the run short: every seventh piece here and every third pet below, so
    // 15 pieces give the indices 0, 7 and 14. The order follows the account, so two calls on an
    // unchanged account line up entry by entry.
    for (size_t i = 0; i < owned->size(); i += 7) {
      const eItemType item = (*owned)[i]->ItemType;
      ratings.push_back(comparison.Compare_Phase(item, Server_Data_Info_Script::ItemGroup_Check(item)));
    }
  }
  for (size_t i = 0; i < account.sPetData.size(); i += 3) {
    ratings.push_back(comparison.Compare_Phase(account.sPetData[i]->ItemType));
  }
  return ratings;
}

// Puts a grown account of the server's into the store, on the main stage.
Server_Data_Info_Script& GrownAccount(server::TestServer& local) {
  // Seeds the account on the server, reads its snapshot and has the store singleton adopt it. The
  // tests then change the store directly, without asking the server.
  Server_Data_Info_Script& store = Server_Data_Info_Script::instance();
  store.Adopt(*server::ReadSnapshot(*local.server, server::SeedAccount(*local.server, "late", server::Progress::Late)));
  store.NowDungeonModeType = eKlvModeType::KMT_MainMode;
  return store;
}

TEST(PartialRebuilds, EqualAFullRebuildAfterAnyRunOfChanges) {
  server::TestServer local;
  Engine engine;
  Server_Data_Info_Script& store = GrownAccount(local);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  // Partial rebuilds refresh only part of the hero, so they need a complete one to start from.
  hero.All_Status_Set();

  Random random(6);
  for (int round = 0; round < 30; ++round) {
    // Ten changes follow each other with no full rebuild between them, so a block that one change
    // leaves stale can still show at the end of the round.
    for (int step = 0; step < 10; ++step) {
      random.Pick(kChanges)(store, hero, random);
    }
    // Result, power and ratings are all taken before the full rebuild, which overwrites the hero.
    // That rebuild also gives the next round a complete hero to start from.
    const stats::Finals partial = hero;
    const BigInteger power = hero.PLS_CombatPower;
    const std::vector<BigInteger> ratings = Ratings(store, hero);
    hero.All_Status_Set();
    ASSERT_TRUE(AreAlike(partial, hero)) << round;
    ASSERT_EQ(power, hero.PLS_CombatPower) << round;
    ASSERT_EQ(ratings, Ratings(store, hero)) << round;
  }
}

// The levels of a piece past legendary rarity count in more than its own blocks; after the rebuild for them, the
// hero is as a full rebuild makes it, whether the piece is worn or not.
TEST(PartialRebuilds, EquipmentPastLegendaryRarityGrowsLikeAFullRebuild) {
  server::TestServer local;
  Engine engine;
  Server_Data_Info_Script& store = GrownAccount(local);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  // The account gets every piece past legendary rarity, and wears some of them.
  Random random(11);
  for (const cEquipmentBaseData& row : DataTables::instance().Equipment_DataTable.EquipmentBaseData) {
    if (row.EquipmentRarity <= eEquipmentRarity::ER_Legend) continue;
    rules::FindOrAddItem(store.sEquipmentData, row.ItemType)->Amount = 1;
    // About half of the pieces are put on. Where several belong to one slot the later one takes
    // it, so both worn and unworn pieces remain for the growth below.
    if (random.Range(0, 2) == 0) {
      hero.Set_Current_EquipSlotData(rules::SlotOfGroup(Server_Data_Info_Script::ItemGroup_Check(row.ItemType)),
                                     row.ItemType);
    }
  }
  // Takes in the pieces just added, so that the steps below differ from a full rebuild only by the
  // growth.
  hero.All_Status_Set();
  for (int step = 0; step < 12; ++step) {
    const eItemType piece = LevelUp(store, true, random);
    ASSERT_NE(piece, eItemType::IT_None) << "the tables have no piece past legendary rarity";
    AfterGrowth(store, hero, piece);
    const stats::Finals partial = hero;
    const BigInteger power = hero.PLS_CombatPower;
    hero.All_Status_Set();
    ASSERT_TRUE(AreAlike(partial, hero)) << step;
    ASSERT_EQ(power, hero.PLS_CombatPower) << step;
  }
}

// A piece's growth rebuilds only the equipment's blocks up to legendary rarity, and the whole hero past it. Gold
// growth that no rebuild has taken in yet tells the two apart: the full rebuild takes it in, the partial one does not.
TEST(PartialRebuilds, OnlyAPiecePastLegendaryRarityGrowsWithAFullRebuild) {
  server::TestServer local;
  Engine engine;
  Server_Data_Info_Script& store = GrownAccount(local);
  New_Attribute_Script& hero = New_Attribute_Script::instance();
  for (const cEquipmentBaseData& row : DataTables::instance().Equipment_DataTable.EquipmentBaseData) {
    // Owning every piece makes sure that LevelUp finds one in either rarity group.
    rules::FindOrAddItem(store.sEquipmentData, row.ItemType)->Amount = 1;
  }
  Random random(5);
  for (const bool past_legend : {false, true}) {
    SCOPED_TRACE(past_legend ? "past legendary rarity" : "up to legendary rarity");
    hero.All_Status_Set();
    // A copy, because the levels in the store are set to 0 next and restored from it later.
    const OrderedMap<eEffectType, int> grown_with_gold = store.sStatGrowthData;
    // No rebuild follows this, so the hero still counts the gold growth that the store no longer
    // has.
    for (const eEffectType effect : grown_with_gold.Keys()) store.sStatGrowthData[effect] = 0;

    const eItemType piece = LevelUp(store, past_legend, random);
    ASSERT_NE(piece, eItemType::IT_None);
    AfterGrowth(store, hero, piece);
    // After a partial rebuild this still contains the gold growth; after a full one it does not.
    // The two full rebuilds below supply both versions, with the piece's new level in each.
    const stats::Finals after_growth = hero;
    hero.All_Status_Set();
    const stats::Finals without_gold = hero;
    store.sStatGrowthData = grown_with_gold;
    hero.All_Status_Set();
    // If gold growth made no difference, both versions would be equal and the checks below could
    // not tell a partial rebuild from a full one.
    ASSERT_FALSE(AreAlike(without_gold, hero)) << "the gold growth changes nothing";
    if (past_legend) {
      EXPECT_TRUE(AreAlike(after_growth, without_gold)) << "the gold growth was not taken in";
    } else {
      EXPECT_TRUE(AreAlike(after_growth, hero)) << "the gold growth was taken in";
    }
  }
}

// Each build of an opponent replaces the last, whatever kind came before.
TEST(PartialRebuilds, AnOpponentIsTheSameWhicheverOpponentCameBefore) {
  server::TestServer local;
  Engine engine;
  const std::vector<const server::Profile*> rivals = server::StageRanking(local->store);
  ASSERT_GE(rivals.size(), 3u);
  AI_Attribute_Script& opponent = AI_Attribute_Script::instance();
  // Gives a copy of the finals, since the next build overwrites the one opponent.
  const auto first_build = [&](const auto& build) {
    build();
    return stats::Finals(opponent);
  };
  // Three players of the ranking and two opponents built by index, so that changes between the
  // kinds occur as well as changes within one.
  const std::function<void()> builds[] = {
      [&] { opponent.Get_PVP_AI(rivals[0]->info); }, [&] { opponent.Get_PVP_AI(rivals[1]->info); },
      [&] { opponent.Get_PVP_AI(rivals[2]->info); }, [&] { opponent.Get_AI_IDX(false, 5); },
      [&] { opponent.Get_AI_IDX(true, 5); },
  };
  std::vector<stats::Finals> alone;
  for (const auto& build : builds) alone.push_back(first_build(build));
  Random random(3);
  // Every build is compared with its own first result. Anything that the previous opponent left
  // behind would make them differ; the same choice may also come twice in a row.
  for (int step = 0; step < 40; ++step) {
    const int choice = random.Range(0, static_cast<int>(std::size(builds)));
    builds[choice]();
    ASSERT_TRUE(AreAlike(opponent, alone[choice])) << step << " " << choice;
  }
}

}  // namespace
