// The chest-opening popup in a whole game: the chest is filmed into a texture that the popup shows;
// taps shake it until it opens, each counted tap then lets one reward fly out onto a card (hurried
// taps count once), the chest closes with the last one and leaves for the overview, where a wooden
// chest's currencies double once by video and collecting hands the rewards over. Screenshots go to
// the screenshot folder as chest-*.png.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "sdk/ads/mobile_ads_sdk.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/properties_root/properties.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/core/wallet/balance.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/language_type.h"
#include "src/services/particles/spawned_particles.h"
#include "src/services/localization/localization.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/offscreen_popups_fixture.h"
#include "src/quests/treasure_chests/model/treasure_chest_manager.h"
#include "src/quests/treasure_chests/model/treasure_chest_rewards.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_opening_view.h"
#include "src/quests/treasure_chests/model/treasure_chest_generator.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_content_overview.h"
#include "src/quests/treasure_chests/views/treasure_chest_popup_landmark_view.h"
#include "src/quests/treasure_chests/views/treasure_chest_renderer.h"
#include "src/quests/treasure_chests/views/treasure_chest_single_reward_item.h"
#include "src/quests/treasure_chests/views/treasure_chest_view.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"

namespace isle {
namespace {

class TreasureChestPopupOffscreenTest : public testing::OffscreenPopupsFixture {
 protected:
  // The game's particles, as the game scene loads them.
  std::unique_ptr<ParticlesAssetCollection> particles = ParticlesAssetCollection::Load();
  TreasureChestPopupOffscreenTest() {
    particles->Initialize();
    engine::Random::InitState(1234);
    Build({popup_builders::TreasureChestPopupTemplate(std::make_shared<const PopupStyle>(PopupStyle::Load()))});
  }

  TreasureChestManager& Chests() { return game->TreasureChestManager(); }
  TreasureChestPopup* Popup() const { return Shown<TreasureChestPopup>(); }
  TreasureChestView* Chest() const { return Popup()->ChestView(); }
  const TreasureChestPopupOpeningView::Parts& Opening() const { return Popup()->GetParts().openingView->GetParts(); }
  TreasureChestPopupContentOverview* Overview() const { return Popup()->GetParts().contentOverview; }
  const TreasureChestPopupContentOverview::Parts& OverviewParts() const { return Overview()->GetParts(); }
  bool CardShown() const { return Popup()->GetParts().openingView->Card() != nullptr; }
  bool ContinueShown() const { return Opening().continueButton->gameObject()->activeInHierarchy(); }
  // A counted tap: past the cooldown, then the frames of the chest's answer.
  void TapChest(int frames = 40) {
    Tap(Popup()->GetParts().chestButton);
    Run(frames);
  }
  // The picture of the reward that flew out last, with its pixel height and its height in the
  // chest's world; none when nothing is flying.
  struct Flight {
    float pixels = 0;
    float height = 0;
  };
  std::optional<Flight> NewestFlight() const {
    const engine::Transform* chest = Chest()->transform();
    for (int i = chest->childCount() - 1; i >= 0; --i) {
      const engine::Transform* child = chest->GetChild(i);
      if (child->gameObject()->GetComponent<TreasureChestFlyingReward>() == nullptr) continue;
      const engine::Transform* picture = child->Find("Sprite");
      const auto* sprite = picture != nullptr ? picture->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
      if (sprite == nullptr || !sprite->sprite()) return std::nullopt;
      const float pixels = sprite->sprite().rect().height;
      return Flight{pixels, pixels / sprite->sprite().pixelsPerUnit() * picture->lossyScale().y};
    }
    return std::nullopt;
  }
  // Taps until the chest has opened and shown its first card.
  void OpenChest() {
    for (int i = 0; i < 6 && !Chest()->ChestOpened(); ++i) TapChest();
    Run(10);
    ASSERT_TRUE(Chest()->ChestOpened());
  }
  // The filmed chest shows in the popup where the chest's button takes the taps.
  bool ChestDrawn() const {
    const engine::Vector2 at = Centre(Popup()->GetParts().chestButton);
    const engine::Color32 chest = Pixel(at);
    const engine::Color32 beside = Pixel({at.x - 300, at.y});
    return chest.r != beside.r || chest.g != beside.g || chest.b != beside.b;
  }


