// The walker kinds of the balance data: who walks, drives or sails on an island, on which surface,
// and which buildings each claim one of them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "src/citylife/walkers/walker_type.h"
#include "src/grid/surface_type.h"

namespace isle {

class IBuildingProperties;
class IBuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

enum class WalkerAvailability : std::int32_t { None = 0, Island = 1, BuildingPack = 2, CatchingCrooks = 3 };

template <>
struct EnumNames<WalkerAvailability> {
  using E = WalkerAvailability;
  static constexpr std::string_view kTypeName = "WalkerAvailability";
  static constexpr std::array<EnumName<E>, 4> kValues{{{"None", E::None},
                                                       {"Island", E::Island},
                                                       {"BuildingPack", E::BuildingPack},
                                                       {"CatchingCrooks", E::CatchingCrooks}}};
};

class WalkerProperties {
 public:
  static constexpr std::string_view TypeKey = "walker";

  // Throws PropertiesException for a missing or malformed key, or a building the list lacks.
  WalkerProperties(const IPropertyDictionary& dictionary, const IBuildingPropertiesList& buildingPropertiesList);
  // For kinds that are not in the balance data (tests, situations).
  WalkerProperties(std::string baseKey, isle::WalkerType walkerType, WalkerAvailability availability,
                   isle::SurfaceType surfaceType, std::vector<const IBuildingProperties*> unlockBuildings = {});

  const std::string& BaseKey() const { return _baseKey; }
  isle::WalkerType WalkerType() const { return _walkerType; }
  WalkerAvailability Availability() const { return _availability; }
  isle::SurfaceType SurfaceType() const { return _surfaceType; }
  const std::vector<const IBuildingProperties*>& UnlockBuildings() const { return _unlockBuildings; }

 private:
  std::string _baseKey;
  isle::WalkerType _walkerType;
  WalkerAvailability _availability;
  isle::SurfaceType _surfaceType;
  std::vector<const IBuildingProperties*> _unlockBuildings;
};

class WalkerPropertiesList {
 public:
  using Predicate = std::function<bool(const WalkerProperties&)>;

  WalkerPropertiesList(const IPropertyDictionaryRoot& root, const IBuildingPropertiesList& buildingPropertiesList);
  explicit WalkerPropertiesList(std::vector<WalkerProperties> walkerProperties);
  WalkerPropertiesList(const WalkerPropertiesList&) = delete;
  WalkerPropertiesList& operator=(const WalkerPropertiesList&) = delete;

  const std::vector<WalkerProperties>& All() const { return _walkerProperties; }
  // The first match in balance order, or null.
  const WalkerProperties* GetWalkerProperties(const Predicate& predicate) const;
  std::vector<const WalkerProperties*> GetWalkerPropertiesList(const Predicate& predicate) const;
  const std::vector<const WalkerProperties*>& GetWalkerPropertiesListForBuilding(
      const IBuildingProperties& buildingProperties) const;

 private:
  void BuildIndex();

  std::vector<WalkerProperties> _walkerProperties;
  std::unordered_map<const IBuildingProperties*, std::vector<const WalkerProperties*>> _walkerPropertiesPerBuilding;
};

}  // namespace isle
