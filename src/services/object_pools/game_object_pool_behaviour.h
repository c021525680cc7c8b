// The same pool as a scene component, for the pools the whole game scene shares: its own object
// is the parking place, so the items go with it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/foundations/utilities/object_template.h"
#include "src/services/object_pools/i_object_pool_element.h"
#include "src/services/object_pools/pool_items.h"

namespace isle {

template <class T>
class IGlobalGameObjectPool {
 public:
  virtual ~IGlobalGameObjectPool() = default;
  virtual T* Pop(engine::Transform* parent) = 0;
  virtual void Push(T* item) = 0;
  // Returns the listed items, each taken from this pool and not returned yet.
  virtual void PushAll(const std::vector<T*>& items) = 0;
  // Lets go of items taken from this pool that are being destroyed where they stand.
  virtual void Forget(const std::vector<T*>& items) = 0;
};

template <class T>
class GameObjectPoolBehaviour : public engine::Component, public IGlobalGameObjectPool<T> {
 public:
  // Scene data, set by the builder.
  void SetTemplate(ObjectTemplate<T> itemTemplate) { _template = std::move(itemTemplate); }
  int ActiveInstances() const { return _items.usedCount(); }

  T* Pop(engine::Transform* parent) override { return _items.Pop(_template, parent); }

  void Push(T* item) override { _items.Push(item, transform()); }

  void PushAll(const std::vector<T*>& items) override {
    for (T* item : items) Push(item);
  }

  void Forget(const std::vector<T*>& items) override {
    for (T* item : items) _items.ForgetUsed(item);
  }

  // Every item handed out.
  void PushAll() { _items.PushAll(transform()); }

 private:
  ObjectTemplate<T> _template;
  pool_detail::PoolItems<T> _items;
};

}  // namespace isle
