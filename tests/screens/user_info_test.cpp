/*
 * Shows one made-up rival's snapshot in the user info panel at five ranks in turn and checks the
 * texts, medal and filled slots that appear. Snapshot takes its gear and skills from the first
 * matching table rows, and Shown counts a deck's active slots in the scene tree once the last rank
 * is up. The closing check expects the viewer's account to be unchanged by all this.
 */
#include <gmock/gmock.h>

#include "account/shorthand.h"
#include "drive/session.h"
#include "foundation/localize.h"
#include "foundation/tables/data_tables.h"
#include "foundation/tables/game_const.h"
#include "openers/social.h"

namespace {

using enum eEquipmentSlotType;
using testing::IsEmpty;

// The slots of a deck that show something.
int Shown(const Node& node, std::string_view deck) {
  int shown = 0;
  for (const Node* child : node.children()) {
    // Each node of this name is one slot: it must have a panel beneath it, adds that panel's
    // active state, and is not searched deeper.
    if (child->name() == deck) {
      shown += child->Find("panel")->active();
    } else {
      shown += Shown(*child, deck);
    }
  }
  return shown;
}

// A snapshot with three pieces of gear, two skills and a ring, and nonsense where the server might send it.
PlayerInfoData Snapshot() {
  // The power cannot be parsed and the stage id is meant to lie past the table's end; the test
  // expects "0" and the last stage for them.
  PlayerInfoData data{.NickName = "Rival", .CombatPower = "not a number", .MaxClearId = 1'000'000, .CharacterLevel = 9};
  // Adds to both lists together, so that every filled slot has an item of the same type.
  const auto equip = [&](eEquipmentSlotType slot, const cItem& item) {
    data.EquipSlotData.push_back(std::make_shared<EquipSlotData>(EquipSlotData{slot, item.ItemType}));
    data.EquipItem.push_back(std::make_shared<EquipItemData>(EquipItemData{{item.ItemType, 1}, 3, 2}));
  };
  const auto first_of = [](eItemGroupType group) {
    return Tables().Item_DataTable.Item.FindIf([group](const cItem& item) { return item.ItemGroupType == group; });
  };
  equip(EST_Weapon, *first_of(eItemGroupType::IGT_Weapon));
  equip(EST_Vest, *first_of(eItemGroupType::IGT_Vest));
  equip(EST_Glove, *first_of(eItemGroupType::IGT_Glove));
  for (const cActiveSkillDisplay& skill : Tables().Skill_DataTable.ActiveSkillDisplay) {
    if (data.SkillDeck.size() < 2)
      data.SkillDeck.push_back(std::make_shared<SkillData>(SkillData{skill.SkillNumberIDX, 1}));
  }
  data.Relic[Tables().Relic_DataTable.RelicDisplay[0].EffectType] = 4;
  return data;
}

TEST(UserInfo, ShowsTheSnapshotsDecksAndItsRankAsTheListsDo) {
  drive::Driver game({.account = "mid"});
  drive::Enter(game);
  const PlayerInfoData data = Snapshot();
  const struct {
    int rank;
    std::string text;
    // Rank 2 gets a medal and no text, 12 its number, 0 and 6000 both "+5000", and -1 neither.
    bool medal;
  } ranks[] = {{2, "", true}, {12, "12", false}, {0, "+5000", false}, {6000, "+5000", false}, {-1, "", false}};
  for (const auto& [rank, text, medal] : ranks) {
    SCOPED_TRACE(rank);
    openers::Social.ShowUserInfo(data, rank);
    game.Step();
    EXPECT_EQ(game.TextOf("rankingText"), text);
    EXPECT_EQ(game.Find("rankImage") != nullptr, medal);
  }
  const Node& info = game.Get("USER_INFO_UI_Panel");
  EXPECT_EQ(Shown(info, "equipList"), 3);
  EXPECT_EQ(Shown(info, "skillList"), 2);
  EXPECT_EQ(Shown(info, "compList"), 0);
  const auto& stages = Tables().MainStage_DataTable.MainStage;
  const cMainStage& last = stages[stages.size() - 1];
  EXPECT_EQ(game.TextOf("stageText"), Localize::Format("UI", 490, last.ChapterIDX, last.ChapterStageIDX));
  EXPECT_EQ(game.TextOf("powerText"), Localize::Format("UI", 25, "0"));
  EXPECT_EQ(game.TextOf("nickNameText"), "Rival");
  // The snapshot sets no guild.
  EXPECT_FALSE(game.Find("guildText"));
  // The viewer of a mid account has no rings yet, whatever the rival wears.
  EXPECT_LT(Server_Data_Info_Script::instance().MainStageData->MaxClearId, GameConst::RING_SYSTEM_OPEN_STAGE);
  EXPECT_FALSE(game.Find("ringPanel"));
  EXPECT_THAT(drive::AccountDifferences(game), IsEmpty());
}

}  // namespace
