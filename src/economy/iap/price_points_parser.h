// Price points: the text that lists the products the game offers, from the game server or shipped
// with the game. One "key = value" a line; "version" gives the text's version and "<product>.<field>"
// fills a product record (name, dollar, euro, description, available, type; any other field is a
// custom property). Records come out in the stored form of StoreProduct.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/ordered_map.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class PricePointsConstants {
 public:
  // The shipped default for the running platform, under data/IAP/ with the ".txt" ending.
  static constexpr std::string_view FileForActivePlatform = "defaultpricepoints-android";
  static std::string ResourcePath(std::string_view name) { return "IAP/" + std::string(name) + ".txt"; }
};

class PricePointsParser {
 public:
  static constexpr std::string_view VersionKey = "version";

  struct Result {
    bool Success = false;
    // -1 unless a version was read.
    std::int32_t Version = -1;
    // Possibly partly filled when parsing failed.
    std::vector<StorageDictionary> Records;
  };

  static Result TryParsePricePoints(std::string_view text);
  // The line splitting alone, in text order; false on a duplicate key (named in duplicateKey).
  static bool TryConvertResponseToDictionary(std::string_view text, OrderedMap<std::string, std::string>& result,
                                             std::string* duplicateKey = nullptr);
  // Invariant numbers as the price points write them: white space around, a sign before or after,
  // a decimal point and thousands separators. None for anything else.
  static std::optional<engine::Decimal> ParseInvariantDecimal(std::string_view text);
  static std::optional<std::int32_t> ParseInvariantInt32(std::string_view text);
};

}  // namespace isle
