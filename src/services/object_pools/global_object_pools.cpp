/*
 * Keeps the scene's three shared pools on the one live instance and hands them out through static
 * getters, which look that instance up afresh on every call.
 */
#include "src/services/object_pools/global_object_pools.h"

namespace isle {

void GlobalObjectPools::SetPools(isle::BuildingImageChildObjectPool* buildingImageChildObjectPool,
                                 isle::BuildingSpriteChildObjectPool* buildingSpriteChildObjectPool,
                                 isle::StoepUIViewObjectPool* stoepUIViewObjectPool) {
  // Held as object references, so a pool destroyed later reads as null; a null argument simply
  // makes its getter answer null.
  _buildingImageChildObjectPool = buildingImageChildObjectPool;
  _buildingSpriteChildObjectPool = buildingSpriteChildObjectPool;
  _stoepUIViewObjectPool = stoepUIViewObjectPool;
}

IGlobalGameObjectPool<BuildingImageChild>* GlobalObjectPools::BuildingImageChildObjectPool() {
  // Read once and tested before its field is used, since no instance exists until the scene's
  // object becomes active.
  GlobalObjectPools* instance = Instance();
  return instance != nullptr ? instance->_buildingImageChildObjectPool.get() : nullptr;
}

IGlobalGameObjectPool<BuildingSpriteChild>* GlobalObjectPools::BuildingSpriteChildObjectPool() {
  GlobalObjectPools* instance = Instance();
  return instance != nullptr ? instance->_buildingSpriteChildObjectPool.get() : nullptr;
}

IGlobalGameObjectPool<StoepUIView>* GlobalObjectPools::StoepUIViewObjectPool() {
  GlobalObjectPools* instance = Instance();
  return instance != nullptr ? instance->_stoepUIViewObjectPool.get() : nullptr;
}

}  // namespace isle
