// The scene's one maker of flying icons: it owns the triggers, knows the sources and the target
// finders, and turns every record into an icon that flies from its source to the best target.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "src/foundations/geometry/singleton_component.h"

namespace engine {
class Image;
}

namespace isle {

class Balance;
class BuildingWarehouseManager;
class BuildingImage;
class CurrencyAnimationSource;
class CurrencyAnimationTarget;
class CurrencyAnimatorTargetFinder;
class CurrencyAnimatorTrigger;
class ICraneManager;
class IslandsManagerView;
class FlyingObjectData;
class PopupManager;
class RoadsManager;

// One icon on its way; destroys itself when it has landed.
class FlyingCurrency : public engine::Component {
 public:
  // building: the picture of a flying building, in the image's place.
  void SetImages(engine::Image* image, BuildingImage* building) {
    _currencyImage = image;
    _buildingImage = building;
  }
  void SetFlightSeconds(float seconds) { _flightSeconds = seconds; }
  void PlayAnimation(std::shared_ptr<const FlyingObjectData> data, engine::Vector3 start,
                     std::vector<engine::ObjectRef<CurrencyAnimationTarget>> targets);
  bool IsPlaying() const { return _playing; }

 protected:
  void Update() override;

 private:
  void Finish();

  engine::Image* _currencyImage = nullptr;
  BuildingImage* _buildingImage = nullptr;
  float _flightSeconds = 0.7f;
  std::shared_ptr<const FlyingObjectData> _flyingObjectData;
  std::vector<engine::ObjectRef<CurrencyAnimationTarget>> _targets;
  engine::ObjectRef<CurrencyAnimationTarget> _target;
  engine::Vector3 _start;
  float _elapsed = 0;
  bool _playing = false;
};

class CurrencyAnimationSpawner : public SingletonComponent<CurrencyAnimationSpawner> {
 public:
  // Builds a fresh icon under the given parent; set by the scene builder.
  using FlyingCurrencyTemplate = std::function<FlyingCurrency*(engine::Transform* parent)>;
  // Maps a world point of the current island to this canvas; none when no island is shown.
  using WorldToInterface = std::function<std::optional<engine::Vector3>(engine::Vector3)>;

  CurrencyAnimationSpawner();
  ~CurrencyAnimationSpawner() override;

  void SetFlyingCurrencyTemplate(FlyingCurrencyTemplate flyingCurrencyTemplate) {
    _flyingCurrencyTemplate = std::move(flyingCurrencyTemplate);
  }
  void SetWorldToInterface(WorldToInterface worldToInterface) { _worldToInterface = std::move(worldToInterface); }

  // roadsManager may be null (no road icons then). The triggers let go of the model when the popup
  // manager announces that its game goes away.
  void Initialize(Balance& balance, RoadsManager* roadsManager, PopupManager& popupManager);
  // Crane icons fly to the crane bar; call after Initialize.
  void AddCraneTrigger(ICraneManager& craneManager);
  // Stored buildings fly to the warehouse button; call after Initialize.
  void AddWarehouseTrigger(BuildingWarehouseManager& buildingWarehouseManager);
  // Cancelled placements on the island in view fly back; call after Initialize.
  void AddIslandTrigger(IslandsManagerView& islandsManagerView);

  void RegisterCurrencySource(CurrencyAnimationSource& source);
  void UnregisterCurrencySource(CurrencyAnimationSource& source);
  void RegisterCurrencyAnimationTargetFinder(CurrencyAnimatorTargetFinder& finder);
  void UnregisterCurrencyAnimationTargetFinder(CurrencyAnimatorTargetFinder& finder);

  std::size_t PendingCount() const { return _pending.size(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  struct Pending {
    std::shared_ptr<const FlyingObjectData> data;
    double spawnTime;
  };
  void ReleaseTriggers();
  void OnTriggered(const std::shared_ptr<const FlyingObjectData>& data);
  void Spawn(const std::shared_ptr<const FlyingObjectData>& data);
  engine::Vector3 StartPosition(const CurrencyAnimationSource* source) const;

  FlyingCurrencyTemplate _flyingCurrencyTemplate;
  WorldToInterface _worldToInterface;
  std::vector<std::unique_ptr<CurrencyAnimatorTrigger>> _triggers;
  std::vector<CurrencyAnimationSource*> _animationSources;
  std::vector<CurrencyAnimatorTargetFinder*> _currencyAnimationTargetFinders;
  // Records waiting for their delay, in game time; lost with the spawner.
  std::vector<Pending> _pending;
  PopupManager* _popupManager = nullptr;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
