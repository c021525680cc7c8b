/*
 * Tests the balance tree by parsing short texts into nodes, with overrides either offered by
 * providers during the parse or laid on afterwards through AddPropertyOverride. A case walks to a
 * node, reads values with a type and, where overrides are refused or malformed, checks what a
 * LogCapture in scope has caught. Failure turns a throwing read into a pair of texts, so that the
 * message and its cause can be compared together. The last cases cover nodes built by hand and
 * persistent properties.
 */
#include "src/storage/properties/property_dictionary/property_dictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/storage/properties/overrides/property_override_providers.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary_extensions.h"
#include "src/storage/properties/testing/fixed_override_provider.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;
using testing::FixedOverrideProvider;

// Without providers the tree holds only what the text says, and a case can then add overrides one
// at a time.
std::unique_ptr<PropertyDictionary> Parse(const std::string& text, const PropertyOverrideProviders* providers = nullptr) {
  return PropertiesFileParser::ParsePropertyFileFormat(text, providers);
}

// The message of a failure and of its cause.
std::pair<std::string, std::string> Failure(const std::function<void()>& read) {
  try {
    read();
  } catch (const PropertiesException& e) {
    return {e.what(), PropertiesException::MessageOf(e.Cause())};
  }
  // Reached when the read did not throw; this text equals no expected message, so the comparison
  // fails instead of passing quietly.
  return {"no failure", ""};
}

TEST(PropertyDictionary, TheFirstProviderKeepsAKeyBeforeItReachesTheTree) {
  FixedOverrideProvider ab("MABManager", {{"a.b", "2"}});
  FixedOverrideProvider remote("LumoFirebaseRemoteConfig", {{"a.b", "3"}});
  // Built without a list, so its GetPropertyOverrides gives null; the merge has to accept that
  // beside two real maps.
  FixedOverrideProvider web("WebService");
  const PropertyOverrideProviders providers({&ab, &remote, &web});
  // The capture has to exist before the parse, because the overrides are applied while parsing.
  LogCapture log;
  auto root = Parse("a.b = 1\n", &providers);
  EXPECT_EQ(root->GetNestedPropertyDictionary("a").GetProperty<std::int32_t>("b"), 2);
  // A second override that reached the leaf would be warned about, so silence shows that the 3 of
  // the later provider was dropped while the providers were merged.
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
  EXPECT_EQ(providers.GetAllPropertyOverrides().Find("a.b")->context, "MABManager");
}

