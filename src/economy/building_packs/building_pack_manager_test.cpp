// Building packs over the shipped store products and live pack sales from a pulled timeline: which
// packs are offered and in which order, the sale's identity and stored form, and when the sale
// popup opens by itself.
#include "src/economy/building_packs/building_pack_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/testing/log_capture.h"
#include "src/citylife/requestable_assets/testing/fake_loaded_asset.h"
#include "src/buildings/properties/i_building_properties.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/economy/building_packs/building_pack_elements.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/economy/building_packs/building_packs_popup_request.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/events/live_ops_event_factory.h"
#include "src/liveops/testing/land_sales.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using Type = BuildingPackType;
using Product = BuildingPackProductType;

// Builds one pack entry with isNew fixed at false. The defaults make an enabled regular pack, so a
// test spells out only what differs.
BuildingPackProperties Pack(Type type, std::string name, std::string group, int order, bool enabled = true,
                            Product product = Product::RegularPack) {
  return BuildingPackProperties(enabled, type, std::move(name), std::move(group), order, false, product);
}

// The shipped packs: winter (regular, enabled), winter micro (disabled), amusement park (regular).
std::vector<BuildingPackProperties> ShippedPacks() {
  // The two winter packs share one type, so a single sale of that type covers both, and one group,
  // where orders 0 and 1 put the regular pack before the micro one. The amusement park is alone in
  // its group.
  return {Pack(Type::WinterHolidayPack, "building_pack_winter_holiday", "winter", 0),
          Pack(Type::WinterHolidayPack, "building_pack_winter_holiday_micro", "winter", 1, false, Product::MicroPack),
          Pack(Type::AmusementParkPack, "building_pack_amusement_park", "amusement", 0)};
}

// A base of the fixture rather than members of it: bases are built before the members and
// destroyed after them, so the world is there for as long as the store and the live ops that use
// it.
struct Services {
  testing::RecordedServices recorded;
  testing::LiveOpsWorld world;
};

// Runs a real manager over a local store and a simulated world. The constructor fills the store,
// Start creates the manager, Pull brings sales into the timeline and Loaded gives a sale its
// artwork, which is the step that puts packs on sale. Start has to come before any helper that
// looks at the packs.
class BuildingPackManagerTest : public ::testing::Test, protected Services {
 protected:
  // The store has to be synced and its answers delivered before a test calls Start, because packs
  // are offered on sale only with both of their store products.
  BuildingPackManagerTest() {
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    platform = std::make_shared<sdk::LocalPurchasingSdk>(settings);
    store = std::make_unique<IAPStore>(controller.PurchaseRoot(), std::nullopt, world.runner, controller,
                                       testing::LumoFactory(), testing::FixedNow, platform);
    EXPECT_TRUE(testing::RunToEnd(world.clock.loop, world.runner, store->SyncWithServer(false)));
    platform->DeliverAnswers();
    liveOps = std::make_unique<LiveOps>(StorageDictionary(), LiveOpsPullFields{}, world.Dependencies(),
                                        LiveOpsSettings{});
  }
  // The manager goes first because it refers to the live ops and the store. It is null when Start
  // was never called. Tests that start several managers have already released the last one, so
  // Release is called on it a second time here.
  ~BuildingPackManagerTest() override {
    if (manager) manager->Release();
    liveOps->Release();
    store->Release();
  }

