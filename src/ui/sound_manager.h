#pragma once

#include <string_view>

#include "base/ref.h"

struct Sound;

enum class SOUND_BGM_INDEX { INDEX_1, INDEX_2, INDEX_3 };
enum class SOUND_LOAD_TYPE { SE, BG };

// Plays effects, which overlap, and looping music on three channels. The empty name plays nothing.
class SoundManager : public Tracked {
 public:
  static SoundManager& i();
  SoundManager();

  // Null, and a fault, for a missing clip.
  static const Sound* AudioClip_Load(SOUND_LOAD_TYPE type, std::string_view name);

  void Sound_SE_Play(std::string_view name) const;
  void Sound_SE_Stop() const;
  void Sound_SE_Volume_Init(float volume) const;

  // Starts from the beginning, in place of what the channel played.
  void Sound_BG_Play(SOUND_BGM_INDEX channel, std::string_view name) const;
  void Sound_BG_Stop(SOUND_BGM_INDEX channel) const;
  void Sound_BG_ALL_Stop() const;
  void Sound_BG_Volume_Init(float volume) const;
};

namespace ui {
inline constexpr std::string_view kOpenSound = "Sound_Button_Touch_Opne";
inline constexpr std::string_view kCloseSound = "Sound_Button_Touch_Cloes";
}  // namespace ui
