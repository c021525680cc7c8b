// Server objects into events: the common fields, each class's own, and hostile objects refused
// one by one with a log line; stored events back by their type number.
#include "src/liveops/events/live_ops_event_factory.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

using engine::LogLevel;

// Every parse below passes empty dependencies, so what these tests read must come from the JSON or
// the stored dictionary alone. The world base supplies Now() for the events that are built
// directly.
class LiveOpsEventFactoryTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // Text that is not JSON fails the test here before null is returned. Without that check a typo
  // in a test's own text would pass for a refusal by the factory, which is also null.
  std::unique_ptr<LiveOpsEvent> Parse(const std::string& text, std::int64_t& id, bool& cancelled) {
    std::optional<Json::MiniJsonDictionary> json = Json::MiniJsonDictionary::TryParseJson(text);
    EXPECT_TRUE(json.has_value()) << text;
    if (!json) return nullptr;
    return LiveOpsEventFactory::TryParseFromJson(*json, {}, id, cancelled);
  }
  // For tests that only care whether an event comes out; the id and the cancelled flag are thrown
  // away.
  std::unique_ptr<LiveOpsEvent> Parse(const std::string& text) {
    std::int64_t id = 0;
    bool cancelled = false;
    return Parse(text, id, cancelled);
  }
  // A whole object of the type, with its own fields appended.
  static std::string Object(const std::string& type, const std::string& own, const std::string& common = "") {
    // The two extras are joined differently: own gets its comma here, while common is pasted
    // straight after end_timestamp and must bring its own leading comma, as in ",
    // \"pre_start_days\": 0.5". The timestamps lie 86,400 seconds apart, a run of exactly one day,
    // and the minimum of 0 days played keeps that condition from refusing the object.
    return R"({"id": 7, "minimum_days_played": 0, "event_type": ")" + type +
           R"(", "start_timestamp": 1700000000, "end_timestamp": 1700086400)" + common +
           (own.empty() ? "" : ", " + own) + "}";
  }
};

