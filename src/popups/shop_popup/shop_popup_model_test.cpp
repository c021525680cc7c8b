// The shop's parts that need no screen: which tab a request opens, the value of a pack per unit of
// price, the card looks of the balance data and the layout file's fallbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/core/testing/log_capture.h"
#include "src/economy/shop/building_preview_badge_properties.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/shop_popup/iap_frames_properties.h"
#include "src/popups/shop_popup/shop_currency_content.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/popups/shop_popup/shop_popup_layout.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

using engine::Decimal;

// The three chests share one tab, and a currency without a tab of its own, such as a key, XP or
// Unknown, falls back to Gold.
TEST(ShopPopupRequest, CurrenciesOpenTheirTabAndTheWholeDisplayHides) {
  const struct {
    CurrencyType currency;
    ShopMenuTabs tab;
  } cases[] = {
      {CurrencyType::Cash, ShopMenuTabs::Cash},
      {CurrencyType::Gold, ShopMenuTabs::Gold},
      {CurrencyType::SilverTreasureChest, ShopMenuTabs::Chests},
      {CurrencyType::WoodenTreasureChest, ShopMenuTabs::Chests},
      {CurrencyType::DiamondTreasureChest, ShopMenuTabs::Chests},
      {CurrencyType::SilverKey, ShopMenuTabs::Gold},
      {CurrencyType::XP, ShopMenuTabs::Gold},
      {CurrencyType::Unknown, ShopMenuTabs::Gold},
  };
  for (const auto& c : cases) {
    const ShopPopupRequest request(c.currency);
    EXPECT_EQ(request.Tab(), c.tab) << static_cast<int>(c.currency);
  }
  // A request made without a currency holds an empty optional, which is not the same as the Gold
  // fallback: a reader can still tell that no tab was asked for.
  const ShopPopupRequest lastSeen;
  EXPECT_FALSE(lastSeen.Tab().has_value());
  EXPECT_EQ(lastSeen.BuildingProperties(), nullptr);
  EXPECT_EQ(lastSeen.PopupType().Name(), "ShopPopup");
  EXPECT_EQ(lastSeen.Dismissable(), PopupDismissableType::All);
  EXPECT_TRUE(lastSeen.ShowModalBackground());
  EXPECT_EQ(lastSeen.HiddenHudRegion().HUDRegionFlags(), HUDRegionFlags::All());
}

// AllBuildings has no screen name and gives an empty string, so a caller has to be ready for one.
TEST(ShopPopup, ScreenNamesCarryTheShopWordTwice) {
  EXPECT_EQ(ShopMenuTabName(ShopMenuTabs::Gold), "Shop_gold");
  EXPECT_EQ(ShopMenuTabName(ShopMenuTabs::BuildingPacks), "Shop_building_packs");
  EXPECT_EQ(ShopMenuTabName(ShopMenuTabs::Decorations), "Shop_decorations");
  EXPECT_EQ(ShopMenuTabName(ShopMenuTabs::AllBuildings), "");
}

// The price is rounded to a whole number before the division: 500 for 4.99 counts as 500 / 5 =
// 100. A price that rounds to 0 gives the value 0, which keeps the division from ever seeing a
// zero divisor.
TEST(ShopPopupCurrencyIAPContent, AmountPerPriceRoundsThePriceHalfToEven) {
  const struct {
    std::int64_t amount;
    const char* price;
    const char* expected;
  } cases[] = {
      {500, "4.99", "100"},   // 5 whole units
      {100, "2.5", "50"},     // halves go to the even neighbour: 2
      {100, "3.5", "25"},     // and 4
      {100, "0.49", "0"},     // no whole unit: no value
      {100, "0.5", "0"},      // half of one rounds to 0
      {100, "0", "0"},
      {7, "3", "2.3333333333333333333333333333"},
  };
  for (const auto& c : cases) {
    // Expected values are parsed from text and compared exactly, so the 7 for 3 row also fixes how
    // many digits the division keeps.
    EXPECT_EQ(ShopPopupCurrencyIAPContent::GetAmountPerPrice(c.amount, Decimal::Parse(c.price)), Decimal::Parse(c.expected))
        << c.amount << " for " << c.price;
  }
  // The ratio to the first pack is 1 whenever either side has no value.
  EXPECT_EQ(ShopPopupCurrencyIAPContent::CalculateValuePercentage(Decimal(150), Decimal(100)), Decimal::Parse("1.5"));
  EXPECT_EQ(ShopPopupCurrencyIAPContent::CalculateValuePercentage(Decimal(0), Decimal(100)), Decimal::One);
  EXPECT_EQ(ShopPopupCurrencyIAPContent::CalculateValuePercentage(Decimal(150), Decimal(0)), Decimal::One);
}

// Builds a properties text in which only the badge type and the currency cards' popular choice
// index can vary, so each variant made from it differs from the good text in a single place.
std::string Frames(const std::string& badgeType, bool withPopular = true) {
  std::string text =
      "iapFrames.currencyIapFrames.bestValueBannerIndex = 4\n"
      "iapFrames.currencyIapFrames.showValueBadge = true\n"
      "iapFrames.currencyIapFrames.valueBadgeType = " + badgeType + "\n"
      "iapFrames.treasureChestIapFrames.bestValueBannerIndex = 3\n"
      "iapFrames.treasureChestIapFrames.popularChoiceBannerIndex = 1\n";
  if (withPopular) text += "iapFrames.currencyIapFrames.popularChoiceBannerIndex = 2\n";
  return text;
}

