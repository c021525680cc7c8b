// Filtering a list of objects of mixed run-time types down to one type.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace isle {

struct IListExtensions {
  // The elements whose run-time type is TResult or derives from it, in index order, as non-owning
  // pointers; null elements are skipped. Elements are pointers (raw or smart) to a polymorphic type.
  template <class TResult, class List>
  static std::vector<TResult*> OfType(const List& list) {
    std::vector<TResult*> result;
    for (const auto& element : list) {
      auto* raw = std::to_address(element);
      if (raw == nullptr) continue;
      using Pointee = std::remove_pointer_t<decltype(raw)>;
      if constexpr (std::is_base_of_v<TResult, Pointee>) {
        result.push_back(raw);
      } else if (auto* match = dynamic_cast<TResult*>(raw)) {
        result.push_back(match);
      }
    }
    return result;
  }
};

}  // namespace isle
