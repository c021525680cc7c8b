// Draws a building's figures as pooled line views under a parent, and draws them again whenever
// the building announces a change of its figures.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/builder/building_property_lines/building_property_lines.h"
#include "src/foundations/utilities/object_template.h"

namespace engine {
class RectTransform;
}

namespace isle {

class BuildingPropertyLineView;
template <class T>
class GameObjectPool;
class ILiveOpsEventQueryManager;

class BuildingPropertyLinesLayout final : public engine::Component {
 public:
  BuildingPropertyLinesLayout();
  ~BuildingPropertyLinesLayout() override;

  // Scene data, set by the template's builder.
  void SetTemplate(ObjectTemplate<BuildingPropertyLineView> lineViewTemplate, engine::RectTransform* lineViewParent);

  // liveOps may be null (no live events).
  void Initialize(const ILiveOpsEventQueryManager* liveOps);
  // building may be null; it outlives the layout while shown.
  void Show(const BuildingProperties& buildingProperties, Building* building, BuildingObtainSource buildingObtainSource,
            bool isNewBuilding);
  void Hide();
  // Drops the building without touching it: it is already gone.
  void ForgetBuilding();

  // The line views shown, in order.
  const std::vector<BuildingPropertyLineView*>& LineViews() const { return _lineViews; }

 protected:
  void OnDestroy() override;

 private:
  void Refresh();
  void ReturnViews();
  void Unsubscribe();

  ObjectTemplate<BuildingPropertyLineView> _buildingPropertyLineViewPrefab;
  engine::ObjectRef<engine::RectTransform> _buildingPropertyLineViewParent;
  const ILiveOpsEventQueryManager* _liveOpsEventQueryManager = nullptr;
  std::unique_ptr<GameObjectPool<BuildingPropertyLineView>> _gameObjectPool;
  const BuildingProperties* _buildingProperties = nullptr;
  Building* _building = nullptr;
  BuildingObtainSource _buildingObtainSource = BuildingObtainSource::Unknown;
  bool _isNewBuilding = false;
  engine::EventHandle _statsHandle = 0;
  std::vector<BuildingPropertyLineView*> _lineViews;
};

}  // namespace isle
