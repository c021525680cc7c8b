/*
 * Checks what reaches the platform and the game's own client when user properties are set, cut,
 * split and sent again. Each test calls the static setters and reads both recorded destinations.
 * Platform calls are compared as an ordered list, so a repeated or extra call fails the test,
 * while the client is mostly asked for its latest value.
 */
#include "src/adsanalytics/analytics/user_properties.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/testing/analytics_destinations.h"
#include "src/adsanalytics/firebase/firebase_manager.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Calls = std::vector<std::pair<std::string, std::string>>;

class UserPropertiesTest : public ::testing::Test {
 protected:
  Calls PlatformCalls() const { return destinations.platform->UserPropertyCalls(); }
  // Must stay declared before the destinations, whose cloud services need an existing loop;
  // members are built in this order and destroyed in reverse.
  engine::Loop loop;
  testing::AnalyticsDestinations destinations;
};

TEST_F(UserPropertiesTest, ALongIdIsCutForThePlatformAndKeptWholeForTheClient) {
  const std::string id(40, 'a');
  engine::testing::LogCapture log;
  UserProperties::SetInstallId(id);
  // The user id keeps all 40 characters; only the property of the same name is cut to 36.
  EXPECT_EQ(destinations.platform->UserIds(), std::vector<std::string>{id});
  EXPECT_EQ(PlatformCalls(), (Calls{{"install_id", std::string(36, 'a')}}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Firebase UserProperty 'install_id' value is too long!"));
  EXPECT_EQ(destinations.QuenbyUserProperties().Find("install_id")->StringValue, id);
}

TEST_F(UserPropertiesTest, FlagsAndNumbersReadAsThePlatformExpects) {
  UserProperties::SetCheaterDeveloperUser(true);
  UserProperties::SetNotificationsEnabled(false);
  UserProperties::SetLevelUserProperty(12);
  // One call, two platform entries: "vendor_id" and "user_idfv".
  UserProperties::SetVendorId("v");
  EXPECT_EQ(PlatformCalls(), (Calls{{"developer", "true"},
                                    {"notifications", "false"},
                                    {"level", "12"},
                                    {"vendor_id", "v"},
                                    {"user_idfv", "v"}}));
  const auto stored = destinations.QuenbyUserProperties();
  EXPECT_EQ(stored.Find("developer")->BoolValue, true);
  EXPECT_EQ(stored.Find("level")->IntValue, 12);
  EXPECT_TRUE(UserProperties::DeveloperUser());
}

// One row of the table: the setter to call, how many "g" characters to give it, the platform calls
// expected in order, and whether an error about excess groups must be logged.
struct AbGroupCase {
  const char* name;
  void (*set)(std::string_view);
  std::size_t length;
  Calls expected;
  bool error;
};

TEST_F(UserPropertiesTest, LongAbGroupsAreSpreadOverNumberedKeys) {
  const std::string a36(36, 'g');
  const AbGroupCase cases[] = {
      {"mab 37", &UserProperties::SetMABAbGroupUserProperty, 37, {{"abgroup_mab", a36}, {"abgroup_mab_1", "g"}}, false},
      {"mab 120",
       &UserProperties::SetMABAbGroupUserProperty,
       120,
       {{"abgroup_mab", a36}, {"abgroup_mab_1", a36}, {"abgroup_mab_2", a36}},
       true},
      {"device 50", &UserProperties::SetLocalAbGroupUserProperty, 50, {{"abgroup_device", a36}}, true},
      {"empty", &UserProperties::SetLocalAbGroupUserProperty, 0, {}, false},
  };
  for (const AbGroupCase& test : cases) {
    // Each case gets its own recording platform, and building it clears the remembered properties,
    // so calls from the previous row cannot leak in.
    testing::AnalyticsDestinations fresh;
    engine::testing::LogCapture log;
    test.set(std::string(test.length, 'g'));
    EXPECT_EQ(fresh.platform->UserPropertyCalls(), test.expected) << test.name;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Too many ab groups to fit into"), test.error) << test.name;
  }
}

TEST_F(UserPropertiesTest, WhatThePlatformMissedIsNotRememberedForItButStaysForTheClient) {
  // From here on the platform counts as unavailable, so the setters skip it, including its user
  // id.
  FirebaseManager::UseAppStub();
  UserProperties::SetAdvertisingId("ad");
  UserProperties::SetInstallId("install");
  EXPECT_TRUE(UserProperties::FirebaseProperties().empty());
  EXPECT_TRUE(PlatformCalls().empty());
  EXPECT_TRUE(destinations.platform->UserIds().empty());
  EXPECT_THAT(UserProperties::QuenbyProperties(), ElementsAre(Pair("advertising_id", AnalyticsValue("ad")),
                                                              Pair("install_id", AnalyticsValue("install"))));

  // A resume sends the client what it remembers again, and the platform still nothing.
  QuenbyAnalytics::RemoveUserProperty(QuenbyUserPropertyType::User, "advertising_id");
  // The property was just removed from the client, so finding it again below proves that it was
  // resent.
  UserProperties::ForceSetAllUserProperties();
  EXPECT_TRUE(PlatformCalls().empty());
  EXPECT_EQ(destinations.QuenbyUserProperties().Find("advertising_id")->StringValue, "ad");
}

TEST_F(UserPropertiesTest, AResumeSendsThePlatformWhatItWasGivenAgain) {
  UserProperties::SetTavikId("k");
  UserProperties::ForceSetAllUserProperties();
  // The first entry comes from the setter and the second from the resend.
  EXPECT_EQ(PlatformCalls(), (Calls{{"tavik_id", "k"}, {"tavik_id", "k"}}));
}

}  // namespace
}  // namespace isle
