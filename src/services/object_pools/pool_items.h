// What both pools keep: parked items (first in, first out) and handed-out ones, each held weakly
// so that an item destroyed from outside is noticed instead of touched.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "src/foundations/utilities/object_template.h"

namespace isle::pool_detail {

template <class T>
struct Entry {
  T* item = nullptr;  // compared only; read through ref
  engine::ObjectRef<T> ref;
};

template <class T>
class PoolItems {
 public:
  bool IsParked(const T* item) const {
    return std::any_of(_available.begin(), _available.end(), [&](const Entry<T>& e) { return e.item == item; });
  }
  bool IsUsed(const T* item) const {
    return std::any_of(_used.begin(), _used.end(), [&](const Entry<T>& e) { return e.item == item; });
  }

  // The item parked longest ago that still exists, taken out of the queue; null when none is.
  T* TakeParked() {
    while (!_available.empty()) {
      Entry<T> entry = _available.front();
      _available.pop_front();
      if (T* item = entry.ref.get()) return item;
    }
    return nullptr;
  }

  // A parked item, active again under the parent, or a new copy of the template; null when the
  // template makes none.
  T* Pop(const ObjectTemplate<T>& itemTemplate, engine::Transform* parent) {
    T* item = TakeParked();
    if (item != nullptr) {
      item->gameObject()->SetActive(true);
      item->transform()->SetParent(parent, false);
    } else {
      item = itemTemplate.Instantiate(parent);
      if (item == nullptr) return nullptr;
    }
    MarkUsed(item);
    return item;
  }
  // An item already parked is left alone; one destroyed from outside is only forgotten.
  void Push(T* item, engine::Transform* parking) {
    if (item == nullptr || IsParked(item)) return;
    if (const Entry<T>* entry = FindUsed(item)) Park(*entry, parking);
    ForgetUsed(item);
  }
  // Every item handed out.
  void PushAll(engine::Transform* parking) {
    for (const Entry<T>& entry : _used) Park(entry, parking);
    _used.clear();
  }

  void MarkUsed(T* item) { _used.push_back({item, item}); }
  void ForgetUsed(const T* item) {
    std::erase_if(_used, [&](const Entry<T>& e) { return e.item == item; });
  }
  // Parks the item: deactivated under the parking place, deinitialised, last in the queue. One
  // that no longer exists is only dropped.
  void Park(const Entry<T>& entry, engine::Transform* parking) {
    T* item = entry.ref.get();
    if (item == nullptr) return;
    item->gameObject()->SetActive(false);
    item->transform()->SetParent(parking, false);
    item->Deinitialize();
    _available.push_back(entry);
  }
  const Entry<T>* FindUsed(const T* item) const {
    for (const Entry<T>& e : _used) {
      if (e.item == item) return &e;
    }
    return nullptr;
  }

  std::deque<Entry<T>>& available() { return _available; }
  std::vector<Entry<T>>& used() { return _used; }
  const std::vector<Entry<T>>& used() const { return _used; }
  int usedCount() const { return static_cast<int>(_used.size()); }

 private:
  std::deque<Entry<T>> _available;
  std::vector<Entry<T>> _used;
};

}  // namespace isle::pool_detail
