// Dictionary operations (std::unordered_map, std::map): counting and finding entries, pruning in
// place, projecting into lists and building or merging dictionaries.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "src/foundations/korv_linq/korv_linq_detail.h"

namespace isle {

struct DictionaryExtensions {
  template <class Map>
  using KeyOf = std::remove_cvref_t<typename Map::key_type>;
  template <class Map>
  using ValueOf = std::remove_cvref_t<typename Map::mapped_type>;
  template <class Selector, class Map>
  using ResultOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const KeyOf<Map>&, const ValueOf<Map>&>>;

  template <class Map, class Predicate>
  static std::int32_t Count(const Map& dictionary, Predicate predicate) {
    std::int32_t matches = 0;
    for (const auto& [key, value] : dictionary) {
      if (std::invoke(predicate, key, value)) ++matches;
    }
    return matches;
  }

  // The value of the first entry, in enumeration order, the predicate accepts; else the default.
  template <class Map, class Predicate>
  static ValueOf<Map> FindValue(const Map& dictionary, Predicate predicate) {
    for (const auto& entry : dictionary) {
      if (std::invoke(predicate, entry)) return entry.second;
    }
    return ValueOf<Map>{};
  }

  // Removes every entry the predicate accepts. The predicate sees the whole dictionary unchanged:
  // removal starts only after it has been called on every entry.
  template <class Map, class Predicate>
  static Map& RemoveAll(Map& dictionary, Predicate predicate) {
    return RemoveWhere(dictionary, predicate, true);
  }

  // Removes every entry the predicate rejects; an absent predicate changes nothing.
  template <class Map, class Predicate>
  static Map& WhereNonAlloc(Map& dictionary, Predicate predicate) {
    if constexpr (std::is_null_pointer_v<Predicate>) {
      return dictionary;
    } else {
      if (korv_detail::IsAbsent(predicate)) return dictionary;
      return RemoveWhere(dictionary, predicate, false);
    }
  }

  template <class Map, class Selector>
  static std::vector<ResultOf<Selector, Map>> Select(const Map& dictionary, Selector selector) {
    std::vector<ResultOf<Selector, Map>> result;
    result.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) result.push_back(std::invoke(selector, key, value));
    return result;
  }

  template <class Map, class KeySelector, class ValueSelector>
  static auto Select(const Map& dictionary, KeySelector keySelector, ValueSelector valueSelector) {
    return ToDictionary(dictionary, std::move(keySelector), std::move(valueSelector));
  }

  // A separate copy whose keys use the key type's own hash and equality.
  template <class Map>
  static std::unordered_map<KeyOf<Map>, ValueOf<Map>> ToDictionary(const Map& dictionary) {
    return std::unordered_map<KeyOf<Map>, ValueOf<Map>>(dictionary.begin(), dictionary.end());
  }

  // The key selector runs before the value selector for each entry. Throws std::invalid_argument for
  // a repeated or empty new key.
  template <class Map, class KeySelector, class ValueSelector>
  static std::unordered_map<ResultOf<KeySelector, Map>, ResultOf<ValueSelector, Map>> ToDictionary(
      const Map& dictionary, KeySelector keySelector, ValueSelector valueSelector) {
    std::unordered_map<ResultOf<KeySelector, Map>, ResultOf<ValueSelector, Map>> result;
    result.reserve(dictionary.size());
    for (const auto& [key, value] : dictionary) {
      auto newKey = std::invoke(keySelector, key, value);
      auto newValue = std::invoke(valueSelector, key, value);
      korv_detail::AddEntry(result, std::move(newKey), std::move(newValue));
    }
    return result;
  }

  // Adds every entry of src. A key already in dest throws std::invalid_argument; the entries added
  // before it stay.
  template <class Map, class Source>
  static Map& AddRange(Map& dest, const Source& src) {
    for (const auto& [key, value] : src) korv_detail::AddEntry(dest, key, value);
    return dest;
  }

 private:
  template <class Map, class Predicate>
  static Map& RemoveWhere(Map& dictionary, Predicate& predicate, bool removeWhen) {
    // Iterators stay valid across the erasure of other entries in both map kinds.
    std::vector<typename Map::iterator> doomed;
    doomed.reserve(dictionary.size());
    for (auto entry = dictionary.begin(); entry != dictionary.end(); ++entry) {
      if (static_cast<bool>(std::invoke(predicate, std::as_const(entry->first), std::as_const(entry->second))) ==
          removeWhen) {
        doomed.push_back(entry);
      }
    }
    for (const auto& entry : doomed) dictionary.erase(entry);
    return dictionary;
  }
};

}  // namespace isle
