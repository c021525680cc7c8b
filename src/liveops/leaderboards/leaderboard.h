// A fetched leaderboard: entries ordered by rank, and the size limit used when the local player's
// entry is merged in. Leaderboards never change; a merge makes a new one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

template <class TEntry>
class Leaderboard : public IStorable {
 public:
  using EntryFactory = std::function<TEntry(const StorageDictionary&)>;

  Leaderboard(std::vector<TEntry> entries, std::size_t maxEntries)
      : _entries(std::move(entries)), _maxEntries(maxEntries) {
    SortByRank();
  }
  // A stored entry that does not read is left out rather than losing the whole list.
  Leaderboard(StorageDictionary storage, std::size_t maxEntries, const EntryFactory& entryFactory)
      : _maxEntries(maxEntries) {
    for (StorageDictionary& entry : storage.GetList<StorageDictionary>("Entries")) {
      try {
        _entries.push_back(entryFactory(entry));
      } catch (const std::exception&) {
      }
    }
    SortByRank();
  }

  const std::vector<TEntry>& Entries() const { return _entries; }
  bool IsEmpty() const { return _entries.empty(); }
  std::size_t MaxEntries() const { return _maxEntries; }

  // The local player placed where the current score puts them; myEntry receives the player's entry
  // in the result, or localEntry itself when it was not placed.
  Leaderboard WithLocalEntry(const TEntry& localEntry, bool appendLocalEntryToEndIfMissing,
                             std::optional<TEntry>& myEntry) const {
    std::vector<TEntry> entries = _entries;
    myEntry.reset();
    auto own = std::find_if(entries.begin(), entries.end(),
                            [&](const TEntry& entry) { return entry.UserId() == localEntry.UserId(); });
    if (own != entries.end()) {
      myEntry = *own;
      if (own->TotalScore() == localEntry.TotalScore()) return Leaderboard(std::move(entries), _maxEntries);
      const auto index = static_cast<std::size_t>(own - entries.begin());
      entries.erase(own);
      for (std::size_t i = index; i < entries.size(); ++i) entries[i] = entries[i].WithRank(entries[i].Rank() - 1);
    }
    auto below = std::find_if(entries.begin(), entries.end(),
                              [&](const TEntry& entry) { return entry.TotalScore() < localEntry.TotalScore(); });
    if (below != entries.end()) {
      const auto index = static_cast<std::size_t>(below - entries.begin());
      const TEntry placed = localEntry.WithRank(below->Rank());
      myEntry = placed;
      entries.insert(below, placed);
      if (entries.size() > _maxEntries) entries.pop_back();
      for (std::size_t i = index + 1; i < entries.size(); ++i) entries[i] = entries[i].WithRank(entries[i].Rank() + 1);
    } else if (appendLocalEntryToEndIfMissing) {
      if (entries.empty()) {
        entries.push_back(localEntry.WithRank(0));
      } else if (entries.size() >= _maxEntries) {
        entries.back() = localEntry.WithRank(entries.back().Rank());
      } else {
        entries.push_back(localEntry.WithRank(entries.back().Rank() + 1));
      }
      myEntry = entries.back();
    } else {
      myEntry = localEntry;
    }
    return Leaderboard(std::move(entries), _maxEntries);
  }

  StorageDictionary Serialize() const override {
    StorageDictionary storage;
    storage.Set("Entries", _entries);
    return storage;
  }

 private:
  void SortByRank() {
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const TEntry& a, const TEntry& b) { return a.Rank() < b.Rank(); });
  }

  std::vector<TEntry> _entries;
  std::size_t _maxEntries;
};

}  // namespace isle
