#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "base/run_local.h"

struct Mix_Chunk;
struct Mixer;

// A sound file. It lasts for the run and is decoded when it is first heard.
struct Sound {
  std::string name;
  std::filesystem::path file;
};

// Effects that overlap and a few looping channels. Without a device everything works alike, in silence.
class Audio {
 public:
  static constexpr int kLoopCount = 3;

  static Audio& Get() { return RunLocal<Audio>(); }
  Audio() = default;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;
  ~Audio();

  // Gives false where there is no device to be had.
  bool OpenDevice();
  // `path` lies below content/sound and has no ending: "14_Sound_File/SE/Sound_Equip". Null if there is no such file.
  const Sound* Find(std::string_view path);

  // Volumes run from 0 to 1. A null sound is silence.
  void PlayEffect(const Sound* sound);
  void StopEffects();
  float effect_volume() const { return effect_volume_; }
  void SetEffectVolume(float volume);
  const Sound* last_effect() const { return last_effect_; }
  // How often the effect was asked for, heard or not.
  int effect_plays(const Sound* sound) const;
  // The effect channels playing now; none without a device.
  int sounding_effects() const;

  // Starts from the beginning, in place of what the channel played.
  void PlayLoop(int channel, const Sound* sound);
  void StopLoop(int channel) { PlayLoop(channel, nullptr); }
  const Sound* loop(int channel) const { return loops_.at(channel); }
  float loop_volume() const { return loop_volume_; }
  void SetLoopVolume(float volume);
  // The sounds whose samples are held, decoded.
  int decoded_count() const { return static_cast<int>(decoded_.size()); }

 private:
  struct Decoded {
    Mix_Chunk* chunk = nullptr;
  };

  Decoded& Decode(const Sound& sound);
  // Frees the sound's decoded samples, to be decoded again when it is next heard.
  void Forget(const Sound& sound);
  void ApplyVolumes() const;

  // Set while the device is open.
  const Mixer* mixer_ = nullptr;
  std::map<std::string, Sound, std::less<>> sounds_;
  std::map<const Sound*, Decoded> decoded_;
  std::array<const Sound*, kLoopCount> loops_{};
  const Sound* last_effect_ = nullptr;
  std::map<const Sound*, int> effect_plays_;
  float effect_volume_ = 1;
  float loop_volume_ = 1;
};
