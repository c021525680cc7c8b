// Icons above world objects: which of them show (the lowest prioritised type that may, and every
// always-active one), how hidden tiles and hidden overlays change that, how removed icons go, and
// the overlay canvas each object's icons share.
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include <string>
#include <span>
#include "engine/ui/image.h"
#include "engine/ui/events/pointer_event_data.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currencies.h"
#include "src/buildings/profit/profit_collect_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_templates.h"
#include "src/gui/input/input_disable_request.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/overlays/overlay_manager.h"
#include "src/gui/testing/kit_styles.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;
using Type = GridTileIconType;

constexpr double kFrame = 1.0 / 60;

class GridTileIconsTest : public ::testing::Test {
 public:
  GridTileIconsTest() {
    overlays = engine::GameObject::Create("World Overlays")->AddComponent<OverlayManager>();
    overlays->Initialize(inputs);
    house = NewObject("House", {200, 100});
    loop.Step(kFrame);
  }
  ~GridTileIconsTest() override { IsometricGridView::SetTilesHidden(false); }

  GridTileIconManager* NewObject(const char* name, engine::Vector3 position) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* collider = object->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({100, 80});
    collider->SetOffset({0, 40});
    auto* link = object->AddComponent<OverlayLinkCollider>();
    link->SetCollider(collider);
    auto* manager = object->AddComponent<GridTileIconManager>();
    manager->SetOverlayLink(link);
    manager->Initialize(*overlays);
    return manager;
  }
  // Past every show and hide animation.
  void Settle() {
    for (int i = 0; i < 30; ++i) loop.Step(kFrame);
  }
  bool Shows(Type type) const {
    const GridTileIcon* icon = house->GetIcon(type);
    return icon != nullptr && icon->VisibilityState() == Status::Showing;
  }

  testing::KitStyles styles;
  engine::Loop loop;
  std::shared_ptr<InputDisableRequestHandler> inputs = std::make_shared<InputDisableRequestHandler>();
  OverlayManager* overlays = nullptr;
  GridTileIconManager* house = nullptr;
};

TEST_F(GridTileIconsTest, OfThePrioritisedIconsOnlyTheLowestTypeShowsAndTheProgressBarShowsBesideIt) {
  house->SetIcon<ProfitBalloon>(Type::ProfitBalloon, true);
  house->SetIcon<ButtonGridTileIcon>(Type::LockBalloon, true);
  house->SetIcon<ProgressOverlay>(Type::ProgressOverlay, false);
  Settle();
  EXPECT_TRUE(Shows(Type::LockBalloon));
  EXPECT_FALSE(Shows(Type::ProfitBalloon));
  EXPECT_TRUE(Shows(Type::ProgressOverlay));

  // Taking the lock away lets the profit balloon take its place.
  house->RemoveIcon(Type::LockBalloon);
  Settle();
  EXPECT_FALSE(house->HasIcon(Type::LockBalloon));
  EXPECT_TRUE(Shows(Type::ProfitBalloon));

  // Setting a type again keeps the icon where it first went, whatever the flag says now.
  GridTileIcon* progress = house->GetIcon(Type::ProgressOverlay);
  EXPECT_EQ(house->SetIcon<ProgressOverlay>(Type::ProgressOverlay, true), progress);
  EXPECT_TRUE(Shows(Type::ProgressOverlay));
  EXPECT_TRUE(Shows(Type::ProfitBalloon));

  // Asking for the wrong kind of icon is an error, not a cast.
  EXPECT_EQ(house->SetIcon<ProfitBalloon>(Type::ProgressOverlay, false), nullptr);
}

