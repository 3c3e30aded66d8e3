/*
 * Passes the battle's sound requests on to the SoundManager singleton, with background music
 * started on channel INDEX_1.
 */
#include "battle/field.h"

#include "ui/sound_manager.h"

void BattleField::Sound_BG_Play(std::string_view name) {
  SoundManager::i().Sound_BG_Play(SOUND_BGM_INDEX::INDEX_1, name);
}

void BattleField::Sound_SE_Play(std::string_view name) { SoundManager::i().Sound_SE_Play(name); }

void BattleField::Sound_ALL_Stop() {
  SoundManager::i().Sound_SE_Stop();
  SoundManager::i().Sound_BG_ALL_Stop();
}