  // Can be called again in one test, but the former manager must be released first: the next line
  // replaces the properties it refers to while it still exists.
  void Start(double cooldownHours = 24, std::vector<BuildingPackProperties> packs = ShippedPacks()) {
    properties = std::make_unique<BuildingPackManagerProperties>(cooldownHours, true, std::move(packs));
    manager = std::make_unique<BuildingPackManager>(saved, *properties, popups, liveOps->LiveOpsEventsManager(),
                                                    liveOps->LiveOpsEventQueryManager(), *store, world.trusted);
  }
  // Whole seconds since the Unix epoch for a moment given in hours from the world's present. A
  // negative value lies in the past: -1 is 3600 seconds ago. Any fraction of a second is cut off.
  std::int64_t Unix(double hours) const {
    return static_cast<std::int64_t>((world.Now().AddHours(hours) - engine::DateTime::UnixEpoch).TotalSeconds());
  }
  // With the default times the sale began an hour ago and has 48 hours left, so it is already
  // running when pulled. The theme goes into the JSON unescaped, both as the pack type and as part
  // of the content key, so it must be a plain word.
  std::string Sale(std::int64_t id, const char* theme, double startInHours = -1, double endInHours = 48) const {
    return "{\"id\": " + std::to_string(id) +
           R"(, "minimum_days_played": 0, "event_type": "BuildingPackSaleEvent", "start_timestamp": )" +
           std::to_string(Unix(startInHours)) + ", \"end_timestamp\": " + std::to_string(Unix(endInHours)) +
           R"(, "properties": ["buildingPack.buildingPackType = )" + theme +
           R"("], "content_asset_key": "sale_)" + theme + "\"}";
  }
  // Parses the sales as one web answer, then lets the world run so that the timeline takes them
  // up. Earlier sales need not be repeated: the cooldown test pulls its second sale alone and
  // still finds the first one running.
  void Pull(const std::vector<std::string>& events) {
    std::string text = "{\"sales\": [";
    for (std::size_t i = 0; i < events.size(); ++i) text += (i > 0 ? ", " : "") + events[i];
    liveOps->LiveOpsEventsWebManager().ParseWebRequest(text + "]}");
    world.Play(1, 2);
  }
  // Null both for an id the timeline does not have and for an event of another kind. The bare
  // pointer keeps nothing alive, so use it only while the event is in the timeline.
  BuildingPackSaleLiveOpsEvent* SaleOf(std::int64_t id) const {
    return dynamic_cast<BuildingPackSaleLiveOpsEvent*>(
        liveOps->LiveOpsEventsManager().Timeline().TryGetLiveOpsEventOfID(id).get());
  }
  // Stands in for the download by setting the assets directly, with shopItem telling whether the
  // sale has its own shop picture. The assertion on null leaves only this helper, so the calling
  // test fails but runs on.
  static void Loaded(BuildingPackSaleLiveOpsEvent* sale, bool shopItem = false) {
    ASSERT_NE(sale, nullptr);
    sale->SetAssets(BuildingPackSaleEventAssets{nullptr, shopItem, false});
  }
  std::vector<std::string> Available() const {
    std::vector<std::string> names;
    for (const auto& pack : manager->AvailableBuildingPacks()) names.push_back(pack->Properties().GameProductName());
    return names;
  }
  // Null when nothing is on top and also when the top request is of another kind, so a null here
  // means only that no building pack popup is on top.
  std::shared_ptr<BuildingPacksPopupRequest> Popup() const {
    return std::dynamic_pointer_cast<BuildingPacksPopupRequest>(popups.TopPopupRequest());
  }
  // Looks a pack up by name because the shuffled groups make its index unpredictable. The
  // reference is good only while the manager keeps its packs.
  const BuildingPack& PackNamed(std::string_view name) const {
    for (const auto& pack : manager->AllBuildingPacks()) {
      if (pack->Properties().GameProductName() == name) return *pack;
    }
    // A misspelt name ends the test here, as there is no pack to return a reference to.
    throw std::logic_error("no pack");
  }

  // The order of these members matters: they are destroyed from last to first, so the manager goes
  // before the properties, popups, live ops and store it was given.
  StorageController controller;
  std::shared_ptr<sdk::LocalPurchasingSdk> platform;
  std::unique_ptr<IAPStore> store;
  std::unique_ptr<LiveOps> liveOps;
  PopupManager popups;
  StorageDictionary saved;
  std::unique_ptr<BuildingPackManagerProperties> properties;
  std::unique_ptr<BuildingPackManager> manager;
};