TEST_F(GridTileIconsTest, HiddenTilesLeaveOnlyTheIconsAPlayerChecksThenAndHiddenOverlaysHideEverything) {
  house->SetIcon<ButtonGridTileIcon>(Type::MissingRoadBalloon, true);
  house->SetIcon<BuildingLevelBalloon>(Type::BuildingLevelBalloon, true);
  house->SetIcon<ButtonGridTileIcon>(Type::LockBalloon, true);
  house->SetIcon<ProgressOverlay>(Type::ProgressOverlay, false);
  Settle();
  EXPECT_TRUE(Shows(Type::LockBalloon));
  EXPECT_FALSE(Shows(Type::BuildingLevelBalloon));

  IsometricGridView::SetTilesHidden(true);
  Settle();
  EXPECT_FALSE(Shows(Type::LockBalloon));
  EXPECT_TRUE(Shows(Type::BuildingLevelBalloon));
  EXPECT_FALSE(Shows(Type::MissingRoadBalloon));
  EXPECT_TRUE(Shows(Type::ProgressOverlay));
  IsometricGridView::SetTilesHidden(false);

  // A request that hides the island's overlays hides every icon; lifting it shows the same choice.
  const InputDisableRequest hide(InputDisableRequestSource::Dialog, InputHandlerFlags::IslandOverlayVisibility);
  inputs->RequestDisableInput(hide);
  Settle();
  EXPECT_FALSE(overlays->IsVisible());
  for (Type type : {Type::LockBalloon, Type::BuildingLevelBalloon, Type::MissingRoadBalloon, Type::ProgressOverlay}) {
    EXPECT_FALSE(Shows(type)) << GridTileIconTypeName(type);
  }
  inputs->RequestEnableInput(hide);
  Settle();
  EXPECT_TRUE(Shows(Type::LockBalloon));
  EXPECT_TRUE(Shows(Type::ProgressOverlay));
  EXPECT_FALSE(Shows(Type::BuildingLevelBalloon));
}

TEST_F(GridTileIconsTest, AHiddenIconGoesAtOnceAndAShowingOneAnimatesOutFirst) {
  engine::Transform* canvas = nullptr;
  house->SetIcon<ButtonGridTileIcon>(Type::LockBalloon, true);
  house->SetIcon<ProfitBalloon>(Type::ProfitBalloon, true);
  Settle();
  canvas = house->GetOverlayLink()->OverlayParent()->transform();
  ASSERT_EQ(canvas->childCount(), 2);

  house->RemoveIcon(Type::ProfitBalloon);  // hidden behind the lock
  loop.Step(kFrame);
  EXPECT_EQ(canvas->childCount(), 1);

  GridTileIcon* lock = house->GetIcon(Type::LockBalloon);
  house->RemoveIcon(Type::LockBalloon);
  EXPECT_EQ(lock->VisibilityState(), Status::AnimatingToHide);
  loop.Step(kFrame);
  EXPECT_EQ(canvas->childCount(), 1);
  Settle();
  EXPECT_EQ(canvas->childCount(), 0);
}

TEST_F(GridTileIconsTest, TheOpeningBannerIsCutBeforeItGoesAndATapIsTheObjectsPress) {
  int presses = 0;
  auto* banner = house->SetIcon<OpeningBannerOverlay>(Type::OpeningBannerOverlay, true);
  ASSERT_NE(banner, nullptr);
  banner->Initialize([&] { ++presses; });
  Settle();
  banner->OnClicked();
  EXPECT_EQ(presses, 1);

  engine::Transform* canvas = house->GetOverlayLink()->OverlayParent()->transform();
  house->RemoveIcon(Type::OpeningBannerOverlay);
  EXPECT_TRUE(banner->IsOpening());
  loop.Step(kFrame);
  EXPECT_EQ(canvas->childCount(), 1);  // the grand opening plays
  for (int i = 0; i < 90; ++i) loop.Step(kFrame);
  EXPECT_EQ(canvas->childCount(), 0);
}

