// Balance data of the starter packs: every dictionary of type "starterPack" at the top of the file,
// in file order. Each is offered once per player, from its level on, for a limited time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class StarterPackProperties {
 public:
  static constexpr std::string_view TypeName = "starterPack";

  // Throws PropertiesException for a missing key or a duration that is not a positive number of
  // hours below ten years.
  explicit StarterPackProperties(const IPropertyDictionary& dictionary);
  StarterPackProperties(bool enabled, std::string id, std::string iap, std::string iapFullPrice, double durationHours,
                        std::int32_t unlockLevel);

  bool Enabled() const { return _enabled; }
  const std::string& Id() const { return _id; }
  // The game product names of the offered product and of the full-price one shown beside it.
  const std::string& IAP() const { return _iap; }
  const std::string& IAPFullPrice() const { return _iapFullPrice; }
  double DurationHours() const { return _durationHours; }
  std::int32_t UnlockLevel() const { return _unlockLevel; }

  static std::vector<StarterPackProperties> ReadAll(const IPropertyDictionaryRoot& root);

 private:
  bool _enabled;
  std::string _id;
  std::string _iap;
  std::string _iapFullPrice;
  double _durationHours;
  std::int32_t _unlockLevel;
};

}  // namespace isle
