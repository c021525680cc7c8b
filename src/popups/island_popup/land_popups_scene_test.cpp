// The dialogs about land in a new game's scene, offscreen at 1280x720, pressed where they are drawn:
// the island dialog (locked, on sale, unlocking, still to come), the chest preview opened from a
// chest, and a character's message. ISLE_LAND_POPUPS_SCREENSHOT names a prefix for their frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/renderer.h"
#include "src/buildings/expansion_chests/expansion_chest.h"
#include "src/buildings/kinds/portal_building.h"
#include "src/buildings/upspeedable_process/currency_upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/core/wallet/balance.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/grid/testing/land_purchases.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/popups/character_with_message_popup/character_with_message_popup.h"
#include "src/popups/character_with_message_popup/character_with_message_popup_request.h"
#include "src/popups/expansion_chest_preview_popup/expansion_chest_preview_popup.h"
#include "src/popups/island_popup/island_popup.h"
#include "src/popups/island_popup/island_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {
namespace {

// Translates the string the text holds instead of reading drawn pixels. A null text or one without
// a string gives an empty result, so a comparison fails where a dereference would crash.
std::string Shown(const LumoText* text) {
  return text != nullptr && text->localizedString() ? Localization::Translate(*text->localizedString()) : std::string();
}

// Runs each test against a new game drawn offscreen. The helpers bring a chest or a portal within
// reach, and the tests then work through popup requests and taps. The active island event and the
// culture live outside the fixture, so TearDown has to put both back.
class LandPopupsSceneTest : public testing::LandSceneFixture {
 public:
  // Order matters: the frame renderer takes a reference to the offscreen renderer, so that one is
  // created and checked first. The language is set after the game has opened; a name that matches
  // no LanguageType leaves the culture as it was.
  void SetUp() override {
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    ASSERT_NE(renderer, nullptr);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
    OpenNewGame();
    ASSERT_NE(island, nullptr);
    ASSERT_NE(popups, nullptr);
    // ISLE_LAND_POPUPS_LANGUAGE=Arabic draws the frames right to left.
    if (const char* language = std::getenv("ISLE_LAND_POPUPS_LANGUAGE")) {
      for (const auto& entry : EnumNames<LanguageType>::kValues) {
        if (entry.name == language) Localization::SetCulture(entry.value);
      }
    }
  }
  // Clears the sale and the culture a test may have set; otherwise a later test that expects full
  // prices or English order would inherit them. GoogleTest calls this even when an assertion in
  // SetUp failed, hence the check that a model exists.
  void TearDown() override {
    LiveOpsEventQuery::ForRun(LiveOpsEventType::Island).SetActiveEvent(nullptr);
    Localization::ResetForTests();
    if (model) model->Release();
  }

  PopupManager& Popups() { return model->GetGame()->PopupManager(); }
  void Screenshot(const std::string& suffix) { LandSceneFixture::Screenshot(*frames, "ISLE_LAND_POPUPS_SCREENSHOT", suffix); }

  // A chest on land still for sale.
  ExpansionChest* ChestOnLandForSale() {
    // The loop runs to the end, so with several matches the last one in the collection wins.
    // Chests without an expansion block are passed over, as are those whose block is already
    // unlocked.
    ExpansionChest* chest = nullptr;
    for (IGridObject* object : island->GridObjectCollection().GridObjects()) {
      if (auto* found = dynamic_cast<ExpansionChest*>(object); found != nullptr && found->ExpansionBlock() != nullptr &&
                                                               !found->ExpansionBlock()->Unlocked()) {
        chest = found;
      }
    }
    return chest;
  }
  // Brings the chest into view and taps it; its preview, or null.
  ExpansionChestPreviewPopup* TapChest(ExpansionChest& chest) {
    // A chest without a view on the grid cannot be tapped, so null is returned and the caller's
    // assertion reports it.
    GridObjectView* chestView = view->IsometricGridView()->GetGridObjectView(&chest);
    if (chestView == nullptr) return nullptr;
    const engine::Vector3 at = chestView->transform()->position();
    // The camera moves first and gets some frames to take effect, because the tap that follows has
    // to land on the chest as it is then drawn.
    view->CameraOperatorView()->SetCameraPosition({at.x, at.y});
    Frames(20);
    // The tap goes 40 world units above the view's own position, not on the position itself.
    TapWorld(at + engine::Vector3{0, 40, 0});
    Frames(20);
    return OpenPopup<ExpansionChestPreviewPopup>();
  }