TEST(PropertyDictionary, AMalformedOverrideIsLoggedAndTheFileValueRead) {
  // Both texts are wrong only for the type they are read as: 'x' is no int32, and '1,2' lacks the
  // brackets that a list such as '[5]' has.
  FixedOverrideProvider remote("LumoFirebaseRemoteConfig", {{"a.b", "x"}, {"a.list", "1,2"}});
  const PropertyOverrideProviders providers({&remote});
  auto root = Parse("a.b = 1\na.list = [5]\n", &providers);
  const IPropertyDictionary& a = root->GetNestedPropertyDictionary("a");
  {
    LogCapture log;
    EXPECT_EQ(a.GetProperty<std::int32_t>("b"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse 'x' to 'int32': Failed to parse 'x' to type 'int32'"));
  }
  {
    LogCapture log;  // the override stays and is tried again at every read
    EXPECT_EQ(a.GetProperty<std::int32_t>("b"), 1);
    EXPECT_TRUE(log.Any(LogLevel::Error));
  }
  // The bad override was not removed: read as a string, 'x' is valid and wins over the 1 of the
  // file.
  EXPECT_EQ(a.GetProperty<std::string>("b"), "x");
  LogCapture log;
  EXPECT_EQ(a.GetPropertyList<std::int32_t>("list"), std::vector<std::int32_t>{5});
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to parse '1,2' to 'vector': Unable to parse array: 1,2"));
}

TEST(PropertyDictionary, RefusedOverrides) {
  struct RefusedCase {
    std::string key;
    // May be just a part of the message, as in the entries that leave out the provider.
    std::string warning;
  };
  // c.d lacks the node, a.none lacks the leaf, and shop.count.x takes a leaf for a node. The star
  // is a mark only in the parsed text, so as an override key '*shop.price' names something
  // unknown. The key 'type' is refused in a nested node and at the root alike.
  const std::vector<RefusedCase> cases = {
      {"c.d", "Property override from 'WebService' will be ignored. The key does not exist in the balance: 'c.d = 9'"},
      {"a.none", "Property override from 'WebService' will be ignored. The key does not exist in the balance: "
                 "'a.none = 9'"},
      {"shop.price", "Property override from 'WebService' will be ignored. The key 'price' can not be overridden: "
                     "'shop.price = 9'"},
      {"*shop.price", "The key does not exist in the balance: '*shop.price = 9'"},
      {"a.type", "Property override from 'WebService' will be ignored. The key 'type' can not be overridden: "
                 "'a.type = 9'"},
      {"type", "The key 'type' can not be overridden: 'type = 9'"},
      {"shop.count.x", "The key does not exist in the balance: 'shop.count.x = 9'"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.key);
    // A new tree for each entry, so an override that slipped through cannot disturb the entries
    // after it.
    auto root = Parse("type = root\na.type = building\na.b = 1\n*shop.price = 5\nshop.count = 3\n");
    LogCapture log;
    root->AddPropertyOverride("WebService", c.key, "9");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    EXPECT_EQ(root->GetNestedPropertyDictionary("shop").GetProperty<std::int32_t>("price"), 5);
    EXPECT_EQ(root->GetNestedPropertyDictionary("a").Type(), "building");
    EXPECT_EQ(root->Type(), "root");
    // Looking up c.d must not create the node c on the way to refusing it.
    EXPECT_FALSE(root->HasNestedProperties("c"));
  }
  // The mark belongs to the line that set it; its neighbour in the same node stays overridable.
  auto root = Parse("*shop.price = 5\nshop.count = 3\n");
  root->AddPropertyOverride("WebService", "shop.count", "4");
  EXPECT_EQ(root->GetNestedPropertyDictionary("shop").GetProperty<std::int32_t>("count"), 4);
  // A later unmarked line does not lift an earlier mark.
  root = Parse("*shop.price = 5\nshop.price = 6\n");
  LogCapture log;
  root->AddPropertyOverride("WebService", "shop.price", "7");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "can not be overridden"));
  // The later line still replaces the value, 5 by 6; only the mark of the first line outlives it.
  EXPECT_EQ(root->GetNestedPropertyDictionary("shop").GetProperty<std::int32_t>("price"), 6);
}

TEST(PropertyDictionary, TheFirstOverrideOfALeafStays) {
  auto root = Parse("a.b = 1\n");
  root->AddPropertyOverride("MABManager", "a.b", "2");
  // The capture starts after the first override, so the warning can only come from the second.
  LogCapture log;
  root->AddPropertyOverride("WebService", "a.b", "3");
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Property override from 'WebService' will be ignored. The key has already been overriden: "
                           "'a.b = 3'"));
  EXPECT_EQ(root->GetNestedPropertyDictionary("a").GetProperty<std::int32_t>("b"), 2);
}

TEST(PropertyDictionary, ReadFailuresNameTheFullKey) {
  auto root = Parse("shop.daily.price = x\nshop.daily.items = [1,y]\n");
  const IPropertyDictionary& daily = root->GetNestedPropertyDictionary("shop").GetNestedPropertyDictionary("daily");
  // A failed scalar read is wrapped: the outer message names the full key and the cause gives the
  // reason.
  EXPECT_EQ(Failure([&] { daily.GetProperty<std::int32_t>("missing"); }),
            std::make_pair(std::string("Failed to parse property key 'shop.daily.missing'"),
                           std::string("Property does not exist 'shop.daily.missing'")));
  EXPECT_EQ(Failure([&] { daily.GetProperty<std::int32_t>("price"); }),
            std::make_pair(std::string("Failed to parse property key 'shop.daily.price'"),
                           std::string("Failed to parse 'x' to type 'int32'")));
  // List reads are not wrapped, so the outermost message is already the reason; for a bad element
  // it quotes the element 'y' and not the key.
  EXPECT_EQ(Failure([&] { daily.GetPropertyList<std::int32_t>("missing"); }).first,
            "Property does not exist 'shop.daily.missing'");
  EXPECT_EQ(Failure([&] { daily.GetPropertyList<std::int32_t>("items"); }).first,
            "Failed to parse 'y' to type 'int32'");
  // The full base key of the root is empty, so the name stands alone without a leading dot.
  EXPECT_EQ(Failure([&] { root->GetPropertyDictionary("featureFlags"); }).first,
            "Nested property dictionary does not exist 'featureFlags'");
  EXPECT_EQ(Failure([&] { daily.GetNestedPropertyDictionary("x"); }).first,
            "Nested property dictionary does not exist 'shop.daily.x'");
  // The default stands in for a missing key only. Here price exists with the text 'x', so the read
  // throws and does not give 7.
  EXPECT_EQ(Failure([&] { daily.GetOptionalProperty<std::int32_t>("price", 7); }).first,
            "Failed to parse property key 'shop.daily.price'");
}

