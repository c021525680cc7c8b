// The music and sound switches as the audio reads them before the game model exists: the last
// known switches, kept in the player prefs for the next start.
#pragma once

namespace isle {

class FallbackAudioPlayerSettings {
 public:
  // True unless a stored value says otherwise.
  static bool MusicEnabledPref();
  static void SetMusicEnabledPref(bool enabled);
  static bool SfxEnabledPref();
  static void SetSfxEnabledPref(bool enabled);
};

}  // namespace isle
