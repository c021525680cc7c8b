/*
 * Turns the tutorials' balance section into one properties object per tutorial, using a richer
 * class where a tutorial needs more than the common keys. TutorialManagerProperties walks a fixed
 * list of types, takes the nested block named after each and puts the object into the slot
 * numbered by the type. ForTutorial later reads those slots, so the type's numeric value is the
 * only link between building and lookup.
 */
#include "src/tutorials/model/tutorial_properties.h"

#include <string>

#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// The switch is kept as a property object, not a plain bool, so its value can still be changed
// after loading.
TutorialProperties::TutorialProperties(const IPropertyDictionary& section) : _enabled(section, "enabled") {}

// Keeps the address of the building's properties, not a copy, so what it points to must outlive
// this object. The override is read here once, as whole seconds.
BuildBuildingTutorialProperties::BuildBuildingTutorialProperties(const IPropertyDictionary& section,
                                                                 const BuildingPropertiesList& buildings)
    : TutorialProperties(section),
      _buildingProperties(&BuildingPropertyDictionaryExtensions::GetBuildingProperties<isle::BuildingProperties>(
          section, buildings, "buildingBaseKey")),
      _constructionDurationSecondsOverride(section.GetProperty<std::int32_t>("constructionDurationSecondsOverride")) {}

BuildRoadTutorialProperties::BuildRoadTutorialProperties(const IPropertyDictionary& section)
    : TutorialProperties(section), _roadType(section.GetProperty<isle::RoadType>("roadType")) {}

LevelTutorialProperties::LevelTutorialProperties(const IPropertyDictionary& section)
    : TutorialProperties(section), _level(section.GetProperty<std::int32_t>("level")) {}

BuildingsBuiltTutorialProperties::BuildingsBuiltTutorialProperties(const IPropertyDictionary& section)
    : TutorialProperties(section),
      _buildingsBuiltRequirement(section.GetProperty<std::int32_t>("buildingsBuiltRequirement")) {}

// Read as a double, so a cooldown may be a fraction of an hour: 0.5 means 30 minutes.
TreasureChestTutorialProperties::TreasureChestTutorialProperties(const IPropertyDictionary& section)
    : TutorialProperties(section), _repeatCooldownHours(section.GetProperty<double>("repeatCooldownHours")) {}

// The lower and upper bounds come together from a single key as one Range.
BuildableAreaTutorialProperties::BuildableAreaTutorialProperties(const IPropertyDictionary& section)
    : TutorialProperties(section),
      _buildableTilesRange(section.GetProperty<Range<std::int32_t>>("buildableTilesRange")) {}

// Only finds the section in the root and hands it on; the constructor below does the reading.
TutorialManagerProperties::TutorialManagerProperties(const IPropertyDictionaryRoot& root,
                                                     const BuildingPropertiesList& buildings)
    : TutorialManagerProperties(root.GetPropertyDictionary(SectionKey), buildings) {}

TutorialManagerProperties::TutorialManagerProperties(const IPropertyDictionary& section,
                                                     const BuildingPropertiesList& buildings) {
  using T = TutorialType;
  // The blocks are read in this order, so a balance file missing several names the first of them.
  static constexpr std::array kOrder{
      T::Start,        T::BuildResidential, T::FinishConstruction, T::BuildRoad,        T::BuildCommercial,
      T::BuildCommunity, T::Cranes,          T::CraneGift,          T::CityStatsBars,    T::UpgradeBuilding,
      T::Warehouse,    T::BigWarehouse,     T::CurrencyConversion, T::WoodenTreasureChest, T::SilverTreasureChest,
      T::GoldTreasureChest, T::DiamondTreasureChest, T::Expansion, T::WheelOfFortune, T::Achievements,
      T::OneWayRoads,  T::DragRoads,        T::PortalBuilding,     T::NewIsland,        T::BuildingVariations,
      T::DailyQuests,  T::KeyDeals,         T::Decorations,        T::WeeklyChallengesPopup,
      T::EventIslandClassicProfit, T::LEI_Intro, T::LEI_CurrencyConversion};
  // A type missing from the list above never gets an object, and ForTutorial then returns null for
  // it.
  for (TutorialType type : kOrder) {
    const IPropertyDictionary& block = section.GetNestedPropertyDictionary(NameOf(type));
    // The type's number is used as an index without a check here, so each listed type must be
    // numbered below the array's size.
    std::unique_ptr<TutorialProperties>& slot = _byType[static_cast<std::size_t>(type)];
    // The class chosen here fixes which extra values exist. ForTutorial returns the base type, so
    // code that wants a level or a cooldown must convert to the matching class, and a new tutorial
    // with its own keys needs a case or they go unread.
    switch (type) {
      case T::BuildResidential:
      case T::BuildCommercial:
      case T::BuildCommunity:
        slot = std::make_unique<BuildBuildingTutorialProperties>(block, buildings);
        break;
      case T::BuildRoad:
        slot = std::make_unique<isle::BuildRoadTutorialProperties>(block);
        break;
      case T::DragRoads:
        slot = std::make_unique<LevelTutorialProperties>(block);
        break;
      case T::BigWarehouse:
      case T::Decorations:
        slot = std::make_unique<BuildingsBuiltTutorialProperties>(block);
        break;
      case T::WoodenTreasureChest:
      case T::SilverTreasureChest:
      case T::GoldTreasureChest:
      case T::DiamondTreasureChest:
        slot = std::make_unique<TreasureChestTutorialProperties>(block);
        break;
      case T::Expansion:
        slot = std::make_unique<BuildableAreaTutorialProperties>(block);
        break;
      default:
        // The other tutorials read only the keys every tutorial has.
        slot = std::make_unique<TutorialProperties>(block);
        break;
    }
  }
}

TutorialManagerProperties::~TutorialManagerProperties() = default;

// Null means either a number outside the array or a slot never filled. A negative value is covered
// too: cast to the unsigned size it becomes very large and fails the range check.
const TutorialProperties* TutorialManagerProperties::ForTutorial(TutorialType type) const {
  const auto index = static_cast<std::size_t>(type);
  return index < _byType.size() ? _byType[index].get() : nullptr;
}

// The same lookup for callers that change values, such as switching a tutorial off. The object
// stays owned by its slot, so callers must not delete it.
TutorialProperties* TutorialManagerProperties::ForTutorial(TutorialType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < _byType.size() ? _byType[index].get() : nullptr;
}

}  // namespace isle
