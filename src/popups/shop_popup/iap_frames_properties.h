// The balance data's look of the shop's store-product cards ("iapFrames"): which card of the list
// carries the best-value and popular-choice banners, and whether and how currency cards show their
// value against the first pack.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/gui/purchase_buttons/iap_shop_badge_type.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class IapFrameWithBannerProperties {
 public:
  static constexpr std::string_view BestValueBannerIndexKey = "bestValueBannerIndex";
  static constexpr std::string_view PopularChoiceBannerIndexKey = "popularChoiceBannerIndex";

  explicit IapFrameWithBannerProperties(const IPropertyDictionary& dictionary);
  virtual ~IapFrameWithBannerProperties() = default;

  std::int32_t BestValueBannerIndex;
  std::int32_t PopularChoiceBannerIndex;
};

class CurrencyIapFrameProperties final : public IapFrameWithBannerProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "currencyIapFrames";
  static constexpr std::string_view ShowValueBadgeKey = "showValueBadge";
  static constexpr std::string_view ValueBadgeTypeKey = "valueBadgeType";

  explicit CurrencyIapFrameProperties(const IPropertyDictionary& dictionary);

  bool ShowValueBadge;
  IapShopBadgeType ValueBadgeType;
};

class TreasureChestIapFrameProperties final : public IapFrameWithBannerProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "treasureChestIapFrames";
  using IapFrameWithBannerProperties::IapFrameWithBannerProperties;
};

class IapFramesProperties {
 public:
  static constexpr std::string_view PropertiesBaseKey = "iapFrames";

  // Throws PropertiesException naming the key for a missing or malformed value.
  explicit IapFramesProperties(const IPropertyDictionaryRoot& root);

  isle::CurrencyIapFrameProperties CurrencyIapFrameProperties;
  isle::TreasureChestIapFrameProperties TreasureChestIapFrameProperties;
};

}  // namespace isle
