/*
 * Checks the desktop bindings against machine-id files written to a temporary folder, so the
 * derived ids do not depend on the machine running the tests. Locale parsing is checked on plain
 * strings.
 */
#include "sdk/native/native_bindings_sdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/testing/temp_folder.h"

namespace sdk {
namespace {

constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(DesktopNativeBindingsSdkTest, AppSetIdIsAKeyedHashOfTheMachineIdNeverTheIdItself) {
  engine::testing::TempFolder folder;
  // The newline must be dropped on reading, or the text would be 33 characters long and be
  // refused.
  Write(folder / "machine-id", std::string(kMachineId) + "\n");
  DesktopNativeBindingsSdk bindings({folder / "machine-id"});
  const std::string id = bindings.AppSetID();
  // A UUID's text, as a phone's app set id is.
  ASSERT_EQ(id.size(), 36u);
  // Groups of 8, 4, 4 and 4 digits put the hyphens at 8, 8+1+4=13, 18 and 23.
  for (const std::size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[dash], '-') << id;
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_EQ(id.find(kMachineId), std::string::npos);
  EXPECT_EQ(id, DesktopNativeBindingsSdk::DeriveUniqueId(kMachineId));
  EXPECT_NE(id, DesktopNativeBindingsSdk::DeriveUniqueId("fedcba9876543210fedcba9876543210"));
}

TEST(DesktopNativeBindingsSdkTest, PhoneOnlyValuesAreEmpty) {
  engine::testing::TempFolder folder;
  Write(folder / "machine-id", kMachineId);
  DesktopNativeBindingsSdk bindings({folder / "machine-id"});
  EXPECT_EQ(bindings.AdvertisingID(), "");
  EXPECT_EQ(bindings.DeviceUUID(), "");
  EXPECT_NE(bindings.OSVersionRelease(), "");
  EXPECT_EQ(bindings.GetSystemInfo().deviceType, DeviceType::Desktop);
}

TEST(DesktopNativeBindingsSdkTest, MissingOrMalformedMachineIdsFallBackThenGiveNothing) {
  engine::testing::TempFolder folder;
  Write(folder / "bad", "not-a-machine-id");
  Write(folder / "good", kMachineId);
  // The absent file reads as empty and the 16-character text fails the length check, so the third
  // file supplies the id.
  EXPECT_EQ(DesktopNativeBindingsSdk({folder / "missing", folder / "bad", folder / "good"}).AppSetID(),
            DesktopNativeBindingsSdk::DeriveUniqueId(kMachineId));
  EXPECT_EQ(DesktopNativeBindingsSdk({folder / "missing", folder / "bad"}).AppSetID(), "");
  EXPECT_EQ(DesktopNativeBindingsSdk::DeriveUniqueId(""), "");
  // Has the right length of 32, but its last character is no hex digit, so this reaches the digit
  // check.
  EXPECT_EQ(DesktopNativeBindingsSdk::DeriveUniqueId("0123456789abcdef0123456789abcdeg"), "");
}

TEST(DesktopNativeBindingsSdkTest, TheCountryIsTheLocalesTerritory) {
  EXPECT_EQ(DesktopNativeBindingsSdk::CountryOfLocale("de_DE.UTF-8"), "DE");
  EXPECT_EQ(DesktopNativeBindingsSdk::CountryOfLocale("pt_br@euro"), "BR");
  EXPECT_EQ(DesktopNativeBindingsSdk::CountryOfLocale("en_US"), "US");
  // Most of these have no underscore; "xx_ABC" has a territory of three letters, and "x_1Z" has
  // two characters of which one is a digit.
  for (const char* none : {"C", "POSIX", "en", "C.UTF-8", "xx_ABC", "x_1Z", ""}) {
    EXPECT_EQ(DesktopNativeBindingsSdk::CountryOfLocale(none), "") << none;
  }
}

}  // namespace
}  // namespace sdk
