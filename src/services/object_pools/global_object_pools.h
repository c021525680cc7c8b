// The three pools the whole game scene shares, reached from anywhere while the scene's instance
// exists. Callers that return items while the scene is torn down ask IsAvailable first.
#pragma once

#include "engine/core/object_ref.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/stoeps/stoep_ui_view.h"
#include "src/foundations/geometry/static_component.h"

namespace isle {

class GlobalObjectPools : public StaticComponent<GlobalObjectPools> {
 public:
  // Scene data, set by the game scene's builder.
  void SetPools(BuildingImageChildObjectPool* buildingImageChildObjectPool,
                BuildingSpriteChildObjectPool* buildingSpriteChildObjectPool,
                StoepUIViewObjectPool* stoepUIViewObjectPool);

  // Null without a live instance (or when the scene did not set that pool).
  static IGlobalGameObjectPool<BuildingImageChild>* BuildingImageChildObjectPool();
  static IGlobalGameObjectPool<BuildingSpriteChild>* BuildingSpriteChildObjectPool();
  static IGlobalGameObjectPool<StoepUIView>* StoepUIViewObjectPool();

 private:
  engine::ObjectRef<isle::BuildingImageChildObjectPool> _buildingImageChildObjectPool;
  engine::ObjectRef<isle::BuildingSpriteChildObjectPool> _buildingSpriteChildObjectPool;
  engine::ObjectRef<isle::StoepUIViewObjectPool> _stoepUIViewObjectPool;
};

}  // namespace isle