  static const IBuildingProperties* Interface(const BuildingProperties* properties) { return properties; }
  // The game's landmarks; no chest of the balance data gives one yet, so the rewards are made here.
  std::vector<const BuildingProperties*> Landmarks() const {
    return game->Properties().BuildingPropertiesList().GetAllBuildingProperties([](const BuildingProperties& building) {
      return dynamic_cast<const ILandmarkBuildingProperties*>(&building) != nullptr;
    });
  }
  // The chest-available buildings of a rarity, landmarks for Legendary.
  std::vector<const BuildingProperties*> ChestBuildings(BuildingRarity rarity) const {
    return TreasureChestBuildingsManager::GetTreasureChestBuildings(game->Properties().BuildingPropertiesList(), rarity);
  }
  TreasureChestPopup* ShowRewards(const std::shared_ptr<TreasureChestRewards>& rewards, bool skipToOverview) {
    game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, skipToOverview));
    Run(40);
    return Popup();
  }
  // The amounts the views show; the cases give every currency its own amount to tell them apart.
  static std::vector<std::int64_t> Amounts(const std::vector<CurrencyView*>& views) {
    std::vector<std::int64_t> amounts;
    for (const CurrencyView* view : views) amounts.push_back(view->GetCurrencyComponent<CurrencyAmountView>()->Amount());
    return amounts;
  }

  engine::testing::ScreenshotFolder shots;
};

