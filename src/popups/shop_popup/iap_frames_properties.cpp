/*
 * Reads the shop's card settings out of nested property dictionaries while the objects are being
 * constructed, so a failed read leaves no half-filled object behind. The root constructor finds
 * the shared section and hands one nested dictionary to each kind of card.
 */
#include "src/popups/shop_popup/iap_frames_properties.h"

#include <string>

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {

namespace {

// Names must match exactly, including case: "flagfree" throws instead of falling back to Default.
IapShopBadgeType ParseBadgeType(const IPropertyDictionary& dictionary) {
  using Type = IapShopBadgeType;
  const std::string name = dictionary.GetProperty<std::string>(CurrencyIapFrameProperties::ValueBadgeTypeKey);
  if (name == "Default") return Type::Default;
  if (name == "CircleMore") return Type::CircleMore;
  if (name == "FlagMore") return Type::FlagMore;
  if (name == "FlagFree") return Type::FlagFree;
  throw PropertiesException("Unknown IapShopBadgeType '" + name + "' for '" +
                            std::string(CurrencyIapFrameProperties::ValueBadgeTypeKey) + "'");
}

}  // namespace

IapFrameWithBannerProperties::IapFrameWithBannerProperties(const IPropertyDictionary& dictionary)
    : BestValueBannerIndex(dictionary.GetProperty<std::int32_t>(BestValueBannerIndexKey)),
      PopularChoiceBannerIndex(dictionary.GetProperty<std::int32_t>(PopularChoiceBannerIndexKey)) {}

// The base reads both banner indices from the same dictionary. The badge type is parsed even when
// ShowValueBadge is false, so the data needs a valid name either way.
CurrencyIapFrameProperties::CurrencyIapFrameProperties(const IPropertyDictionary& dictionary)
    : IapFrameWithBannerProperties(dictionary),
      ShowValueBadge(dictionary.GetProperty<bool>(ShowValueBadgeKey)),
      ValueBadgeType(ParseBadgeType(dictionary)) {}

// The isle:: prefix is needed because the members bear the names of their types.
IapFramesProperties::IapFramesProperties(const IPropertyDictionaryRoot& root)
    : CurrencyIapFrameProperties(
          root.GetPropertyDictionary(PropertiesBaseKey).GetNestedPropertyDictionary(isle::CurrencyIapFrameProperties::PropertiesBaseKey)),
      TreasureChestIapFrameProperties(root.GetPropertyDictionary(PropertiesBaseKey)
                                          .GetNestedPropertyDictionary(isle::TreasureChestIapFrameProperties::PropertiesBaseKey)) {}

}  // namespace isle
