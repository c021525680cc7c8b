/*
 * Shows road agents on the island and drives them: each frame a view updates its agent, then
 * places, sorts and turns the sprite to match. RoadAgentManagerView makes a view for the agents
 * already there and for each one spawned later, and RoadAgentViewTemplates builds the objects
 * behind it. When an agent is removed, its view forgets it at once and lives on alone until its
 * fade is over. The views hold plain pointers to agents, so the removal events are what keeps
 * those pointers valid.
 */
#include "src/citylife/road_agents/road_agent_view.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/citylife/road_agents/road_agent.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/road_agents/road_agent_path.h"
#include "src/citylife/walkers/walker.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/citylife/walkers/walker_view.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/quests/city_situations/views/catching_crooks_road_agent_views.h"

namespace isle {

// Drops the subscriptions to an earlier agent before taking the new one. The scene objects must be
// set beforehand, because the interaction layer is put on them here. Both the agent and the
// settings are kept by address, so the settings have to outlive the view.
void RoadAgentView::Initialize(RoadAgent& roadAgent, const RoadAgentAssetSettings& settings,
                               const RoadAgentViewDependencies& dependencies) {
  Unsubscribe();
  _roadAgent = &roadAgent;
  _roadAgentAssetSettings = &settings;
  _timing = dependencies.Timing;
  gameObject()->SetName("RoadAgent_" + roadAgent.WalkerProperties().BaseKey());
  const int layer = engine::LayerMask::NameToLayer(roadAgent.InteractionLayerName());
  if (layer >= 0 && _spriteRoot != nullptr) _spriteRoot->gameObject()->SetLayer(layer);
  // The island's ray casts pick the collider's own layer.
  if (layer >= 0 && _collider != nullptr) _collider->gameObject()->SetLayer(layer);
  _removedHandle = roadAgent.RemovedEvent.Add([this](RoadAgent&) { OnRemoved(); });
  _clickableHandle = roadAgent.ClickableChangedEvent.Add([this] { UpdateCollider(); });
  // Forgets the last sprite shown, so that the UpdateAgent call below compares against a blank one
  // and sets the new agent's sprite and collider.
  _currentDirectionalSprite = {};
  UpdateAgent();
}

engine::Vector3 RoadAgentView::LocalPosition(const GridPoint& point) {
  // The projection puts an index at the bottom corner of its tile; an agent's point is a place
  // inside the tiles, so it is drawn one tile's height up from there.
  const engine::Vector3 at = IsometricGridView::GridPointToLocalPosition(point);
  return {at.x, at.y + IsometricGridView::ElementSize.y, at.z};
}

// A fading view still exists on screen but no longer has an agent to tap.
void RoadAgentView::OnClicked() {
  if (_roadAgent != nullptr && !_removing) _roadAgent->OnClicked();
}

// Either fades or moves the agent, not both. The fade runs on unscaled time, so the game's time
// scale does not stretch it: 0.5 seconds into the 2 second fade alpha is 0.75, and at 2 seconds
// the object is destroyed.
void RoadAgentView::Update() {
  if (_removing) {
    const double elapsed = engine::Time::unscaledTimeAsDouble() - _removeStartTime;
    const float alpha = std::clamp(1.0f - static_cast<float>(elapsed) / RemoveAnimationTime, 0.0f, 1.0f);
    if (RendererGroup() != nullptr) RendererGroup()->SetColor({1, 1, 1, alpha});
    if (elapsed >= RemoveAnimationTime) engine::Destroy(gameObject());
    return;
  }
  UpdateAgent();
}

void RoadAgentView::UpdateAgent() {
  if (_roadAgent == nullptr || _roadAgentAssetSettings == nullptr) return;
  _roadAgent->Update(_roadAgentAssetSettings->Speed);
  // The agent may have left town during its update.
  if (_roadAgent == nullptr) return;
  const GridPoint position = _roadAgent->Position();
  // Sets the sorting that follows from the point alone; the sidewalk case below may override it,
  // so it has to come first.
  UpdatePositionAndSorting(position);
  if (const RoadAgentPath* path = _roadAgent->Path(); path != nullptr && path->AroundArea().has_value()) {
    // A sidewalk runs round its building on the building's own tiles, so by its point alone a walker
    // would always be drawn over the building; on the far half it passes behind it.
    // An area's index is its tile of greatest u and v.
    const GridArea& area = *path->AroundArea();
    // The sum u + v at the area's centre. With index (5, 5) and size 2 by 2 the tiles span 4 to 6
    // on both axes, so the centre is (5, 5): 5 + 5 + 2 - 4 / 2 = 10. A walker at (4.2, 4.9) has
    // 9.1 and counts as behind.
    const float middle = static_cast<float>(area.Index().u + area.Index().v + 2) -
                         static_cast<float>(area.Size().u + area.Size().v) / 2.0f;
    // One below the building's own order puts the walker just behind it.
    if (position.U + position.V < middle) UpdateSortingOrder(IsometricGrid::GetSortingOrder(area) - 1);
  }
  transform()->SetLocalPosition(LocalPosition(position));
  UpdateSprite();
}

// Runs every frame, but loads and assigns a sprite only when the key or the flip has changed. The
// collider is refitted afterwards because its size comes from the sprite.
void RoadAgentView::UpdateSprite() {
  const DirectionalSprite sprite = GetDirectionalSprite(*_roadAgentAssetSettings, _roadAgent->Angle());
  if (sprite == _currentDirectionalSprite) return;
  _currentDirectionalSprite = sprite;
  engine::SpriteRenderer* renderer = MainSpriteRenderer();
  if (renderer == nullptr) return;
  renderer->SetSprite(engine::SpriteLibrary::Load(*sprite.Key));
  renderer->SetFlipX(sprite.Flipped);
  UpdateCollider();
}

// Enables the collider only while there is both a sprite to hit and an agent that takes taps. It
// runs again whenever either of the two changes.
void RoadAgentView::UpdateCollider() {
  if (_collider == nullptr) return;
  engine::SpriteRenderer* renderer = MainSpriteRenderer();
  const bool shows = renderer != nullptr && static_cast<bool>(renderer->sprite());
  const bool clickable = _roadAgent != nullptr && !_removing && _roadAgent->IsClickable();
  _collider->SetEnabled(shows && clickable);
  if (!shows) return;
  const engine::Sprite& sprite = renderer->sprite();
  const engine::Vector2 size = sprite.size();
  const engine::Vector2 pivot = sprite.normalizedPivot();
  _collider->SetSize(size);
  // Moves the box from the pivot to the sprite's middle. A sprite of size 1 by 2 with its pivot at
  // (0.5, 0) gets the offset (0, 1).
  _collider->SetOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

void RoadAgentView::OnRemoved() {
  // The agent's owner may free it right after this event, so nothing of it is kept.
  Unsubscribe();
  _roadAgent = nullptr;
  if (_removing) return;
  // The fade is driven by Update, so an object that is not active is destroyed right away instead
  // of waiting for one.
  if (!gameObject()->activeInHierarchy()) {
    engine::Destroy(gameObject());
    return;
  }
  _removing = true;
  _removeStartTime = engine::Time::unscaledTimeAsDouble();
  if (_collider != nullptr) _collider->SetEnabled(false);
}

// Needs _roadAgent to be still set, so callers clear the pointer only after this. With no agent it
// does nothing, which lets removal and destruction both call it.
void RoadAgentView::Unsubscribe() {
  if (_roadAgent == nullptr) return;
  _roadAgent->RemovedEvent.Remove(_removedHandle);
  _roadAgent->ClickableChangedEvent.Remove(_clickableHandle);
  _removedHandle = 0;
  _clickableHandle = 0;
}

// The handlers capture this view, so they must be gone from a living agent's events before the
// view is.
void RoadAgentView::OnDestroy() {
  Unsubscribe();
  _roadAgent = nullptr;
}

RoadAgentView* RoadAgentViewTemplates::Instantiate(RoadAgent& roadAgent, const RoadAgentAssetSettings& settings,
                                                   const RoadAgentViewDependencies& dependencies,
                                                   engine::Transform* parent) {
  // The kind is settled before any object is created, so an agent of an unknown kind leaves
  // nothing behind in the scene.
  auto* walker = dynamic_cast<Walker*>(&roadAgent);
  auto* policeCar = dynamic_cast<PoliceCar*>(&roadAgent);
  auto* robber = dynamic_cast<Robber*>(&roadAgent);
  if (walker == nullptr && policeCar == nullptr && robber == nullptr) {
    engine::Log::Error(std::string("Cannot determine prefab for RoadAgent: ") + typeid(roadAgent).name());
    return nullptr;
  }
  engine::GameObject* root = engine::GameObject::Create("RoadAgent", parent);
  auto* view = root->AddComponent<RoadAgentView>();
  engine::GameObject* sprites = engine::GameObject::Create("Sprites", root->transform());
  auto* group = sprites->AddComponent<GridObjectRendererGroup>();
  engine::GameObject* main = engine::GameObject::Create("Main", sprites->transform());
  auto* spriteRenderer = main->AddComponent<engine::SpriteRenderer>();
  auto* renderer = main->AddComponent<GridObjectRenderer>();
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = spriteRenderer;
  renderer->Configure(parts);
  group->SetMainRenderer(renderer);
  group->SetSortingLayer(GridTileViewTemplates::SortingLayer);
  auto* collider = main->AddComponent<engine::BoxCollider2D>();
  // Stays off until UpdateCollider finds a sprite and a clickable agent.
  collider->SetEnabled(false);
  view->SetRendererGroup(group);
  // Has to precede the Initialize calls below, since RoadAgentView::Initialize reads both objects.
  view->SetSceneObjects(sprites->transform(), collider);
  if (policeCar != nullptr) {
    auto* carView = root->AddComponent<PoliceCarView>();
    carView->SetRoadAgentView(view);
    return carView->Initialize(*policeCar, settings, dependencies);
  }
  if (robber != nullptr) {
    auto* robberView = root->AddComponent<RobberView>();
    robberView->SetRoadAgentView(view);
    return robberView->Initialize(*robber, settings, dependencies);
  }
  auto* walkerView = root->AddComponent<WalkerView>();
  walkerView->SetRoadAgentView(view);
  walkerView->Initialize(*walker, settings, dependencies);
  return view;
}

// Calls OnDestroy first to let go of an earlier manager; on the first call there is none and it
// returns at once.
void RoadAgentManagerView::Initialize(RoadAgentManager& roadAgentManager, const Timing& timing,
                                      std::shared_ptr<const RoadAgentAssetSettingsList> settings) {
  OnDestroy();
  _roadAgentManager = &roadAgentManager;
  _roadAgentViewDependencies.Timing = &timing;
  _settings = settings != nullptr ? std::move(settings)
                                  : std::make_shared<const RoadAgentAssetSettingsList>(RoadAgentAssetSettingsList::Load());
  // A copy, so that an agent coming or going while the views are made does not disturb the loop.
  const std::vector<RoadAgent*> agents = roadAgentManager.RoadAgents();
  for (RoadAgent* agent : agents) CreateView(*agent);
  _spawnedHandle = roadAgentManager.RoadAgentSpawnedEvent.Add([this](RoadAgent& agent) { CreateView(agent); });
  _removedHandle = roadAgentManager.RoadAgentRemovedEvent.Add([this](RoadAgent& agent) { OnRoadAgentRemoved(agent); });
}

// Compares addresses. A view that is fading out has a null agent and is therefore not found.
RoadAgentView* RoadAgentManagerView::FindRoadAgentView(const RoadAgent& roadAgent) const {
  for (RoadAgentView* view : _roadAgentViews) {
    if (view->Agent() == &roadAgent) return view;
  }
  return nullptr;
}

void RoadAgentManagerView::CreateView(RoadAgent& roadAgent) {
  const std::string& key = roadAgent.WalkerProperties().BaseKey();
  const RoadAgentAssetSettings* settings = _settings->Find(key);
  if (settings == nullptr) {
    engine::Log::Error("Missing RoadAgentAnimationDefinition for key '" + key + "'");
    return;
  }
  engine::Transform* parent = _roadAgentViewParent != nullptr ? _roadAgentViewParent : transform();
  RoadAgentView* view = RoadAgentViewTemplates::Instantiate(roadAgent, *settings, _roadAgentViewDependencies, parent);
  if (view != nullptr) _roadAgentViews.push_back(view);
}

// A view clears its agent on removal, so comparing addresses alone would miss it; the null test
// catches it, together with any other view whose agent has gone. Only the list entry is dropped
// here, and the object is left to end its own fade.
void RoadAgentManagerView::OnRoadAgentRemoved(RoadAgent& roadAgent) {
  // The view has already seen the agent go (it subscribed first) and fades out by itself.
  std::erase_if(_roadAgentViews, [&](RoadAgentView* view) { return view->Agent() == &roadAgent || view->Agent() == nullptr; });
}

// Clearing the manager makes a second call harmless. The views are not touched.
void RoadAgentManagerView::OnDestroy() {
  if (_roadAgentManager == nullptr) return;
  _roadAgentManager->RoadAgentSpawnedEvent.Remove(_spawnedHandle);
  _roadAgentManager->RoadAgentRemovedEvent.Remove(_removedHandle);
  _roadAgentManager = nullptr;
}

}  // namespace isle