// One object per type string, each cast to its concrete class, so a string wired to the wrong
// class fails the ASSERT before any field is read through the pointer.
TEST_F(LiveOpsEventFactoryTest, EachTypeStringReadsItsOwnFields) {
  auto sale = Parse(Object("BuildingSaleEvent", R"("building_cost_type": "CashAndGold", "building_type": "Commercial",
                                                    "discount_type": "PurchasePrice", "discount_multiplier": 0.05)"));
  auto* building = dynamic_cast<BuildingSaleEvent*>(sale.get());
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(building->Id(), 7);
  EXPECT_EQ(building->StartDateTime(), engine::DateTime::FromUnixTimeSeconds(1700000000));
  EXPECT_EQ(building->EndTime(), engine::DateTime::FromUnixTimeSeconds(1700086400));
  EXPECT_EQ(building->DiscountMultiplier(), engine::Decimal::Parse("0.1")) << "clamped from below";
  // The text says CashAndGold, and the value read must compare equal to Gold.
  EXPECT_EQ(building->ActiveBuildingCostType(), BuildingCostType::Gold);
  EXPECT_EQ(building->ActiveBuildingType(), BuildingType::Commercial);

  // An enum field may also arrive as its number in text: "6" reads as GoldAndLandmark. The
  // multiplier is limited at the top as well, 1.5 becoming 1.
  auto upgrade = Parse(Object("UpgradeSaleEvent", R"("building_type": "6", "discount_type": "All",
                                                     "discount_multiplier": 1.5)"));
  auto* upgradeSale = dynamic_cast<UpgradeSaleEvent*>(upgrade.get());
  ASSERT_NE(upgradeSale, nullptr);
  EXPECT_EQ(upgradeSale->ActiveBuildingType(), UpgradeSaleBuildingType::GoldAndLandmark);
  EXPECT_EQ(upgradeSale->DiscountMultiplier(), engine::Decimal::One) << "clamped from above";

  // Here the limit lies above one: a multiplier of 1.0 comes back as 1.1.
  auto xp = Parse(Object("MultipliedXPEvent", R"("multiplier": 1.0)"));
  auto* extraXp = dynamic_cast<ExtraXPEvent*>(xp.get());
  ASSERT_NE(extraXp, nullptr);
  EXPECT_EQ(extraXp->Multiplier(), engine::Decimal::Parse("1.1"));

  // The extra fields go in through the common argument, with their leading comma, because an
  // announcement is given no fields of its own here. Half a day of pre-start is 0.5 * 24 = 12
  // hours before the start.
  auto announcement = Parse(Object("Announcement", "", R"(, "pre_start_days": 0.5, "announcement_key": "art")"));
  ASSERT_NE(dynamic_cast<AnnouncementLiveOpsEvent*>(announcement.get()), nullptr);
  EXPECT_EQ(announcement->PreStartDateTime(), announcement->StartDateTime().AddHours(-12));
  EXPECT_EQ(announcement->StartAnnouncementKey(), std::optional<std::string>("art"));

  auto island = Parse(Object("IslandSaleEvent", R"("discount_type": "TimedAndInstantPrice", "discount_multiplier": 0.05)"));
  auto* islandSale = dynamic_cast<IslandSaleEvent*>(island.get());
  ASSERT_NE(islandSale, nullptr);
  EXPECT_EQ(islandSale->DiscountMultiplier(), engine::Decimal::Parse("0.1")) << "clamped from below";
  // A combined discount type covers its single parts: TimedAndInstantPrice answers yes for
  // InstantPrice.
  EXPECT_TRUE(islandSale->Covers(IslandDiscountType::InstantPrice));

  // An expansion sale does not take its multiplier from the object: 0.9 is sent and 0.5 comes
  // back. Its kind is read, and a Cash sale then allows CashAndGold expansions but not Gold ones.
  auto expansion = Parse(Object("ExpansionSaleEvent", R"("discount_type": "Cash", "discount_multiplier": 0.9)"));
  auto* expansionSale = dynamic_cast<ExpansionSaleEvent*>(expansion.get());
  ASSERT_NE(expansionSale, nullptr);
  EXPECT_EQ(expansionSale->DiscountMultiplier(), engine::Decimal::Parse("0.5")) << "whatever the server sends";
  EXPECT_TRUE(expansionSale->IsSaleAllowed(ExpansionDiscountType::CashAndGold));
  EXPECT_FALSE(expansionSale->IsSaleAllowed(ExpansionDiscountType::Gold));

  // Names are matched by exact case, so "Gold" reads and "gold" is refused, while a number as
  // text, "1", is accepted like a name.
  const struct {
    const char* iapType;
    bool accepted;
  } iapTypes[] = {{"Gold", true}, {"CashAndGold", true}, {"1", true}, {"Cash", true}, {"gold", false}};
  for (const auto& c : iapTypes) {
    SCOPED_TRACE(c.iapType);
    auto iap = Parse(Object("MultiCurrencyIAPSaleEvent", std::string(R"("iap_type": ")") + c.iapType + "\""));
    EXPECT_EQ(iap != nullptr, c.accepted);
  }
}

// Refusals come in two sorts, and the table pins both: those that log an error containing the
// given words, and those that stay silent.
TEST_F(LiveOpsEventFactoryTest, MalformedAndHostileObjectsAreRefusedOneByOne) {
  // The date rows push the calendar from several sides: 9223372036854775807 is the largest 64-bit
  // integer, 1e300 days of pre-start reaches back before any date, and -3 days would put the
  // pre-start after the start. The last row is well formed and differs from an accepted
  // announcement in its id and its minimum of 4 days played, so its refusal is no error.
  const struct {
    const char* name;
    std::string text;
    const char* logged;  // null: refused without a line
  } cases[] = {
      {"no id", R"({"cancelled": true, "minimum_days_played": 0})", nullptr},
      {"type in lower case", Object("announcement", ""), "Unknown LiveOpsEventType string: 'announcement'"},
      {"unknown type", Object("FreeGoldForever", ""), "Unknown LiveOpsEventType string"},
      {"missing own field", Object("BuildingSaleEvent", R"("building_type": "Residential")"), nullptr},
      {"island sale without a multiplier", Object("IslandSaleEvent", R"("discount_type": "TimedPrice")"), nullptr},
      {"expansion sale of an unknown kind", Object("ExpansionSaleEvent", R"("discount_type": "Diamonds")"), nullptr},
      {"own field of the wrong kind", Object("MultipliedXPEvent", R"("multiplier": "lots")"), nullptr},
      {"start beyond the calendar",
       R"({"id": 3, "minimum_days_played": 0, "event_type": "Announcement", "start_timestamp": 9223372036854775807,
           "end_timestamp": 9223372036854775807})",
       "bad dates"},
      {"end before the start",
       R"({"id": 3, "minimum_days_played": 0, "event_type": "Announcement", "start_timestamp": 1700086400,
           "end_timestamp": 1700000000})",
       "bad dates"},
      {"pre-start before the calendar", Object("Announcement", "", R"(, "pre_start_days": 1e300)"), "bad dates"},
      {"negative pre-start", Object("Announcement", "", R"(, "pre_start_days": -3)"), "bad dates"},
      {"timestamps as text",
       R"({"id": 3, "minimum_days_played": 0, "event_type": "Announcement", "start_timestamp": "1700000000",
           "end_timestamp": 1700086400})",
       nullptr},
      {"too few days played", R"({"id": 3, "minimum_days_played": 4, "event_type": "Announcement",
           "start_timestamp": 1700000000, "end_timestamp": 1700086400})", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row, opened before the parse, keeps an error logged by one row from
    // satisfying or failing the next.
    engine::testing::LogCapture log;
    EXPECT_EQ(Parse(c.text), nullptr);
    if (c.logged != nullptr) {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
    } else {
      // A silent row may log no error of any wording, so a refusal that starts to log is noticed.
      EXPECT_FALSE(log.Any(LogLevel::Error));
    }
  }
}

