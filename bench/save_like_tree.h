// A save tree shaped like a game's, shared by the save codec benchmarks: islands holding many
// buildings, each a small map with recurring keys, a few numbers and times, a currency map and an id
// string of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle::bench {

inline StorageDictionary MakeBuilding(std::uint32_t n) {
  StorageDictionary building;
  building.Set("Id", "b-" + std::to_string(n * 2654435761u) + "-" + std::to_string(n));
  building.Set("BaseKey", "building_" + std::to_string(n % 150));
  building.Set("U", static_cast<std::int32_t>(n % 97));
  building.Set("V", static_cast<std::int32_t>(n % 89));
  building.Set("State", static_cast<std::int32_t>(n % 8));
  building.Set("CraneType", static_cast<std::int32_t>(n % 3));
  building.Set("Level", static_cast<std::int32_t>(1 + n % 5));
  building.Set("StartTime", std::int64_t{638'500'000'000'000'000} + n);
  building.Set("EndTime", std::int64_t{638'500'000'000'000'000} + 2 * n);
  building.Set("Paused", n % 7 == 0);
  StorageDictionary profit = building.GetStorageDict("Profit");
  profit.Set("Cash", std::int64_t{100} * n);
  if (n % 4 == 0) profit.Set("Gold", std::int64_t{n % 10});
  return building;
}

inline StorageDictionary MakeTree(std::size_t buildings) {
  StorageDictionary root;
  StorageDictionary game = root.GetStorageDict("CloudStorageRoot").GetStorageDict("GameRoot");
  StorageDictionary islands = game.GetStorageDict("IslandsManager");
  const std::size_t islandCount = 8;
  std::uint32_t n = 0;
  for (std::size_t island = 0; island < islandCount; ++island) {
    std::vector<StorageDictionary> list;
    for (std::size_t i = 0; i < buildings / islandCount; ++i) list.push_back(MakeBuilding(n++));
    islands.GetStorageDict("Island" + std::to_string(island)).Set("Buildings", list);
  }
  StorageDictionary device = root.GetStorageDict("DeviceRoot");
  device.Set("InstallId", "0f8fad5b-d9cb-469f-a165-70867728950e");
  device.Set("FirstAppOpen", false);
  return root;
}

}  // namespace isle::bench
