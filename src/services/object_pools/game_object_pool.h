// A pool of like items that a view owns: Pop hands out a parked item (or a new copy of the
// template), Push parks one again, deactivated, under the pool's own parking object, which the
// pool makes under its owner so that parked items live and die with it. The pool never shrinks
// before Release.
#pragma once

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/i_object_pool_element.h"
#include "src/services/object_pools/pool_items.h"

namespace isle {

template <class T>
class GameObjectPool {
 public:
  GameObjectPool(ObjectTemplate<T> itemTemplate, engine::Transform* parent) : _template(std::move(itemTemplate)) {
    engine::GameObject* cache = engine::GameObject::Create("ObjectPoolCache " + _template.name());
    cache->transform()->SetParent(parent, true);
    _cacheParent = cache;
  }
  GameObjectPool(const GameObjectPool&) = delete;
  GameObjectPool& operator=(const GameObjectPool&) = delete;

  int ActiveInstances() const { return _items.usedCount(); }

  T* Pop(engine::Transform* parent) { return _items.Pop(_template, parent); }

  // An item already parked is left alone; one destroyed from outside is only forgotten.
  void Push(T* item) { _items.Push(item, CacheTransform()); }

  void PushAll() { _items.PushAll(CacheTransform()); }

  T* FindActiveInstance(const std::function<bool(T&)>& predicate) const {
    for (const auto& entry : _items.used()) {
      if (T* item = entry.ref.get(); item != nullptr && predicate(*item)) return item;
    }
    return nullptr;
  }

  // Destroys every item, parked or handed out, and the parking object.
  void Release() {
    for (const auto& entry : _items.available()) DestroyItem(entry);
    _items.available().clear();
    for (const auto& entry : _items.used()) DestroyItem(entry);
    _items.used().clear();
    if (engine::GameObject* cache = _cacheParent.get()) engine::Destroy(cache);
    _cacheParent = nullptr;
  }

 private:
  engine::Transform* CacheTransform() const {
    engine::GameObject* cache = _cacheParent.get();
    return cache != nullptr ? cache->transform() : nullptr;
  }
  static void DestroyItem(const pool_detail::Entry<T>& entry) {
    if (T* item = entry.ref.get()) {
      item->Deinitialize();
      engine::Destroy(item->gameObject());
    }
  }

  ObjectTemplate<T> _template;
  engine::ObjectRef<engine::GameObject> _cacheParent;
  pool_detail::PoolItems<T> _items;
};

}  // namespace isle
