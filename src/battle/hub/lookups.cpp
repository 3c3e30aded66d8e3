/*
 * Answers the battle's fixed questions: the colour of a damage number comes from a column of the
 * colour data table, while map lengths and companion sound names come from two constant tables
 * compiled in here. Nothing here changes state, so calls may come in any order, though a colour is
 * read from DataTables at the moment of the call. Misses differ by lookup: a missing colour row or
 * map name gives an empty or zero value, while a companion type outside its table throws.
 */
#include "battle/hub/lookups.h"

#include <algorithm>
#include <array>

#include "foundation/tables/data_tables.h"

namespace {

struct MapSize {
  std::string_view name;
  int size;
};

// Names are compared whole and with case, so each variant needs its own row even where the size is
// the same, as with Story_HistoricSite and Story_HistoricSite_N, both 80. The order of the rows
// does not matter while the names are unique.
constexpr MapSize kMapSizes[] = {
    {"Story_Desert_A_Rock", 160},
    {"Story_HistoricSite", 80},
    {"Story_Desert_Garden", 160},
    {"Story_VovRiver", 160},
    {"Story_Desert_Forest", 80},
    {"Story_RuinedVillage", 160},
    {"Story_Crystal_Vov", 80},
    {"Story_Desert_A_Rock_N", 160},
    {"Story_ArtificialGarden", 160},
    {"Story_Crystal_Blue", 80},
    {"Story_Laboratory", 160},
    {"Story_HeavyIndustry", 70},
    {"Story_HistoricSite_N", 80},
    {"Story_DesertCity", 160},
    {"Story_VovRiver_N", 160},
    {"Story_Desert_Garden_N", 160},
    {"Story_RuinedVillage_N", 160},
    {"Story_Desert_A_Rock_Snow", 160},
    {"Story_Machine", 240},
    {"Story_UnjuHeavyIndustry", 240},
    {"Story_Desert_Forest_Snow", 80},
    {"Story_Desert_Garden_Snow", 160},
    {"Story_HistoricSite_Snow", 80},
    {"Story_Beach", 160},
    {"Story_Beach_N", 160},
    {"Story_Laboratory_Green", 80},
    {"Story_Heavylndustry_Purple", 80},
    {"Story_Crystal_Yellow", 80},
    {"Story_UnjuHeavylndustry_Purple", 80},
    {"Story_Desert_A_Rock_Trail", 80},
    {"Dungeon_VovMine", 50},
    {"Dungeon_Machine", 240},
    {"Dungeon_ResearchCenter", 160},
    {"Dungeon_Android", 70},
    {"Dungeon_PVP", 50},
    {"Dungeon_UnjuHeavyIndustry", 240},
    {"Dungeon_Upgrade", 48},
};

// By companion type.
constexpr std::array<MAPPING_INIT_Script::CompanionSounds, 15> kCompanionSounds{{
    {},
    {"Sound_LightingSpear_Attack_01", "Sound_LightingSpear_Attack_02", "Sound_F_Skill_1001_01",
     "Sound_F_Skill_1001_02"},
    {"Sound_HempSack_Attack_01", "Sound_HempSack_Attack_02", "Sound_F_Skill_1002_01", "Sound_F_Skill_1002_02"},
    {"Sound_Meiniang_Attack_01", "Sound_Meiniang_Attack_02", "Sound_F_Skill_1003_01", "Sound_F_Skill_1003_02"},
    {"Sound_Heiwu_Attack_01", "Sound_Heiwu_Attack_02", "Sound_F_Skill_1004_01", "Sound_F_Skill_1004_02"},
    {"Sound_Wuqing_Attack_01", "Sound_Wuqing_Attack_02", "Sound_F_Skill_1005_01", "Sound_F_Skill_1005_02"},
    {"Sound_Ironhand_Attack_01", "Sound_Ironhand_Attack_02", "Sound_F_Skill_1006_01", "Sound_F_Skill_1006_02"},
    {"Sound_Coldblood_Attack_01", "Sound_Coldblood_Attack_02", "Sound_F_Skill_1007_01", "Sound_F_Skill_1007_02"},
    {"Sound_Slayer_Attack_01", "Sound_Slayer_Attack_02", "Sound_F_Skill_1008_01", ""},
    {"Sound_FlashLamp_Attack_01", "Sound_FlashLamp_Attack_02", "Sound_F_Skill_1009_01", ""},
    {"Sound_UncleZhuo_Attack_01", "Sound_UncleZhuo_Attack_02", "Sound_F_Skill_1010_01", "Sound_F_Skill_1010_02"},
    {"Sound_ChenBaiwan_Attack_01", "Sound_ChenBaiwan_Attack_02", "Sound_F_Skill_1011_01", ""},
    {"Sound_GhostMask_Attack_01", "Sound_GhostMask_Attack_02", "Sound_F_Skill_1012_01", ""},
    {"Sound_MistFlower_Attack_01", "Sound_MistFlower_Attack_02", "Sound_F_Skill_1013_01", ""},
    {"Sound_Aurora_Attack_01", "Sound_Aurora_Attack_02", "Sound_F_Skill_1014_01", ""},
}};

// The column is a pointer to member, so one search serves both the hero's and the monsters'
// colours. The result views the string inside the row and is not a copy, so it must not outlive
// that row.
std::string_view FontColor(eDamageFontType type, std::string cDamagefontColor::*column) {
  const auto* row =
      DataTables::instance().Color_DataTable.DamagefontColor.Find(&cDamagefontColor::DamageFontType, type);
  return row ? row->*column : std::string_view();
}

}  // namespace

std::string_view MAPPING_INIT_Script::Font_Color_Code_Player(eDamageFontType type) {
  return FontColor(type, &cDamagefontColor::PlayerColorCode);
}

std::string_view MAPPING_INIT_Script::Font_Color_Code_Enemy(eDamageFontType type) {
  return FontColor(type, &cDamagefontColor::MonsterColorCode);
}

// A linear search for the exact name: "Story_Laboratory" gives 160 and "Story_Laboratory_Green"
// gives 80. A caller that divides by the length or steps by it must deal with 0 first.
int MAPPING_INIT_Script::Map_OJ_Size(std::string_view map) {
  const auto found = std::ranges::find(kMapSizes, map, &MapSize::name);
  return found == std::end(kMapSizes) ? 0 : found->size;
}

// The number of the type is the index, so the rows must stay in the enum's order and a new type
// needs a row at its own number. Type 8, for example, gives the row whose second skill sound is
// empty. With 15 rows, a number above 14 makes at() throw std::out_of_range.
const MAPPING_INIT_Script::CompanionSounds& MAPPING_INIT_Script::Sounds(eCompanionType type) {
  return kCompanionSounds.at(ToInt(type));
}
