/*
 * Checks the language selection without a view. Each test holds a LocalizationFixture while it
 * uses the static Localization state. One reads the offered names, the other drives SelectCulture
 * and watches both the change event and the current culture.
 */
#include "src/services/language_select/language_select_scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_cultures.h"
#include "src/services/localization/localizations_loader.h"
#include "src/services/testing/localization_fixture.h"

namespace isle {
namespace {

TEST(LanguageSelectSceneTest, ListsTheOfferedLanguagesByTheirOwnNames) {
  testing::LocalizationFixture fixture;
  std::vector<std::string> names;
  for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
    names.push_back(Localization::Translate(culture->NativeName(), *culture));
  }
  ASSERT_EQ(names.size(), 25u);
  EXPECT_EQ(names[0], "English");
  EXPECT_EQ(names[1], "Deutsch");
  EXPECT_EQ(names.back(), "繁體中文");
}

TEST(LanguageSelectSceneTest, APressSwitchesAtOnceAndTellsTheScene) {
  testing::LocalizationFixture fixture;
  LanguageSelectScene scene;
  int changes = 0;
  scene.CultureChangedEvent.Add([&] { ++changes; });
  // The key is kept, not its text, so the same value gives "Welcome!" here and "Willkommen!" once
  // German is current.
  const LocalizedString header = Localization::Key(LanguageSelectScene::HeaderTextKey);
  EXPECT_EQ(Localization::Translate(header), "Welcome!");

  scene.SelectCulture(*Localization::FindCulture("French"));
  scene.SelectCulture(*Localization::FindCulture("German"));
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
  EXPECT_EQ(Localization::Translate(header), "Willkommen!");
  EXPECT_EQ(Localization::Translate(Localization::Key(LanguageSelectScene::ContinueTextKey)), "Weiter");

  // Choosing the culture that is already current still raises the event, so the count goes from 2
  // to 3.
  scene.SelectCulture(Localization::CurrentCulture());
  EXPECT_EQ(changes, 3);

  // This German has a known identifier but belongs to another LocalizationCultures. It is refused
  // with an exception, with no event raised and the current culture unchanged.
  const LocalizationCultures others(R"([{"identifier": "German"}])", CultureSettings(LanguageType::German), {"de"});
  EXPECT_THROW(scene.SelectCulture(*others.SupportedCultures()[0]), std::invalid_argument);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
}

}  // namespace
}  // namespace isle