  // The portal on the first island that leads to the island, standing on open land.
  PortalBuilding* OpenPortalTo(IslandId target) {
    // The first portal with the wanted target is taken. Land is bought toward its area before it
    // is returned, so calling this changes the expansions and is more than a lookup.
    for (PortalBuilding* portal : island->GridObjectCollection().FindSpecialBuildings<PortalBuilding>()) {
      if (portal->UnlocksIslandId() != target) continue;
      testing::BuyLandToward(island->ExpansionManager(), portal->Area());
      return portal;
    }
    return nullptr;
  }

  // Members are destroyed in reverse order, so the frame renderer goes before the renderer it
  // refers to. Keep this order of declaration.
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
};

// Follows one island through its whole unlock in a single game: offer on sale, purchase, waiting,
// then finishing with gold. Each stage starts from the state the previous one left, so the blocks
// cannot be reordered.
TEST_F(LandPopupsSceneTest, ALockedIslandOffersBothPricesASaleOnTheTimedPriceLowersOnlyCashAndBuyingStartsTheUnlock) {
  auto* target = dynamic_cast<Island*>(model->GetGame()->IslandsManager().IslandCollection().GetBaseIsland(IslandId::IslandB));
  ASSERT_NE(target, nullptr);
  ASSERT_EQ(target->LockState(), IslandLockState::Locked);
  PortalBuilding* portal = OpenPortalTo(IslandId::IslandB);
  ASSERT_NE(portal, nullptr);

  // A sale on the timed price.
  LiveOpsEventQuery::ForRun(LiveOpsEventType::Island)
      .SetActiveEvent(std::make_shared<IslandSaleEvent>(
          LiveOpsEventCommon::Until(engine::DateTime::FromUnixTimeSeconds(4102444800)), LiveOpsEventDependencies{},
          IslandDiscountType::TimedPrice, engine::Decimal::Parse("0.5")));
  // Asking by portal, not by identifier, exercises the constructor that takes the target island
  // from the portal.
  Popups().RequestSinglePopup(std::make_shared<IslandPopupRequest>(*portal));
  Frames(20);
  auto* popup = OpenPopup<IslandPopup>();
  ASSERT_NE(popup, nullptr);
  // This reference is read again after the dialog has closed and reopened, and the later checks
  // compare against its contents. The test therefore relies on the dialog object being kept and
  // reused.
  const IslandPopup::Parts& parts = popup->GetParts();
  ASSERT_EQ(popup->ShownContent(), parts.unlockContent);
  EXPECT_NE(popup->SaleEvent(), nullptr);
  const auto& unlock = parts.unlockContent->GetParts();
  ASSERT_TRUE(unlock.instantPurchaseButton->IsShown());
  ASSERT_TRUE(unlock.timedPurchaseButton->IsShown());
  EXPECT_TRUE(unlock.timedPurchaseButton->IsInteractable());
  EXPECT_FALSE(unlock.exploreButton->activeSelf());
  // The sale is of type TimedPrice, which is 1. For the instant price Covers computes 1 & 2 = 0,
  // which differs from 2, so gold stays at full price and has no badge.
  EXPECT_EQ(unlock.instantPurchaseButton->CurrentPrice(), target->InstantPrice());
  EXPECT_FALSE(unlock.instantPurchaseButton->IsBadgeShown());
  const Currency timed = target->TimedPrice();
  // A price of 1 would still be 1 after halving and rounding up, and the sale could not be told
  // from the full price.
  ASSERT_GT(timed.Value(), 1);
  // Half the price, rounded up in whole numbers: 100 gives 101 / 2 = 50, and 101 gives 102 / 2 =
  // 51.
  EXPECT_EQ(unlock.timedPurchaseButton->CurrentPrice().Value(), (timed.Value() + 1) / 2);
  EXPECT_TRUE(unlock.timedPurchaseButton->IsBadgeShown());
  EXPECT_EQ(Shown(parts.popupWindow->TitleText()), Localization::Translate(Localization::Key(target->IslandSetup().LocalizationKey)));
  // The kinds of ground, largest share first.
  const auto elements = parts.iconContent->ShownElements();
  // The loop below starts at the second element, so an empty list would pass it without checking
  // anything.
  ASSERT_FALSE(elements.empty());
  const auto& shares = target->IsometricGrid().SurfaceTypePercentages();
  for (std::size_t i = 1; i < elements.size(); ++i) {
    // Neighbours are compared with "at least", so kinds of ground with equal shares may come in
    // either order. The lookup result is dereferenced, which requires every shown surface to be in
    // the island's table.
    EXPECT_GE(*shares.Find(elements[i - 1]->Surface()), *shares.Find(elements[i]->Surface()));
  }
  Screenshot("-island-sale");

  // Buy it on the timed price: the wallet pays the lowered price and the island starts unlocking.
  Balance& wallet = model->GetGame()->Balance();
  // Earning the full timed price covers the lowered one whatever the wallet held. It comes before
  // the balance is noted, so the only change measured afterwards is the purchase.
  wallet.EarnCurrencies(timed, CurrenciesEarnedReason::Unknown);
  const std::int64_t cashBefore = wallet.GetValue(CurrencyType::Cash);
  TapUI(*unlock.timedPurchaseButton);
  Frames(30);
  // A successful purchase closes the dialog by itself; the test never asks it to close.
  EXPECT_EQ(OpenPopup<IslandPopup>(), nullptr);
  EXPECT_EQ(target->LockState(), IslandLockState::Unlocking);
  EXPECT_EQ(wallet.GetValue(CurrencyType::Cash), cashBefore - (timed.Value() + 1) / 2);

  // Asked again, it shows the time left.
  Popups().RequestSinglePopup(std::make_shared<IslandPopupRequest>(*portal));
  Frames(20);
  popup = OpenPopup<IslandPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownContent(), parts.unlockingContent);
  // The sale concerned the purchase offer. It is still active here, yet the dialog carries no sale
  // once the island is unlocking.
  EXPECT_EQ(popup->SaleEvent(), nullptr);
  // Beside the time left, waiting, or gold to finish now.
  CurrencyUpspeedableProcessView* speedUp = parts.unlockingContent->UpspeedableProcessView();
  ASSERT_NE(speedUp, nullptr);
  // The panel must show the island's own unlock process, not a copy, since paying through it has
  // to end the real unlocking.
  EXPECT_EQ(speedUp->Process(), target->SharedUnlockUpspeedableProcess());
  const CurrencyUpspeedableProcessView::Parts& panel = speedUp->GetParts();
  ASSERT_TRUE(panel.cancelButtonRoot->activeInHierarchy());
  EXPECT_TRUE(panel.speedupButton->gameObject()->activeInHierarchy());
  Screenshot("-island-unlocking");
  // Waiting closes the dialog and leaves the island unlocking.
  auto* wait = panel.cancelButtonRoot->GetComponentInChildren<LumoButton>(false);
  ASSERT_NE(wait, nullptr);
  TapUI(*wait);
  Frames(30);
  EXPECT_EQ(OpenPopup<IslandPopup>(), nullptr);
  EXPECT_EQ(target->LockState(), IslandLockState::Unlocking);

