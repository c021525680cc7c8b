// Plays the loading transition each time the island or the overworld changes: covers the screen
// with the cinematic transition, waits for a visit's data when there is one, lets the island views
// load, and uncovers the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace isle {

class BaseIsland;
class IslandsManagerView;
class OverworldManager;

// The full-screen transition that covers a change of what the game shows.
class ICinematicTransition {
 public:
  enum class FadeEffect : std::int32_t { Instant = 0, ScaleUp = 1, ScaleDown = 2 };
  enum class TransitionEffect : std::int32_t { None = 0, AirplaneIn = 1, AirplaneOut = 2 };
  enum class PlaneType : std::int32_t { None = 0, Event = 1, IslandVisiting = 2 };

  virtual ~ICinematicTransition() = default;
  virtual engine::Routine FadeInEffectsRoutine(FadeEffect fadeEffect, TransitionEffect transitionEffect,
                                               PlaneType planeType, std::string loadingText) = 0;
  virtual engine::Routine FadeOutEffectsRoutine(FadeEffect fadeEffect) = 0;
};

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
    ICinematicTransition::FadeEffect FadeInEffect = ICinematicTransition::FadeEffect::Instant;
    ICinematicTransition::FadeEffect FadeOutEffect = ICinematicTransition::FadeEffect::Instant;
    ICinematicTransition::TransitionEffect TransitionEffect = ICinematicTransition::TransitionEffect::None;
    ICinematicTransition::PlaneType PlaneType = ICinematicTransition::PlaneType::None;
    std::string LoadingText;
    std::optional<ICinematicTransition::FadeEffect> CancelledFadeOutEffect;
  };

  // The transition may be absent (the screen then changes at once); the others must outlive the view.
  void Initialize(OverworldManager& overworldManager, IslandsManagerView& islandsManagerView,
                  ICinematicTransition* cinematicTransition);

  void OnIslandChanged(BaseIsland* baseIsland);
  void OnOverworldChanged();
  void OnLoadVisitingDataStarted();
  void OnLoadVisitingDataCancelled();
  void StartLoadingIsland(BaseIsland* baseIsland, bool instantFadeIn);
  void StartLoading(bool willLoadData, LoadingEffects loadEffects);

  bool IsLoading() const { return _loadingState != LoadingState::None; }
  LoadingState GetLoadingState() const { return _loadingState; }
  IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }

  engine::Event<> OverworldViewChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine LoadingRoutine(bool willLoadData, LoadingEffects loadEffects);

  OverworldManager* _overworldManager = nullptr;
  IslandsManagerView* _islandsManagerView = nullptr;
  ICinematicTransition* _cinematicTransition = nullptr;
  LoadingState _loadingState = LoadingState::None;
  engine::EventHandle _overworldChangedHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
};

}  // namespace isle
