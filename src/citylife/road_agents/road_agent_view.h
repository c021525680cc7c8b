// The island view's road agents: one view per living agent, which moves its agent every frame at
// the kind's own pace, draws it facing its heading, and fades it out when it leaves town.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/events/event_interfaces.h"
#include "src/citylife/road_agents/road_agent_asset_settings.h"
#include "src/grid/view/grid_object_view.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace isle {

class RoadAgent;
class RoadAgentManager;
class Timing;

struct RoadAgentViewDependencies {
  const isle::Timing* Timing = nullptr;
};

// A press and release on a clickable agent is its tap; the press is taken, so that the island
// under it does not treat the same touch as its own.
class RoadAgentView : public GridObjectBaseView, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  static constexpr float RemoveAnimationTime = 2.0f;

  // Scene data, set by the template's builder.
  void SetSceneObjects(engine::Transform* spriteRoot, engine::BoxCollider2D* collider) {
    _spriteRoot = spriteRoot;
    _collider = collider;
  }
  void Initialize(RoadAgent& roadAgent, const RoadAgentAssetSettings& settings,
                  const RoadAgentViewDependencies& dependencies);

  // Where an agent at a grid point is drawn, in the grid view's space.
  static engine::Vector3 LocalPosition(const GridPoint& point);

  // Null once the agent has left town.
  RoadAgent* Agent() const { return _roadAgent; }
  bool CanUpdate() const { return !_removing; }
  bool IsRemoving() const { return _removing; }
  // A tap on the agent.
  void OnClicked();
  void OnPointerDown(engine::PointerEventData&) override {}
  void OnPointerClick(engine::PointerEventData&) override { OnClicked(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void UpdateAgent();
  void UpdateSprite();
  void UpdateCollider();
  void OnRemoved();
  void Unsubscribe();

  engine::Transform* _spriteRoot = nullptr;
  engine::BoxCollider2D* _collider = nullptr;
  RoadAgent* _roadAgent = nullptr;
  const RoadAgentAssetSettings* _roadAgentAssetSettings = nullptr;
  const Timing* _timing = nullptr;
  DirectionalSprite _currentDirectionalSprite;
  bool _removing = false;
  double _removeStartTime = 0;
  engine::EventHandle _removedHandle = 0;
  engine::EventHandle _clickableHandle = 0;
};

// Builds one agent's view under a parent; null when the agent cannot be shown.
struct RoadAgentViewTemplates {
  static RoadAgentView* Instantiate(RoadAgent& roadAgent, const RoadAgentAssetSettings& settings,
                                    const RoadAgentViewDependencies& dependencies, engine::Transform* parent);
};

class RoadAgentManagerView : public engine::Component {
 public:
  // Scene data: where the agents' views go.
  void SetRoadAgentViewParent(engine::Transform* parent) { _roadAgentViewParent = parent; }
  // settings: the kinds' looks; read from the data folder when none are given.
  void Initialize(RoadAgentManager& roadAgentManager, const Timing& timing,
                  std::shared_ptr<const RoadAgentAssetSettingsList> settings = nullptr);

  RoadAgentView* FindRoadAgentView(const RoadAgent& roadAgent) const;
  const std::vector<RoadAgentView*>& RoadAgentViews() const { return _roadAgentViews; }

 protected:
  void OnDestroy() override;

 private:
  void CreateView(RoadAgent& roadAgent);
  void OnRoadAgentRemoved(RoadAgent& roadAgent);

  engine::Transform* _roadAgentViewParent = nullptr;
  RoadAgentManager* _roadAgentManager = nullptr;
  RoadAgentViewDependencies _roadAgentViewDependencies;
  std::shared_ptr<const RoadAgentAssetSettingsList> _settings;
  std::vector<RoadAgentView*> _roadAgentViews;
  engine::EventHandle _spawnedHandle = 0;
  engine::EventHandle _removedHandle = 0;
};

}  // namespace isle
