/*
 * Checks that currency icons and names follow the package a fake requester hands out, and return
 * to the shipped ones afterwards. The package gives the cash the crane's pictures and the crane
 * the cash's, so comparing an icon with the two shipped sprites tells which look is in use. The
 * tests drive the changes through SwitchableRequester::Set, either before the request, which is
 * then answered within the call, or after it.
 */
#include "src/liveops/views/live_ops_event_currency_sprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/testing/fake_loaded_asset.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Hands out what the test puts there, whenever it does, while the request is held.
class SwitchableRequester final : public IAssetRequester {
 public:
  // Stands for a held request: its destructor clears the owner's callback, and that is what Held
  // looks at. It refers to the requester, which must outlive it.
  class Handle final : public IAssetRequestHandle {
   public:
    explicit Handle(SwitchableRequester& owner) : _owner(owner) {}
    ~Handle() override { _owner._onChanged = nullptr; }

   private:
    SwitchableRequester& _owner;
  };
  std::unique_ptr<IAssetRequestHandle> Request(const std::string& key, engine::DateTime, engine::DateTime,
                                               AssetChanged onChanged) override {
    requestedKey = key;
    _onChanged = std::move(onChanged);
    // With an asset already set, the callback runs before the caller has received its handle, as
    // with content that is already loaded.
    if (_asset != nullptr) _onChanged(_asset);
    return std::make_unique<Handle>(*this);
  }
  std::string ImageError(const ILoadedAsset& asset, const std::string& key) const override {
    return asset.TryGetImage(key).error;
  }
  // Stores the asset for later requests and tells the current one, if any. A null asset plays the
  // package going away.
  void Set(std::shared_ptr<const ILoadedAsset> asset) {
    _asset = std::move(asset);
    if (_onChanged) _onChanged(_asset);
  }
  bool Held() const { return static_cast<bool>(_onChanged); }

  std::string requestedKey;

 private:
  std::shared_ptr<const ILoadedAsset> _asset;
  AssetChanged _onChanged;
};

// An event's package with pictures for the island's cash (reusing the crane's) and, if asked, its crane.
std::shared_ptr<testing::FakeLoadedAsset> Package(bool withCrane) {
  // Only the keys matter to the code under test: each is the currency's prefix with a suffix, here
  // "Currency1" with "_Default", "_Special" and "_SpriteSheet" for pictures and "Singular" and
  // "Plural" for names.
  testing::FakeLoadedAsset::Contents contents;
  contents.images = {{"Currency1_Default", "currencies/EventIsland_Crane_default"},
                     {"Currency1_Special", "currencies/EventIsland_Crane_special"}};
  contents.spriteSheets = {{"Currency1_SpriteSheet", {"currencies/EventIsland_Crane_frames_0"}}};
  contents.texts = {{"Currency1Singular", "Pearl"}, {"Currency1Plural", "Pearls"}};
  if (withCrane) {
    contents.images["Crane_Default"] = "currencies/EventIsland_Currency1_default";
    contents.images["Crane_Special"] = "currencies/EventIsland_Currency1_special";
    contents.spriteSheets["Crane_SpriteSheet"] = {"currencies/EventIsland_Currency1_frames_0"};
    contents.texts["CraneSingular"] = "Gull";
    contents.texts["CranePlural"] = "Gulls";
  }
  return std::make_shared<testing::FakeLoadedAsset>(std::move(contents));
}

