// Operations on linked lists (std::list).
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <utility>

namespace isle {

struct LinkedListExtensions {
  // Removes and returns the first value; an empty list gives the default.
  template <class T>
  static T PopFirst(std::list<T>& linkedList) {
    if (linkedList.empty()) return T{};
    T value = std::move(linkedList.front());
    linkedList.pop_front();
    return value;
  }

  // Removes every node whose value the predicate accepts, walking from the first; returns how many.
  template <class T, class Predicate>
  static std::int32_t RemoveAll(std::list<T>& linkedList, Predicate predicate) {
    std::int32_t removed = 0;
    for (auto node = linkedList.begin(); node != linkedList.end();) {
      const auto next = std::next(node);
      if (std::invoke(predicate, std::as_const(*node))) {
        linkedList.erase(node);
        ++removed;
      }
      node = next;
    }
    return removed;
  }
};

}  // namespace isle
