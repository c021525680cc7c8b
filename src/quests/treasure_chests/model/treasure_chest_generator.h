// Turning a chest's content into one concrete reward: guaranteed items first, then chance items,
// the minimum buildings, and random draws from a loot table until the key budget is spent.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_enums.h"

namespace isle {

class Balance;
class BuildingProperties;
class BuildingPropertiesList;
class IRandomProvider;
class TreasureChestContentProperties;
class TreasureChestItemProperties;
class TreasureChestRewards;
class XPLevel;

// What a chest can hold, as the contents popup lists it for the player now.
class TreasureChestContent {
 public:
  // Both outlive the content.
  TreasureChestContent(const TreasureChestContentProperties& properties, const Balance& balance)
      : _properties(properties), _balance(balance) {}

  // Building items always; currency and chance items while the wallet offers their currency.
  std::vector<const TreasureChestItemProperties*> GetAllRewards() const;
  bool ContainsGuaranteedLandmark() const;
  const TreasureChestContentProperties& Properties() const { return _properties; }

 private:
  const TreasureChestContentProperties& _properties;
  const Balance& _balance;
};

// The building pool of one generation; buildings taken from it are not given twice.
class TreasureChestBuildingsCollection {
 public:
  TreasureChestBuildingsCollection(std::vector<const BuildingProperties*> common,
                                   std::vector<const BuildingProperties*> rare,
                                   std::vector<const BuildingProperties*> landmark)
      : _common(std::move(common)), _rare(std::move(rare)), _landmark(std::move(landmark)) {}

  // Null when the rarity's list is empty.
  const BuildingProperties* Pop(BuildingRarity rarity);
  // To the end of the list of the building's own rarity.
  void Push(const BuildingProperties& building);
  bool HasBuildings(BuildingRarity rarity) { return !GetList(rarity).empty(); }
  // An unexpected rarity is logged and gives the common list.
  std::vector<const BuildingProperties*>& GetList(BuildingRarity rarity);

 private:
  std::vector<const BuildingProperties*> _common;
  std::vector<const BuildingProperties*> _rare;
  std::vector<const BuildingProperties*> _landmark;
};

class TreasureChestBuildingsManager {
 public:
  // Both outlive the manager.
  TreasureChestBuildingsManager(const XPLevel& xpLevel, const BuildingPropertiesList& buildings);

  // Freshly filtered by the player's level and shuffled.
  TreasureChestBuildingsCollection GetBuildingsForChest(const TreasureChestContentProperties& content,
                                                        IRandomProvider* random) const;
  static bool IsBuildingCurrency(std::string_view key);
  // Every chest building of that rarity, landmarks for Legendary; no price or level filter.
  static std::vector<const BuildingProperties*> GetTreasureChestBuildings(const BuildingPropertiesList& buildings,
                                                                          BuildingRarity rarity);

 private:
  std::int32_t GetMaxBuildingUnlockLevel(std::int32_t offset) const;

  const XPLevel& _xpLevel;
  std::vector<const BuildingProperties*> _allCommonBuildings;
  std::vector<const BuildingProperties*> _allRareBuildings;
  std::vector<const BuildingProperties*> _allLandmarkBuildings;
};

class TreasureChestGenerator {
 public:
  static constexpr std::int32_t MaxLootIterations = 10;

  // All outlive the generator. random null: the engine's shared generator.
  TreasureChestGenerator(const Balance& balance, const XPLevel& xpLevel,
                         const TreasureChestBuildingsManager& buildingsManager, IRandomProvider* random = nullptr)
      : _balance(balance), _xpLevel(xpLevel), _buildingsManager(buildingsManager), _random(random) {}

  std::shared_ptr<TreasureChestRewards> GenerateTreasureChest(const TreasureChestContentProperties& content) const;

 private:
  const Balance& _balance;
  const XPLevel& _xpLevel;
  const TreasureChestBuildingsManager& _buildingsManager;
  IRandomProvider* _random;
};

}  // namespace isle