TEST(PropertyDictionary, OptionalReadsGiveTheDefaultSilently) {
  auto root = Parse("a.n = 4\na.list = [1,2]\n");
  const IPropertyDictionary& a = root->GetNestedPropertyDictionary("a");
  LogCapture log;
  EXPECT_EQ(a.GetOptionalProperty<std::int32_t>("n", 9), 4);
  EXPECT_EQ(a.GetOptionalProperty<std::int32_t>("m", 9), 9);
  // With nullopt as the default a caller can tell a missing key from any stored number.
  EXPECT_EQ(a.GetOptionalProperty<std::int32_t>("m", std::nullopt), std::nullopt);
  EXPECT_EQ(a.GetOptionalProperty<std::int32_t>("n", std::nullopt), 4);
  EXPECT_EQ(a.GetOptionalPropertyList<std::int32_t>("list"), (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(a.GetOptionalPropertyList<std::int32_t>("none").empty());
  EXPECT_FALSE(log.Any(LogLevel::Warning));
  EXPECT_FALSE(log.Any(LogLevel::Error));
}

TEST(PropertyDictionary, ChildrenByTypeInFileOrder) {
  // The first line of b comes before that of a, so b is listed first although a sorts before it.
  // The type is compared with case, which leaves out c, and shop has no type at all.
  auto root = Parse(
      "b.type = house\nshop.x = 1\na.type = house\nc.type = House\nb.x = 2\nd.type = island\n");
  const auto names = root->GetPropertyDictionariesWithType(
      "house", [](const IPropertyDictionary& node) { return node.BaseKey(); });
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(root->GetPropertyDictionariesWithType("none", [](const IPropertyDictionary&) { return 0; }).empty());
  // The overload with a callback returns what the callback makes of the node, here its x.
  EXPECT_EQ(root->GetNestedPropertyDictionary("b", [](const IPropertyDictionary& node) {
    return node.GetProperty<std::int32_t>("x");
  }), 2);
}

TEST(PropertyDictionary, HandBuiltDictionaries) {
  // The full base key is given separately and need not match the base key; full keys are built
  // from it.
  PropertyDictionary defaults("featureX", "disabled.featureX");
  defaults.AddProperty("enabled", "false");
  // A dotted key creates the nested node limits, just as a line of a parsed text would.
  defaults.AddProperty("limits.max", "3");
  EXPECT_FALSE(defaults.GetProperty<bool>("enabled"));
  EXPECT_EQ(defaults.GetFullKey("enabled"), "disabled.featureX.enabled");
  // The child finds its prefix through its parent: 'disabled.featureX', then 'limits', then 'max'.
  EXPECT_EQ(defaults.GetNestedPropertyDictionary("limits").GetFullKey("max"), "disabled.featureX.limits.max");
}

TEST(PersistentProperty, ReadsOnceAndRaisesItsEventOnlyWhenAsked) {
  auto root = Parse("flags.enabled = true\n");
  const IPropertyDictionary& flags = root->GetPropertyDictionary("flags");
  PersistentProperty<bool> enabled = PropertyDictionaryExtensions::GetPersistentProperty<bool>(flags, "enabled");
  PersistentProperty<std::int32_t> limit =
      PropertyDictionaryExtensions::GetOptionalPersistentProperty<std::int32_t>(flags, "limit", 5);
  EXPECT_TRUE(enabled);
  // The text has no flags.limit, so the default 5 is the value.
  EXPECT_EQ(limit.Value, 5);
  std::vector<bool> seen;
  enabled.ValueChangedEvent.Add([&seen](const bool& value) { seen.push_back(value); });
  // Value is assigned directly, which notifies nobody; a caller that wants its listeners told has
  // to fire the event itself.
  enabled.Value = false;
  EXPECT_TRUE(seen.empty());
  // Listeners get the argument passed here: Value was just set to false, yet true arrives.
  enabled.FireValueChangedEvent(true);
  EXPECT_EQ(seen, std::vector<bool>{true});
  // Without a default the missing key already throws while the property is being built.
  EXPECT_THROW(PropertyDictionaryExtensions::GetPersistentProperty<bool>(flags, "none"), PropertiesException);
}

}  // namespace
}  // namespace isle
