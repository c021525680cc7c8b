/*
 * Turns flying records into icons that cross the canvas and report their landing. The triggers
 * raise a record, OnTriggered spawns it at once or holds it in the pending list until its delay is
 * over, and Spawn looks up a start point among the registered sources and the targets among the
 * registered finders. Each icon then runs by itself: PlayAnimation picks picture and target,
 * Update moves it, Finish informs the targets and destroys it. Initialize has to run before the
 * Add…Trigger calls, which do nothing while no popup manager is set. Sources and finders are held
 * as raw pointers, so they must unregister before they go away.
 */
#include "src/gui/hud/currency_animation_spawner.h"

#include <algorithm>

#include "engine/base/mathf.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/buildings/properties/building_properties.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_animation_target.h"
#include "src/gui/hud/currency_animator_trigger.h"
#include "src/gui/hud/flying_object_data.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

// Eases in and out so the icon leaves gently and lands with a little speed.
float Ease(float t) { return t * t * (3 - 2 * t); }

}  // namespace

// Chooses the picture by the record's concrete type, picks one target to fly to and resets the
// clock. The whole target list is kept too, because Finish reports the landing to every target in
// it and not just to the one chosen here.
void FlyingCurrency::PlayAnimation(std::shared_ptr<const FlyingObjectData> data, engine::Vector3 start,
                                   std::vector<engine::ObjectRef<CurrencyAnimationTarget>> targets) {
  _flyingObjectData = std::move(data);
  _targets = std::move(targets);
  const auto* building = dynamic_cast<const FlyingBuildingData*>(_flyingObjectData.get());
  if (_buildingImage != nullptr) {
    _buildingImage->gameObject()->SetActive(building != nullptr);
    if (building != nullptr) {
      _buildingImage->Initialize(&building->BuildingProperties(), nullptr, MaterialType::UI_Transparent);
    }
  }
  // The plain image serves currencies and roads, and also buildings when the icon has no building
  // image; in that last case the building's sprite is loaded by its prefab name. With a building
  // image present, the plain image is switched off for buildings so the two don't overlap.
  if (_currencyImage != nullptr) {
    if (const auto* currency = dynamic_cast<const FlyingCurrencyData*>(_flyingObjectData.get())) {
      _currencyImage->SetSprite(CurrencyViewSettings::GetCurrencySprite(currency->GetCurrency().ToCurrencyType(),
                                                                        CurrencyViewSettings::SpriteType::Default));
    } else if (building != nullptr && _buildingImage == nullptr) {
      _currencyImage->SetSprite(engine::SpriteLibrary::Load("buildings/" + building->BuildingProperties().PrefabName()));
    } else if (const auto* road = dynamic_cast<const FlyingRoadData*>(_flyingObjectData.get())) {
      _currencyImage->SetSprite(engine::SpriteLibrary::Load("road_icons/" + ToString(road->RoadType())));
    }
    _currencyImage->SetEnabled(building == nullptr || _buildingImage == nullptr);
  }
  // The list comes in falling finder priority, so the first available target is the best one on
  // show. With a hidden target of priority 10 and a visible one of priority 5, the icon flies to
  // the second. If none is available, the first is used anyway, so that the record still gets its
  // landing report.
  _target = nullptr;
  for (const auto& target : _targets) {
    if (target && target->IsAvailable()) {
      _target = target;
      break;
    }
  }
  if (!_target && !_targets.empty()) _target = _targets.front();
  _start = start;
  transform()->SetPosition(start);
  _elapsed = 0;
  _playing = true;
  // Told last, when position, clock and playing flag are set, so handlers see an icon already on
  // its way.
  if (CurrencyAnimationTarget* target = _target) target->FlyingCurrencyStartedPlaying(*_flyingObjectData);
}

void FlyingCurrency::Update() {
  if (!_playing) return;
  CurrencyAnimationTarget* target = _target;
  engine::Transform* destination = target != nullptr ? target->Destination() : nullptr;
  // Without a living target there is nowhere to fly. Finishing at once still informs the other
  // targets and removes the icon, which would otherwise hang on the canvas.
  if (destination == nullptr) {
    Finish();
    return;
  }
  _elapsed += engine::Time::deltaTime();
  // A flight time of zero or less lands on the first update and avoids the division. The clamp
  // matters after a long frame: beyond 1 the easing and the arc would carry the icon past its
  // target. Halfway, at t = 0.5, the eased share is 0.5 and the arc lifts the icon by 40 * 4 *
  // 0.25 = 40 units; at t = 1 the lift is 0, so it ends exactly on the destination.
  const float t = _flightSeconds > 0 ? std::clamp(_elapsed / _flightSeconds, 0.0f, 1.0f) : 1.0f;
  // The destination is read every frame, so a bar that moves meanwhile is still met.
  const engine::Vector3 end = destination->position();
  const float e = Ease(t);
  engine::Vector3 position = _start + (end - _start) * e;
  // A little arc upwards makes the path read as a throw.
  position.y += 40.0f * 4 * t * (1 - t);
  transform()->SetPosition(position);
  if (t >= 1.0f) Finish();
}