TEST_F(GridTileIconsTest, AnObjectsIconsShareOneOverlayCanvasThatFollowsItsBoundsAndItsTapSwitch) {
  house->SetIcon<ButtonGridTileIcon>(Type::LockBalloon, true);
  house->SetIcon<ProgressOverlay>(Type::ProgressOverlay, false);
  OverlayLink* link = house->GetOverlayLink();
  OverlayLinkParent* parent = link->OverlayParent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->gameObject()->name(), "Overlay(House)");
  EXPECT_EQ(parent->transform()->childCount(), 2);
  EXPECT_EQ(parent->transform()->parent(), overlays->transform());
  // On the collider's box: centred 40 above the object, 100 x 80.
  EXPECT_FLOAT_EQ(parent->transform()->position().y, 140);

  link->transform()->SetPosition({300, 100, 0});
  loop.Step(kFrame);
  EXPECT_FLOAT_EQ(parent->transform()->position().x, 300);

  // Without taps, no overlay of the world can be pressed; the icons still show.
  const InputDisableRequest noTaps(InputDisableRequestSource::Dialog, InputHandlerFlags::IslandOverlayInteraction);
  inputs->RequestDisableInput(noTaps);
  EXPECT_FALSE(parent->Raycaster()->enabled());
  EXPECT_TRUE(overlays->IsVisible());
  inputs->RequestEnableInput(noTaps);
  EXPECT_TRUE(parent->Raycaster()->enabled());

  // The object's overlay goes with it.
  engine::Destroy(link->gameObject());
  loop.Step(kFrame);
  loop.Step(kFrame);
  EXPECT_EQ(overlays->transform()->childCount(), 0);
}

TEST(GridTileIconStyleTest, ABrokenEntryKeepsItsDefault) {
  const GridTileIconStyle style = GridTileIconStyle::Parse(R"({"iconSize": -3, "progressBar": 4, "raise": 10})");
  EXPECT_FLOAT_EQ(style.iconSize, GridTileIconStyle{}.iconSize);
  EXPECT_EQ(style.progressBar, GridTileIconStyle{}.progressBar);
  EXPECT_FLOAT_EQ(style.raise, 10);
  EXPECT_FLOAT_EQ(GridTileIconStyle::Parse("[").iconSize, GridTileIconStyle{}.iconSize);
}

// A multi-tap balloon shows the currency the next tap pays, follows each collection, and hands the
// finger's press, drag and release to its building.
TEST_F(GridTileIconsTest, AMultiTapBalloonShowsWhatTheNextTapPaysAndHandsTheFingerOn) {
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  currencyViews->Initialize();
  const std::vector<Currency> profit{Currency::CashCurrency(20), Currency::GoldCurrency(5)};
  MultiTapProfitCollectBehaviour behaviour(Currencies(std::span<const Currency>(profit)), CurrenciesEarnedReason::Unknown, 2);
  auto* balloon = house->SetIcon<MultiTapProfitBalloon>(Type::MultiTapProfitBalloon, true);
  ASSERT_NE(balloon, nullptr);
  std::vector<std::string> presses;
  balloon->Initialize([] {}, [&](engine::Vector2) { presses.push_back("down"); }, [&] { presses.push_back("up"); },
                      [&](engine::Vector2) { presses.push_back("drag"); }, behaviour);
  Settle();
  EXPECT_TRUE(Shows(Type::MultiTapProfitBalloon));
  const engine::Image* shown = balloon->GetComponentsInChildren<CurrencyIconView>(true).at(0)->GetComponent<engine::Image>();
  auto sprite = [](CurrencyType type) {
    return CurrencyViewSettings::GetCurrencySprite(type, CurrencyViewSettings::SpriteType::Default);
  };
  EXPECT_EQ(shown->sprite(), sprite(CurrencyType::Cash));
  // Cash is paid out in parts; once it is gone the gold is next.
  while (behaviour.RemainingProfit().GetValue(CurrencyType::Cash) > 0) behaviour.Collect();
  EXPECT_EQ(shown->sprite(), sprite(CurrencyType::Gold));
  // Everything paid: the balloon keeps its last look while it goes.
  while (behaviour.CanCollect()) behaviour.Collect();
  EXPECT_EQ(shown->sprite(), sprite(CurrencyType::Gold));

  engine::PointerEventData pointer(nullptr);
  balloon->OnPointerDown(pointer);
  balloon->OnDrag(pointer);
  balloon->OnPointerUp(pointer);
  EXPECT_EQ(presses, (std::vector<std::string>{"down", "drag", "up"}));
  // The behaviour goes with the test; the balloon lets go of it first.
  balloon->Deinitialize();
}

}  // namespace
}  // namespace isle
