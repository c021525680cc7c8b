// Shows the overworld's current island: on each change it destroys the old island's scene objects,
// frees what nothing uses any more, makes the view that fits the new island's kind, waits for its
// background, brings the camera in, and tells the game the island view changed.
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/grid/island/island_id.h"
#include "src/grid/island/view/island_view_dependencies.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace isle {

class BaseIsland;
class BaseIslandView;
class OverworldManager;

class IslandsManagerView : public engine::Component {
 public:
  // A template of an island view: builds the view's tree under the parent and returns its root
  // component, not yet initialised.
  using IslandViewTemplate = std::function<BaseIslandView*(engine::Transform* parent)>;

  // Scene data.
  void SetIslandViewTemplate(IslandViewTemplate islandViewTemplate) { _islandViewPrefab = std::move(islandViewTemplate); }
  // The view of an event's island: every island that is neither the player's own nor visited.
  void SetEventIslandViewTemplate(IslandViewTemplate islandViewTemplate) {
    _eventIslandViewPrefab = std::move(islandViewTemplate);
  }
  // The view of another player's island while visiting.
  void SetVisitingIslandViewTemplate(IslandViewTemplate islandViewTemplate) {
    _visitingIslandViewPrefab = std::move(islandViewTemplate);
  }

  // Both must outlive the view.
  void Initialize(OverworldManager& overworldManager, const IslandViewDependencies& islandViewDependencies);

  void StartLoadingCurrentIsland();
  void StartLoadingIsland(BaseIsland* baseIsland);
  BaseIslandView* InstantiateIsland(BaseIsland* baseIsland);
  void SetCurrentIslandView(BaseIslandView* islandView);

  bool IsLoading() const { return _isLoading; }
  BaseIslandView* CurrentIslandView() const { return _currentIslandView.get(); }
  // The name the current island is reported under as the bottom screen ("Island_IslandA").
  const std::string& CurrentScreenView() const { return _currentScreenView; }

  engine::Event<IslandId> IslandLoadingStartedEvent;
  engine::Event<BaseIslandView*> IslandChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  engine::Routine LoadingRoutine(BaseIsland* baseIsland);
  engine::Routine DestroyRoutine();
  void OnIslandChanged(BaseIsland* island);
  static bool IsEventIsland(const BaseIsland& island);

  IslandViewTemplate _islandViewPrefab;
  IslandViewTemplate _eventIslandViewPrefab;
  IslandViewTemplate _visitingIslandViewPrefab;
  OverworldManager* _overworldManager = nullptr;
  IslandViewDependencies _islandViewDependencies;
  engine::ObjectRef<engine::GameObject> _currentIslandObject;
  engine::ObjectRef<BaseIslandView> _currentIslandView;
  std::string _currentScreenView;
  engine::Routine _loadingRoutine;
  bool _loadingRoutineRunning = false;
  bool _isLoading = false;
  engine::EventHandle _islandChangedHandle = 0;
};

}  // namespace isle