// Ends the flight, whether it landed or lost its target. The playing flag drops first so Update
// can't finish it twice, and the record and targets are held in locals so they stay valid whatever
// the handlers do to this component. Targets destroyed during the flight read as null and are
// skipped.
void FlyingCurrency::Finish() {
  _playing = false;
  std::shared_ptr<const FlyingObjectData> data = _flyingObjectData;
  auto targets = std::move(_targets);
  _targets.clear();
  for (const auto& target : targets) {
    if (CurrencyAnimationTarget* alive = target) alive->FlyingCurrencyFinishedPlaying(*data);
  }
  engine::Destroy(gameObject());
}

CurrencyAnimationSpawner::CurrencyAnimationSpawner() = default;
CurrencyAnimationSpawner::~CurrencyAnimationSpawner() = default;

// Starts from a clean slate: releasing first means that a second call replaces the triggers
// instead of doubling every icon. It also drops records still waiting, as well as triggers added
// through the Add…Trigger methods, so those have to be added again afterwards.
void CurrencyAnimationSpawner::Initialize(Balance& balance, RoadsManager* roadsManager, PopupManager& popupManager) {
  ReleaseTriggers();
  _popupManager = &popupManager;
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { ReleaseTriggers(); });
  _triggers.push_back(std::make_unique<BalanceCurrencyAnimatorTrigger>(balance));
  if (roadsManager != nullptr) _triggers.push_back(std::make_unique<RoadsCurrencyAnimationTrigger>(*roadsManager));
  // The handles needn't be kept, because each event belongs to its trigger and goes with it when
  // the list is cleared.
  for (auto& trigger : _triggers) {
    trigger->TriggeredEvent.Add([this](const std::shared_ptr<const FlyingObjectData>& data) { OnTriggered(data); });
  }
}

void CurrencyAnimationSpawner::AddWarehouseTrigger(BuildingWarehouseManager& buildingWarehouseManager) {
  // The popup manager's released event is what makes the triggers let go of the model. Without it
  // a trigger added here would have no such signal, so the call is ignored before Initialize and
  // after a release.
  if (_popupManager == nullptr) return;
  auto& trigger = _triggers.emplace_back(std::make_unique<WarehouseCurrencyAnimatorTrigger>(buildingWarehouseManager));
  trigger->TriggeredEvent.Add([this](const std::shared_ptr<const FlyingObjectData>& data) { OnTriggered(data); });
}

void CurrencyAnimationSpawner::AddCraneTrigger(ICraneManager& craneManager) {
  if (_popupManager == nullptr) return;
  auto& trigger = _triggers.emplace_back(std::make_unique<CraneCurrencyAnimatorTrigger>(craneManager));
  trigger->TriggeredEvent.Add([this](const std::shared_ptr<const FlyingObjectData>& data) { OnTriggered(data); });
}

void CurrencyAnimationSpawner::AddIslandTrigger(IslandsManagerView& islandsManagerView) {
  if (_popupManager == nullptr) return;
  auto& trigger = _triggers.emplace_back(std::make_unique<IslandCurrencyAnimationTrigger>(islandsManagerView));
  trigger->TriggeredEvent.Add([this](const std::shared_ptr<const FlyingObjectData>& data) { OnTriggered(data); });
}

// Can run repeatedly: from Initialize, from the popup manager's event and from OnDestroy. Each
// trigger has to be released before the list is cleared, since its handler in the model captures
// the trigger and would be left pointing at a destroyed object.
void CurrencyAnimationSpawner::ReleaseTriggers() {
  if (_popupManager != nullptr) _popupManager->ReleasedEvent.Remove(_releasedHandle);
  _popupManager = nullptr;
  _pending.clear();
  for (auto& trigger : _triggers) trigger->Release();
  _triggers.clear();
}

void CurrencyAnimationSpawner::OnDestroy() {
  _animationSources.clear();
  _currencyAnimationTargetFinders.clear();
  ReleaseTriggers();
  SingletonComponent<CurrencyAnimationSpawner>::OnDestroy();
}

void CurrencyAnimationSpawner::RegisterCurrencySource(CurrencyAnimationSource& source) {
  if (std::find(_animationSources.begin(), _animationSources.end(), &source) != _animationSources.end()) {
    engine::Log::Warning("CurrencyAnimationSource '" + source.gameObject()->name() + "' already registered.");
    return;
  }
  _animationSources.push_back(&source);
}

void CurrencyAnimationSpawner::UnregisterCurrencySource(CurrencyAnimationSource& source) {
  std::erase(_animationSources, &source);
}