// Follows the disabled micro pack through one sale: not offered, loading, on sale, and gone again
// when the sale is cancelled.
TEST_F(BuildingPackManagerTest, ADisabledPackIsOfferedOnlyWhileItsSaleRunsWithArtworkAndBothProducts) {
  Start();
  EXPECT_EQ(manager->AvailableBuildingPacks().size(), 2u);
  const BuildingPack& micro = PackNamed("building_pack_winter_holiday_micro");
  EXPECT_FALSE(micro.IsAvailable());

  Pull({Sale(7, "WinterHolidayPack")});
  // Started, artwork still downloading: loading, not on sale, and no popup for any pack.
  EXPECT_TRUE(micro.IsLoadingSale());
  // The sale has started, but without artwork the pack must not count as on sale, or the popup
  // would open with nothing to show for it.
  EXPECT_FALSE(micro.IsOnSale());
  EXPECT_EQ(Popup(), nullptr);

  // Nothing is played after this: the packs, the offered list and the popup are all expected to
  // have followed by the time SetAssets returns.
  Loaded(SaleOf(7));
  EXPECT_TRUE(micro.IsOnSale());
  EXPECT_TRUE(micro.IsAvailable());
  EXPECT_FALSE(micro.IsLoadingSale());
  EXPECT_EQ(micro.GetStoreProduct(true)->Identifier, "com.isletown.buildingpack.wintermicro.sale");
  EXPECT_EQ(micro.GetStoreProduct(false)->Identifier, "com.isletown.buildingpack.wintermicro");
  // The winter packs on sale come first, in their group order; the amusement park is not on sale.
  EXPECT_EQ(Available(), (std::vector<std::string>{"building_pack_winter_holiday", "building_pack_winter_holiday_micro",
                                                   "building_pack_amusement_park"}));
  // The regular winter pack opened the automatic popup; the micro one waits for the cooldown.
  auto popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsSaleRequest());
  // This is the first sale popup of the session, the one that scrolls. The cooldown test checks
  // that a later one does not.
  EXPECT_TRUE(popup->ShowScrollAnimation());
  // A popup holds packs of one product type, so the micro pack is missing here although it is on
  // sale too.
  ASSERT_EQ(popup->BuildingPacks().size(), 1u);
  EXPECT_EQ(popup->BuildingPacks()[0]->Properties().GameProductName(), "building_pack_winter_holiday");
  EXPECT_TRUE(popup->IsValid());
  // Exact equality works because the simulated clock has not moved since the popup opened.
  EXPECT_EQ(manager->LastAutoSalePopupShown(), world.Now());

  // The sale leaves: the popup still waiting is no longer valid, the micro pack no longer offered.
  liveOps->LiveOpsEventsManager().CancelEvent(7);
  // The cancelled sale is looked at only after the world has run on, as with a pull.
  world.Play(1, 2);
  EXPECT_FALSE(micro.IsAvailable());
  // This is the same request object that was valid above. It judges its packs when asked, not when
  // it was made, so a waiting popup can lapse.
  EXPECT_FALSE(popup->IsValid());
  // A pack request from the shop is always valid.
  EXPECT_TRUE(BuildingPacksPopupRequest(manager->AllBuildingPacks()[0]).IsValid());
}

// Gives the shop picture to one sale and then to the other, and expects the first place to move
// with it.
TEST_F(BuildingPackManagerTest, OfTwoPacksOnSaleTheOneWithAShopPictureComesFirst) {
  for (bool amusementHasPicture : {false, true}) {
    SCOPED_TRACE(amusementHasPicture);
    // The same seed in both rounds gives the same group shuffle, so a change of the first pack can
    // come only from the picture and not from chance.
    engine::Random::InitState(3);
    // New live ops with empty storage, so that sales 1 and 2 of the first round are not still in
    // the timeline during the second.
    liveOps = std::make_unique<LiveOps>(StorageDictionary(), LiveOpsPullFields{}, world.Dependencies(),
                                        LiveOpsSettings{});
    Start();
    Pull({Sale(1, "WinterHolidayPack"), Sale(2, "AmusementParkPack")});
    // Exactly one of the two sales has a picture in each round. In the first round it is the
    // winter sale, which the winter micro pack shares, and the group order then puts the regular
    // winter pack ahead of it.
    Loaded(SaleOf(1), !amusementHasPicture);
    Loaded(SaleOf(2), amusementHasPicture);
    const std::string first = manager->AvailableBuildingPacks()[0]->Properties().GameProductName();
    EXPECT_EQ(first, amusementHasPicture ? "building_pack_amusement_park" : "building_pack_winter_holiday");
    // The next round replaces the live ops and the properties before this manager is destroyed, so
    // it has to let go of them now.
    manager->Release();
    liveOps->Release();
  }
}

