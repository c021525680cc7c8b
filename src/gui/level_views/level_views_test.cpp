// Level views: the balloon's colour by level, a level icon without a requirement, and the feature
// button that shows once its feature is next and opens at its level, and lets its requirement go.
#include "src/gui/level_views/level_views.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/lifetime.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/image.h"
#include "src/economy/testing/level_world.h"
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// The colour index is held within 0 to 10 while the label prints the level as given: -3 takes
// colour 0 but reads "-3", and 12 takes colour 10 but reads "12".
TEST(LevelViewsTest, BalloonsGoFromRedToGreenAndStayGreenFromLevelTen) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Balloon");
  auto* image = object->AddComponent<engine::Image>();
  auto* text = engine::GameObject::Create("Label", object->transform())->AddComponent<LumoText>();
  auto* label = object->AddComponent<LevelLabelView>();
  label->Configure(image, text);
  struct Case {
    int level;
    std::size_t colour;
  };
  for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{4, 4}, Case{10, 10}, Case{12, 10}}) {
    label->Initialize(c.level);
    EXPECT_EQ(image->color().ToColor32(), LevelLabelView::LabelColors[c.colour]) << c.level;
    EXPECT_EQ(text->text(), std::to_string(c.level));
  }

  // With no requirement to show, the icon has to switch its own object off rather than stay up
  // empty.
  auto* icon = engine::GameObject::Create("Icon")->AddComponent<LevelIconView>();
  icon->Initialize(nullptr);
  EXPECT_FALSE(icon->gameObject()->activeSelf());
}

// The second argument grows by 10 a level, and CollectUpTo counts on the same ratio, so the two
// must change together. The table has to reach past level 8, the highest any test here collects.
std::string TenLevels() {
  std::string table;
  for (int level = 0; level <= 9; ++level) table += testing::LevelEntry(level, level * 10, "empty");
  return table;
}

class FeatureButtonTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  // The body runs once every member below is initialised, so CollectUpTo can already use xpLevel.
  // Each test therefore starts with level 3 rewarded.
  FeatureButtonTest() : LevelWorld(TenLevels()) { CollectUpTo(3); }

  struct Button {
    HUDRegion* region = nullptr;
    LumoButton* button = nullptr;
    engine::GameObject* icon = nullptr;
  };

  // Builds a whole button and binds it to the requirement by address, with no owner guard, so that
  // requirement has to outlive the view. The pointers handed back are plain and hold only while
  // the object exists.
  Button Make(UnlockableFeatureXPLevelRequirement& requirement) {
    engine::GameObject* object = engine::GameObject::Create("FeatureButton");
    Button made;
    made.region = object->AddComponent<HUDRegion>();
    made.button = object->AddComponent<LumoButton>();
    made.icon = engine::GameObject::Create("LevelIcon", object->transform());
    auto* icon = made.icon->AddComponent<LevelIconView>();
    auto* withTooltip = made.icon->AddComponent<LevelIconViewWithTooltip>();
    withTooltip->Configure(icon, nullptr);
    auto* view = object->AddComponent<UnlockableFeatureXPLevelRequirementButton>();
    view->Configure(made.region, withTooltip, made.button);
    view->Initialize(&requirement, {Localization::Key("sale"), Localization::Key("sale")});
    return made;
  }

  // Earns just the XP that is lacking, then collects the rewards one level at a time. From level 3
  // to 5 that is 50 - 30 = 20 XP and two rewards. Levels must be asked for in rising order, since
  // a lower one would make the amount negative.
  void CollectUpTo(std::int32_t level) {
    balance.EarnCurrencies(Currency::XPCurrency(level * 10 - balance.GetValue(CurrencyType::XP)),
                           CurrenciesEarnedReason::Unknown);
    while (xpLevel->LastRewardedLevel() < level) xpLevel->EarnLevelUpReward(xpLevel->LastRewardedLevel() + 1, {});
  }

  // Declaration order matters from here on: the manager takes xpLevel, and the requirements take
  // both, so each must exist before the next is built and go after it.
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  XPLevelUnlockableFeatureManager manager{*xpLevel};
  UnlockableFeatureXPLevelRequirement quests{manager, *xpLevel, 5};
  UnlockableFeatureXPLevelRequirement leaderboard{manager, *xpLevel, 8};
  // Destroys the views before the requirements go.
  engine::Loop loop;
};

TEST_F(FeatureButtonTest, ShowsWhenItsFeatureIsNextAndOpensAtItsLevel) {
  const Button first = Make(quests);
  const Button later = Make(leaderboard);
  // This is the only step in the test. The checks after each CollectUpTo run without one, so the
  // views have to react to the collected reward itself and not wait for a frame.
  loop.Step(1.0 / 60);
  // Level 3: the level-5 feature is the teaser, locked; the level-8 one is not shown at all.
  EXPECT_TRUE(first.region->IsEnabled());
  EXPECT_FALSE(first.button->interactable());
  EXPECT_TRUE(first.icon->activeSelf());
  EXPECT_FALSE(later.region->IsEnabled());

  // One level short it stays locked.
  CollectUpTo(4);
  EXPECT_FALSE(first.button->interactable());

  // Opening the first feature moves the teaser on: the level-8 button now appears, still locked
  // and with its level icon, while the first one stays visible without its icon.
  CollectUpTo(5);
  EXPECT_TRUE(first.region->IsEnabled());
  EXPECT_TRUE(first.button->interactable());
  EXPECT_FALSE(first.icon->activeSelf());
  EXPECT_TRUE(later.region->IsEnabled());
  EXPECT_FALSE(later.button->interactable());
  EXPECT_TRUE(later.icon->activeSelf());

  // Levels 6, 7 and 8 are collected in one call, so the button must also open after several
  // rewards in a row.
  CollectUpTo(8);
  EXPECT_TRUE(later.button->interactable());
  EXPECT_FALSE(later.icon->activeSelf());
}

// A button whose requirement belongs to a model that can go first: once the owner is gone, the button
// is destroyed without touching the requirement; one let go stops following its requirement.
TEST_F(FeatureButtonTest, LeavesARequirementAloneOnceItsOwnerIsGoneOrItIsLetGo) {
  auto owned = std::make_unique<UnlockableFeatureXPLevelRequirement>(manager, *xpLevel, 4);
  auto owner = std::make_unique<engine::Lifetime>();
  const Button gone = Make(quests);
  // Make has already bound this view to quests, so a second Initialize has to replace that
  // binding. This time the owner's guard goes along, which tells the view whether the requirement
  // may still be used.
  gone.region->gameObject()->GetComponent<UnlockableFeatureXPLevelRequirementButton>()->Initialize(
      owned.get(), {Localization::Key("sale"), Localization::Key("sale")}, owner->guard());
  EXPECT_TRUE(gone.icon->activeSelf());
  // The owner goes before the requirement, so the guard has already ended when the memory is
  // freed. The view is destroyed last, with its stored pointer dangling.
  owner.reset();
  owned.reset();
  engine::Destroy(gone.region->gameObject());
  loop.Step(1.0 / 60);

  const Button letGo = Make(quests);
  auto* view = letGo.region->gameObject()->GetComponent<UnlockableFeatureXPLevelRequirementButton>();
  view->Deinitialize();
  EXPECT_FALSE(letGo.icon->activeSelf());
  // Level 5 would open a button that still followed quests. This one stays not interactable, and
  // its icon stays off as Deinitialize left it.
  CollectUpTo(5);
  EXPECT_FALSE(letGo.icon->activeSelf());
  EXPECT_FALSE(letGo.button->interactable());
}

}  // namespace
}  // namespace isle