// The two sections carry different indices, 4 and 2 against 3 and 1, so reading one section's
// numbers into the other's member would show.
TEST(IapFramesProperties, ReadsBothCardKindsAndRefusesWhatItCannotRead) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(Frames("FlagMore"), nullptr);
  const IapFramesProperties frames(static_cast<const IPropertyDictionaryRoot&>(*root));
  EXPECT_EQ(frames.CurrencyIapFrameProperties.BestValueBannerIndex, 4);
  EXPECT_EQ(frames.CurrencyIapFrameProperties.PopularChoiceBannerIndex, 2);
  EXPECT_TRUE(frames.CurrencyIapFrameProperties.ShowValueBadge);
  EXPECT_EQ(frames.CurrencyIapFrameProperties.ValueBadgeType, TextBadge::IapShopBadgeType::FlagMore);
  EXPECT_EQ(frames.TreasureChestIapFrameProperties.BestValueBannerIndex, 3);
  EXPECT_EQ(frames.TreasureChestIapFrameProperties.PopularChoiceBannerIndex, 1);

  // Three ways to fail: a badge type that is no known value, a required index left out, and a text
  // with none of the expected keys. Each must throw from the constructor instead of leaving a
  // half-filled object.
  for (const std::string& text : {Frames("Sparkly"), Frames("FlagMore", false), std::string("iapFrames.x = 1\n")}) {
    auto broken = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    EXPECT_THROW(IapFramesProperties(static_cast<const IPropertyDictionaryRoot&>(*broken)), PropertiesException) << text;
  }
}

// Only the commercial list varies. The decoration list is present but empty, which is valid input
// and must not be treated like a missing list.
std::string Badges(const std::string& commercial) {
  return "buildingPreviewBadges.communityBadges = [Happiness]\n"
         "buildingPreviewBadges.commercialBadges = " + commercial + "\n"
         "buildingPreviewBadges.residentialBadges = [People]\n"
         "buildingPreviewBadges.decorationBadges = []\n"
         "buildingPreviewBadges.landmarkBadges = [BoostPercentage,BoostReach]\n";
}

// The figures are compared as vectors, so their order counts too: it must be the order written in
// the list.
TEST(BuildingPreviewBadgeProperties, ListsTheFiguresOfEachKindAndRefusesWhatItCannotRead) {
  auto root = PropertiesFileParser::ParsePropertyFileFormat(Badges("[Profit,TimeUntilProfit,Employees]"), nullptr);
  const BuildingPreviewBadgeProperties badges(static_cast<const IPropertyDictionaryRoot&>(*root));
  using P = BuildingProperty;
  EXPECT_EQ(badges.GetBadgeProperties(BuildingType::Commercial), (std::vector<P>{P::Profit, P::TimeUntilProfit, P::Employees}));
  EXPECT_EQ(badges.GetBadgeProperties(BuildingType::Residential), std::vector<P>{P::People});
  EXPECT_EQ(badges.GetBadgeProperties(BuildingType::Landmark), (std::vector<P>{P::BoostPercentage, P::BoostReach}));
  EXPECT_TRUE(badges.GetBadgeProperties(BuildingType::Decoration).empty());
  {
    // An unsupported kind is answered with an empty list and an error in the log, not with an
    // exception, so both are checked here.
    engine::testing::LogCapture log;
    EXPECT_TRUE(badges.GetBadgeProperties(BuildingType::AllBuildings).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Building Type AllBuildings is not supported!"));
  }
  // An unknown figure, a missing list, or no section at all.
  for (const std::string& text : {Badges("[Profit,Glamour]"), Badges("Profit"),
                                  std::string("buildingPreviewBadges.communityBadges = [Happiness]\n"), std::string("x.y = 1\n")}) {
    // Parsing stands outside EXPECT_THROW on purpose: these texts are well formed as properties,
    // and only the constructor may refuse them. "Profit" without brackets is one of them, a plain
    // value where a list is needed.
    auto broken = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    EXPECT_THROW(BuildingPreviewBadgeProperties(static_cast<const IPropertyDictionaryRoot&>(*broken)), PropertiesException)
        << text;
  }
}

// One text mixes good and broken values to show that they don't affect each other. The word "wide"
// is not a number, [1, 2, 3] is not a pair and 1e9 exceeds the limit of 10000, so these three
// fields keep their defaults while windowSize and tabSpacing are taken.
TEST(ShopPopupLayout, ReadsItsNumbersAndKeepsTheBuiltInOnesForWhatIsBroken) {
  // Created before Parse runs, so that the warnings logged during parsing are there to be checked.
  engine::testing::LogCapture log;
  const ShopPopupLayout layout = ShopPopupLayout::Parse(
      R"({"windowSize": [1000, 500], "tabSpacing": 4, "cardSpacing": "wide", "tabSize": [1, 2, 3], "contentTop": 1e9})");
  const ShopPopupLayout defaults;
  EXPECT_EQ(layout.windowSize, (engine::Vector2{1000, 500}));
  EXPECT_EQ(layout.tabSpacing, 4);
  EXPECT_EQ(layout.cardSpacing, defaults.cardSpacing);
  EXPECT_EQ(layout.tabSize, defaults.tabSize);
  EXPECT_EQ(layout.contentTop, defaults.contentTop);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cardSpacing"));
  // Text that doesn't parse must not throw; it returns the default layout, with windowSize checked
  // as a sample of it.
  EXPECT_EQ(ShopPopupLayout::Parse("not json").windowSize, defaults.windowSize);
}

}  // namespace
}  // namespace isle