TEST_F(BuildingPackManagerTest, TheCooldownHoldsBackTheAutomaticPopupButNotTheButton) {
  Start(24);
  Pull({Sale(1, "AmusementParkPack")});
  Loaded(SaleOf(1));
  ASSERT_NE(Popup(), nullptr);
  // Clears the first popup, so that one found later can only be new.
  popups.CloseAllPopups(true);
  // Two hours later a second sale starts: no popup by itself.
  world.Play(2 * 3600.0);
  // Only two of the 24 hours have passed since the automatic popup.
  Pull({Sale(2, "WinterHolidayPack")});
  Loaded(SaleOf(2));
  EXPECT_EQ(Popup(), nullptr);
  // The HUD button still shows it, now without the scroll animation.
  EXPECT_TRUE(manager->TryShowSaleBuildingPacksPopup(Product::RegularPack));
  ASSERT_NE(Popup(), nullptr);
  // The automatic popup has already used up the session's one scroll animation.
  EXPECT_FALSE(Popup()->ShowScrollAnimation());
  // The first sale still has most of its 48 hours left, so the amusement park and the regular
  // winter pack are both on sale.
  EXPECT_EQ(Popup()->BuildingPacks().size(), 2u);
  // The winter sale covers the winter micro pack too, which its own button shows alone.
  popups.CloseAllPopups(true);
  EXPECT_TRUE(manager->TryShowSaleBuildingPacksPopup(Product::MicroPack));
  ASSERT_EQ(Popup()->BuildingPacks().size(), 1u);
  EXPECT_EQ(Popup()->BuildingPacks()[0]->ProductType(), Product::MicroPack);

  // The time of the automatic popup is saved; after a restart the cooldown still holds.
  saved = manager->Serialize();
  // The default is a date that differs from the real one, so a missing key would fail the
  // comparison instead of passing unnoticed.
  EXPECT_EQ(saved.GetDateTime(BuildingPackManager::LastAutoSalePopupShownKey, engine::DateTime::MinValue),
            manager->LastAutoSalePopupShown());
}

TEST_F(BuildingPackManagerTest, ASaleOfAThemeNoPackHasOrOfUnreadablePropertiesChangesNothing) {
  Start(24, {Pack(Type::WinterHolidayPack, "building_pack_winter_holiday", "winter", 0)});
  int changes = 0;
  // Subscribed after Start, so changes made while the manager was being built are not counted.
  manager->AvailableBuildingPacksChangedEvent.Add([&] { ++changes; });
  Pull({Sale(3, "AmusementParkPack"), Sale(4, "NoSuchTheme")});
  // This sale did join the timeline, so the zero changes below come from no pack matching it and
  // not from the sale being absent. The unreadable sale in the same pull did not stop it.
  ASSERT_NE(SaleOf(3), nullptr);
  Loaded(SaleOf(3));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(Available(), std::vector<std::string>{"building_pack_winter_holiday"});
  EXPECT_FALSE(manager->AvailableBuildingPacks()[0]->IsOnSale());
  EXPECT_FALSE(manager->AvailableBuildingPacks()[0]->IsLoadingSale());
  EXPECT_EQ(Popup(), nullptr);
  // A sale whose theme does not read never joins the timeline.
  EXPECT_EQ(SaleOf(4), nullptr);
}