  // Paid off with gold, the unlocking ends and the dialog closes with it.
  Popups().RequestSinglePopup(std::make_shared<IslandPopupRequest>(*portal));
  Frames(20);
  ASSERT_NE(OpenPopup<IslandPopup>(), nullptr);
  // The cost is read once, before the tap, and the last check expects exactly this sum to be
  // charged.
  const Currency gold = target->UnlockUpspeedableProcess()->UpspeedCost();
  ASSERT_EQ(gold.ToCurrencyType(), CurrencyType::Gold);
  wallet.EarnCurrencies(gold, CurrenciesEarnedReason::Unknown);
  const std::int64_t goldBefore = wallet.GetValue(CurrencyType::Gold);
  // The panel was obtained on the earlier opening and is pressed again here, which again needs the
  // dialog's views to survive closing.
  TapUI(*panel.speedupButton);
  Frames(30);
  EXPECT_EQ(OpenPopup<IslandPopup>(), nullptr);
  // Checks only that the unlocking has ended, without fixing which state follows it.
  EXPECT_NE(target->LockState(), IslandLockState::Unlocking);
  EXPECT_EQ(wallet.GetValue(CurrencyType::Gold), goldBefore - gold.Value());
}

// Opens the dialog twice: first for a real island without a sale, then for IslandId::None, which
// stands in for an island the game does not have.
TEST_F(LandPopupsSceneTest, WithoutASaleBothPricesAreFullAndAnIslandNotInTheGameIsStillToCome) {
  auto* target = dynamic_cast<Island*>(model->GetGame()->IslandsManager().IslandCollection().GetBaseIsland(IslandId::IslandB));
  ASSERT_NE(target, nullptr);
  PortalBuilding* portal = OpenPortalTo(IslandId::IslandB);
  ASSERT_NE(portal, nullptr);
  Popups().RequestSinglePopup(std::make_shared<IslandPopupRequest>(*portal));
  Frames(20);
  auto* popup = OpenPopup<IslandPopup>();
  ASSERT_NE(popup, nullptr);
  const auto& unlock = popup->GetParts().unlockContent->GetParts();
  EXPECT_EQ(unlock.instantPurchaseButton->CurrentPrice(), target->InstantPrice());
  EXPECT_EQ(unlock.timedPurchaseButton->CurrentPrice(), target->TimedPrice());
  EXPECT_FALSE(unlock.timedPurchaseButton->IsBadgeShown());
  EXPECT_FALSE(unlock.buildingLockedText->gameObject()->activeSelf());
  EXPECT_TRUE(popup->GetParts().iconContent->GetParts().iconImage->enabled());
  Screenshot("-island-locked");
  // The first dialog is closed and given frames to go away, so that the next lookup finds the one
  // opened for the missing island.
  popup->ClosePopupRequest(true);
  Frames(10);

  Popups().RequestSinglePopup(std::make_shared<IslandPopupRequest>(IslandId::None));
  Frames(20);
  popup = OpenPopup<IslandPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShownContent(), popup->GetParts().unavailableContent);
  EXPECT_EQ(Shown(popup->GetParts().popupWindow->TitleText()), Localization::Translate(Localization::Key("korvnest.coming")));
  // The picture is checked as enabled in the first half, so this shows that reopening the dialog
  // for a missing island switches it off again.
  EXPECT_FALSE(popup->GetParts().iconContent->GetParts().iconImage->enabled()) << "no picture, no blank square";
  Screenshot("-island-coming");
}

