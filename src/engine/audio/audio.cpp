#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/format.h"
#include "base/log.h"
#include "engine/math.h"
#include "engine/resources.h"
#include "engine/scene/clock.h"

namespace {

// The mixer's first channels are the loops; the rest are for effects.
constexpr int kChannelCount = 32;
constexpr int kEffectGroup = 1;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Leaves room for many sounds at once.
constexpr float kFullVolume = MIX_MAX_VOLUME * 0.55f;
// Twenty monsters hit in one frame make one sound, not one twenty times as loud.
constexpr double kShortestRepeat = 0.04;

}  // namespace

Audio::~Audio() {
  if (!open_) return;
  for (const auto& [sound, decoded] : decoded_) Mix_FreeChunk(decoded.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogInfo(Format("Playing without sound: {0}", std::string(SDL_GetError())));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_AllocateChannels(kChannelCount);
  Mix_GroupChannels(kLoopCount, kChannelCount - 1, kEffectGroup);
  ApplyVolumes();
  for (int channel = 0; channel < kLoopCount; ++channel) PlayLoop(channel, loops_[channel]);
  return true;
}

const Sound* Audio::Find(std::string_view path) {
  if (const auto known = sounds_.find(path); known != sounds_.end()) return &known->second;
  const auto file = Resources::Find(Format("sound/{0}.wav", path));
  return file ? &sounds_.emplace(path, Sound{file->stem(), *file}).first->second : nullptr;
}

void Audio::PlayEffect(const Sound* sound) {
  if (!sound) return;
  last_effect_ = sound;
  if (!open_ || effect_volume_ == 0) return;
  Decoded& decoded = Decode(*sound);
  if (!decoded.chunk || Clock::RealNow() - decoded.last_started < kShortestRepeat) return;
  decoded.last_started = Clock::RealNow();
  const int free_channel = Mix_GroupAvailable(kEffectGroup);
  Mix_PlayChannel(free_channel >= 0 ? free_channel : Mix_GroupOldest(kEffectGroup), decoded.chunk, 0);
}

void Audio::StopEffects() {
  if (open_) Mix_HaltGroup(kEffectGroup);
}

void Audio::SetEffectVolume(float volume) {
  effect_volume_ = Clamp01(volume);
  ApplyVolumes();
}

void Audio::PlayLoop(int channel, const Sound* sound) {
  loops_.at(channel) = sound;
  if (!open_) return;
  Mix_HaltChannel(channel);
  if (Mix_Chunk* chunk = sound ? Decode(*sound).chunk : nullptr) Mix_PlayChannel(channel, chunk, -1);
}

void Audio::SetLoopVolume(float volume) {
  loop_volume_ = Clamp01(volume);
  ApplyVolumes();
}

Audio::Decoded& Audio::Decode(const Sound& sound) {
  const auto [entry, added] = decoded_.try_emplace(&sound);
  if (added) {
    entry->second.chunk = Mix_LoadWAV(sound.file.c_str());
    if (!entry->second.chunk) ReportFault(Format("Cannot decode {0}", sound.file.string()));
  }
  return entry->second;
}

void Audio::ApplyVolumes() const {
  if (!open_) return;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    Mix_Volume(channel, static_cast<int>(kFullVolume * (channel < kLoopCount ? loop_volume_ : effect_volume_)));
  }
}
