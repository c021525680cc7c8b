/*
 * Builds rewards from gift strings, balance texts and push messages. The server and push parsers
 * match each entry against a table of prefixes or keys and feed the result to a Collected, which
 * logs and skips what it cannot read and is turned into a Reward at the end. The balance parser
 * shares neither the tables nor Collected: it works through pairs and throws at the first problem,
 * so a partly read reward never leaves it.
 */
#include "src/economy/currencies/reward/reward_parser.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"
#include "src/buildings/properties/building_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/economy/iap/i_store_product_rewards.h"
#include "src/storage/properties/parsing/number_form.h"
#include "src/storage/properties/parsing/properties_parser.h"
#include "src/storage/properties/parsing/white_space.h"

namespace isle {

namespace {

// The full range is allowed when parsing, so negative amounts are not parse errors in any of the
// three forms.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Says which Collected method takes the argument of a matched table entry.
enum class PartKind { Product, Currency, Building, Road };

// Category has a meaning only for products and Currency only for currencies; the other kinds leave
// both Unknown. Matching is case-sensitive, and what follows Text is the argument.
struct Prefix {
  std::string_view Text;
  PartKind Kind;
  StoreProductCategory Category = StoreProductCategory::Unknown;
  CurrencyType Currency = CurrencyType::Unknown;
};

// Tested in this order: "IAP_QV_" before "IAP_S_", "GK" before "G", "CR" before "C".
constexpr Prefix kServerPrefixes[] = {
    {"IAP_BP_", PartKind::Product, StoreProductCategory::BuildingPackSale},
    {"IAP_SP_", PartKind::Product, StoreProductCategory::StarterPack},
    {"IAP_CO_", PartKind::Product, StoreProductCategory::Crane},
    {"IAP_QV_", PartKind::Product, StoreProductCategory::ShopSale},
    {"IAP_S_", PartKind::Product, StoreProductCategory::Shop},
    {"IAP_C_", PartKind::Product, StoreProductCategory::Chest},
    {"XP", PartKind::Currency, {}, CurrencyType::XP},
    {"SK", PartKind::Currency, {}, CurrencyType::SilverKey},
    {"GK", PartKind::Currency, {}, CurrencyType::GoldKey},
    {"DK", PartKind::Currency, {}, CurrencyType::DiamondKey},
    {"CR", PartKind::Currency, {}, CurrencyType::Crane},
    {"T", PartKind::Currency, {}, CurrencyType::Token},
    {"G", PartKind::Currency, {}, CurrencyType::Gold},
    {"C", PartKind::Currency, {}, CurrencyType::Cash},
    {"L", PartKind::Currency, {}, CurrencyType::LevelUp},
    {"B", PartKind::Building},
    {"R", PartKind::Road},
};

// Several spellings of a push key that lead to the same kind of content. They must be written in
// lower case, because the incoming key is lowered before the comparison and a capital here would
// never match.
struct MessageKeys {
  std::initializer_list<std::string_view> Keys;
  PartKind Kind;
  CurrencyType Currency = CurrencyType::Unknown;
};

const MessageKeys kMessageKeys[] = {
    {{"cashgift", "giftcash"}, PartKind::Currency, CurrencyType::Cash},
    {{"goldgift", "giftgold"}, PartKind::Currency, CurrencyType::Gold},
    {{"silverkeygift", "silverkeysgift", "giftsilverkey", "giftsilverkeys"}, PartKind::Currency, CurrencyType::SilverKey},
    {{"goldkeygift", "goldkeysgift", "giftgoldkey", "giftgoldkeys"}, PartKind::Currency, CurrencyType::GoldKey},
    {{"diamondkeygift", "diamondkeysgift", "giftdiamondkey", "giftdiamondkeys"}, PartKind::Currency,
     CurrencyType::DiamondKey},
    {{"xpgift", "giftxp"}, PartKind::Currency, CurrencyType::XP},
    {{"buildinggift", "buildingsgift", "giftbuilding", "giftbuildings"}, PartKind::Building},
    {{"roadgift", "roadsgift", "giftroad", "giftroads"}, PartKind::Road},
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taking the character as unsigned char matters: std::tolower is undefined for negative values,
  // which a plain char can have for bytes outside ASCII.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The running content of a server or push reward.
class Collected {
 public:
  // Keeps a reference to the list, which must therefore outlive this object.
  explicit Collected(const BuildingPropertiesList& buildings) : _buildings(buildings) {}

  void AddCurrency(std::string_view number, CurrencyType type) {
    try {
      // Amounts of one type add up over several entries. If parsing throws, the assignment is not
      // reached and the earlier total stands.
      _currencies = _currencies + Currency(type, ParsePlainInteger(number, kMin, kMax, "int64"));
    } catch (const std::exception&) {
      engine::Log::ErrorFormat("Parse error: `{0}` is not a long. This value was passed on from the server for type `{1}`.",
                               number, CurrencyEnumExtensions::ToCurrencyString(type));
    }
  }

  void AddBuilding(std::string_view key) {
    if (const BuildingProperties* building = _buildings.GetBuildingProperties(key)) {
      // Repeated keys are kept: naming a house twice grants it twice.
      _buildingList.push_back(building);
    } else {
      engine::Log::Error("Parse error: Couldn't find building with name: " + std::string(key) +
                         ". This value was passed on from the server.");
    }
  }

  void AddRoad(std::string_view name) {
    const std::optional<RoadType> road = TryParseRoadTypeName(name);
    // A name that parses to RoadType::None counts as not found, since it would grant nothing.
    if (!road || *road == RoadType::None) {
      engine::Log::Error("Parse error: Couldn't find road with name: " + std::string(name) +
                         ". This value was passed on from the server.");
      return;
    }
    _roads.push_back(*road);
  }

  // Merges the content of a store product into the running totals. Three outcomes are told apart:
  // a product that is not found is logged, one found without a reward is passed over silently, and
  // one with a reward adds its currencies, buildings and roads. A null store gives an empty lookup
  // and so ends in the first case.
  void AddProduct(const IStoreProductRewards* store, StoreProductCategory category, std::string_view name) {
    const IStoreProductRewards::Lookup lookup =
        store == nullptr ? IStoreProductRewards::Lookup{} : store->FindProductReward(category, name);
    if (!lookup.Found) {
      engine::Log::ErrorFormat("Parse error: Couldn't find {0} iap with name: {1}. This value was passed on from the server.",
                               NameOf(category), name);
      return;
    }
    if (!lookup.Reward) return;
    _currencies = _currencies + lookup.Reward->Currencies();
    for (const Reward::BuildingRewardPtr& building : lookup.Reward->Buildings()) {
      // Takes over only the properties, not the product's BuildingReward objects. The pointers are
      // used after the lookup is gone, so the properties must not depend on its lifetime.
      _buildingList.push_back(&building->BuildingProperties());
    }
    _roads.insert(_roads.end(), lookup.Reward->Roads().begin(), lookup.Reward->Roads().end());
  }

  Reward ToReward() const { return Reward(_currencies, _buildingList, _roads); }

 private:
  const BuildingPropertiesList& _buildings;
  Currencies _currencies;
  std::vector<const IBuildingProperties*> _buildingList;
  std::vector<RoadType> _roads;
};

}  // namespace

Reward RewardParser::ParseFromServer(std::string_view giftString, const BuildingPropertiesList& buildings,
                                     const IStoreProductRewards* store) {
  Collected collected(buildings);
  for (std::string_view part : PropertiesParser::Split(giftString, ",", false)) {
    const Prefix* prefix = nullptr;
    for (const Prefix& candidate : kServerPrefixes) {
      // The first match wins. "GK2" meets "GK" and leaves "2"; if "G" were tried first, the
      // argument would be "K2", which is no number, and the keys would be lost with a logged
      // error.
      if (part.starts_with(candidate.Text)) {
        prefix = &candidate;
        break;
      }
    }
    if (prefix == nullptr) {
      engine::Log::Error("Unrecognized currency type: '" + std::string(part) + "'. This value was passed on from the server.");
      // One unknown part costs only itself; the parts after it are still read.
      continue;
    }
    const std::string_view argument = part.substr(prefix->Text.size());
    switch (prefix->Kind) {
      case PartKind::Product:
        collected.AddProduct(store, prefix->Category, argument);
        break;
      case PartKind::Currency:
        collected.AddCurrency(argument, prefix->Currency);
        break;
      case PartKind::Building:
        collected.AddBuilding(argument);
        break;
      case PartKind::Road:
        collected.AddRoad(argument);
        break;
    }
  }
  return collected.ToReward();
}

// Reads key and amount in pairs. Brackets are optional and need not balance, as all leading and
// trailing ones are stripped; the messages therefore quote the text without them.
Reward RewardParser::ParseFromBalance(std::string_view text, const BuildingPropertiesList& buildings) {
  std::string_view body = text;
  while (body.starts_with('[')) body.remove_prefix(1);
  while (body.ends_with(']')) body.remove_suffix(1);
  if (body.empty() || body == "empty") return Reward();
  const std::vector<std::string_view> pieces = PropertiesParser::Split(body, ",", false);
  // With an odd count some key would lack its amount, and reading pieces[i + 1] below would run
  // past the end.
  if (pieces.size() % 2 != 0) {
    throw std::invalid_argument("Input string '" + std::string(body) + "' does not contain an even amount of entries.");
  }
  Currencies currencies;
  std::vector<const IBuildingProperties*> buildingList;
  std::vector<RoadType> roads;
  for (std::size_t i = 0; i < pieces.size(); i += 2) {
    // Only the key is trimmed here; the amount goes to its parser as it stands.
    const std::string_view key = TrimWhiteSpace(pieces[i]);
    std::int64_t amount = 0;
    try {
      // The amount is parsed before the key is looked up, so an entry with both an unknown key and
      // a bad number is reported for its number.
      amount = ParseBalanceInteger(pieces[i + 1], kMin, kMax, "int64");
    } catch (const std::exception&) {
      throw std::invalid_argument("The second value of an entry could not be parsed to long: " +
                                  std::string(pieces[i + 1]) + ".");
    }
    // The order decides for a key that fits more than one kind: currency, then road, then
    // building.
    if (CurrencyEnumExtensions::ToCurrencyType(key) != CurrencyType::Unknown) {
      currencies = currencies + Currency(std::string(key), amount);
    } else if (const std::optional<RoadType> road = TryParseRoadTypeName(key)) {
      // A road is either granted or not, so its amount must parse but is not used further, and a
      // repeated road is listed once. Server gift strings, in contrast, keep repeated roads.
      if (std::find(roads.begin(), roads.end(), *road) == roads.end()) roads.push_back(*road);
    } else if (const BuildingProperties* building = buildings.GetBuildingProperties(key)) {
      // The servers may override balance values; an absurd count must not exhaust the memory.
      if (amount > MaxBuildingsPerEntry) {
        throw std::invalid_argument("A reward of " + std::to_string(amount) + " '" + std::string(key) +
                                    "' is more than " + std::to_string(MaxBuildingsPerEntry) + ".");
      }
      // An amount of 0 or below adds no copies and is not an error.
      for (std::int64_t copy = 0; copy < amount; ++copy) buildingList.push_back(building);
    } else {
      throw std::invalid_argument("Unknown Reward '" + std::string(key) + "' found.");
    }
  }
  return Reward(currencies, buildingList, std::move(roads));
}

Reward RewardParser::ParseFromFirebaseMessage(std::span<const std::pair<std::string, std::string>> data,
                                              const BuildingPropertiesList& buildings) {
  Collected collected(buildings);
  for (const auto& [key, value] : data) {
    const std::string lower = Lower(key);
    for (const MessageKeys& set : kMessageKeys) {
      // A key found in no set falls through all of them and is dropped without a log entry.
      if (std::find(set.Keys.begin(), set.Keys.end(), lower) == set.Keys.end()) continue;
      switch (set.Kind) {
        case PartKind::Currency:
          collected.AddCurrency(value, set.Currency);
          break;
        case PartKind::Building:
          collected.AddBuilding(value);
          break;
        case PartKind::Road:
          collected.AddRoad(value);
          break;
        // No entry of kMessageKeys has this kind; the case completes the switch over PartKind.
        case PartKind::Product:
          break;
      }
      // Leaves the search through the key sets, not the switch: the key has been handled and the
      // next data entry follows.
      break;
    }
  }
  return collected.ToReward();
}

}  // namespace isle
