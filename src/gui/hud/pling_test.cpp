#include "src/gui/hud/pling.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

TEST(PlingTest, AMultipliedExperienceAmountShowsItsBaseAndTheExtraPartAndOtherCurrenciesShowTheirWhole) {
  engine::Loop loop;
  engine::GameObject* object = engine::GameObject::Create("Pling");
  auto* pling = object->AddComponent<CurrencyPling>();
  const engine::Decimal oneAndAHalf = engine::Decimal::FromFloat(1.5f);
  pling->Initialize(Currency::XPCurrency(15), oneAndAHalf);
  EXPECT_EQ(pling->BaseAmount(), 10);
  EXPECT_EQ(pling->ExtraAmount(), 5);
  pling->Initialize(Currency::CashCurrency(15), engine::Decimal::One);
  EXPECT_EQ(pling->BaseAmount(), 15);
  EXPECT_EQ(pling->ExtraAmount(), 0);
  EXPECT_EQ(Localization::Translate(TextPling::MultiplierText(oneAndAHalf)), "1.5x");
}

TEST(PlingTest, ABuildingPropertyChangeReadsAsPlusOrMinusAndNothingReadsAsZero) {
  struct Case {
    int diff;
    const char* text;
    TextStyleType style;
  };
  for (const Case& c : {Case{3, "+3", TextStyleType::Outline_GreenOnDarkGreen},
                        Case{-2, "-2", TextStyleType::Outline_RedOnDarkRed},
                        Case{0, "0", TextStyleType::Outline_RedOnDarkRed}}) {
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
    manager->SetPlingTemplate([this](PlingType, engine::Transform* parent) {
      engine::GameObject* object = engine::GameObject::Create("Pling", parent);
      auto* pling = object->AddComponent<Pling>();
      pling->SetPlingComponent(object->AddComponent<CurrencyPling>());
      created.push_back(object->transform()->position().y);
      return pling;
    });
    loop.Step(0.016);
  }
  int Live() const { return static_cast<int>(overlays->transform()->childCount()); }

  engine::Loop loop;
  OverlayManager* overlays = nullptr;
  PlingManager* manager = nullptr;
  std::vector<float> created;
};

TEST_F(PlingManagerTest, ASkippedCurrencyCostsNoWaitAndHiddenOverlaysStopPlings) {
  manager->ShowCurrencyPlings(Currencies{Currency::CashCurrency(5), Currency::GoldCurrency(0), Currency::XPCurrency(3)},
                              engine::Decimal::One);
  EXPECT_EQ(Live(), 1);
  loop.Step(0.3);
  EXPECT_EQ(Live(), 1);
  loop.Step(0.25);
  ASSERT_EQ(Live(), 2);
  EXPECT_EQ(created.size(), 2u);

  overlays->VisibilityHandler().DisableInput();
  loop.Step(0.016);
  EXPECT_EQ(Live(), 0);
  manager->ShowCurrencyPlings(Currency::CashCurrency(5), engine::Decimal::One);
  loop.Step(0.016);
  EXPECT_EQ(Live(), 0);
}

}  // namespace
}  // namespace isle