TEST_F(BuildingPackManagerTest, TheSalePercentageComesFromThePriceOrElseTheDollarPrice) {
  Start();
  // Shipped: 24.99 full and 14.99 on sale.
  const BuildingPack& park = PackNamed("building_pack_amusement_park");
  // About 0.4002, as 14.99 / 24.99 is close to 0.5998. The expected value is calculated instead of
  // written out so that its decimals match exactly.
  EXPECT_EQ(park.SalePercentage(), engine::Decimal::One - engine::Decimal::Parse("14.99") / engine::Decimal::Parse("24.99"));
  struct Case {
    const char* fullPrice;
    const char* fullDollar;
    const char* salePrice;
    const char* saleDollar;
    const char* expected;
  };
  // The dollar price steps in for each product by itself. In the last row the full price stays 10
  // and only the sale falls back to its dollar price, giving 1 - 6 / 10 = 0.4; taking dollars for
  // both would give 1 - 6 / 99, about 0.94.
  const Case cases[] = {
      {"10", "0", "6", "0", "0.4"},
      {"0", "10", "0", "6", "0.4"},
      {"0", "0", "6", "0", "0"},  // no full price at all: nothing is taken off
      {"10", "99", "0", "6", "0.4"},
  };
  // These point at the products the pack itself reads, so the prices written in the loop change
  // its next percentage.
  LumoStoreProduct* full = park.GetStoreProduct(false);
  LumoStoreProduct* sale = park.GetStoreProduct(true);
  ASSERT_NE(full, nullptr);
  ASSERT_NE(sale, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fullPrice) + "/" + c.fullDollar + " " + c.salePrice + "/" + c.saleDollar);
    full->Price = engine::Decimal::Parse(c.fullPrice);
    full->DollarPrice = engine::Decimal::Parse(c.fullDollar);
    sale->Price = engine::Decimal::Parse(c.salePrice);
    sale->DollarPrice = engine::Decimal::Parse(c.saleDollar);
    EXPECT_EQ(park.SalePercentage(), engine::Decimal::Parse(c.expected));
  }
}

TEST_F(BuildingPackManagerTest, GroupsAreShuffledAndPacksOfAGroupStayTogetherInTheirOrder) {
  // The groups are interleaved and their packs listed out of order, so neither the grouping nor
  // the sorting can succeed just by keeping the input order.
  std::vector<BuildingPackProperties> packs = {
      Pack(Type::WinterHolidayPack, "a2", "a", 2), Pack(Type::WinterHolidayPack, "b1", "b", 1),
      Pack(Type::WinterHolidayPack, "a1", "a", 1), Pack(Type::WinterHolidayPack, "c1", "c", 1),
      Pack(Type::WinterHolidayPack, "b0", "b", 0)};
  std::set<std::string> orders;
  for (int seed = 0; seed < 30; ++seed) {
    // Fixed seeds make the 30 shuffles the same on every run, so the count of orders at the end
    // cannot fail by chance.
    engine::Random::InitState(seed);
    Start(24, packs);
    std::string order;
    for (const auto& pack : manager->AllBuildingPacks()) order += pack->Properties().GameProductName() + " ";
    // Finding the two names side by side proves both that nothing came between them and that the
    // lower group order is first.
    EXPECT_NE(order.find("a1 a2"), std::string::npos) << order;
    EXPECT_NE(order.find("b0 b1"), std::string::npos) << order;
    for (std::size_t i = 0; i < manager->AllBuildingPacks().size(); ++i) {
      // The sort order is the place in the whole list, not the order within a group. With the
      // groups as c, b, a it is c1 0, b0 1, b1 2, a1 3, a2 4.
      EXPECT_EQ(manager->AllBuildingPacks()[i]->SortOrder(), static_cast<std::int32_t>(i));
    }
    orders.insert(order);
    manager->Release();
  }
  // Three groups can be arranged in 3 * 2 * 1 = 6 ways.
  EXPECT_EQ(orders.size(), 6u) << "every order of three groups occurs";
}

