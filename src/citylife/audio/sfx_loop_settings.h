// How a shared sound player loops: the pause between the starts of two plays (the clip's length
// when none is given) and the volume.
#pragma once

#include <optional>

namespace isle {

class ISfxLoopSettings {
 public:
  virtual ~ISfxLoopSettings() = default;
  virtual std::optional<float> DelayBetweenLoops() const = 0;
  virtual float VolumeScale() const = 0;
};

class SfxLoopSettings final : public ISfxLoopSettings {
 public:
  std::optional<float> DelayBetweenLoops() const override { return _delayBetweenLoops; }
  float VolumeScale() const override { return _volumeScale; }

  SfxLoopSettings& WithDelayBetweenLoops(float delay) {
    _delayBetweenLoops = delay;
    return *this;
  }
  SfxLoopSettings& WithVolumeScale(float scale) {
    _volumeScale = scale;
    return *this;
  }

  // No delay, full volume. Shared, so it cannot be changed.
  static const SfxLoopSettings& Default() {
    static const SfxLoopSettings settings;
    return settings;
  }

 private:
  std::optional<float> _delayBetweenLoops;
  float _volumeScale = 1;
};

}  // namespace isle
