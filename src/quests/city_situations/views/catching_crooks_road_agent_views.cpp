/*
 * Builds and runs the on-screen side of the chase's road agents. Each view registers on its
 * agent's events first and only then starts the general road agent view, so an event raised during
 * that start is already handled. The car's view adds a tappable balloon and a looping siren, while
 * the robber's view answers a capture with particles and a sound. The agents are held by plain
 * pointer, which a view drops together with its handlers when the agent is removed or the view is
 * destroyed.
 */
#include "src/quests/city_situations/views/catching_crooks_road_agent_views.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/audio/sfx_loop_settings.h"
#include "src/citylife/audio/shared_sfx_player.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/services/particles/spawned_particles.h"

namespace isle {

namespace {
constexpr float SirenVolume = 0.1f;
}  // namespace

PoliceCarBalloon* PoliceCarBalloon::Instantiate(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("PoliceCarBalloon", parent);
  root->transform()->SetLocalPosition({0, Height, 0});
  auto* balloon = root->AddComponent<PoliceCarBalloon>();
  auto* picture = root->AddComponent<engine::SpriteRenderer>();
  picture->SetSprite(engine::SpriteLibrary::Load("grid_tile_icons/CatchingCrooksBalloon"));
  picture->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
  picture->SetSortingOrder(SortingOrder);
  root->transform()->SetLocalScale({0.8f, 0.8f, 1});
  auto* button = root->AddComponent<engine::BoxCollider2D>();
  button->SetSize({128, 140});
  button->SetOffset({0, 64});
  return balloon;
}

void PoliceCarBalloon::OnPointerClick(engine::PointerEventData&) {
  if (_policeCar != nullptr) _policeCar->OnClicked();
}

RoadAgentView* PoliceCarView::Initialize(PoliceCar& policeCar, const RoadAgentAssetSettings& settings,
                                         const RoadAgentViewDependencies& dependencies) {
  _policeCar = &policeCar;
  // Before the road agent's view, so the balloon goes with the car before its fade.
  _removedHandle = policeCar.RemovedEvent.Add([this](RoadAgent&) { OnRemoved(); });
  if (_roadAgentView != nullptr) _roadAgentView->Initialize(policeCar, settings, dependencies);
  // A car removed while the road agent view was starting has already gone through OnRemoved, which
  // cleared the pointer; no balloon or siren is made for it.
  if (_policeCar == nullptr) return _roadAgentView;
  engine::Transform* parent = _roadAgentView != nullptr ? _roadAgentView->transform() : transform();
  _balloon = PoliceCarBalloon::Instantiate(parent);
  _balloon->Initialize(&policeCar);
  if (SharedSfxPlayer* siren = AudioManager::GetOrCreateSharedAudioSource(Clip::CatchingCrooksSiren)) {
    siren->PlayLooping(SfxLoopSettings().WithVolumeScale(SirenVolume));
  }
  return _roadAgentView;
}

// Runs from inside the car's own RemovedEvent. The balloon loses its car before it is destroyed,
// so a tap that still reaches it does nothing. The siren isn't stopped here but in OnDestroy.
void PoliceCarView::OnRemoved() {
  if (_policeCar != nullptr) _policeCar->RemovedEvent.Remove(_removedHandle);
  _policeCar = nullptr;
  if (_balloon != nullptr) {
    _balloon->Initialize(nullptr);
    engine::Destroy(_balloon->gameObject());
    _balloon = nullptr;
  }
}

void PoliceCarView::OnDestroy() {
  AudioManager::StopSharedAudioSource(Clip::CatchingCrooksSiren);
  if (_policeCar != nullptr) _policeCar->RemovedEvent.Remove(_removedHandle);
  _policeCar = nullptr;
}

RoadAgentView* RobberView::Initialize(Robber& robber, const RoadAgentAssetSettings& settings,
                                      const RoadAgentViewDependencies& dependencies) {
  // Lets the view be started again for another robber without leaving handlers on the previous
  // one.
  Unsubscribe();
  _robber = &robber;
  _caughtHandle = robber.CaughtEvent.Add([this] { OnCaught(); });
  // The robber's owner may free it after it left the roads: nothing of it is kept from then on.
  _removedHandle = robber.RemovedEvent.Add([this](RoadAgent&) { Unsubscribe(); });
  if (_roadAgentView != nullptr) _roadAgentView->Initialize(robber, settings, dependencies);
  return _roadAgentView;
}

void RobberView::OnCaught() {
  if (_roadAgentView != nullptr) {
    if (const auto particles = ParticlesAssetCollection::GetAsset(ParticleType::CrookCaught)) {
      // The effect gets no parent, so it is placed at the robber's position by hand and takes the
      // sorting order of the main sprite; without a sprite the order stays empty. The grunt below
      // plays even when no effect could be made.
      if (SpawnedParticles* effect = particles->Instantiate(nullptr)) {
        effect->transform()->SetPosition(_roadAgentView->transform()->position());
        std::optional<int> order;
        if (const engine::SpriteRenderer* sprite = _roadAgentView->MainSpriteRenderer()) order = sprite->sortingOrder();
        effect->Play(false, order);
      }
    }
  }
  AudioManager::PlayClip(Clip::CrookGrunt, GruntVolume);
}

// The null check makes repeated calls harmless: removal, a new Initialize and OnDestroy all end
// here, and the two handles mean something only while the robber is set.
void RobberView::Unsubscribe() {
  if (_robber == nullptr) return;
  _robber->CaughtEvent.Remove(_caughtHandle);
  _robber->RemovedEvent.Remove(_removedHandle);
  _robber = nullptr;
}

void RobberView::OnDestroy() { Unsubscribe(); }

}  // namespace isle
