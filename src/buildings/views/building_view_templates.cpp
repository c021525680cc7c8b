#include "src/buildings/views/building_view_templates.h"

#include <algorithm>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/views/portal_building_view.h"
#include "src/gui/layout/layout_numbers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building/building.h"
#include "src/buildings/currency_buildings/currencies_trader_building.h"
#include "src/buildings/kinds/commercial_building.h"
#include "src/buildings/kinds/community_building.h"
#include "src/buildings/kinds/decoration_building.h"
#include "src/buildings/kinds/landmark_building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/tiles/scenery.h"
#include "src/buildings/views/building_kind_views.h"
#include "src/buildings/views/building_view_components.h"
#include "src/buildings/expansion_chests/views/expansion_tile_view_templates.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/services/particles/spawned_particles_template.h"

namespace isle {

namespace {

BuildingView* AddKindView(const Building& building, engine::GameObject& root) {
  if (dynamic_cast<const ResidentialBuilding*>(&building) != nullptr) return root.AddComponent<ResidentialBuildingView>();
  if (dynamic_cast<const CommercialBuilding*>(&building) != nullptr) return root.AddComponent<CommercialBuildingView>();
  if (dynamic_cast<const CommunityBuilding*>(&building) != nullptr) return root.AddComponent<CommunityBuildingView>();
  if (dynamic_cast<const DecorationBuilding*>(&building) != nullptr) return root.AddComponent<DecorationBuildingView>();
  if (dynamic_cast<const LandmarkBuilding*>(&building) != nullptr) return root.AddComponent<LandmarkBuildingView>();
  return root.AddComponent<BuildingView>();
}

}  // namespace

BuildingViewTemplates::BuildingViewTemplates() : _animations(std::make_unique<engine::AnimationLibrary>()) {}

BuildingViewTemplates::BuildingViewTemplates(AddOverlays addOverlays)
    : _addOverlays(std::move(addOverlays)), _animations(std::make_unique<engine::AnimationLibrary>()) {}

BuildingViewTemplates::~BuildingViewTemplates() = default;

void BuildingViewTemplates::AddPortalVehicle(const std::string& prefabName, engine::GameObject& root) const {
  auto* view = root.GetComponent<PortalBuildingView>();
  if (view == nullptr) return;
  engine::GameObject* lockedRoot = engine::GameObject::Create("Locked", root.transform());
  engine::GameObject* unlockedRoot = engine::GameObject::Create("Unlocked", root.transform());
  if (!_portalVehicles) _portalVehicles = LayoutNumbers::Load("ui/portal_vehicles.json");
  const LayoutNumbers& numbers = *_portalVehicles;
  if (numbers.Number("vehicles", prefabName, 0) < 1) {
    view->SetSceneObjects(lockedRoot, unlockedRoot, nullptr);
    return;
  }
  // The vehicle's picture shares the portal's frame, so it stands at the portal's anchor.
  engine::GameObject* vehicle = engine::GameObject::Create("Vehicle", root.transform());
  engine::GameObject* body = engine::GameObject::Create("Body", vehicle->transform());
  auto* sprite = body->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(engine::SpriteLibrary::Load("buildings/" + prefabName + "_vehicle"));
  auto* renderer = body->AddComponent<GridObjectRenderer>();
  GridObjectRenderer::Parts parts;
  parts.spriteRenderer = sprite;
  renderer->Configure(parts);
  auto* group = vehicle->AddComponent<GridObjectRendererGroup>();
  group->SetMainRenderer(renderer);
  group->SetSortingLayer(GridTileViewTemplates::SortingLayer);
  auto* animator = vehicle->AddComponent<engine::Animator>();
  animator->SetController(_animations->GetController("portal_vehicle"));
  auto* vehicleView = vehicle->AddComponent<PortalBuildingVehicleView>();
  vehicleView->SetSceneObjects(group, animator);
  const auto range = [&numbers](const char* key) {
    const engine::Vector2 seconds = numbers.Size("delays", key, {30, 60});
    PortalBuildingVehicleView::DelayRange delay;
    delay.Min = std::max(1, static_cast<std::int32_t>(seconds.x));
    delay.Max = std::max(delay.Min + 1, static_cast<std::int32_t>(seconds.y));
    return delay;
  };
  vehicleView->SetDelays(range("takeOffSeconds"), range("returnSeconds"));
  view->SetSceneObjects(lockedRoot, unlockedRoot, vehicleView);
}

std::shared_ptr<const SpawnedParticlesTemplate> BuildingViewTemplates::Sparkles() const {
  if (!_sparklesRead) {
    _sparklesRead = true;
    std::string error;
    if (auto sparkles = SpawnedParticlesTemplate::Load("particles/building_sparkles.json", &error)) {
      _sparkles = std::make_shared<const SpawnedParticlesTemplate>(std::move(*sparkles));
    } else {
      engine::Log::Error("The buildings' sparkles cannot be shown: " + error);
    }
  }
  return _sparkles;
}

GridObjectView* BuildingViewTemplates::Instantiate(IGridObject& gridObject, engine::Transform* parent) const {
  if (GridObjectView* expansionTile = ExpansionTileViewTemplates::Instantiate(gridObject, parent)) return expansionTile;
  const IGridTileProperties& properties = gridObject.Properties();
  const std::int32_t accessories = AccessoryUtilities::GetAccessoryGroupCount(properties);
  if (dynamic_cast<const CurrenciesTraderBuilding*>(&gridObject) != nullptr) {
    CurrenciesTraderBuildingView* trader = nullptr;
    GridTileView* view = GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(), accessories, parent,
                                                      [&trader](engine::GameObject& root) {
                                                        trader = root.AddComponent<CurrenciesTraderBuildingView>();
                                                        return trader;
                                                      });
    // The trader's boat lies moored at the stall's water side.
    engine::GameObject* boat = engine::GameObject::Create("Boat", view->transform());
    boat->transform()->SetLocalPosition({IsometricGridView::ElementSize.x * 0.9f, -IsometricGridView::ElementSize.y * 0.2f, 0});
    auto* boatRenderer = boat->AddComponent<engine::SpriteRenderer>();
    boatRenderer->SetSprite(engine::SpriteLibrary::Load("walkers/walkerBoatSail_se"));
    boatRenderer->SetSortingLayerName(GridTileViewTemplates::SortingLayer);
    boat->SetActive(false);
    trader->SetBoat(boat, boatRenderer);
    return view;
  }
  if (dynamic_cast<const Scenery*>(&gridObject) != nullptr) {
    return GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(), accessories, parent,
                                        [](engine::GameObject& root) { return root.AddComponent<SceneryView>(); });
  }
  if (dynamic_cast<const PortalBuilding*>(&gridObject) != nullptr) {
    // Every portal's picture has its open look as its one variant.
    return GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(), std::max(accessories, 1), parent,
                                        [&](engine::GameObject& root) {
                                          auto* view = root.AddComponent<PortalBuildingView>();
                                          view->SetMagnifyingGlassUnderlay(BuildingUnderlay::Create(root.transform()));
                                          AddPortalVehicle(properties.PrefabName(), root);
                                          return view;
                                        });
  }
  const auto* building = dynamic_cast<const Building*>(&gridObject);
  if (building == nullptr) return _tileTemplates.Instantiate(gridObject, parent);
  return GridTileViewTemplates::Build(
      properties.PrefabName(), properties.Size(), accessories, parent, [&](engine::GameObject& root) {
        BuildingView* view = AddKindView(*building, root);
        view->SetMagnifyingGlassUnderlay(BuildingUnderlay::Create(root.transform()));
        view->SetParticlesTemplate(Sparkles());
        if (_addOverlays) view->SetOverlays(_addOverlays(root));
        view->AddBuildingViewComponent(root.AddComponent<ProfitBuildingViewComponent>());
        view->AddBuildingViewComponent(root.AddComponent<CurrencyConversionBuildingViewComponent>());
        return view;
      });
}

}  // namespace isle
