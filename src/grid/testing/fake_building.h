// Buildings of each statistics kind for the island's tests; each stands where it is told.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "src/grid/island/i_building.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/grid/i_grid_object.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle::testing {

// Holds what the fakes below share: place, properties and id. It reports no statistics itself;
// each derived class adds the interfaces it is to be counted by.
class FakeBuilding : public IGridObject, public IStorable, public IBuilding {
 public:
  // The properties are kept by reference, so they must outlive the building; a temporary would
  // dangle.
  FakeBuilding(const IGridTileProperties& properties, GridIndex anchor, std::string id)
      : _properties(properties), _anchor(anchor), _id(std::move(id)) {}
  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  const IGridTileProperties& Properties() const override { return _properties; }
  GridArea Area() const override { return {_anchor, _properties.Size()}; }
  bool IsFlipped() const override { return false; }
  const std::string& UniqueIdentifier() const override { return _id; }
  void MoveTo(const GridIndex& index) override {
    // The old area has to be taken before the anchor changes, since Area is worked out from the
    // anchor on each call. Moving a 2 by 2 building from (1, 1) to (4, 1) reports the areas at
    // those two anchors. The event comes last, so a listener that asks the building sees the new
    // place, and it is raised even for a move to the same index.
    const GridArea from = Area();
    _anchor = index;
    MovedEvent.Fire(*this, from, Area());
  }
  void Destroy() override {}
  void Flip(bool) override {}
  StorageDictionary Serialize() const override { return {}; }
  void UpdateBoostPercentage() override {}

 private:
  const IGridTileProperties& _properties;
  GridIndex _anchor;
  std::string _id;
};

// Every statistic at once; the kinds it shows are chosen by the classes below.
struct FakeStats {
  // The order matters for positional initialisation: {5, 8} means 5 people and 8 housing, with the
  // rest 0.
  std::int32_t people = 0, housing = 0, happiness = 0, employees = 0, jobs = 0;
};

// The getters read the public stats at each call, so a test can change the numbers after
// construction. Doing so raises no event.
class FakeResidential : public FakeBuilding, public IResidentialBuilding {
 public:
  FakeResidential(const IGridTileProperties& p, GridIndex a, std::string id, FakeStats s)
      : FakeBuilding(p, a, std::move(id)), stats(s) {}
  std::int32_t People() const override { return stats.people; }
  std::int32_t Housing() const override { return stats.housing; }
  FakeStats stats;
};

class FakeCommercial : public FakeBuilding, public ICommercialBuilding {
 public:
  FakeCommercial(const IGridTileProperties& p, GridIndex a, std::string id, FakeStats s)
      : FakeBuilding(p, a, std::move(id)), stats(s) {}
  std::int32_t Employees() const override { return stats.employees; }
  std::int32_t Jobs() const override { return stats.jobs; }
  const ITimingProcess* ProfitTimingProcess() const override { return profit; }
  FakeStats stats;
  // Not owned; null means no profit process. A process set here must live as long as the building
  // may be asked for it.
  const ITimingProcess* profit = nullptr;
};

// Commercial too, as a conversion building is; counts as converting while it converts.
class FakeConverter : public FakeCommercial, public ICurrencyConversionBuilding {
 public:
  using FakeCommercial::FakeCommercial;
  // Separate from the inherited profit process, so a test can set either one, both or neither.
  const ITimingProcess* ConversionProcess() const override { return conversion; }
  // Null even though CanConvertCurrencies returns true, so this fake suits code that looks at the
  // process and not at the converter.
  isle::CurrencyConverter* CurrencyConverter() const override { return nullptr; }
  bool CanConvertCurrencies() const override { return true; }
  const ITimingProcess* conversion = nullptr;
};

class FakeHappiness : public FakeBuilding, public IHappinessBuilding {
 public:
  FakeHappiness(const IGridTileProperties& p, GridIndex a, std::string id, FakeStats s)
      : FakeBuilding(p, a, std::move(id)), stats(s) {}
  std::int32_t Happiness() const override { return stats.happiness; }
  // The same number as Happiness, so a sum comes out equal whichever of the two is read.
  std::int32_t CurrentHappiness() const override { return stats.happiness; }
  FakeStats stats;
};

// Of all three kinds: counts only as commercial.
class FakeEverything : public FakeBuilding,
                       public ICommercialBuilding,
                       public IHappinessBuilding,
                       public IResidentialBuilding {
 public:
  // Builds on FakeBuilding directly: deriving from the three fakes above would bring in three
  // FakeBuilding bases, each with its own anchor and id.
  FakeEverything(const IGridTileProperties& p, GridIndex a, std::string id, FakeStats s)
      : FakeBuilding(p, a, std::move(id)), stats(s) {}
  // People and happiness are reported as well, so nonzero values show up in a total that counts
  // the building under more than one kind.
  std::int32_t People() const override { return stats.people; }
  std::int32_t Housing() const override { return stats.housing; }
  std::int32_t Happiness() const override { return stats.happiness; }
  std::int32_t CurrentHappiness() const override { return stats.happiness; }
  std::int32_t Employees() const override { return stats.employees; }
  std::int32_t Jobs() const override { return stats.jobs; }
  const ITimingProcess* ProfitTimingProcess() const override { return profit; }
  FakeStats stats;
  const ITimingProcess* profit = nullptr;
};

}  // namespace isle::testing
