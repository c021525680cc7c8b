// Plays the loading transition each time the island or the overworld changes: covers the screen
// with the cinematic effect, waits for a visit's data when there is one, lets the island views
// load, and uncovers the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/backend/world_map/world_map_view.h"

namespace isle {

class BaseIsland;
class GameProfileCache;
class IslandsManagerView;
class OverworldManager;
class VisitingManager;

class OverworldManagerView : public engine::Component {
 public:
  enum class LoadingState : std::int32_t {
    None = 0,
    DataLoadingStarted = 1,
    DataLoadingFinished = 2,
    DataLoadingCancelled = 3,
    ViewLoadingStarted = 4,
    ViewLoadingFinished = 5,
  };

  struct LoadingEffects {
    isle::FadeEffect FadeInEffect = isle::FadeEffect::Instant;
    isle::FadeEffect FadeOutEffect = isle::FadeEffect::Instant;
    isle::TransitionEffect TransitionEffect = isle::TransitionEffect::None;
    isle::PlaneType PlaneType = isle::PlaneType::None;
    std::optional<LocalizedString> LoadingText;
    std::optional<isle::FadeEffect> CancelledFadeOutEffect;
  };

  // All given must outlive the view. Without the scene's cinematic effect the screen changes at once;
  // without visiting a visit's start covers nothing, and without the profiles it names nobody.
  void Initialize(OverworldManager& overworldManager, IslandsManagerView& islandsManagerView,
                  VisitingManager* visitingManager = nullptr, const GameProfileCache* gameProfileCache = nullptr);

  // Scene data: the map that reloads its markers when the overworld switches; may be absent.
  void SetWorldMapView(WorldMapView* worldMapView) { _worldMapView = worldMapView; }

  void OnIslandChanged(BaseIsland* baseIsland);
  void OnOverworldChanged();
  void OnLoadVisitingDataStarted(const std::string& userId = {});
  void OnLoadVisitingDataCancelled();
  void StartLoadingIsland(BaseIsland* baseIsland, bool instantFadeIn);
  void StartLoading(bool willLoadData, LoadingEffects loadEffects);

  bool IsLoading() const { return _loadingState != LoadingState::None; }
  // Whether another player's town is in view.
  bool IsVisiting() const;
  LoadingState GetLoadingState() const { return _loadingState; }
  IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }

  engine::Event<> OverworldViewChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine LoadingRoutine(bool willLoadData, LoadingEffects loadEffects);

  OverworldManager* _overworldManager = nullptr;
  VisitingManager* _visitingManager = nullptr;
  const GameProfileCache* _gameProfileCache = nullptr;
  IslandsManagerView* _islandsManagerView = nullptr;
  engine::ObjectRef<WorldMapView> _worldMapView;
  LoadingState _loadingState = LoadingState::None;
  engine::EventHandle _overworldChangedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _visitStartedHandle = 0;
  engine::EventHandle _visitCancelledHandle = 0;
};

}  // namespace isle
