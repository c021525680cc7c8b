// The reward texts that come from outside: the game server's gift strings, the data of push messages
// (one "key=value" line each) and the currencies of store products. None of them may throw; the
// balance form may refuse only with its format error.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/reward/reward_parser.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

struct Catalogue {
  isle::LoadedProperties loaded = isle::PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr);
  isle::MultiplierProperties multipliers{*loaded.root};
  isle::BuildingXpSourcesProperties xpSources{*loaded.root};
  isle::BuildingPropertiesList list{*loaded.root, xpSources, multipliers};
};

// A reward never holds an amount below 1.
void Check(const isle::Reward& reward) {
  const isle::Currencies& currencies = reward.Currencies();
  for (std::size_t i = 0; i < currencies.KeyCount(); ++i) {
    if (currencies.GetCurrencyAt(i).Value() < 1) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Catalogue* catalogue = new Catalogue();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  Check(isle::RewardParser::ParseFromServer(text, catalogue->list, nullptr));

  std::vector<std::pair<std::string, std::string>> message;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) message.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    start = end + 1;
  }
  Check(isle::RewardParser::ParseFromFirebaseMessage(message, catalogue->list));

  (void)isle::Currencies::TryParseStoreProductString(text);
  try {
    Check(isle::RewardParser::ParseFromBalance(text, catalogue->list));
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