TEST_F(LandPopupsSceneTest, TappingAChestOnLandForSalePreviewsOneCardPerBuildingAndPerUsableCurrency) {
  ExpansionChest* chest = ChestOnLandForSale();
  ASSERT_NE(chest, nullptr);
  auto* popup = TapChest(*chest);
  ASSERT_NE(popup, nullptr);
  const auto& elements = popup->RecyclerScrollRect()->Elements();
  ASSERT_TRUE(elements.has_value());
  const ExpansionChestProperties& contents = chest->ExpansionChestProperties();
  const Balance& wallet = model->GetGame()->Balance();
  std::size_t usable = 0;
  // Counts only the currencies the wallet reports as available. A chest with three currency
  // rewards of which two are available must show 1 + 2 = 3 cards, the 1 being the building's.
  for (const auto& [type, range] : contents.CurrencyRewards()) usable += wallet.IsCurrencyAvailable(type) ? 1 : 0;
  ASSERT_FALSE(contents.BuildingRewards().empty());
  EXPECT_EQ(elements->size(), 1 + usable);
  // The building's card comes before those of the currencies.
  EXPECT_EQ(elements->front().element.kind, RewardElement::Kind::Building);
  Screenshot("-chest-preview");
}

// The chest's cards read from where the reader starts: in Arabic the first, the building, stands
// rightmost.
class ChestPreviewRowTest : public LandPopupsSceneTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChestPreviewRowTest, TheCardsReadFromWhereReadingStarts) {
  const bool arabic = GetParam();
  // The culture is set before the chest is tapped, so the row is laid out in the wanted direction
  // from its first opening.
  Localization::SetCulture(arabic ? LanguageType::Arabic : LanguageType::English);
  ExpansionChest* chest = ChestOnLandForSale();
  ASSERT_NE(chest, nullptr);
  auto* popup = TapChest(*chest);
  ASSERT_NE(popup, nullptr);
  ExpansionChestPreviewRecyclerScrollRect& row = *popup->RecyclerScrollRect();
  ASSERT_TRUE(row.Elements().has_value());
  // Two cards are the least that can show a direction.
  ASSERT_GE(row.Elements()->size(), 2u);
  EXPECT_EQ(row.rightToLeft(), arabic);
  ASSERT_NE(row.ViewAt(0), nullptr);
  ASSERT_NE(row.ViewAt(1), nullptr);
  // Takes the x of the first world corner as the card's left edge, which compares positions on
  // screen whatever the parents' layout.
  const auto left = [](const engine::Component* part) {
    return part->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x;
  };
  // One comparison serves both directions. With edges at 600 and 400 the first card is further
  // right, giving true as Arabic needs; at 400 and 600 it gives false, as English needs.
  EXPECT_EQ(left(row.ViewAt(0)) > left(row.ViewAt(1)), arabic) << "the second card follows the first";
  Screenshot(arabic ? "-chest-preview-row-ar" : "-chest-preview-row-en");
}