// A withdrawn event needs no type, dates or minimum days: the id and the flag are enough. The
// result is still null, so a caller has to look at the flag to tell a withdrawal from a refusal.
TEST_F(LiveOpsEventFactoryTest, ACancelledObjectIsReportedByItsIdAlone) {
  std::int64_t id = 0;
  bool cancelled = false;
  EXPECT_EQ(Parse(R"({"id": 7, "cancelled": true})", id, cancelled), nullptr);
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(id, 7);
  // The flag is still true from the call before, so the factory must write false itself when the
  // id is missing; leaving it untouched would report a withdrawal without a valid id.
  EXPECT_EQ(Parse(R"({"cancelled": true})", id, cancelled), nullptr);
  EXPECT_FALSE(cancelled);
}

// Both fields must have the right JSON kind: the text "12" is not converted to a number, and an
// array in place of the dictionary is refused.
TEST_F(LiveOpsEventFactoryTest, AbDataNeedsAnIntegerTestAndATextGroup) {
  const struct {
    const char* json;
    bool read;
    std::int64_t test;
    const char* group;
  } cases[] = {{R"({"ab_data": {"test": 12, "group": "B"}})", true, 12, "B"},
               {R"({"ab_data": {"test": "12", "group": "B"}})", false, -1, ""},
               {R"({"ab_data": [12, "B"]})", false, -1, ""},
               {R"({})", false, -1, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    // The starting values 0 and "x" differ from the failure values -1 and "", so the checks prove
    // that the outputs are overwritten on failure too.
    std::int64_t test = 0;
    std::string group = "x";
    // The optional is dereferenced unchecked, so a new row must hold readable JSON even when its
    // ab_data is meant to be refused.
    EXPECT_EQ(LiveOpsEventFactory::TryParseAbDataFromJson(*Json::MiniJsonDictionary::TryParseJson(c.json), test, group),
              c.read);
    EXPECT_EQ(test, c.test);
    EXPECT_EQ(group, c.group);
  }
}

TEST_F(LiveOpsEventFactoryTest, StoredEventsComeBackByTheirTypeNumberAndUnknownNumbersAreDropped) {
  CurrencyExchangeLiveOpsEvent exchange(LiveOpsEventCommon::Until(Now().AddHours(1)), {}, CurrencyType::GoldKey,
                                        CurrencyType::DiamondKey, engine::Decimal(2));
  // A full round trip: Serialize writes the type number together with the fields, and
  // TryDeserialize picks the class from that number. The cast checks the class and Equals the
  // contents.
  std::unique_ptr<LiveOpsEvent> back = LiveOpsEventFactory::TryDeserialize(exchange.Serialize(), {});
  ASSERT_NE(dynamic_cast<CurrencyExchangeLiveOpsEvent*>(back.get()), nullptr);
  EXPECT_TRUE(back->Equals(&exchange));
  IslandSaleEvent island(LiveOpsEventCommon::Until(Now().AddHours(1)), {}, IslandDiscountType::InstantPrice,
                         engine::Decimal::Parse("0.7"));
  ExpansionSaleEvent expansion(LiveOpsEventCommon::Until(Now().AddHours(1)), {}, ExpansionDiscountType::Gold);
  // The loop goes through base pointers, so Serialize and Equals must reach the concrete sale.
  // Comparing with the exchange event checks that events of different classes are never taken as
  // equal.
  for (const LiveOpsEvent* sale : std::initializer_list<const LiveOpsEvent*>{&island, &expansion}) {
    std::unique_ptr<LiveOpsEvent> stored = LiveOpsEventFactory::TryDeserialize(sale->Serialize(), {});
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->Equals(sale));
    EXPECT_FALSE(stored->Equals(&exchange));
  }

  // Numbers inside and outside the range of stored types, a negative one included. The type number
  // alone is stored, since the lookup by number has to fail whatever else the dictionary holds.
  for (std::int32_t number : {9, 12, -1, 4000}) {
    SCOPED_TRACE(number);
    engine::testing::LogCapture log;
    StorageDictionary stored;
    stored.Set(LiveOpsEvent::LiveOpsEventTypeKey, number);
    EXPECT_EQ(LiveOpsEventFactory::TryDeserialize(stored, {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not find live ops event type '"));
  }
  engine::testing::LogCapture log;
  StorageDictionary damaged;
  damaged.Set(LiveOpsEvent::LiveOpsEventTypeKey, 4);
  // Text stands where the end time belongs, so reading the fields fails. That must end in null and
  // an error line, not in an exception that reaches whoever loads the save.
  damaged.Set(LiveOpsEvent::EndDateTimeKey, std::string("tomorrow"));
  EXPECT_EQ(LiveOpsEventFactory::TryDeserialize(damaged, {}), nullptr);
  EXPECT_TRUE(log.Any(LogLevel::Error));
}

// These matchers are static and need no event or world, hence the plain TEST without the fixture.
TEST(LiveOpsEventMatching, BuildingAndUpgradeSalesMatchByCostClassAndRarity) {
  // Cash goes with Common and CashAndGold with Rare, each refusing the other's rarity. Legendary
  // buildings match neither the Cash nor the Gold row.
  const struct {
    BuildingCostType cost;
    BuildingRarity rarity;
    bool matches;
  } sales[] = {{BuildingCostType::Cash, BuildingRarity::Common, true},
               {BuildingCostType::Cash, BuildingRarity::Rare, false},
               {BuildingCostType::CashAndGold, BuildingRarity::Common, false},
               {BuildingCostType::CashAndGold, BuildingRarity::Rare, true},
               {BuildingCostType::Cash, BuildingRarity::Legendary, false},
               {BuildingCostType::Gold, BuildingRarity::Legendary, false}};
  for (const auto& c : sales) {
    EXPECT_EQ(BuildingSaleEvent::MatchCostType(c.cost, c.rarity), c.matches)
        << NameOf(c.cost) << " " << NameOf(c.rarity);
  }
  // Upgrades differ from building sales on Legendary: GoldAndLandmark takes both Rare and
  // Legendary. Invalid matches nothing, not even Common.
  const struct {
    UpgradeSaleBuildingType types;
    BuildingRarity rarity;
    bool matches;
  } upgrades[] = {{UpgradeSaleBuildingType::GoldAndLandmark, BuildingRarity::Rare, true},
                  {UpgradeSaleBuildingType::GoldAndLandmark, BuildingRarity::Legendary, true},
                  {UpgradeSaleBuildingType::GoldAndLandmark, BuildingRarity::Common, false},
                  {UpgradeSaleBuildingType::Cash, BuildingRarity::Common, true},
                  {UpgradeSaleBuildingType::Invalid, BuildingRarity::Common, false}};
  for (const auto& c : upgrades) {
    EXPECT_EQ(UpgradeSaleEvent::MatchBuildingType(c.types, c.rarity), c.matches)
        << NameOf(c.types) << " " << NameOf(c.rarity);
  }
}

}  // namespace
}  // namespace isle
