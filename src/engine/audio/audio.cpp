#include "engine/audio/audio.h"

#include <algorithm>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/format.h"
#include "base/log.h"
#include "base/shared_library.h"
#include "engine/math.h"
#include "engine/resources.h"

namespace {

// The mixer's first channels are the loops; the rest are for effects.
constexpr int kChannelCount = 32;
constexpr int kEffectGroup = 1;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Leaves room for many sounds at once.
constexpr float kFullVolume = MIX_MAX_VOLUME * 0.55f;

// SDL works out the processor's features the first time that anything asks for them, without a lock, so a thread that
// asks while another is at it can be told of none. The sound converters are chosen from that answer once for the whole
// run, and with none of them no sound could be decoded. The features are asked for here, before any thread starts.
[[maybe_unused]] const bool kProcessorKnown = SDL_HasSSE2() == SDL_TRUE;

}  // namespace

// The mixer and the decoders of every format that it links take long to load, and nothing is heard before the first
// frame, so the library is opened with the device. It is the same for every run of the process.
struct Mixer {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_GroupChannels) GroupChannels;
  decltype(&Mix_GroupAvailable) GroupAvailable;
  decltype(&Mix_GroupOldest) GroupOldest;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltGroup) HaltGroup;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_Volume) Volume;

  // Null, with the reason in SDL's error, when the library cannot be loaded.
  static const Mixer* Load() {
    static SharedLibrary library("libSDL2_mixer-2.0.so.0");
    static const Mixer mixer = [] {
      Mixer bound{};
#define KALVORAN_BIND(name) library.Bind(bound.name, "Mix_" #name)
      KALVORAN_BIND(OpenAudio);
      KALVORAN_BIND(CloseAudio);
      KALVORAN_BIND(AllocateChannels);
      KALVORAN_BIND(GroupChannels);
      KALVORAN_BIND(GroupAvailable);
      KALVORAN_BIND(GroupOldest);
      KALVORAN_BIND(PlayChannel);
      KALVORAN_BIND(HaltGroup);
      KALVORAN_BIND(HaltChannel);
      KALVORAN_BIND(Playing);
      KALVORAN_BIND(LoadWAV);
      KALVORAN_BIND(FreeChunk);
      KALVORAN_BIND(Volume);
#undef KALVORAN_BIND
      return bound;
    }();
    if (library.loaded()) return &mixer;
    SDL_SetError("%s", library.error().c_str());
    return nullptr;
  }
};

Audio::~Audio() {
  if (!mixer_) return;
  for (const auto& [sound, decoded] : decoded_) mixer_->FreeChunk(decoded.chunk);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::OpenDevice() {
  if (mixer_) return true;
  const Mixer* mixer = Mixer::Load();
  if (!mixer || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      mixer->OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    LogInfo(Format("Playing without sound: {0}", std::string(SDL_GetError())));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = mixer;
  mixer_->AllocateChannels(kChannelCount);
  mixer_->GroupChannels(kLoopCount, kChannelCount - 1, kEffectGroup);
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
  ++effect_plays_[sound];
  if (!mixer_ || effect_volume_ == 0) return;
  Decoded& decoded = Decode(*sound);
  if (!decoded.chunk) return;
  // Every effect sounds on top of those still playing, the same one twice in a frame included; when all the effect
  // channels are busy, the oldest gives way.
  const int free_channel = mixer_->GroupAvailable(kEffectGroup);
  mixer_->PlayChannel(free_channel >= 0 ? free_channel : mixer_->GroupOldest(kEffectGroup), decoded.chunk, 0);
}

int Audio::effect_plays(const Sound* sound) const {
  const auto found = effect_plays_.find(sound);
  return found == effect_plays_.end() ? 0 : found->second;
}

int Audio::sounding_effects() const {
  if (!mixer_) return 0;
  int sounding = 0;
  for (int channel = kLoopCount; channel < kChannelCount; ++channel) sounding += mixer_->Playing(channel);
  return sounding;
}

void Audio::StopEffects() {
  if (mixer_) mixer_->HaltGroup(kEffectGroup);
}

void Audio::SetEffectVolume(float volume) {
  effect_volume_ = Clamp01(volume);
  ApplyVolumes();
}

void Audio::PlayLoop(int channel, const Sound* sound) {
  const Sound* before = std::exchange(loops_.at(channel), sound);
  if (!mixer_) return;
  mixer_->HaltChannel(channel);
  // A loop is long, and heard again only when its scene comes back, so none is kept that no channel plays.
  if (before && before != sound && std::ranges::find(loops_, before) == loops_.end()) Forget(*before);
  if (Mix_Chunk* chunk = sound ? Decode(*sound).chunk : nullptr) mixer_->PlayChannel(channel, chunk, -1);
}

void Audio::SetLoopVolume(float volume) {
  loop_volume_ = Clamp01(volume);
  ApplyVolumes();
}

Audio::Decoded& Audio::Decode(const Sound& sound) {
  const auto [entry, added] = decoded_.try_emplace(&sound);
  if (!added) return entry->second;
  Mix_Chunk* chunk = mixer_->LoadWAV(sound.file.c_str());
  entry->second.chunk = chunk;
  if (!chunk) {
    ReportFault(Format("Cannot decode {0}: {1}", sound.file.string(), std::string(SDL_GetError())));
  } else if (chunk->allocated != 0 && chunk->alen > 0) {
    // The mixer converts a file to the device's format in room for the largest of its steps, several times what the
    // sound needs, and keeps it all.
    if (auto* kept = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = kept;
  }
  return entry->second;
}

void Audio::Forget(const Sound& sound) {
  const auto decoded = decoded_.find(&sound);
  if (decoded == decoded_.end()) return;
  // Freeing a chunk stops every channel that plays it.
  if (decoded->second.chunk) mixer_->FreeChunk(decoded->second.chunk);
  decoded_.erase(decoded);
}

void Audio::ApplyVolumes() const {
  if (!mixer_) return;
  for (int channel = 0; channel < kChannelCount; ++channel) {
    mixer_->Volume(channel, static_cast<int>(kFullVolume * (channel < kLoopCount ? loop_volume_ : effect_volume_)));
  }
}
