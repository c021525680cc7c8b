// The items one user holds of a game-wide pool. While the scene has no such pool they are made from
// the item's template and destroyed on return instead, so a picture works in any scene.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/game_object_pool_behaviour.h"

namespace isle {

template <class T>
class GlobalPoolLoan {
 public:
  using PoolGetter = IGlobalGameObjectPool<T>* (*)();
  using TemplateMaker = ObjectTemplate<T> (*)();

  GlobalPoolLoan(PoolGetter pool, TemplateMaker itemTemplate) : _pool(pool), _template(itemTemplate) {}

  // Null when the template makes nothing.
  T* Pop(engine::Transform* parent) {
    IGlobalGameObjectPool<T>* pool = _pool();
    if (_items.empty()) _owned = pool == nullptr;
    T* item = _owned ? _template().Instantiate(parent) : (pool != nullptr ? pool->Pop(parent) : nullptr);
    if (item != nullptr) _items.push_back(item);
    return item;
  }

  // Own items are destroyed; borrowed ones go back while the pool exists (else with the scene).
  void ReturnAll() {
    if (_owned) {
      for (T* item : _items) {
        item->gameObject()->SetActive(false);
        engine::Destroy(item->gameObject());
      }
    } else if (IGlobalGameObjectPool<T>* pool = _pool()) {
      pool->PushAll(_items);
    }
    _items.clear();
    _owned = false;
  }

  // For a holder being destroyed: every item goes with its tree. A borrowed one moved out to the pool
  // now would still be told of the destruction and stay dead, drawing nothing when handed out again.
  void ReturnOnDestroy() {
    if (!_owned) {
      if (IGlobalGameObjectPool<T>* pool = _pool()) pool->Forget(_items);
    }
    _items.clear();
    _owned = false;
  }

  const std::vector<T*>& Items() const { return _items; }

 private:
  PoolGetter _pool;
  TemplateMaker _template;
  std::vector<T*> _items;
  bool _owned = false;
};

}  // namespace isle