class LiveOpsEventCurrencySpritesTest : public ::testing::Test {
 protected:
  LiveOpsEventCurrencySpritesTest() {
    engine::SpriteLibrary::SetRenderer(renderer.get());
    collection = CurrencySpriteAssetCollection::Load();
    collection->Initialize();
    shippedCash = engine::SpriteLibrary::Load("currencies/EventIsland_Currency1_default");
    shippedCrane = engine::SpriteLibrary::Load("currencies/EventIsland_Crane_default");
  }
  ~LiveOpsEventCurrencySpritesTest() override {
    // Restore writes to the collection, so the sprites are let go before the collection is. The
    // member's own destructor then has nothing left to put back.
    sprites.Deinitialize();
    collection.reset();
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  static engine::Sprite Icon(CurrencyType type) {
    return CurrencySpriteAssetCollection::GetCurrencySprite(type, CurrencySpriteType::Default);
  }
  void Start() {
    // The crane is listed first, so a package without it also shows that a skipped currency
    // doesn't end the loop for those after it.
    sprites.Initialize(&requester, "island_event", engine::DateTime::UnixEpoch, engine::DateTime::UnixEpoch.AddDays(7),
                       {{CurrencyType::EventIsland_Crane, "Crane", true}, {CurrencyType::EventIsland_Currency1, "Currency1", true}});
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  std::unique_ptr<CurrencySpriteAssetCollection> collection;
  // Declared before sprites and so destroyed after it, which keeps the requester alive for as long
  // as a handle may refer to it.
  SwitchableRequester requester;
  LiveOpsEventCurrencySprites sprites;
  engine::Sprite shippedCash;
  engine::Sprite shippedCrane;
};

// Shipped pictures until the package loads; its pictures and names while it is loaded; the shipped
// ones again when it goes and when the event's views let go.
TEST_F(LiveOpsEventCurrencySpritesTest, ThePackagesPicturesShowWhileItIsLoaded) {
  ASSERT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCash);
  Start();
  EXPECT_EQ(requester.requestedKey, "island_event");
  // The request is held but no asset has been set, so Request didn't call back and nothing was
  // applied.
  EXPECT_TRUE(sprites.AppliedCurrencies().empty());
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCash);

  requester.Set(Package(true));
  EXPECT_EQ(sprites.AppliedCurrencies().size(), 2u);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCrane);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Crane), shippedCash);
  // The names are replaced along with the pictures: passing true gives the plural text, "Pearls"
  // and not "Pearl".
  EXPECT_EQ(CurrencySpriteAssetCollection::GetLocalization(CurrencyType::EventIsland_Currency1, true),
            Localization::Literal("Pearls"));

  // Apply puts the shipped entries back before it returns on the null asset.
  requester.Set(nullptr);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCash);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Crane), shippedCrane);

  requester.Set(Package(true));
  sprites.Deinitialize();
  // Deinitialize dropped the handle, whose destructor cleared the callback.
  EXPECT_FALSE(requester.Held());
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCash);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Crane), shippedCrane);
}

// A package that lacks one currency's pictures changes only the other; a later package replaces it.
TEST_F(LiveOpsEventCurrencySpritesTest, ACurrencyThePackageLacksKeepsItsShippedLook) {
  // Set before Start, so the package is applied inside Initialize and the count can be checked
  // straight afterwards.
  requester.Set(Package(false));
  Start();
  ASSERT_EQ(sprites.AppliedCurrencies().size(), 1u);
  EXPECT_EQ(sprites.AppliedCurrencies()[0], CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCrane);
  // Both icons equal the crane's sprite here: the cash borrows it from the package and the crane
  // has kept its own.
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Crane), shippedCrane);

  requester.Set(Package(true));
  // The cash applied from the first package was restored and cleared first, so the count is two
  // and not three.
  EXPECT_EQ(sprites.AppliedCurrencies().size(), 2u);
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Crane), shippedCash);
}

TEST_F(LiveOpsEventCurrencySpritesTest, WithoutARequesterOrKeyTheShippedLookStays) {
  sprites.Initialize(nullptr, "island_event", engine::DateTime::UnixEpoch, engine::DateTime::UnixEpoch.AddDays(7),
                     {{CurrencyType::EventIsland_Currency1, "Currency1", true}});
  // No request was made, so this only stores the package. The Initialize below then meets a
  // requester that could answer at once, and a request made there would show in the icon.
  requester.Set(Package(true));
  sprites.Initialize(&requester, "", engine::DateTime::UnixEpoch, engine::DateTime::UnixEpoch.AddDays(7),
                     {{CurrencyType::EventIsland_Currency1, "Currency1", true}});
  EXPECT_FALSE(requester.Held());
  EXPECT_EQ(Icon(CurrencyType::EventIsland_Currency1), shippedCash);
}

}  // namespace
}  // namespace isle
