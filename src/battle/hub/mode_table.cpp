/*
 * Keeps one constant row for each playable mode, with its battle state, music and log line, and
 * the intro's state, name and music where the mode has one. ModeInfoOf finds the row by mode type
 * and returns a reference into the table, which stays valid for the whole run of the program.
 */
#include "battle/hub/mode_table.h"

#include <algorithm>
#include <stdexcept>

namespace battle {
namespace {

using enum eKlvModeType;
using enum GAMEPLAY_STATE;

// Rows are filled by position, so a field added to the middle of ModeInfo shifts the values after
// it. The main stage and the arena stop after the log line and keep the defaults: intro state NONE
// and empty intro names.
constexpr ModeInfo kModes[] = {
    {KMT_MainMode, MAINSTAGE_MODE, "Sound_MainStage_BGM", "메인스테이지 모드 체인지"},
    {KMT_Arena, PVP_MODE, "Sound_Arena_BGM", "PVP 던전 모드 체인지"},
    {KMT_AndroidDungeon, ANDROID_MODE, "Sound_AndroidDungeon_BGM", "안드로이드 던전 모드 체인지", DUNGEON_INTRO_ANDROID,
     "Intro_Android", "Sound_Intro_AndroidDungeon_BGM"},
    {KMT_VovMineDungeon, VOVMINE_MODE, "Sound_VovMineDungeon_BGM", "광산 던전 던전 모드 체인지", DUNGEON_INTRO_VOVMINE,
     "Intro_VovMine", "Sound_Intro_VovMineDungeon_BGM"},
    {KMT_MachineDungeon, MACHINE_MODE, "Sound_MachineDungeon_BGM", "기계 던전 : 무한의탑 던전 모드 체인지",
     DUNGEON_INTRO_MACHINE, "Intro_Machine", "Sound_Intro_MachineDungeon_BGM"},
    {KMT_PetDungeon, PET_MODE, "Sound_PetDungeon_BGM", "펫 던전 : 펫 획득 던전 모드 체인지", DUNGEON_INTRO_PET,
     "Intro_Pet", "Sound_Intro_PetDungeon_BGM"},
    {KMT_ResearchCenterDungeon, RESEARCHCENTER_MODE, "Sound_ResearchCenterDungeon_BGM",
     "연구소 던전 : VurAvuri 연구 재료 던전 모드 체인지", DUNGEON_INTRO_RESEARCHCENTER, "Intro_ReserchCenter",
     "Sound_Intro_ResearchCenterDungeon_BGM"},
    {KMT_UnjuHeavyIndustryDungeon, UNJUINDUSTRY_MODE, "Sound_UnjuIndustryDungeon_BGM",
     "운주 중공업 토벌 던전 : 장신구 획득 모드 체인지", DUNGEON_INTRO_UNJUINDUSTRY, "Intro_UnjuHeavyIndustry",
     "Sound_Intro_UnjuIndustryDungeon_BGM"},
    {KMT_UpgradeDungeon, UPGRADE_MODE, "Sound_UpgradeDungeon_BGM", "승급 던전 : 주인공 승급 던전 모드 체인지",
     DUNGEON_INTRO_UPGRADE, "Intro_Upgrade", "Sound_Intro_UpgradeDungeon_BGM"},
    {KMT_GuildBossDungeon, GUILDBOSS_MODE, "Sound_GuildBossDungeon_BGM", "길드 보스 체인지", DUNGEON_INTRO_GUILDBOSS,
     "Intro_GuildBoss", "Sound_Intro_GuildBossDungeon_BGM"},
};

}  // namespace

const ModeInfo& ModeInfoOf(eKlvModeType type) {
  const auto found = std::ranges::find(kModes, type, &ModeInfo::type);
  // The check must come before the dereference below, since the end of the table is no row.
  if (found == std::end(kModes)) throw std::invalid_argument("no battle for mode " + std::to_string(ToInt(type)));
  return *found;
}

}  // namespace battle
