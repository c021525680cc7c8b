/*
 * Redraws the whole column on each change instead of patching it: the views go back to the pool,
 * the lines are collected afresh from the remembered building and one view is popped per line.
 * SetTemplate comes before Initialize, which builds the pool from the template, and Initialize
 * before Show, since without a pool Refresh draws nothing. The stats handle belongs to the current
 * _building, so the two change together.
 */
#include "src/builder/building_property_lines/building_property_lines_layout.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_property_lines/building_property_line_view.h"
#include "src/buildings/building/building.h"
#include "src/services/object_pools/game_object_pool.h"

namespace isle {

// Defaulted here because the header only forward-declares GameObjectPool, and the unique_ptr needs
// the full type to delete it.
BuildingPropertyLinesLayout::BuildingPropertyLinesLayout() = default;
BuildingPropertyLinesLayout::~BuildingPropertyLinesLayout() = default;

void BuildingPropertyLinesLayout::SetTemplate(ObjectTemplate<BuildingPropertyLineView> lineViewTemplate,
                                              engine::RectTransform* lineViewParent) {
  _buildingPropertyLineViewPrefab = std::move(lineViewTemplate);
  _buildingPropertyLineViewParent = lineViewParent;
}

void BuildingPropertyLinesLayout::Initialize(const ILiveOpsEventQueryManager* liveOps) {
  _liveOpsEventQueryManager = liveOps;
  if (_gameObjectPool == nullptr) {
    _gameObjectPool =
        std::make_unique<GameObjectPool<BuildingPropertyLineView>>(_buildingPropertyLineViewPrefab, transform());
  }
}

void BuildingPropertyLinesLayout::Show(const BuildingProperties& buildingProperties, Building* building,
                                       BuildingObtainSource buildingObtainSource, bool isNewBuilding) {
  // Must run while _building is still the old one, or the handle would be removed from the new
  // building's event.
  Unsubscribe();
  gameObject()->SetActive(true);
  _buildingProperties = &buildingProperties;
  _building = building;
  _buildingObtainSource = buildingObtainSource;
  _isNewBuilding = isNewBuilding;
  Refresh();
  if (_building != nullptr) {
    // Which figure changed is ignored, as one change can add or remove lines.
    _statsHandle = _building->StatsChangedEvent.Add([this](BuildingProperty) { Refresh(); });
  }
}

void BuildingPropertyLinesLayout::Hide() {
  gameObject()->SetActive(false);
  // Before _building is cleared: with a null building the handler would stay registered.
  Unsubscribe();
  _building = nullptr;
  _buildingProperties = nullptr;
  _buildingObtainSource = BuildingObtainSource::Unknown;
  ReturnViews();
}

void BuildingPropertyLinesLayout::ForgetBuilding() {
  // Zeroed by hand, since Unsubscribe would call into the building.
  _statsHandle = 0;
  _building = nullptr;
  // The lines may count down a process of the building.
  ReturnViews();
}

void BuildingPropertyLinesLayout::Refresh() {
  ReturnViews();
  if (_buildingProperties == nullptr || _gameObjectPool == nullptr) return;
  const BuildingPropertyLines lines = BuildingPropertyLines::CollectBuildingPropertyLines(
      *_buildingProperties, _building, _buildingObtainSource, _isNewBuilding);
  // Decided once for the whole column, so each view gets the same answer even if its own line has
  // no gain.
  const bool showUpgrade = _building != nullptr && _building->IsUpgradeAvailable() && lines.HasUpgradeAmount();
  const bool showBoost = lines.HasBoostAmount();
  engine::RectTransform* parent = _buildingPropertyLineViewParent.get();
  for (const BuildingPropertyLine& line : lines.Lines()) {
    BuildingPropertyLineView* view = _gameObjectPool->Pop(parent != nullptr ? parent->transform() : transform());
    if (view == nullptr) continue;
    // Popped views keep their place; the layout's order is the lines' order.
    view->transform()->SetAsLastSibling();
    view->Initialize(line, _liveOpsEventQueryManager, showUpgrade, showBoost);
    _lineViews.push_back(view);
  }
}

void BuildingPropertyLinesLayout::ReturnViews() {
  if (_gameObjectPool != nullptr) _gameObjectPool->PushAll();
  _lineViews.clear();
}

void BuildingPropertyLinesLayout::Unsubscribe() {
  if (_building != nullptr && _statsHandle != 0) _building->StatsChangedEvent.Remove(_statsHandle);
  _statsHandle = 0;
}

void BuildingPropertyLinesLayout::OnDestroy() {
  Unsubscribe();
  _building = nullptr;
  if (_gameObjectPool != nullptr) {
    _gameObjectPool->Release();
    _gameObjectPool.reset();
  }
}

}  // namespace isle