TEST_F(TreasureChestPopupOffscreenTest, AWoodenChestIsFilmedOpenedCardByCardLeavesAndDoublesOnce) {
  const std::shared_ptr<sdk::LocalMobileAdsSdk> videos =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(videos, nullptr);
  Chests().EarnTreasureChest(TreasureChestType::Wooden, 1);
  Run(40);
  TreasureChestPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpened());
  EXPECT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Opening);
  EXPECT_FALSE(popup->CanCloseManually());
  ASSERT_NE(Chest(), nullptr);
  // The popup shows the renderer's texture, made at the screen's size.
  const std::shared_ptr<engine::Texture> texture = popup->Renderer()->ChestRenderTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), texture);
  EXPECT_EQ(texture->width(), kWidth);
  EXPECT_EQ(texture->height(), kHeight);
  EXPECT_TRUE(ChestDrawn());
  // A new screen size makes a new texture, and the popup shows it.
  engine::Screen::Set(1000, 600, 96);
  Run(1);
  const std::shared_ptr<engine::Texture> resized = popup->Renderer()->ChestRenderTexture();
  ASSERT_NE(resized, nullptr);
  EXPECT_NE(resized, texture);
  EXPECT_EQ(resized->width(), 1000);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), resized);
  Run(2);  // the offscreen screen keeps its size, so the texture follows it back
  EXPECT_EQ(popup->Renderer()->ChestRenderTexture()->width(), kWidth);
  EXPECT_EQ(popup->GetParts().treasureChestImage->texture(), popup->Renderer()->ChestRenderTexture());
  EXPECT_FALSE(CardShown());
  EXPECT_TRUE(Opening().tapToOpenRoot->activeInHierarchy());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-closed.png"));

  // The first taps only shake the closed chest.
  Tap(popup->GetParts().chestButton);
  Run(8);
  EXPECT_FALSE(Chest()->ChestOpened());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-shake.png"));
  Run(32);
  OpenChest();
  EXPECT_TRUE(CardShown());
  EXPECT_FALSE(Opening().tapToOpenRoot->activeInHierarchy());
  const int rewards = Chest()->RewardCount();
  ASSERT_GE(rewards, 1);
  EXPECT_EQ(Chest()->RewardIndex(), 1);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-open.png"));

  if (rewards > 1) {
    TapChest(2);
    EXPECT_EQ(Chest()->RewardIndex(), 2);
    // A tap within the cooldown of the last counted one brings nothing out.
    TapChest(2);
    EXPECT_EQ(Chest()->RewardIndex(), 2);
    Run(40);
  }
  while (Chest()->RewardIndex() < rewards) TapChest();
  Run(60);
  EXPECT_TRUE(ContinueShown());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-wooden-closed-again.png"));

  Tap(Opening().continueButton);
  EXPECT_FALSE(Chest()->InputActive());
  Run(60);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  EXPECT_FALSE(popup->GetParts().treasureChestImage->gameObject()->activeSelf());
  std::size_t shownCurrencies = 0;
  const Currencies& given = Chests().RewardDistributor().UnconsumedRewards().at(0)->Reward().Currencies();
  for (std::size_t i = 0; i < given.KeyCount(); ++i) {
    shownCurrencies += given.GetCurrencyAt(i).Value() > 0 &&
                       game->Balance().IsCurrencyAvailable(given.GetCurrencyAt(i).ToCurrencyType());
  }
  EXPECT_EQ(Overview()->CurrencyItems().size(), shownCurrencies);
  // Its buildings are listed too, after the currencies.
  EXPECT_EQ(Overview()->BuildingItems().size(),
            Chests().RewardDistributor().UnconsumedRewards().at(0)->Reward().Buildings().size());
  EXPECT_TRUE(OverviewParts().woodenChestRoot->activeSelf());
  EXPECT_FALSE(OverviewParts().otherChestsRoot->activeSelf());
  EXPECT_TRUE(OverviewParts().watchVideoButton->gameObject()->activeSelf());
  EXPECT_FALSE(OverviewParts().multiplierBadge->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-wooden.png"));

  const std::shared_ptr<TreasureChestRewards> kept = Chests().RewardDistributor().UnconsumedRewards().at(0);
  const std::int64_t cash = kept->Reward().Currencies().GetValue(CurrencyType::Cash);
  Tap(OverviewParts().watchVideoButton);
  ASSERT_TRUE(videos->FinishShowing());
  Run(10);
  EXPECT_TRUE(kept->IsDoubled());
  EXPECT_EQ(kept->Reward().Currencies().GetValue(CurrencyType::Cash), cash * 2);
  EXPECT_FALSE(OverviewParts().watchVideoButton->gameObject()->activeSelf());
  EXPECT_TRUE(OverviewParts().multiplierBadge->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-doubled.png"));

  const std::int64_t before = game->Balance().GetValue(CurrencyType::Cash);
  Tap(popup->GetParts().collectButton);
  Run(60);
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());
  EXPECT_EQ(game->Balance().GetValue(CurrencyType::Cash), before + cash * 2);
  EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  // The chest and its texture go with the popup.
  EXPECT_EQ(popup->Renderer()->ChestRenderTexture(), nullptr);
  EXPECT_EQ(popup->ChestView(), nullptr);
}

