// The ends of a flight: a source marks where an earning object sits, a target is where icons land
// (a bar, a button), and a finder on each display maps a flying record to its target there.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/buildings/properties/building_enums.h"
#include "src/economy/currencies/currency_type.h"
#include "src/gui/hud_regions/i_currency_animation_target.h"

namespace engine {
class Transform;
}

namespace isle {

class Currency;
class FlyingObjectData;

enum class CurrencyAnimPositionType : int { RawPosition = 0, ScreenPosition = 1, WorldPosition = 2 };

class CurrencyAnimationSource : public engine::Component {
 public:
  void SetPositionType(CurrencyAnimPositionType type) { _positionType = type; }
  CurrencyAnimPositionType PositionType() const { return _positionType; }
  // The earning object this marks; registers with the scene's spawner.
  void Initialize(const void* animationSource);
  void Deinitialize();
  const void* AnimationSource() const { return _animationSource; }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  CurrencyAnimPositionType _positionType = CurrencyAnimPositionType::RawPosition;
  const void* _animationSource = nullptr;
  bool _registered = false;
};

class CurrencyAnimationTarget : public engine::Component, public ICurrencyAnimationTarget {
 public:
  void SetAlwaysActive(bool alwaysActive) { _alwaysActive = alwaysActive; }
  void SetDestination(engine::Transform* destination) { _destination = destination; }
  engine::Transform* Destination() const;

  void FlyingCurrencyStartedPlaying(const FlyingObjectData& data);
  void FlyingCurrencyFinishedPlaying(const FlyingObjectData& data);

  bool ShouldBeVisible() const override { return _flyingCurrencyCount > 0; }
  bool IsAvailable() const;
  int FlyingCurrencyCount() const { return _flyingCurrencyCount; }

  engine::Event<>& VisibilityChangedEvent() override { return _visibilityChangedEvent; }
  engine::Event<const FlyingObjectData&> FlyingCurrencyStartedPlayingEvent;
  engine::Event<const FlyingObjectData&> FlyingCurrencyFinishedPlayingEvent;

 private:
  bool _alwaysActive = false;
  // A child of the target, gone with it.
  engine::Transform* _destination = nullptr;
  int _flyingCurrencyCount = 0;
  engine::Event<> _visibilityChangedEvent;
};

class CurrencyAnimatorTargetFinder : public engine::Component {
 public:
  struct CurrencyEntry {
    CurrencyType currencyType;
    CurrencyAnimationTarget* target;
  };
  void SetPriority(int priority) { _priority = priority; }
  int Priority() const { return _priority; }
  void SetCurrencyAnimationTargets(std::vector<CurrencyEntry> entries) { _currencyAnimationTargets = std::move(entries); }
  void SetOptionalCurrencyFallbackTarget(CurrencyAnimationTarget* target) { _optionalCurrencyFallbackTarget = target; }
  void SetRoadTarget(CurrencyAnimationTarget* target) { _roadTarget = target; }
  // Where a building of that source lands: the warehouse button, the shop button.
  void SetBuildingTarget(BuildingSource source, CurrencyAnimationTarget* target) { _buildingTargets[source] = target; }

  // Registers with the scene's spawner.
  void Initialize();
  void Deinitialize();
  CurrencyAnimationTarget* FindCurrencyAnimationTarget(const FlyingObjectData& data) const;
  void RegisterDynamicCurrencyAnimationTarget(const Currency& currency, CurrencyAnimationTarget& target);
  void ClearDynamicCurrencyAnimationTargets() { _dynamicCurrencyAnimationTargets.clear(); }

 protected:
  void OnDestroy() override { Deinitialize(); }

 private:
  int _priority = 0;
  std::vector<CurrencyEntry> _currencyAnimationTargets;
  CurrencyAnimationTarget* _optionalCurrencyFallbackTarget = nullptr;
  CurrencyAnimationTarget* _roadTarget = nullptr;
  std::map<BuildingSource, CurrencyAnimationTarget*> _buildingTargets;
  std::map<CurrencyType, CurrencyAnimationTarget*> _dynamicCurrencyAnimationTargets;
  bool _registered = false;
};

}  // namespace isle