// Bool() yields false and true, so the same test runs once as English and once as Arabic.
INSTANTIATE_TEST_SUITE_P(Languages, ChestPreviewRowTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Arabic" : "English"); });

TEST_F(LandPopupsSceneTest, ACharactersMessageShowsItsBalloonOnceTheCharacterStandsAndItsButtonCloses) {
  Popups().RequestSinglePopup(std::make_shared<CharacterWithMessagePopupRequest>(
      Localization::Key("expansion_chest_preview_title"), Localization::Key("buy_expansion_body"), CharacterType::Rudo,
      std::nullopt, true));
  // Two frames are enough for the popup to exist but too few for the character to arrive, which is
  // the moment the first balloon check needs.
  Frames(2);
  auto* popup = OpenPopup<CharacterWithMessagePopup>();
  ASSERT_NE(popup, nullptr);
  SpeechBalloonView* balloon = popup->GetSpeechBalloonView();
  // Still sliding in: no balloon yet.
  EXPECT_FALSE(balloon->IsVisible());
  // A horizontal scale of -1 mirrors the character's picture.
  EXPECT_FLOAT_EQ(popup->GetCharacterView()->transform()->localScale().x, -1);
  Frames(30);
  ASSERT_TRUE(balloon->IsVisible());
  EXPECT_EQ(Shown(balloon->GetParts().buttonText), Localization::Translate(Localization::Key("ok")));
  EXPECT_EQ(Shown(balloon->GetParts().bodyText), Localization::Translate(Localization::Key("buy_expansion_body")));
  Screenshot("-character");
  // The tap waits until the balloon is visible, as its button is what closes the popup.
  TapUI(*balloon->GetParts().button);
  Frames(20);
  EXPECT_EQ(OpenPopup<CharacterWithMessagePopup>(), nullptr);
}

}  // namespace
}  // namespace isle