// Keeps the finders sorted from high to low priority, which becomes the order of an icon's
// targets. Equal priorities stay in the order of registration: 0, 5, 0 becomes 5, 0, 0 with the
// first 0 still ahead. Priorities are compared just here, so a later change has no effect until
// another finder registers.
void CurrencyAnimationSpawner::RegisterCurrencyAnimationTargetFinder(CurrencyAnimatorTargetFinder& finder) {
  _currencyAnimationTargetFinders.push_back(&finder);
  std::stable_sort(_currencyAnimationTargetFinders.begin(), _currencyAnimationTargetFinders.end(),
                   [](const auto* a, const auto* b) { return a->Priority() > b->Priority(); });
}

void CurrencyAnimationSpawner::UnregisterCurrencyAnimationTargetFinder(CurrencyAnimatorTargetFinder& finder) {
  std::erase(_currencyAnimationTargetFinders, &finder);
}

// Without a delay the icon is made inside the trigger's event. Otherwise the due time is fixed
// now: a delay of 0.5 raised at 10.0 is due at 10.5.
void CurrencyAnimationSpawner::OnTriggered(const std::shared_ptr<const FlyingObjectData>& data) {
  if (data->Delay() > 0) {
    _pending.push_back({data, engine::Time::timeAsDouble() + data->Delay()});
  } else {
    Spawn(data);
  }
}

void CurrencyAnimationSpawner::Update() {
  if (_pending.empty()) return;
  const double now = engine::Time::timeAsDouble();
  // Spawning may queue more; take the due ones out first, in the order they were raised.
  std::vector<Pending> due;
  std::erase_if(_pending, [&](const Pending& pending) {
    // The small tolerance keeps a record that is due now from waiting one more frame through
    // rounding.
    if (pending.spawnTime > now + 1e-6) return false;
    due.push_back(pending);
    return true;
  });
  for (const Pending& pending : due) Spawn(pending.data);
}

// The earning object is just an address to compare with those of the sources; it is never
// dereferenced here. With no earning object, or none that matches, the source stays null and the
// icon starts at the spawner.
void CurrencyAnimationSpawner::Spawn(const std::shared_ptr<const FlyingObjectData>& data) {
  const CurrencyAnimationSource* source = nullptr;
  if (data->EarnSource() != nullptr) {
    for (const CurrencyAnimationSource* candidate : _animationSources) {
      if (candidate->AnimationSource() == data->EarnSource()) {
        source = candidate;
        break;
      }
    }
  }
  std::vector<engine::ObjectRef<CurrencyAnimationTarget>> targets;
  // Each finder adds at most one target. If none knows the record, it is dropped with a warning
  // and no started or finished event fires for it.
  for (const CurrencyAnimatorTargetFinder* finder : _currencyAnimationTargetFinders) {
    if (CurrencyAnimationTarget* target = finder->FindCurrencyAnimationTarget(*data)) targets.emplace_back(target);
  }
  if (targets.empty()) {
    engine::Log::WarningFormat("No {0} found for {1}: {2}", "CurrencyAnimationTarget", "FlyingObjectData",
                               data->ToString());
    return;
  }
  if (!_flyingCurrencyTemplate) {
    engine::Log::Error("The currency animation spawner has no flying currency template.");
    return;
  }
  FlyingCurrency* icon = _flyingCurrencyTemplate(transform());
  if (icon == nullptr) return;
  icon->gameObject()->SetActive(true);
  icon->PlayAnimation(data, StartPosition(source), std::move(targets));
}

// Gives the start in canvas space. Raw and screen positions are used as they are; a world position
// goes through the mapping and loses its depth. A missing mapping or an island not in view falls
// back to the spawner's own position, so an icon still flies.
engine::Vector3 CurrencyAnimationSpawner::StartPosition(const CurrencyAnimationSource* source) const {
  if (source == nullptr) return transform()->position();
  switch (source->PositionType()) {
    case CurrencyAnimPositionType::RawPosition:
    case CurrencyAnimPositionType::ScreenPosition:
      return source->transform()->position();
    case CurrencyAnimPositionType::WorldPosition: {
      const std::optional<engine::Vector3> point =
          _worldToInterface ? _worldToInterface(source->transform()->position()) : std::nullopt;
      if (!point) {
        engine::Log::Warning(
            "There is no island loaded. This is necessary for an animated currency to play from a world position.");
        return transform()->position();
      }
      return {point->x, point->y, 0};
    }
  }
  // Reached only by a value outside the enum, since each named case returns.
  engine::Log::WarningFormat("Did you forget to cover a case in the CurrencyAnimator? - Missing case: '{0}'",
                             static_cast<int>(source->PositionType()));
  return transform()->position();
}

}  // namespace isle
