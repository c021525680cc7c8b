/*
 * Checks where each identifier comes from and how long it lasts, using a recording bridge whose
 * answers the tests change midway. Changing values inside one bridge separates what is cached or
 * saved from what is read afresh. Registering another bridge makes the facade rebuild its
 * implementation. The saved ids live in the player settings, so a case that needs a new id has to
 * clear those first.
 */
#include "src/services/native_bindings/native_bindings.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/base/guid.h"
#include "engine/core/player_prefs.h"
#include "engine/core/testing/log_capture.h"
#include "src/core/testing/recorded_services.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {
namespace {

class NativeBindingsTest : public ::testing::Test {
 public:
  testing::RecordedServices services;
};

TEST_F(NativeBindingsTest, TheUniqueIdIsTheFirstAdvertisingIdAndNeverChangesAfter) {
  services.nativeBindings->SetIds({.advertisingID = "ad-1", .appSetID = "set-1"});
  EXPECT_EQ(NativeBindings::UniqueID(), "ad-1");
  EXPECT_EQ(NativeBindings::AdvertisingID(), "ad-1");
  EXPECT_EQ(engine::PlayerPrefs::GetString(AndroidNativeBindings::UniqueIdKey), "ad-1");
  EXPECT_EQ(NativeBindings::VendorID(), "set-1");
  EXPECT_EQ(engine::PlayerPrefs::GetString(AndroidNativeBindings::AppSetIdKey), "set-1");

  // The saved values are read before the bridge is asked, so "ad-2" and "set-2" are never seen.
  services.nativeBindings->SetIds({.advertisingID = "ad-2", .appSetID = "set-2"});
  EXPECT_EQ(NativeBindings::UniqueID(), "ad-1");
  EXPECT_EQ(NativeBindings::VendorID(), "set-1");
}

TEST_F(NativeBindingsTest, AnUnusableAdvertisingIdFallsBackToTheAppSetIdThenToAFreshGuid) {
  // One row of bridge answers with the unique id they must lead to.
  struct Case {
    const char* advertisingId;
    const char* appSetId;
    const char* expected;  // null: a fresh GUID
  };
  const std::string zeros = engine::Guid::Empty.ToString();
  // The first two rows stop at the app set id "set"; the last two have neither id to use and must
  // end in a generated GUID.
  const Case cases[] = {
      {"", "set", "set"}, {zeros.c_str(), "set", "set"}, {zeros.c_str(), "", nullptr}, {"", "", nullptr}};
  std::set<std::string> guids;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.advertisingId) + "/" + c.appSetId);
    // Without this the id saved by the previous row would be returned and the new answers never
    // read.
    engine::PlayerPrefs::DeleteAll();
    services.nativeBindings->SetIds({.advertisingID = c.advertisingId, .appSetID = c.appSetId});
    const std::string id = NativeBindings::UniqueID();
    if (c.expected != nullptr) {
      EXPECT_EQ(id, c.expected);
    } else {
      ASSERT_TRUE(engine::Guid::TryParse(id).has_value()) << id;
      EXPECT_NE(id, zeros);
      // The insertion fails if a GUID repeats, so both generated rows must give different ones.
      EXPECT_TRUE(guids.insert(id).second);
    }
    // Both calls read the same saved key, so even a generated id has to come back unchanged.
    EXPECT_EQ(NativeBindings::AdvertisingID(), id);
    const std::string vendor = NativeBindings::VendorID();
    if (*c.appSetId != '\0') {
      EXPECT_EQ(vendor, c.appSetId);
    } else {
      EXPECT_TRUE(engine::Guid::TryParse(vendor).has_value()) << vendor;
      // The vendor id has its own key; a second call proves that its generated GUID was saved.
      EXPECT_EQ(NativeBindings::VendorID(), vendor);
    }
  }
}

TEST_F(NativeBindingsTest, CountryAndDeviceIdAreReadOncePerBridgeAndTheJsonReferrerIsEmpty) {
  services.nativeBindings->SetIds({.countryCode = "DE", .deviceUUID = "android-1", .osVersionRelease = "14"});
  EXPECT_EQ(NativeBindings::CountryCode(), "DE");
  EXPECT_EQ(NativeBindings::DeviceUUID(), "android-1");
  // The same bridge object gets new values, so the implementation is not rebuilt and keeps "DE"
  // and "android-1". The system version has no cache and moves from 14 to 15.
  services.nativeBindings->SetIds({.countryCode = "FR", .deviceUUID = "android-2", .osVersionRelease = "15"});
  EXPECT_EQ(NativeBindings::CountryCode(), "DE");
  EXPECT_EQ(NativeBindings::DeviceUUID(), "android-1");
  EXPECT_EQ(NativeBindings::DeviceOSVersion(), "15");
  EXPECT_EQ(NativeBindings::JsonReferrer(), "");

  services.installReferrer->SetReferrerUrl("utm_source=store");
  EXPECT_EQ(NativeBindings::Referrer(), "utm_source=store");

  NativeBindings::Initialize();
  EXPECT_EQ(services.nativeBindings->AppSetIdGetterInitializations(), 1);
}

// Fails only in the two calls it overrides, one with a GUID as fallback and one with an empty
// string.
class ThrowingBridge : public sdk::RecordingNativeBindingsSdk {
 public:
  std::string AppSetID() const override { throw std::runtime_error("AppSetIdGetter missing"); }
  std::string OSVersionRelease() const override { throw std::runtime_error("no RELEASE field"); }
};

TEST_F(NativeBindingsTest, AFailingBridgeStillGivesIdsAndLogsTheMissingRelease) {
  auto bridge = std::make_shared<ThrowingBridge>();
  // A different bridge pointer makes the next facade call build a new implementation over it.
  sdk::NativeBindingsSdk::Set(bridge);
  engine::testing::LogCapture log;
  EXPECT_TRUE(engine::Guid::TryParse(NativeBindings::UniqueID()).has_value());
  EXPECT_TRUE(engine::Guid::TryParse(NativeBindings::VendorID()).has_value());
  EXPECT_EQ(NativeBindings::DeviceOSVersion(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Lumo] Got Exception no RELEASE field"));
  // Puts the fixture's bridge back, so the throwing one does not stay registered after this test.
  sdk::NativeBindingsSdk::Set(services.nativeBindings);
}

}  // namespace
}  // namespace isle
