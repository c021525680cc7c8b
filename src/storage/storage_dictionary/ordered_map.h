// A map that iterates in insertion order. Save files are written in iteration order, so a tree keeps
// its order across a save and a load.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace isle {

// Lets string-keyed maps be searched with a std::string_view without building a std::string.
struct OrderedMapStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

template <class K>
struct OrderedMapHash {
  using type = std::hash<K>;
};
template <>
struct OrderedMapHash<std::string> {
  using type = OrderedMapStringHash;
};
// Any other key type that reads as a string_view (the save tree's texts).
template <class K>
  requires(!std::is_same_v<K, std::string> && std::is_convertible_v<const K&, std::string_view> &&
           !std::is_pointer_v<K>)
struct OrderedMapHash<K> {
  using type = OrderedMapStringHash;
};

template <class K, class V, class Hash = typename OrderedMapHash<K>::type, class KeyEqual = std::equal_to<>>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  // Iteration is read-only so that a key cannot change under the index.
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) : _entries(other._entries) {
    if (other._index) RebuildIndex();
  }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      _entries = other._entries;
      if (other._index) {
        RebuildIndex();
      } else {
        _index.reset();
      }
    }
    return *this;
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;
  ~OrderedMap() = default;

  size_t Count() const { return _entries.size(); }
  void Reserve(size_t count) { _entries.reserve(count); }
  bool Empty() const { return _entries.empty(); }

  template <class Q>
  bool Contains(const Q& key) const {
    return IndexOf(key) != kNone;
  }

  template <class Q>
  V* Find(const Q& key) {
    size_t i = IndexOf(key);
    return i == kNone ? nullptr : &_entries[i].second;
  }
  template <class Q>
  const V* Find(const Q& key) const {
    size_t i = IndexOf(key);
    return i == kNone ? nullptr : &_entries[i].second;
  }

  // Replaces the value of a present key in its place; a new key goes to the end.
  template <class Q, class T>
  V& Set(Q&& key, T&& value) {
    size_t i = IndexOf(key);
    if (i != kNone) {
      _entries[i].second = std::forward<T>(value);
      return _entries[i].second;
    }
    // Built in place: a key read as a view becomes a string once, with no temporary to move.
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<Q>(key)),
                          std::forward_as_tuple(std::forward<T>(value)));
    if (_index) {
      _index->emplace(_entries.back().first, _entries.size() - 1);
    } else if (_entries.size() > kLinearLimit) {
      RebuildIndex();
    }
    return _entries.back().second;
  }

  template <class Q>
  bool Remove(const Q& key) {
    size_t i = IndexOf(key);
    if (i == kNone) return false;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
    if (_entries.size() > kLinearLimit) {
      RebuildIndex();
    } else {
      _index.reset();
    }
    return true;
  }

  void Clear() {
    _entries.clear();
    _index.reset();
  }

  const Entry& At(size_t position) const { return _entries.at(position); }

  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  static constexpr size_t kNone = static_cast<size_t>(-1);
  // Most saved objects hold a handful of keys, where a scan beats hashing and costs no memory.
  static constexpr size_t kLinearLimit = 32;

  template <class Q>
  size_t IndexOf(const Q& key) const {
    if (!_index) {
      for (size_t i = 0; i < _entries.size(); ++i) {
        if (KeyEqual{}(_entries[i].first, key)) return i;
      }
      return kNone;
    }
    auto found = _index->find(key);
    return found == _index->end() ? kNone : found->second;
  }

  void RebuildIndex() {
    if (!_index) {
      _index = std::make_unique<Index>();
    } else {
      _index->clear();
    }
    _index->reserve(_entries.size());
    for (size_t i = 0; i < _entries.size(); ++i) _index->emplace(_entries[i].first, i);
  }

  using Index = std::unordered_map<K, size_t, Hash, KeyEqual>;
  std::vector<Entry> _entries;
  // Only a map past kLinearLimit keys has one: most maps of a save tree are small, and a save tree
  // holds many.
  std::unique_ptr<Index> _index;
};

}  // namespace isle
