// Which kinds of audio a mute covers, and the scenes that ask for music (a higher value wins).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/citylife/audio/music_clip.h"

namespace isle {

enum class AudioTypeFlags : std::int32_t { All = -1, None = 0, SoundEffect = 1, Music = 2 };

constexpr bool HasFlag(AudioTypeFlags flags, AudioTypeFlags flag) {
  return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

enum class MusicScene : std::int32_t { None = 0, Welcome = 1, WorldMap = 5, Island = 10, CatchingCrooks = 15 };

struct MusicExtensions {
  // Every member, in ascending value order.
  static constexpr std::array<MusicClip, 9> AllMusicClips() {
    std::array<MusicClip, 9> clips{};
    for (std::size_t i = 0; i < clips.size(); ++i) clips[i] = EnumNames<MusicClip>::kValues[i].value;
    return clips;
  }
};

}  // namespace isle
