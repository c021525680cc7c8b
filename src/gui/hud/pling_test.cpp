/*
 * Tests the amounts and texts plings show, the timing of queued currency plings, a pling's life
 * from pop-up to destruction, and the points where plings start. Time moves through explicit loop
 * steps, so a step's length decides what has happened by the next check. Live plings are counted
 * as children of the overlay manager, and hiding the overlays through DisableInput drives the
 * vanishing cases.
 */
#include "src/gui/hud/pling.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/economy/currencies/currencies.h"
#include "src/gui/hud/pling_templates.h"
#include "src/gui/visibility/visibility_state_machine.h"
#include "src/economy/currencies/currency.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

TEST(PlingTest, AMultipliedExperienceAmountShowsItsBaseAndTheExtraPartAndOtherCurrenciesShowTheirWhole) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Pling");
  auto* pling = object->AddComponent<CurrencyPling>();
  const engine::Decimal oneAndAHalf = engine::Decimal::FromFloat(1.5f);
  // The pling has no views configured, so this also runs the null checks. 15 / 1.5 gives the base
  // 10, and 10 * 0.5 the extra 5.
  pling->Initialize(Currency::XPCurrency(15), oneAndAHalf);
  EXPECT_EQ(pling->BaseAmount(), 10);
  EXPECT_EQ(pling->ExtraAmount(), 5);
  pling->Initialize(Currency::CashCurrency(15), engine::Decimal::One);
  EXPECT_EQ(pling->BaseAmount(), 15);
  EXPECT_EQ(pling->ExtraAmount(), 0);
  EXPECT_EQ(Localization::Translate(TextPling::MultiplierText(oneAndAHalf)), "1.5x");
}

TEST(PlingTest, ABuildingPropertyChangeReadsAsPlusOrMinusAndNothingReadsAsMinusZero) {
  struct Case {
    int diff;
    const char* text;
    TextStyleType style;
  };
  for (const Case& c : {Case{3, "+3", TextStyleType::Outline_GreenOnDarkGreen},
                        Case{-2, "-2", TextStyleType::Outline_RedOnDarkRed},
                        Case{0, "-0", TextStyleType::Outline_RedOnDarkRed}}) {
    EXPECT_EQ(Localization::Translate(BuildingPropertyPling::DiffText(c.diff)), c.text) << c.diff;
    EXPECT_EQ(BuildingPropertyPling::DiffStyle(c.diff), c.style) << c.diff;
  }
}

// Plings rise from a world object: one per currency with an amount, half a second apart and each
// lower than the last; hidden overlays make them vanish and keep new ones from starting.
class PlingManagerTest : public ::testing::Test {
 public:
  PlingManagerTest() {
    overlays = engine::GameObject::Create("Overlays")->AddComponent<OverlayManager>();
    manager = engine::GameObject::Create("Building")->AddComponent<PlingManager>();
    manager->Initialize(*overlays);
    // This template builds a pling without an animation and notes each call in created; the height
    // it records is taken before CreatePling moves the pling.
    manager->SetPlingTemplate([this](PlingType, engine::Transform* parent) {
      engine::GameObject* object = engine::GameObject::Create("Pling", parent);
      auto* pling = object->AddComponent<Pling>();
      pling->SetPlingComponent(object->AddComponent<CurrencyPling>());
      created.push_back(object->transform()->position().y);
      return pling;
    });
    loop.Step(0.016);
  }
  // Counting children works because ShowPlingOf parents plings to the overlay manager's transform.
  int Live() const { return static_cast<int>(overlays->transform()->childCount()); }

  engine::Loop loop;
  OverlayManager* overlays = nullptr;
  PlingManager* manager = nullptr;
  std::vector<float> created;
};

TEST_F(PlingManagerTest, ASkippedCurrencyCostsNoWaitAndHiddenOverlaysStopPlings) {
  manager->ShowCurrencyPlings(Currencies{Currency::CashCurrency(5), Currency::GoldCurrency(0), Currency::XPCurrency(3)},
                              engine::Decimal::One);
  // Cash appears within the call itself, before a step, because ShowCurrencyPlings runs Update.
  EXPECT_EQ(Live(), 1);
  // 0.3 s is short of the half-second wait; the next step brings the total to 0.55 s, where gold
  // is passed over and XP appears in the same update.
  loop.Step(0.3);
  EXPECT_EQ(Live(), 1);
  loop.Step(0.25);
  ASSERT_EQ(Live(), 2);
  // Two template calls show that the empty gold amount never reached the template.
  EXPECT_EQ(created.size(), 2u);

  overlays->VisibilityHandler().DisableInput();
  loop.Step(0.016);
  EXPECT_EQ(Live(), 0);
  // Refused on the spot, so nothing is left waiting for the overlays to return.
  manager->ShowCurrencyPlings(Currency::CashCurrency(5), engine::Decimal::One);
  loop.Step(0.016);
  EXPECT_EQ(Live(), 0);
}