TEST_F(BuildingPackManagerTest, APacksGridElementsAreItsKindsOfBuildingRoadAndCurrencyLargestFirst) {
  const Properties shipped(nullptr);
  // Both packs are in one group, so there is nothing to shuffle and the sold pack is at index 0.
  Start(24, {Pack(Type::WinterHolidayPack, "building_pack_winter_holiday", "winter", 0),
             Pack(Type::WinterHolidayPack, "no_such_product", "winter", 1)});
  auto elements = CreateBuildingPackElements(*manager->AllBuildingPacks()[0], shipped.BuildingPropertiesList(),
                                             shipped.WalkerPropertiesList());
  ASSERT_TRUE(elements.has_value());
  std::vector<std::string> seen;
  for (const auto& element : *elements) {
    // The size leads each line, so the expected list also shows the sorting: the one element of
    // size 2 is ahead of those of size 0.
    std::string line = std::to_string(static_cast<int>(element->Size)) + " ";
    if (const auto* building = dynamic_cast<const BuildingPackBuildingElement*>(element.get())) {
      line += building->BuildingReward->BuildingProperties().BaseKey() + " x" + std::to_string(building->Amount);
    } else if (const auto* road = dynamic_cast<const BuildingPackRoadElement*>(element.get())) {
      line += "road " + std::to_string(static_cast<int>(road->RoadType));
    } else if (const auto* currency = dynamic_cast<const BuildingPackCurrencyElement*>(element.get())) {
      line += currency->Currency.ToString();
    } else {
      line += "walker";
    }
    seen.push_back(line);
  }
  // The landmark is large; a decoration two tiles wide stays small; the lanterns are one element of two.
  EXPECT_EQ(seen, (std::vector<std::string>{"2 whaleboneClocktower x1", "0 driftwoodArch x1", "0 lanternPost x2",
                                            "0 mossyBench x1", "0 road 2", "0 Gold:50"}));
  // A pack whose product the store does not sell has no grid.
  const BuildingPack* unsold = manager->AllBuildingPacks()[0]->Properties().GameProductName() == "no_such_product"
                                   ? manager->AllBuildingPacks()[0].get()
                                   : manager->AllBuildingPacks()[1].get();
  // The result is an empty optional, not an empty list, so a caller can tell a pack that is not
  // sold from one without contents.
  EXPECT_FALSE(CreateBuildingPackElements(*unsold, shipped.BuildingPropertiesList(), shipped.WalkerPropertiesList()));
}

TEST(BuildingPackSaleLiveOpsEventTest, ReadsItsJsonKeepsItsStoredFormAndComparesByContent) {
  testing::LiveOpsWorld world;
  const LiveOpsEventCommon common = LiveOpsEventCommon::Until(world.Now().AddDays(2), 9);
  struct Case {
    const char* json;
    bool parsed;
    bool valid;
  };
  // A missing list or key, or a list of the wrong kind, gives no event at all. An empty key, or
  // properties that do not name the pack type, give an event that is not valid. The type may be
  // written as a name or as its number, 1 for the amusement park.
  const Case cases[] = {
      {R"({"properties": ["buildingPack.buildingPackType = AmusementParkPack"], "content_asset_key": "k"})", true, true},
      {R"({"properties": ["buildingPack.buildingPackType = 1"], "content_asset_key": "k"})", true, true},
      {R"({"content_asset_key": "k"})", false, false},
      {R"({"properties": ["buildingPack.buildingPackType = AmusementParkPack"]})", false, false},
      {R"({"properties": ["buildingPack.buildingPackType = AmusementParkPack"], "content_asset_key": ""})", true, false},
      {R"({"properties": ["buildingPack.other = 1"], "content_asset_key": "k"})", true, false},
      {R"({"properties": "not a list", "content_asset_key": "k"})", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto json = Json::MiniJsonDictionary::TryParseJson(c.json);
    ASSERT_TRUE(json.has_value());
    auto event = BuildingPackSaleLiveOpsEvent::FromJson(*json, world.Dependencies(), common);
    ASSERT_EQ(event != nullptr, c.parsed);
    if (!event) continue;
    EXPECT_EQ(event->IsValid(), c.valid);
    EXPECT_TRUE(event->CanRunMultipleInstances());
    if (!c.valid) continue;
    EXPECT_EQ(event->Properties()->BuildingPackType, Type::AmusementParkPack);
    // Stored and read back through the factory: the same event.
    std::unique_ptr<LiveOpsEvent> again = LiveOpsEventFactory::TryDeserialize(event->Serialize(), world.Dependencies());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(event->Equals(again.get()));
    const auto content = event->ContentRequest();
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->Key, "k");
    // Nine days from now is seven days past the date given to the common part, so the artwork is
    // asked for beyond that date.
    EXPECT_EQ(content->Until, world.Now().AddDays(9));
  }
  // All three share the same common part, so the differences found below come from the pack type
  // alone and from the content key alone.
  auto one = BuildingPackSaleLiveOpsEvent(common, world.Dependencies(), {"buildingPack.buildingPackType = 0"}, "k");
  auto other = BuildingPackSaleLiveOpsEvent(common, world.Dependencies(), {"buildingPack.buildingPackType = 1"}, "k");
  auto otherKey = BuildingPackSaleLiveOpsEvent(common, world.Dependencies(), {"buildingPack.buildingPackType = 0"}, "j");
  EXPECT_FALSE(one.Equals(&other));
  EXPECT_FALSE(one.Equals(&otherKey));
  // A stored event without its content key reads back as "Unknown".
  StorageDictionary stored = one.Serialize();
  stored.Remove(BuildingPackSaleLiveOpsEvent::ContentRequestableAssetKey);
  EXPECT_EQ(BuildingPackSaleLiveOpsEvent(stored, world.Dependencies()).ContentAssetKey(), "Unknown");
}

