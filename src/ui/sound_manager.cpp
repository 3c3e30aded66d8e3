/*
 * Turns clip names into sounds and hands them, with stops and volumes, to the engine's `Audio`.
 * The class holds no clips or volumes itself: each play call looks its clip up by folder and name,
 * and a channel's enum number serves as the index of its loop.
 */
#include "ui/sound_manager.h"

#include <string>

#include "base/log.h"
#include "base/named_enum.h"
#include "engine/audio/audio.h"
#include "foundation/hooks.h"

SoundManager& SoundManager::i() { return RunLocal<SoundManager>(); }

SoundManager::SoundManager() {
  // The hook has this handler only once a `SoundManager` has been constructed.
  foundation::hooks::sound::SetVolumes.Bind(this, [this](float effects, float music) {
    Sound_SE_Volume_Init(effects);
    Sound_BG_Volume_Init(music);
  });
}

const Sound* SoundManager::AudioClip_Load(SOUND_LOAD_TYPE type, std::string_view name) {
  const std::string folder = type == SOUND_LOAD_TYPE::SE ? "14_Sound_File/SE/" : "14_Sound_File/BGM/";
  const Sound* clip = Audio::Get().Find(folder + std::string(name));
  // The fault does not end the call: the play methods pass the null on to `Audio`.
  if (!clip) ReportFault(std::string(name) + ", 사운드 파일 없다");
  return clip;
}

void SoundManager::Sound_SE_Play(std::string_view name) const {
  if (!name.empty()) Audio::Get().PlayEffect(AudioClip_Load(SOUND_LOAD_TYPE::SE, name));
}

void SoundManager::Sound_SE_Stop() const { Audio::Get().StopEffects(); }

void SoundManager::Sound_SE_Volume_Init(float volume) const { Audio::Get().SetEffectVolume(volume); }

void SoundManager::Sound_BG_Play(SOUND_BGM_INDEX channel, std::string_view name) const {
  if (!name.empty()) Audio::Get().PlayLoop(ToInt(channel), AudioClip_Load(SOUND_LOAD_TYPE::BG, name));
}

void SoundManager::Sound_BG_Stop(SOUND_BGM_INDEX channel) const { Audio::Get().StopLoop(ToInt(channel)); }

void SoundManager::Sound_BG_ALL_Stop() const {
  // Counts by the engine's loops, not by the enum's names.
  for (int channel = 0; channel < Audio::kLoopCount; ++channel) Audio::Get().StopLoop(channel);
}

void SoundManager::Sound_BG_Volume_Init(float volume) const { Audio::Get().SetLoopVolume(volume); }