// A shipped pling pops up, rises once fully shown, shrinks away and goes; hidden overlays make one
// still popping up go at once.
TEST_F(PlingManagerTest, APlingShowsRisesAndHidesWithItsAnimationOrGoesAtOnceWithTheOverlays) {
  manager->SetPlingTemplate(&BuildPling);
  Pling* pling = manager->ShowPling<CurrencyPling>(PlingType::Currency, {}, {});
  ASSERT_NE(pling, nullptr);
  EXPECT_EQ(pling->VisibilityState(), VisibilityStateMachine::VisibilityStatus::AnimatingToShow);
  EXPECT_FALSE(pling->IsRising());
  // 15 steps make 0.25 s, past the 0.15 s pop-up, so the rise has begun.
  for (int i = 0; i < 15; ++i) loop.Step(1.0 / 60);
  EXPECT_EQ(pling->VisibilityState(), VisibilityStateMachine::VisibilityStatus::Showing);
  EXPECT_TRUE(pling->IsRising());
  const float low = pling->transform()->position().y;
  for (int i = 0; i < 30; ++i) loop.Step(1.0 / 60);
  EXPECT_GT(pling->transform()->position().y, low);
  // Stops at the step where hiding begins; the limit of 60 keeps a pling that never hides from
  // looping forever.
  for (int i = 0; i < 60 && pling->VisibilityState() == VisibilityStateMachine::VisibilityStatus::Showing; ++i) {
    loop.Step(1.0 / 60);
  }
  EXPECT_EQ(pling->VisibilityState(), VisibilityStateMachine::VisibilityStatus::AnimatingToHide);
  EXPECT_EQ(Live(), 1);
  // 20 steps are about 0.33 s, longer than the 0.15 s shrink. The pling is destroyed on the way,
  // so from here its pointer must not be used.
  for (int i = 0; i < 20; ++i) loop.Step(1.0 / 60);
  EXPECT_EQ(Live(), 0);

  ASSERT_NE(manager->ShowPling<CurrencyPling>(PlingType::Currency, {}, {}), nullptr);
  // One step leaves the pop-up unfinished, so OnShown has not run and destruction depends on
  // Vanish marking the pling as shown.
  loop.Step(1.0 / 60);
  EXPECT_EQ(Live(), 1);
  overlays->VisibilityHandler().DisableInput();
  loop.Step(1.0 / 60);
  EXPECT_EQ(Live(), 0);
}

// The two managers bound to what a world object shows: the middle of an interface image, the top
// centre of a sprite.
TEST(PlingManagerPositionTest, PlingsStartAtTheImagesMiddleOrTheSpritesTopCentre) {
  engine::Loop loop;
  engine::RectTransform* rect = engine::RectTransform::Create("Icon");
  // A corner pivot separates the object's position from the image's middle: 100 + 40 / 2 is 120
  // and 50 + 20 / 2 is 60.
  rect->SetPivot({0, 0});
  rect->SetSizeDelta({40, 20});
  rect->transform()->SetPosition({100, 50, 0});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  auto* onImage = rect->gameObject()->AddComponent<ImagePlingManager>();
  onImage->SetImage(image);
  OverlayManager* overlays = engine::GameObject::Create("Overlays")->AddComponent<OverlayManager>();
  onImage->Initialize(*overlays);
  std::vector<engine::Vector3> starts;
  // These plings have no content component, so the typed callback is skipped.
  const PlingManager::PlingTemplate plings = [&](PlingType, engine::Transform* parent) {
    auto* pling = engine::GameObject::Create("Pling", parent)->AddComponent<Pling>();
    return pling;
  };
  onImage->SetPlingTemplate(plings);
  loop.Step(0.016);
  ASSERT_NE(onImage->ShowPling<CurrencyPling>(PlingType::Currency, {}, {}), nullptr);
  const engine::Vector3 imageStart = overlays->transform()->GetChild(0)->position();
  EXPECT_NEAR(imageStart.x, 120, 1e-3f);
  EXPECT_NEAR(imageStart.y, 60, 1e-3f);

  engine::GameObject* building = engine::GameObject::Create("Building");
  building->transform()->SetPosition({10, 20, 0});
  auto* renderer = building->AddComponent<engine::SpriteRenderer>();
  // A picture 40 by 60 pixels at 10 pixels a unit, its pivot at the bottom middle.
  auto screen = engine::OffscreenRenderer::Create(8, 8);
  ASSERT_NE(screen, nullptr);
  auto texture = screen->CreateTexture(40, 60, std::vector<engine::Color32>(40 * 60, {255, 255, 255, 255}), "house");
  // The picture measures 4 by 6 units, and with this pivot it reaches from 8 to 12 across and from
  // 20 to 26 upwards, so the top centre is (10, 26).
  renderer->SetSprite(engine::Sprite::Create(texture, {0, 0, 40, 60}, {0.5f, 0}, 10));
  ASSERT_TRUE(static_cast<bool>(renderer->sprite()));
  auto* onSprite = building->AddComponent<SpriteRendererPlingManager>();
  onSprite->SetRenderer(renderer);
  onSprite->Initialize(*overlays);
  onSprite->SetPlingTemplate(plings);
  ASSERT_NE(onSprite->ShowPling<CurrencyPling>(PlingType::Currency, {}, {}), nullptr);
  // No step runs between the two plings, so the first is still child 0 and this one is child 1.
  const engine::Vector3 spriteStart = overlays->transform()->GetChild(1)->position();
  EXPECT_NEAR(spriteStart.x, 10, 1e-3f);
  EXPECT_NEAR(spriteStart.y, 20 + 6, 1e-3f);
}

}  // namespace
}  // namespace isle
