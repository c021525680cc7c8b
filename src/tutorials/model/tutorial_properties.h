// The tutorials' balance data: one block per tutorial under "tutorials", each switching its tutorial
// on or off, a few with parameters of their own. Every key is required, so a balance file that lacks
// one fails when the game starts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "src/citylife/roads/road_type.h"
#include "src/foundations/utilities/range.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"
#include "src/tutorials/tutorial_type.h"

namespace isle {

class BuildingProperties;
class BuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

class TutorialProperties {
 public:
  explicit TutorialProperties(const IPropertyDictionary& section);
  virtual ~TutorialProperties() = default;
  TutorialProperties(const TutorialProperties&) = delete;
  TutorialProperties& operator=(const TutorialProperties&) = delete;

  // Read on every ask, so a switch changed while the game runs holds at once.
  const PersistentProperty<bool>& Enabled() const { return _enabled; }
  PersistentProperty<bool>& Enabled() { return _enabled; }

 private:
  PersistentProperty<bool> _enabled;
};

// The building tutorials of the first session.
class BuildBuildingTutorialProperties : public TutorialProperties {
 public:
  BuildBuildingTutorialProperties(const IPropertyDictionary& section, const BuildingPropertiesList& buildings);

  const isle::BuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  std::int32_t ConstructionDurationSecondsOverride() const { return _constructionDurationSecondsOverride; }

 private:
  const isle::BuildingProperties* _buildingProperties;
  std::int32_t _constructionDurationSecondsOverride;
};

class BuildRoadTutorialProperties : public TutorialProperties {
 public:
  explicit BuildRoadTutorialProperties(const IPropertyDictionary& section);

  isle::RoadType RoadType() const { return _roadType; }

 private:
  isle::RoadType _roadType;
};

class LevelTutorialProperties : public TutorialProperties {
 public:
  explicit LevelTutorialProperties(const IPropertyDictionary& section);

  std::int32_t Level() const { return _level; }

 private:
  std::int32_t _level;
};

// The tutorials that wait until the player has built enough buildings.
class BuildingsBuiltTutorialProperties : public TutorialProperties {
 public:
  explicit BuildingsBuiltTutorialProperties(const IPropertyDictionary& section);

  std::int32_t BuildingsBuiltRequirement() const { return _buildingsBuiltRequirement; }

 private:
  std::int32_t _buildingsBuiltRequirement;
};

// The tutorials that wait until the island's free buildable land lies in a range.
class BuildableAreaTutorialProperties : public TutorialProperties {
 public:
  explicit BuildableAreaTutorialProperties(const IPropertyDictionary& section);

  // Both ends included, in grid elements.
  const Range<std::int32_t>& BuildableTilesRange() const { return _buildableTilesRange; }

 private:
  Range<std::int32_t> _buildableTilesRange;
};

// The treasure chests' tutorials; those of the chests paid with keys come back after a pause.
class TreasureChestTutorialProperties : public TutorialProperties {
 public:
  explicit TreasureChestTutorialProperties(const IPropertyDictionary& section);

  // 0 or less: never again.
  double RepeatCooldownHours() const { return _repeatCooldownHours; }

 private:
  double _repeatCooldownHours;
};

class TutorialManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "tutorials";

  // Throws PropertiesException naming the full key of a missing block or key, a malformed value, or
  // a building base key that names no building.
  TutorialManagerProperties(const IPropertyDictionaryRoot& root, const BuildingPropertiesList& buildings);
  TutorialManagerProperties(const IPropertyDictionary& section, const BuildingPropertiesList& buildings);
  ~TutorialManagerProperties();
  TutorialManagerProperties(const TutorialManagerProperties&) = delete;
  TutorialManagerProperties& operator=(const TutorialManagerProperties&) = delete;

  // Every tutorial's block, by its type; null only for None.
  const TutorialProperties* ForTutorial(TutorialType type) const;
  TutorialProperties* ForTutorial(TutorialType type);

  const TutorialProperties& StartTutorialProperties() const { return *ForTutorial(TutorialType::Start); }
  const BuildBuildingTutorialProperties& BuildResidentialTutorialProperties() const {
    return Typed<BuildBuildingTutorialProperties>(TutorialType::BuildResidential);
  }
  const TutorialProperties& FinishConstructionTutorialProperties() const {
    return *ForTutorial(TutorialType::FinishConstruction);
  }
  const isle::BuildRoadTutorialProperties& BuildRoadTutorialProperties() const {
    return Typed<isle::BuildRoadTutorialProperties>(TutorialType::BuildRoad);
  }
  const BuildBuildingTutorialProperties& BuildCommercialTutorialProperties() const {
    return Typed<BuildBuildingTutorialProperties>(TutorialType::BuildCommercial);
  }
  const BuildBuildingTutorialProperties& BuildCommunityTutorialProperties() const {
    return Typed<BuildBuildingTutorialProperties>(TutorialType::BuildCommunity);
  }
  const BuildingsBuiltTutorialProperties& BigWarehouseTutorialProperties() const {
    return Typed<BuildingsBuiltTutorialProperties>(TutorialType::BigWarehouse);
  }
  const BuildingsBuiltTutorialProperties& DecorationsTutorialProperties() const {
    return Typed<BuildingsBuiltTutorialProperties>(TutorialType::Decorations);
  }
  const TreasureChestTutorialProperties& TreasureChestProperties(TutorialType type) const {
    return Typed<TreasureChestTutorialProperties>(type);
  }
  const BuildableAreaTutorialProperties& ExpansionTutorialProperties() const {
    return Typed<BuildableAreaTutorialProperties>(TutorialType::Expansion);
  }
  const LevelTutorialProperties& DragRoadsTutorialProperties() const {
    return Typed<LevelTutorialProperties>(TutorialType::DragRoads);
  }

 private:
  template <class T>
  const T& Typed(TutorialType type) const {
    return static_cast<const T&>(*ForTutorial(type));
  }

  std::array<std::unique_ptr<TutorialProperties>, EnumNames<TutorialType>::kValues.size()> _byType;
};

}  // namespace isle