TEST_F(TreasureChestPopupOffscreenTest, AGoldChestsTapAfterItsLastRewardLeadsToItsBuildingsWithoutAVideo) {
  Chests().EarnTreasureChest(TreasureChestType::Gold, 1);
  Run(40);
  TreasureChestPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(ChestDrawn());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-closed.png"));
  OpenChest();
  // Buildings come out first, with their price.
  ASSERT_TRUE(CardShown());
  EXPECT_TRUE(Popup()->GetParts().openingView->Card()->GetParts().buildingPriceCurrencyView->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-open.png"));
  const int rewards = Chest()->RewardCount();
  // Each picture flies at its own resolution: a building's larger than a currency's icon.
  std::optional<Flight> building, currency;
  while (Chest()->RewardIndex() < rewards) {
    Tap(Popup()->GetParts().chestButton);
    if (CardShown()) {
      const bool isBuilding =
          Popup()->GetParts().openingView->Card()->GetParts().buildingPriceCurrencyView->gameObject()->activeSelf();
      (isBuilding ? building : currency) = NewestFlight();
    }
    Run(37);
  }
  ASSERT_TRUE(building.has_value());
  ASSERT_TRUE(currency.has_value());
  EXPECT_GT(building->pixels, currency->pixels);
  EXPECT_NEAR(building->height / currency->height, building->pixels / currency->pixels, 0.01f);
  EXPECT_GT(currency->height, 20) << "an icon is seen beside the chest";
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-gold-last.png"));
  TapChest(60);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  EXPECT_FALSE(Overview()->BuildingItems().empty());
  EXPECT_TRUE(OverviewParts().buildingsRoot->activeSelf());
  EXPECT_FALSE(OverviewParts().watchVideoButton->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-gold.png"));
}

// Each crane comes out alone; a currency the wallet cannot show yet comes out with no card, and
// when only such rewards are left the chest stays open until the next tap lets it leave.
TEST_F(TreasureChestPopupOffscreenTest, CranesComeOutOneByOneAndHiddenCurrenciesWithoutACard) {
  auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Silver);
  rewards->MutableReward().AddCurrency(Currency(CurrencyType::Crane, 3));
  CurrencyType hidden = CurrencyType::Unknown;
  for (CurrencyType type : {CurrencyType::LeaderboardEventIsland_Points, CurrencyType::WeeklyChallengeEventScore, CurrencyType::Token}) {
    if (hidden == CurrencyType::Unknown && !game->Balance().IsCurrencyAvailable(type)) hidden = type;
  }
  ASSERT_NE(hidden, CurrencyType::Unknown);
  rewards->MutableReward().AddCurrency(Currency(hidden, 2));
  game->PopupManager().RequestSinglePopup(std::make_shared<TreasureChestPopupRequest>(rewards, false));
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  ASSERT_EQ(Chest()->RewardCount(), 4);
  OpenChest();
  EXPECT_EQ(Chest()->RewardIndex(), 1);
  EXPECT_FALSE(Popup()->GetParts().openingView->Card()->GetParts().buildingPriceCurrencyView->gameObject()->activeSelf());
  EXPECT_FALSE(Popup()->GetParts().openingView->Card()->GetParts().priceRoot->activeSelf())
      << "no empty price band over the amount";
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-crane-card.png"));
  // Each counted tap bursts among the chest's pictures, where the finger landed as the chest's camera
  // sees it; the old card leaves while the new one pops up over a fountain of the currency.
  const auto bursts = [&] {
    std::vector<const SpawnedParticles*> found;
    const engine::Transform* chest = Chest()->transform();
    for (int i = 0; i < chest->childCount(); ++i) {
      if (const auto* burst = chest->GetChild(i)->gameObject()->GetComponent<SpawnedParticles>()) found.push_back(burst);
    }
    return found;
  };
  const engine::Transform* cards = Opening().cardContainer->transform();
  const std::size_t effects = bursts().size();
  Tap(Popup()->GetParts().chestButton);
  ASSERT_GT(bursts().size(), effects);
  const engine::Vector3 burstOnScreen =
      Popup()->Renderer()->ChestCamera()->WorldToScreenPoint(bursts().back()->transform()->position());
  const engine::Vector2 tapped = Centre(Popup()->GetParts().chestButton);
  const float textureToScreen =
      static_cast<float>(engine::Screen::width()) / static_cast<float>(Popup()->Renderer()->ChestCamera()->pixelWidth());
  EXPECT_NEAR(burstOnScreen.x * textureToScreen, tapped.x, 1);
  EXPECT_NEAR(burstOnScreen.y * textureToScreen, tapped.y, 1);
  EXPECT_EQ(Opening().particlesParent->transform()->childCount(), 1) << "only the fountain's point on the interface";
  EXPECT_EQ(cards->childCount(), 2);
  EXPECT_GT(Opening().fountainPoint->transform()->childCount(), 0);
  Run(37);
  EXPECT_EQ(cards->childCount(), 1);
  EXPECT_EQ(Chest()->RewardIndex(), 2);
  TapChest();
  EXPECT_EQ(Chest()->RewardIndex(), 3);
  // The hidden currency has no card: the tap skips them and the chest does not close.
  TapChest(60);
  EXPECT_EQ(Chest()->RewardIndex(), 4);
  EXPECT_FALSE(ContinueShown());
  TapChest(60);
  EXPECT_EQ(Popup()->CurrentContent(), TreasureChestPopup::Content::Overview);
}

// Where each reward goes in the overview of a keys chest: the landmark or the gold stack in the
// special area, at most two special currencies (one crane kind), the rest ordinary, and the value
// and rarity totals over every building, the landmark included.
TEST_F(TreasureChestPopupOffscreenTest, TheOverviewPlacesLandmarksGoldStacksAndSpecialCurrencies) {
  const std::vector<const BuildingProperties*> landmarks = Landmarks();
  const std::vector<const BuildingProperties*> rares = ChestBuildings(BuildingRarity::Rare);
  ASSERT_FALSE(landmarks.empty());
  ASSERT_FALSE(rares.empty());
  for (CurrencyType type : {CurrencyType::Gold, CurrencyType::Cash, CurrencyType::Crane, CurrencyType::Crane24h,
                            CurrencyType::LevelUp, CurrencyType::DiamondKey}) {
    ASSERT_TRUE(game->Balance().IsCurrencyAvailable(type)) << static_cast<int>(type);
  }
  struct Case {
    const char* name;
    TreasureChestType type;
    std::vector<Currency> currencies;
    bool landmark;
    int rareBuildings;
    bool goldStack;
    std::vector<std::int64_t> special;
    std::vector<std::int64_t> ordinary;
  };
  using C = CurrencyType;
  const std::vector<Case> cases{
      {"gold-landmark", TreasureChestType::Gold, {Currency(C::Gold, 7), Currency(C::Cash, 25)}, true, 1, false, {7}, {25}},
      {"gold-stack", TreasureChestType::Gold, {Currency(C::Gold, 7), Currency(C::Cash, 25)}, false, 2, true, {}, {25}},
      {"silver-gold", TreasureChestType::Silver, {Currency(C::Gold, 7), Currency(C::Cash, 25)}, false, 1, false, {7}, {25}},
      {"two-cranes", TreasureChestType::Silver, {Currency(C::Crane24h, 4), Currency(C::Crane, 3)}, false, 1, false, {3}, {4}},
      {"cranes-levels-keys", TreasureChestType::Diamond,
       {Currency(C::DiamondKey, 6), Currency(C::LevelUp, 5), Currency(C::Crane, 3)}, false, 1, false, {3, 5}, {6}},
      {"only-a-landmark", TreasureChestType::Diamond, {Currency(C::Cash, 25)}, true, 0, false, {}, {25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto rewards = std::make_shared<TreasureChestRewards>(c.type);
    for (const Currency& currency : c.currencies) rewards->MutableReward().AddCurrency(currency);
    if (c.landmark) rewards->MutableReward().AddBuilding(*landmarks.front());
    for (int i = 0; i < c.rareBuildings; ++i) rewards->MutableReward().AddBuilding(*rares[i % rares.size()]);
    TreasureChestPopup* popup = ShowRewards(rewards, true);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
    const auto& parts = OverviewParts();
    // Straight to the overview there is no filmed chest over the background.
    EXPECT_FALSE(popup->GetParts().treasureChestImage->gameObject()->activeSelf());
    EXPECT_FALSE(parts.woodenChestRoot->activeSelf());
    EXPECT_TRUE(parts.otherChestsRoot->activeSelf());
    EXPECT_FALSE(parts.watchVideoButton->gameObject()->activeSelf());
    EXPECT_EQ(parts.landmarkRoot->activeSelf(), c.landmark);
    EXPECT_EQ(parts.goldStackRoot->activeSelf(), c.goldStack);
    EXPECT_EQ(parts.specialItemsRoot->activeSelf(), c.landmark || c.goldStack);
    if (c.landmark) {
      EXPECT_EQ(&parts.landmarkBuildingImage->Reward()->BuildingProperties(), Interface(landmarks.front()));
    }
    EXPECT_EQ(Amounts(Overview()->SpecialCurrencyItems()), c.special);
    EXPECT_EQ(Amounts(Overview()->CurrencyItems()), c.ordinary);
    // The landmark is not repeated among the buildings.
    EXPECT_EQ(Overview()->BuildingItems().size(), static_cast<std::size_t>(c.rareBuildings));
    EXPECT_EQ(parts.buildingsRoot->activeSelf(), c.rareBuildings > 0);
    std::int64_t gold = 0;
    std::int64_t cash = 0;
    std::int64_t rare = 0;
    for (const auto& building : rewards->Reward().Buildings()) {
      const Currency& cost = building->BuildingProperties().BaseConstructionCost();
      gold += cost.ToCurrencyType() == C::Gold ? cost.Value() : 0;
      cash += cost.ToCurrencyType() == C::Cash ? cost.Value() : 0;
      rare += building->BuildingProperties().BuildingRarity() == BuildingRarity::Rare;
    }
    EXPECT_EQ(parts.goldValueGroup->activeSelf(), gold > 0);
    EXPECT_EQ(parts.cashValueGroup->activeSelf(), cash > 0);
    if (gold > 0) {
      EXPECT_EQ(parts.goldValueCurrencyView->GetCurrencyComponent<CurrencyAmountView>()->Amount(), gold);
    }
    if (cash > 0) {
      EXPECT_EQ(parts.cashValueCurrencyView->GetCurrencyComponent<CurrencyAmountView>()->Amount(), cash);
    }
    EXPECT_EQ(parts.rareBuildingsGroup->activeSelf(), rare > 0);
    if (rare > 0) {
      EXPECT_EQ(parts.rareBuildingsAmountText->text(), std::to_string(rare));
    }
    ASSERT_TRUE(renderer->Screenshot(shots / ("chest-overview-" + std::string(c.name) + ".png")));
    Tap(popup->GetParts().collectButton);
    Run(60);
    EXPECT_FALSE(game->PopupManager().IsShowingPopup());
  }
}

TEST_F(TreasureChestPopupOffscreenTest, DoublingAWoodenChestCountsItsAmountsUpAndABuildingTellsAboutItself) {
  const std::shared_ptr<sdk::LocalMobileAdsSdk> videos =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(videos, nullptr);
  auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Wooden);
  rewards->MutableReward().AddCurrency(Currency(CurrencyType::Cash, 25));
  rewards->MutableReward().AddCurrency(Currency(CurrencyType::Gold, 7));
  TreasureChestPopup* popup = ShowRewards(rewards, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Amounts(Overview()->CurrencyItems()), (std::vector<std::int64_t>{25, 7}));
  EXPECT_TRUE(OverviewParts().watchVideoButton->gameObject()->activeSelf());
  Tap(OverviewParts().watchVideoButton);
  ASSERT_TRUE(videos->FinishShowing());
  Run(2);
  EXPECT_TRUE(rewards->IsDoubled());
  EXPECT_EQ(Amounts(Overview()->CurrencyItems()), (std::vector<std::int64_t>{50, 14}));
  // The shown number counts up to the new amount.
  LumoText* cash = Overview()->CurrencyItems().front()->GetCurrencyComponent<CurrencyAmountView>()->AmountText();
  EXPECT_NE(cash->text(), "50");
  Run(60);
  EXPECT_EQ(cash->text(), "50");
  EXPECT_TRUE(OverviewParts().multiplierBadge->gameObject()->activeSelf());
  EXPECT_FALSE(OverviewParts().watchVideoButton->gameObject()->activeSelf());
  Tap(popup->GetParts().collectButton);
  Run(60);

  // A keys chest's building opens its information, as a chest's building.
  const std::vector<const BuildingProperties*> rares = ChestBuildings(BuildingRarity::Rare);
  ASSERT_FALSE(rares.empty());
  auto silver = std::make_shared<TreasureChestRewards>(TreasureChestType::Silver);
  silver->MutableReward().AddBuilding(*rares.front());
  ASSERT_NE(ShowRewards(silver, true), nullptr);
  ASSERT_EQ(Overview()->BuildingItems().size(), 1u);
  const auto info = RequestedBy<InfoBuildingPopupRequest>(
      [&] { Tap(Overview()->BuildingItems().front()->GetParts().infoButton); });
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(&info->BuildingProperties(), rares.front());
  EXPECT_EQ(info->BuildingObtainSource(), BuildingObtainSource::Chest);
}

// A landmark stops the taps: the chest bursts open under a moving camera, each landmark is revealed
// on its own 3 seconds after the one before, and only the last one's continue button leads on.
TEST_F(TreasureChestPopupOffscreenTest, LandmarksAreRevealedOneByOneThreeSecondsApart) {
  const std::vector<const BuildingProperties*> landmarks = Landmarks();
  const std::vector<const BuildingProperties*> commons = ChestBuildings(BuildingRarity::Common);
  ASSERT_GE(landmarks.size(), 2u);
  ASSERT_FALSE(commons.empty());
  auto rewards = std::make_shared<TreasureChestRewards>(TreasureChestType::Diamond);
  rewards->MutableReward().AddBuilding(*landmarks[0]);
  rewards->MutableReward().AddBuilding(*commons.front());
  rewards->MutableReward().AddBuilding(*landmarks[1]);
  rewards->MutableReward().AddCurrency(Currency(CurrencyType::Cash, 25));
  TreasureChestPopup* popup = ShowRewards(rewards, false);
  ASSERT_NE(popup, nullptr);
  // The landmarks come out last, after the common building and the cash.
  ASSERT_EQ(Chest()->RewardCount(), 4);
  OpenChest();
  EXPECT_EQ(Chest()->RewardIndex(), 1);
  TapChest();
  EXPECT_EQ(Chest()->RewardIndex(), 2);
  const float stageSize = popup->Renderer()->ChestCamera()->orthographicSize();
  TapChest(20);
  EXPECT_EQ(Chest()->RewardIndex(), 3);
  // The landmark flies out as no card, and takes the chest's taps away.
  EXPECT_FALSE(Chest()->InputActive());
  EXPECT_FALSE(CardShown());
  Run(30);
  EXPECT_TRUE(popup->GetParts().landmarkBackground->gameObject()->activeSelf());
  EXPECT_LT(popup->Renderer()->ChestCamera()->orthographicSize(), stageSize);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-landmark-burst.png"));
  for (int frame = 0; frame < 120 && popup->CurrentContent() != TreasureChestPopup::Content::Landmark; ++frame) Run(1);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Landmark);
  const TreasureChestPopupLandmarkView::Parts& reveal = popup->GetParts().landmarkContentView->GetParts();
  EXPECT_EQ(&reveal.buildingItem->Reward()->BuildingProperties(), Interface(landmarks[0]));
  EXPECT_FALSE(reveal.continueButtonContainer->activeSelf());
  Run(60);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-landmark-first.png"));
  Run(110);
  EXPECT_EQ(&reveal.buildingItem->Reward()->BuildingProperties(), Interface(landmarks[0]));
  Run(20);
  EXPECT_EQ(&reveal.buildingItem->Reward()->BuildingProperties(), Interface(landmarks[1]));
  ASSERT_TRUE(reveal.continueButtonContainer->activeSelf());
  Run(60);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-landmark-second.png"));
  Tap(reveal.continueButtonContainer->GetComponent<LumoButton>());
  Run(30);
  ASSERT_EQ(popup->CurrentContent(), TreasureChestPopup::Content::Overview);
  EXPECT_FALSE(popup->GetParts().landmarkBackground->gameObject()->activeSelf());
  // The overview shows the first landmark on its own and the second among the buildings.
  EXPECT_EQ(&OverviewParts().landmarkBuildingImage->Reward()->BuildingProperties(), Interface(landmarks[0]));
  ASSERT_EQ(Overview()->BuildingItems().size(), 2u);
  EXPECT_EQ(&Overview()->BuildingItems()[1]->Reward()->BuildingProperties(), Interface(landmarks[1]));
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-overview-landmarks.png"));
  Tap(popup->GetParts().collectButton);
  Run(60);
  EXPECT_TRUE(Chests().RewardDistributor().UnconsumedRewards().empty());
}

// In a language read right to left the opening plays the same, the overview's special area stands
// on the right of its currencies and the video button on the right of the collect button. Frames of
// the opening and the overviews go to the screenshots as chest-ar-*.png.
TEST_F(TreasureChestPopupOffscreenTest, InArabicTheOpeningPlaysAndTheOverviewReadsFromTheRight) {
  const std::shared_ptr<sdk::LocalMobileAdsSdk> videos =
      std::dynamic_pointer_cast<sdk::LocalMobileAdsSdk>(sdk::MobileAdsSdk::Get());
  ASSERT_NE(videos, nullptr);
  Localization::SetCulture(LanguageType::Arabic);
  Chests().EarnTreasureChest(TreasureChestType::Wooden, 1);
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-wooden-closed.png"));
  OpenChest();
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-wooden-open.png"));
  Run(6);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-wooden-open-later.png"));
  while (Chest()->RewardIndex() < Chest()->RewardCount()) TapChest();
  Run(60);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-wooden-last.png"));
  Tap(Opening().continueButton);
  Run(60);
  ASSERT_EQ(Popup()->CurrentContent(), TreasureChestPopup::Content::Overview);
  ASSERT_TRUE(OverviewParts().watchVideoButton->gameObject()->activeInHierarchy());
  EXPECT_GT(Centre(OverviewParts().watchVideoButton).x, Centre(Popup()->GetParts().collectButton).x);
  // The row starts on the right.
  const std::vector<CurrencyView*>& row = Overview()->CurrencyItems();
  ASSERT_GE(row.size(), 2u);
  EXPECT_GT(Centre(row[0]).x, Centre(row[1]).x);
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-overview-wooden.png"));
  Tap(Popup()->GetParts().collectButton);
  Run(60);

  Chests().EarnTreasureChest(TreasureChestType::Gold, 1);
  Run(40);
  ASSERT_NE(Popup(), nullptr);
  OpenChest();
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-gold-open.png"));
  while (Chest()->RewardIndex() < Chest()->RewardCount()) TapChest();
  TapChest(60);
  ASSERT_EQ(Popup()->CurrentContent(), TreasureChestPopup::Content::Overview);
  const auto* special = OverviewParts().specialItemsRoot->GetComponent<engine::RectTransform>();
  if (OverviewParts().specialItemsRoot->activeSelf() &&
      (!Overview()->CurrencyItems().empty() || !Overview()->SpecialCurrencyItems().empty())) {
    EXPECT_GT(Centre(special).x, Centre(OverviewParts().currencyColumn).x);
  }
  ASSERT_TRUE(renderer->Screenshot(shots / "chest-ar-overview-gold.png"));
  Localization::SetCulture(LanguageType::English);
}

}  // namespace
}  // namespace isle
