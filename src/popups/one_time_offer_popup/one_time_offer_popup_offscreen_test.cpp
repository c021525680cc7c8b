// The one-time offers as a player meets them. The building at its discount with the old price
// crossed out; buying without the gold asks for more over the offer; closing asks first, and "no"
// keeps the same offer while "yes" lets it go. The chest at the store's sale price, its contents
// behind the info button, and a purchase that closes the offer. Screenshots go to the screenshot
// folder as one-time-offer-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "sdk/purchasing/purchasing_sdk.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/one_time_offer/one_time_offer.h"
#include "src/economy/one_time_offer/one_time_offer_popup_request.h"
#include "src/economy/one_time_offer/one_time_offer_properties.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/iap/testing/store_fixture.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/building_renderer/building_image_components.h"
#include "src/builder/building_renderer/building_image_data.h"
#include "src/buildings/properties/building_properties.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup_builder.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup_builder.h"
#include "src/quests/treasure_chests/treasure_chest_contents_popup_request.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/properties_root/properties.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {
namespace {

class OneTimeOfferPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  OneTimeOfferPopupOffscreenTest() {
    engine::Random::InitState(5);
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(style);
    templates.push_back(popup_builders::OneTimeOfferPopupTemplate(style));
    Build(std::move(templates));
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }
  OneTimeOfferPopup* Popup() const { return Shown<OneTimeOfferPopup>(); }
  void SpendAllGold() {
    const std::int64_t gold = game->Balance().GetValue(CurrencyType::Gold);
    if (gold > 0) game->Balance().SpendCurrencies(Currency::GoldCurrency(gold), CurrenciesSpentReason::Unknown);
  }
};

// The offered building stands on its floor and sidewalk in a frame of its own rarity or ground.
TEST_F(OneTimeOfferPopupOffscreenTest, TheBuildingsFrameTakesItsStyleAndIsDrawnInArabic) {
  Localization::SetCulture(LanguageType::Arabic);
  OneTimeOfferBuilding& offer = game->OneTimeOfferManager().BuildingOffer();
  ASSERT_TRUE(offer.CanDealBeOffered(10));
  game->PopupManager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(offer));
  Run(60);
  OneTimeOfferPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  BuildingImage* picture = popup->GetParts().buildingImage;
  ASSERT_TRUE(picture->IsInitialized());
  const BuildingImageFrame* frame = nullptr;
  const BuildingImageStoeps* stoeps = nullptr;
  for (BuildingImageComponent* component : picture->Components()) {
    if (auto* found = dynamic_cast<const BuildingImageFrame*>(component)) frame = found;
    if (auto* found = dynamic_cast<const BuildingImageStoeps*>(component)) stoeps = found;
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(stoeps, nullptr);
  EXPECT_EQ(frame->FrameImage()->sprite().name(),
            "ui/frames/" + std::string(NameOf(BuildingFrameStyleType(*offer.BuildingProperties(), false))));
  EXPECT_EQ(stoeps->gameObject()->activeSelf(), offer.BuildingProperties() != nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer-ar.png"));
}

TEST_F(OneTimeOfferPopupOffscreenTest, ShowsTheDiscountAndClosingAsksBeforeTheOfferGoes) {
  SpendAllGold();
  OneTimeOfferBuilding& offer = game->OneTimeOfferManager().BuildingOffer();
  // Asked of the building offer itself: the chest offer would win while the store sells chests.
  ASSERT_TRUE(offer.CanDealBeOffered(10));
  const float discount = offer.CurrentDiscountPercentage();
  game->PopupManager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(offer));
  Run(60);
  OneTimeOfferPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "one_time_offer_building");
  EXPECT_EQ(popup->GetParts().badgeText->text(), "-" + std::to_string(std::lround(discount * 100)) + "%");
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer.png"));

  // The info button shows the offered building's figures, next in the sequence.
  const auto info = RequestedBy<InfoBuildingPopupRequest>([&] { Tap(popup->GetParts().buildingInfoButton); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(&info->BuildingProperties(), offer.BuildingProperties());
  EXPECT_EQ(info->BuildingObtainSource(), BuildingObtainSource::OneTimeOffer);
  EXPECT_EQ(info->BuildingImageData()->AccessoryIndex(), offer.AccessoryIndex());
  Run(30);
  ASSERT_EQ(Popup(), popup);

  // Without the gold the wallet asks for more, over the offer.
  popup->OnPurchaseClicked();
  Run(30);
  EXPECT_TRUE(game->PopupManager().IsPopupRequested<NotEnoughCurrencyPopupRequest>());
  game->PopupManager().CloseOpenPopupsOfType<NotEnoughCurrencyPopupRequest>(true);
  Run(30);
  ASSERT_EQ(Popup(), popup);
  EXPECT_NE(offer.BuildingProperties(), nullptr);

  // Closing asks; "no" keeps the same offer at the same discount.
  popup->OnCloseClicked();
  Run(30);
  auto* confirm = dynamic_cast<GenericPopupRequest*>(game->PopupManager().TopPopupRequest().get());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->AnalyticsScreenName(), "one_time_offer_confirm_close");
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer-confirm.png"));
  ASSERT_TRUE(confirm->RightButton().has_value());
  confirm->RightButton()->Action();
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(30);
  EXPECT_EQ(Popup(), popup);
  EXPECT_NE(offer.BuildingProperties(), nullptr);
  EXPECT_FLOAT_EQ(offer.CurrentDiscountPercentage(), discount);

  // "Yes" lets it go: the discount rises for the next offer and the popup closes.
  popup->OnCloseClicked();
  Run(30);
  confirm = dynamic_cast<GenericPopupRequest*>(game->PopupManager().TopPopupRequest().get());
  ASSERT_NE(confirm, nullptr);
  confirm->LeftButton()->Action();
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(60);
  EXPECT_EQ(offer.BuildingProperties(), nullptr);
  EXPECT_GT(offer.CurrentDiscountPercentage(), discount);
  EXPECT_EQ(Popup(), nullptr);
}

