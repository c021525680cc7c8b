// One optional visual feature that the frame-rate watch may switch off while frames are slow, and
// back on once they are good again and its cooldown has passed. Its state survives restarts.
#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Timing;

class PerformanceListener final : public IStorable {
 public:
  static constexpr std::string_view IsFeatureActiveKey = "IsFeatureActive";
  static constexpr std::string_view CooldownKey = "Cooldown";

  // The identifier names the feature in the save's layout only; it is not kept.
  PerformanceListener(StorageDictionary storage, const Timing& timing, std::string_view identifier);

  bool IsFeatureActive() const { return _isFeatureActive; }
  // The game time before which the feature may not come back.
  double CooldownTime() const { return _cooldownTime; }
  bool IsOnCooldown() const;
  void DisableFeature(double cooldownSeconds);
  void EnableFeature();

  StorageDictionary Serialize() const override;

  engine::Event<bool> FeatureToggledEvent;
  // Scene views that follow a game's listener check it before letting go of the listener.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

 private:
  StorageDictionary _storage;
  const Timing& _timing;
  double _cooldownTime;
  bool _isFeatureActive;
  engine::Lifetime _lifetime;
};

}  // namespace isle
