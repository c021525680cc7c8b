// The price points the game server sends and the store products made from them: the parser never
// throws, and every record it gives becomes a product whose custom properties read without throwing
// and turn into a reward or into none.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/iap/iap_catalog.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/price_points_parser.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

struct Catalogue {
  isle::LoadedProperties loaded = isle::PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr);
  isle::MultiplierProperties multipliers{*loaded.root};
  isle::BuildingXpSourcesProperties xpSources{*loaded.root};
  isle::BuildingPropertiesList list{*loaded.root, xpSources, multipliers};
};

void CheckProduct(const isle::LumoStoreProduct& product, const isle::BuildingPropertiesList& buildings) {
  const std::optional<isle::Reward> reward = product.ToReward(buildings);
  if (reward && !product.Currencies.IsEmpty() && reward->Currencies().IsEmpty()) std::abort();
  (void)product.CompareTo(product);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Catalogue* catalogue = new Catalogue();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  isle::PricePointsParser::Result parsed = isle::PricePointsParser::TryParsePricePoints(text);
  if (parsed.Success && parsed.Records.empty()) std::abort();
  for (isle::StorageDictionary& record : parsed.Records) {
    CheckProduct(isle::LumoStoreProduct(record), catalogue->list);
  }
  std::vector<isle::StorageDictionary> records;
  std::int32_t version = -1;
  (void)isle::IAPCatalog::CheckPricePoints(text, records, version);

  // The same bytes as the custom properties of one product.
  isle::StorageDictionary record;
  record.Set(isle::StoreProduct::ProductIdentifierKey, "fuzzed");
  isle::StoreProduct::PropertyMap custom;
  const std::size_t split = text.find('\n');
  custom.Set("game_category", std::string(text.substr(0, split == std::string_view::npos ? 0 : split)));
  custom.Set("properties", std::string(split == std::string_view::npos ? text : text.substr(split + 1)));
  record.SetDictionary(isle::StoreProduct::CustomPropertiesKey, custom);
  CheckProduct(isle::LumoStoreProduct(record), catalogue->list);
  return 0;
}