// The store answers at once, so the chests have their normal and sale products.
class OneTimeOfferChestPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  engine::testing::ScreenshotFolder shots;
  OneTimeOfferChestPopupOffscreenTest() {
    engine::Random::InitState(5);
    sdk::LocalStoreSettings settings;
    settings.answerDelaySeconds = 0;
    sdk::PurchasingSdk::Set(std::make_shared<sdk::LocalPurchasingSdk>(settings));
    store = &model->GetForever().GetGameServer().IAPStore();
    EXPECT_TRUE(testing::RunToEnd(loop(), model->GetForever().ForeverRoutineRunner(), store->SyncWithServer(false)));
    Answer();
    handlerObject = engine::GameObject::Create("PurchaseHandler");
    purchaseHandler = handlerObject->AddComponent<PurchaseHandler>();
    purchaseHandler->Initialize(*store, game->PopupManager(), game->CriticalProcesses(), game->GameStats(),
                                model->GetStorageController(), game->ProductConsumers());
    auto style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::RewardPopupTemplates(style);
    templates.push_back(popup_builders::OneTimeOfferPopupTemplate(style));
    templates.push_back(popup_builders::TreasureChestContentsPopupTemplate(style));
    Build(std::move(templates));
    game->PopupManager().CloseAllPopups(true);
    Run(10);
  }
  ~OneTimeOfferChestPopupOffscreenTest() override {
    // The handler follows the store, which goes with the model.
    engine::Destroy(handlerObject);
    Run(1);
    sdk::PurchasingSdk::Set(nullptr);
  }
  static void Answer() {
    std::dynamic_pointer_cast<sdk::LocalPurchasingSdk>(sdk::PurchasingSdk::Get())->DeliverAnswers();
  }
  OneTimeOfferPopup* Popup() const { return Shown<OneTimeOfferPopup>(); }

  IAPStore* store = nullptr;
  engine::GameObject* handlerObject = nullptr;
};

TEST_F(OneTimeOfferChestPopupOffscreenTest, ShowsTheChestAtItsSalePriceAndABuyClosesTheOffer) {
  OneTimeOfferTreasureChest& offer = game->OneTimeOfferManager().TreasureChestOffer();
  const std::int32_t level = game->Properties().OneTimeOfferTreasureChestProperties().MinimumLevelRequired();
  ASSERT_EQ(game->OneTimeOfferManager().GetAvailableOffer(level), &offer);
  ASSERT_EQ(offer.OfferedTreasureChestType(), TreasureChestType::Silver);
  game->PopupManager().RequestSinglePopup(std::make_shared<OneTimeOfferPopupRequest>(offer));
  Run(60);
  OneTimeOfferPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->AnalyticsScreenName(), "one_time_offer_treasure_chest");
  const OneTimeOfferPopup::Parts& parts = popup->GetParts();
  EXPECT_FALSE(parts.buildingFrame->activeInHierarchy());
  ASSERT_TRUE(parts.treasureChestFrame->activeInHierarchy());
  EXPECT_FALSE(parts.treasureChestName->text().empty());
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer-chest.png"));

  // The info button shows what the chest holds, over the offer.
  popup->OnTreasureChestInfoClicked();
  Run(60);
  auto* contents = Shown<TreasureChestContentsPopup>();
  ASSERT_NE(contents, nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "one-time-offer-chest-contents.png"));
  game->PopupManager().ClosePopup(game->PopupManager().TopPopupRequest(), true);
  Run(30);
  ASSERT_EQ(Popup(), popup);

  // Buying at the sale price opens the chest and ends the offer; the next one is a gold chest.
  parts.iapSaleButton->OnClicked();
  Answer();
  Run(60);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(offer.OfferedTreasureChestType(), TreasureChestType::Gold);
  EXPECT_EQ(game->GameStats().OneTimeOfferTreasureChestsPurchased(), 1);
}

}  // namespace
}  // namespace isle
