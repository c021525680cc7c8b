/*
 * Connects the ends of a flight with the scene's spawner: sources and finders register there, and
 * targets count the icons heading for them. The registered flag makes repeated Initialize and
 * Deinitialize calls harmless, and the spawner may be missing at either moment.
 */
#include "src/gui/hud/currency_animation_target.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/flying_object_data.h"

namespace isle {

// A repeated call changes the object marked without registering twice. If there was no spawner
// yet, the next call tries again.
void CurrencyAnimationSource::Initialize(const void* animationSource) {
  _animationSource = animationSource;
  if (!_registered && CurrencyAnimationSpawner::IsAvailable()) {
    CurrencyAnimationSpawner::Instance()->RegisterCurrencySource(*this);
    _registered = true;
  }
}

void CurrencyAnimationSource::Deinitialize() {
  if (_registered && CurrencyAnimationSpawner::IsAvailable()) {
    CurrencyAnimationSpawner::Instance()->UnregisterCurrencySource(*this);
  }
  _registered = false;
}

engine::Transform* CurrencyAnimationTarget::Destination() const {
  return _destination != nullptr ? _destination : transform();
}

bool CurrencyAnimationTarget::IsAvailable() const { return _alwaysActive || gameObject()->activeInHierarchy(); }

// The count goes up before the events fire, so handlers asking ShouldBeVisible already get true.
void CurrencyAnimationTarget::FlyingCurrencyStartedPlaying(const FlyingObjectData& data) {
  ++_flyingCurrencyCount;
  FlyingCurrencyStartedPlayingEvent.Fire(data);
  _visibilityChangedEvent.Fire();
}

void CurrencyAnimationTarget::FlyingCurrencyFinishedPlaying(const FlyingObjectData& data) {
  // A landing is also reported to targets that were never told of its start, so the count stops at
  // zero.
  if (_flyingCurrencyCount > 0) --_flyingCurrencyCount;
  FlyingCurrencyFinishedPlayingEvent.Fire(data);
  _visibilityChangedEvent.Fire();
}

void CurrencyAnimatorTargetFinder::Initialize() {
  if (!_registered && CurrencyAnimationSpawner::IsAvailable()) {
    CurrencyAnimationSpawner::Instance()->RegisterCurrencyAnimationTargetFinder(*this);
    _registered = true;
  }
}

void CurrencyAnimatorTargetFinder::Deinitialize() {
  if (_registered && CurrencyAnimationSpawner::IsAvailable()) {
    CurrencyAnimationSpawner::Instance()->UnregisterCurrencyAnimationTargetFinder(*this);
  }
  _registered = false;
}

// Dynamic targets win over the fixed entries, and the fallback, which may be null, comes last.
// Null means this finder has no place for the record, and the spawner then relies on the others.
CurrencyAnimationTarget* CurrencyAnimatorTargetFinder::FindCurrencyAnimationTarget(const FlyingObjectData& data) const {
  if (const auto* currency = dynamic_cast<const FlyingCurrencyData*>(&data)) {
    const CurrencyType type = currency->GetCurrency().ToCurrencyType();
    if (auto it = _dynamicCurrencyAnimationTargets.find(type); it != _dynamicCurrencyAnimationTargets.end()) {
      return it->second;
    }
    for (const CurrencyEntry& entry : _currencyAnimationTargets) {
      if (entry.currencyType == type) return entry.target;
    }
    return _optionalCurrencyFallbackTarget;
  }
  if (dynamic_cast<const FlyingRoadData*>(&data) != nullptr) return _roadTarget;
  if (const auto* building = dynamic_cast<const FlyingBuildingData*>(&data)) {
    auto it = _buildingTargets.find(building->BuildingSource());
    return it != _buildingTargets.end() ? it->second : nullptr;
  }
  return nullptr;
}

// A second target for the same currency type replaces the first.
void CurrencyAnimatorTargetFinder::RegisterDynamicCurrencyAnimationTarget(const Currency& currency,
                                                                         CurrencyAnimationTarget& target) {
  _dynamicCurrencyAnimationTargets[currency.ToCurrencyType()] = &target;
}

}  // namespace isle
