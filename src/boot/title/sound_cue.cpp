#include "boot/title/sound_cue.h"

#include "engine/templates/attributes.h"
#include "ui/sound_manager.h"

namespace {

// Not the channel of the scenes' own music, which the next scene may start before this one has stopped.
constexpr SOUND_BGM_INDEX kChannel = SOUND_BGM_INDEX::INDEX_2;

}  // namespace

REGISTER_COMPONENT(SoundCue);

void SoundCue::Configure(const Attributes& attributes) {
  sound_ = attributes.GetString("sound");
  music_ = attributes.GetString("music");
}

void SoundCue::OnEnable() {
  SoundManager::i().Sound_SE_Play(sound_);
  if (!music_.empty()) SoundManager::i().Sound_BG_Play(kChannel, music_);
}

void SoundCue::OnDisable() {
  if (!music_.empty()) SoundManager::i().Sound_BG_Stop(kChannel);
}
