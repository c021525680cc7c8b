#include "src/buildings/views/building_view_templates.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/builder/building_renderer/building_marks.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/building/building.h"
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
  if (dynamic_cast<const Scenery*>(&gridObject) != nullptr) {
    return GridTileViewTemplates::Build(properties.PrefabName(), properties.Size(), accessories, parent,
                                        [](engine::GameObject& root) { return root.AddComponent<SceneryView>(); });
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