// A running sale asks for its artwork package; the pictures the display and shop need decide
// whether it counts as loaded.
TEST(BuildingPackSaleLiveOpsEventTest, ItsDownloadedArtworkIsReadWhenTheRequiredPicturesAreThere) {
  testing::LiveOpsWorld world;
  const LiveOpsEventCommon common = LiveOpsEventCommon::Until(world.Now().AddDays(2), 9);
  auto package = [](std::map<std::string, std::string> images) {
    return std::make_shared<testing::FakeLoadedAsset>(
        testing::FakeLoadedAsset::Contents{.images = std::move(images), .spriteSheets = {}, .texts = {}});
  };
  // One picture serves for every image, because only the names in the package decide the outcome.
  const std::string picture = "ui/panels/cream";
  struct Case {
    const char* name;
    std::shared_ptr<const ILoadedAsset> asset;
    bool loaded;
    bool shopItem;
    bool shopTab;
  };
  const Case cases[] = {
      {"all four", package({{"HUDButton", picture}, {"SaleBanner", picture}, {"OptionalShopItem", picture}, {"OptionalShopTab", picture}}),
       true, true, true},
      {"the two required", package({{"HUDButton", picture}, {"SaleBanner", picture}}), true, false, false},
      {"no banner", package({{"HUDButton", picture}}), false, false, false},
      {"none", nullptr, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture in each round, so an error logged for one case is not found in the next.
    engine::testing::LogCapture log;
    // Declared before the event, which reaches it through a bare pointer, so it is destroyed after
    // the event.
    testing::LoadedAssetRequester requester(c.asset);
    LiveOpsEventDependencies dependencies = world.Dependencies();
    dependencies.AssetRequester = &requester;
    BuildingPackSaleLiveOpsEvent event(common, dependencies, {"buildingPack.buildingPackType = 0"}, "k");
    // Comes to 1 when the pictures are read and also when there is no package at all, but stays 0
    // when a package lacks its banner.
    int changes = 0;
    // Has to be added before the routine starts, since the package is handed over during that call
    // and the change would be missed.
    event.AssetsChangedEvent.Add([&] { ++changes; });
    event.StartStateRoutine();
    ASSERT_EQ(event.Assets().has_value(), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(event.Assets()->HasOptionalShopItem, c.shopItem);
      EXPECT_EQ(event.Assets()->HasOptionalShopTab, c.shopTab);
      EXPECT_EQ(event.StartAsset(), c.asset.get());
    }
    // A package without its banner changes nothing and says why.
    EXPECT_EQ(changes, c.asset != nullptr && !c.loaded ? 0 : 1);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Failed to parse BuildingPackSaleEventAssets: no image SaleBanner"),
              c.asset != nullptr && !c.loaded);
    event.Release();
  }
}

}  // namespace
}  // namespace isle
