/*
 * Checks what a stored event puts on the protobuf wire and what survives a round trip through
 * storage. Events are built from literal parameters and a local UserPropertyStore, encoded with
 * ToAnalyticsEvent, then examined as a message or as raw field numbers. The raw view shows which
 * fields were really written, which the plain getters do not tell for a scalar at its default. The
 * last test covers the text forms and the emptiness rule of StoredValue alone.
 */
#include "src/adsanalytics/analytics/quenby/stored_event.h"

#include <gtest/gtest.h>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/adsanalytics/ads/video_source.h"

namespace isle::quenby {
namespace {

using Event = QVAnalyticsContainer_QVAnalyticsEvent;

// The field numbers on the wire, in the order written.
std::vector<int> FieldNumbers(const std::string& bytes) {
  google::protobuf::io::ArrayInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  google::protobuf::io::CodedInputStream coded(&input);
  std::vector<int> numbers;
  // ReadTag returns 0 at the end of the input, which ends the loop. Each payload is skipped whole,
  // so a nested message adds just its outer number, once per entry when the field is repeated.
  while (std::uint32_t tag = coded.ReadTag()) {
    numbers.push_back(static_cast<int>(google::protobuf::internal::WireFormatLite::GetTagFieldNumber(tag)));
    if (!google::protobuf::internal::WireFormatLite::SkipField(&coded, tag)) break;
  }
  return numbers;
}

TEST(StoredEventTest, AnEventWithoutParametersCarriesOnlyItsTimeNameVersionAndId) {
  engine::Random::InitState(7);
  StoredEvent event("first_open", {}, UserPropertyStore(), 1'700'000'000'000'000);
  Event message;
  event.ToAnalyticsEvent(message);
  const std::string bytes = message.SerializeAsString();
  std::vector<int> fields = FieldNumbers(bytes);
  // A scalar equal to its default is not written, so a drawn id of 0 would leave field 16 out;
  // adding it by hand keeps the expected list valid for that draw.
  if (message.unique_event_id() == 0) fields.push_back(16);
  EXPECT_EQ(fields, (std::vector<int>{6, 10, 11, 16}));
  EXPECT_EQ(message.sdk_version(), "1.3.0");
  EXPECT_EQ(message.event_timestamp(), 1'700'000'000'000'000);
}

// Seven parameters go in and five come out in the order given: the empty and null ones are
// dropped, which puts "source" at index 4. The typed members belong to a oneof, so a 0 or false is
// still written and value_case still names its kind.
TEST(StoredEventTest, ZeroFalseAndEveryKindKeepTheirMemberOnTheWire) {
  UserPropertyStore store;
  store.SetUserProperty(QuenbyUserPropertyType::Device, "screen_width", std::int64_t{0});
  store.SetUserProperty(QuenbyUserPropertyType::Campaign, "adjust_network", std::string("organic"));
  StoredEvent event("e",
                    {{"zero", std::int64_t{0}},
                     {"no", false},
                     {"half", 0.5},
                     {"text", std::string("x")},
                     {"empty", std::string()},
                     {"null", std::monostate{}},
                     {"source", ToAnalyticsValue(VideoSource::Speedup_BuildingUpgrade)}},
                    store, 1);
  Event message;
  event.ToAnalyticsEvent(message);
  Event decoded;
  ASSERT_TRUE(decoded.ParseFromString(message.SerializeAsString()));
  // Null and empty values are not stored.
  ASSERT_EQ(decoded.event_params_size(), 5);
  EXPECT_EQ(decoded.event_params(0).value_case(), Event::QVAnalyticsParam::kIntValue);
  EXPECT_EQ(decoded.event_params(1).value_case(), Event::QVAnalyticsParam::kBoolValue);
  EXPECT_EQ(decoded.event_params(2).double_value(), 0.5);
  EXPECT_EQ(decoded.event_params(3).string_value(), "x");
  EXPECT_EQ(decoded.event_params(4).string_value(), "Speedup_BuildingUpgrade");
  ASSERT_EQ(decoded.device_properties_size(), 1);
  EXPECT_EQ(decoded.device_properties(0).value_case(), Event::QVAnalyticsParam::kIntValue);
  ASSERT_EQ(decoded.campaign_properties_size(), 1);
  // The fields the service fills in are never sent.
  const std::vector<int> fields = FieldNumbers(message.SerializeAsString());
  // Each count on a set is 0 or 1, so the sum is 0 only when none of the fields 7, 8 and 9 occurs.
  EXPECT_EQ(std::set<int>(fields.begin(), fields.end()).count(7) + std::set<int>(fields.begin(), fields.end()).count(8) +
                std::set<int>(fields.begin(), fields.end()).count(9),
            0u);
}

// Encoding leaves the event itself unchanged: the time 42 is in both messages, while the id is
// drawn by each call.
TEST(StoredEventTest, EachEncodingDrawsANewIdForTheSameTime) {
  StoredEvent event("e", {}, UserPropertyStore(), 42);
  Event first;
  Event second;
  event.ToAnalyticsEvent(first);
  event.ToAnalyticsEvent(second);
  EXPECT_NE(first.unique_event_id(), second.unique_event_id());
  EXPECT_EQ(first.event_timestamp(), second.event_timestamp());
}

TEST(StoredEventTest, PropertiesAreASnapshotAndTheStorageRoundTrips) {
  UserPropertyStore store;
  store.SetUserProperty(QuenbyUserPropertyType::User, "level", std::int64_t{3});
  StoredEvent event("e", {{"d", 1.25}, {"b", true}}, store, 9);
  // The event copied level 3 at construction, so this later write reaches the store alone.
  store.SetUserProperty(QuenbyUserPropertyType::User, "level", std::int64_t{4});
  // An empty value leaves the earlier one.
  store.SetUserProperty(QuenbyUserPropertyType::User, "level", std::string());
  EXPECT_EQ(store.GetPropertiesCopy(QuenbyUserPropertyType::User).Find("level")->IntValue, 4);
  ASSERT_EQ(event.UserProperties.Find("level")->IntValue, 3);

  const StoredEvent loaded = StoredEvent::FromStorage(event.Serialize());
  EXPECT_EQ(loaded.EventName, "e");
  EXPECT_EQ(loaded.EventTimestamp, 9);
  // Equality compares all four kinds, so 1.25 has to come back as a double and with no other kind
  // set.
  EXPECT_EQ(*loaded.EventParams.Find("d"), StoredValue(AnalyticsValue(1.25)));
  EXPECT_EQ(*loaded.EventParams.Find("b"), StoredValue(AnalyticsValue(true)));
  EXPECT_EQ(loaded.UserProperties.Find("level")->IntValue, 3);

  // With no keys at all, loading yields the defaults instead of throwing.
  const StoredEvent empty = StoredEvent::FromStorage(SaveObject());
  EXPECT_EQ(empty.EventName, "unknown");
  EXPECT_EQ(empty.EventTimestamp, -1);
}

TEST(StoredValueTest, TextForms) {
  EXPECT_EQ(StoredValue(AnalyticsValue(std::int64_t{-3})).ToString(), "-3");
  EXPECT_EQ(StoredValue(AnalyticsValue(true)).ToString(), "True");
  EXPECT_EQ(StoredValue(AnalyticsValue(std::string("t"))).ToString(), "t");
  EXPECT_EQ(StoredValue(AnalyticsValue()).ToString(), "UNKNOWN_VALUE");
  EXPECT_TRUE(StoredValue(AnalyticsValue(std::string())).IsNullOrEmpty());
  EXPECT_FALSE(StoredValue(AnalyticsValue(false)).IsNullOrEmpty());
}

}  // namespace
}  // namespace isle::quenby
