// The value kinds of the balance data beyond numbers and text: currency sets and single currencies,
// named enumerations and flag sets, and ranges. The first byte picks the kind, so that each input
// costs at most a few refusals; the rest is the value's text, read alone and as a list.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/buildings/properties/building_enums.h"
#include "src/core/feature_flags/multiplier_type.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_property_kinds.h"
#include "src/economy/currencies/currency_type.h"
#include "src/grid/island/island_id.h"
#include "src/grid/island/island_lock_state.h"
#include "src/grid/surface_type.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace {

using isle::PropertiesParser;

template <class T>
void Check(const T&) {}

// A set written to a save and read back is the same set.
void Check(const isle::Currencies& currencies) {
  if (!(isle::Currencies(currencies.Serialize()) == currencies)) std::abort();
}

// The balance form of a single currency reads back to it.
void Check(const isle::Currency& currency) {
  const std::string text = currency.Name() + "," + std::to_string(currency.Value());
  if (!(isle::Currency::Parse(text) == currency)) std::abort();
}

template <isle::NamedEnum E>
void Check(const E& value) {
  const std::string_view name = isle::NameOf(value);
  if (!name.empty() && PropertiesParser::ParseEnum<E>(name) != value) std::abort();
}

template <class T>
void Check(const isle::Range<T>& range) {
  (void)range.IsValid();
  (void)range.ToString();
}

template <class T>
void Read(std::string_view text) {
  if (auto value = PropertiesParser::TryParse<T>(text)) Check(*value.value);
  if (auto list = PropertiesParser::TryParseList<T>(text)) {
    for (const T& item : *list.value) Check(item);
  }
}

using Reader = void (*)(std::string_view);

constexpr std::array<Reader, 17> kReaders = {
    &Read<isle::Currencies>,          &Read<isle::Currency>,
    &Read<isle::CurrencyType>,        &Read<isle::IslandId>,
    &Read<isle::IslandLockState>,     &Read<isle::SurfaceType>,
    &Read<isle::BuildingType>,        &Read<isle::BuildingAvailability>,
    &Read<isle::BuildingRarity>,      &Read<isle::BuildingViewFlags>,
    &Read<isle::ExpansionChestType>,  &Read<isle::MultiplierType>,
    &Read<isle::Range<std::int32_t>>, &Read<isle::Range<std::int64_t>>,
    &Read<isle::Range<float>>,        &Read<isle::Range<double>>,
    &Read<isle::Range<engine::Decimal>>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  kReaders[data[0] % kReaders.size()](text);
  return 0;
}
