// A live event's picture shows only while its package holds it.
#include "src/liveops/views/live_ops_event_image.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "src/citylife/asset_requests/i_asset_requester.h"
#include "src/citylife/requestable_assets/testing/fake_loaded_asset.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

// Keeps each request's answer for the test to give later.
class LaterRequester final : public IAssetRequester {
 public:
  // Never answers within the call. The callbacks stay in answers even after the returned handle is
  // gone, which lets a test give an answer too late.
  std::unique_ptr<IAssetRequestHandle> Request(const std::string&, engine::DateTime, engine::DateTime,
                                               AssetChanged onChanged) override {
    answers.push_back(std::move(onChanged));
    return std::make_unique<IAssetRequestHandle>();
  }
  std::string ImageError(const ILoadedAsset& asset, const std::string& key) const override {
    // The lookup alone: model tests load no pictures.
    return asset.TryGetImage(key).error;
  }
  std::vector<AssetChanged> answers;
};

// Builds a package with just these images, from the picture's key to the sprite it loads, and with
// no sheets or texts.
std::shared_ptr<testing::FakeLoadedAsset> Banner(std::map<std::string, std::string> images) {
  return std::make_shared<testing::FakeLoadedAsset>(testing::FakeLoadedAsset::Contents{.images = std::move(images), .spriteSheets = {}, .texts = {}});
}

class LiveOpsEventImageTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  void SetUp() override {
    engine::SpriteLibrary::SetRenderer(renderer.get());
    object = engine::GameObject::Create("SaleBanner");
    image = object->AddComponent<engine::Image>();
    view = object->AddComponent<LiveOpsEventImage>();
    view->SetTemplateFields(image, false);
    // Counts each firing of the event, whether or not the shown state differs from before.
    changedHandle = view->IsShowingChangedEvent.Add([this] { ++changes; });
  }
  void TearDown() override {
    // The handler is removed while the view still exists, and the renderer is taken away only
    // after the object has been destroyed.
    view->IsShowingChangedEvent.Remove(changedHandle);
    engine::Destroy(object);
    Play(0.1, 1);
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  engine::GameObject* object = nullptr;
  engine::Image* image = nullptr;
  LiveOpsEventImage* view = nullptr;
  engine::EventHandle changedHandle = 0;
  int changes = 0;
};

TEST_F(LiveOpsEventImageTest, ThePictureShowsWhileItsPackageHoldsItAndALocalPictureAlways) {
  view->Initialize(nullptr, "Sale", Now(), Now().AddHours(1), "SaleBanner");
  EXPECT_FALSE(view->IsShowing());
  EXPECT_FALSE(object->activeSelf());
  // Initialize toggles once through Deinitialize and once through Refresh, both times to hidden.
  EXPECT_EQ(changes, 2) << "deinitialised, then refreshed";

  LaterRequester requester;
  view->Initialize(&requester, "Sale", Now(), Now().AddHours(1), "SaleBanner");
  EXPECT_FALSE(view->IsShowing()) << "the package has not arrived";
  ASSERT_EQ(requester.answers.size(), 1u);
  // Reset so that the next count covers a single answer, which toggles once.
  changes = 0;
  requester.answers[0](Banner({{"SaleBanner", "icons/share"}}));
  EXPECT_TRUE(view->IsShowing());
  EXPECT_TRUE(object->activeSelf());
  // The answer has to set the sprite as well as activate the object, so both are checked.
  EXPECT_TRUE(static_cast<bool>(image->sprite()));
  EXPECT_EQ(changes, 1);

  // A new copy of the package without the picture clears it; the package going hides it.
  requester.answers[0](Banner({}));
  EXPECT_FALSE(view->IsShowing());
  EXPECT_FALSE(static_cast<bool>(image->sprite()));
  // A null package is refused before the lookup, where the empty package above was searched and
  // found to lack the key.
  requester.answers[0](nullptr);
  EXPECT_FALSE(view->IsShowing());

  // Let go: a late answer shows nothing.
  view->Deinitialize();
  // The kept callback still runs, but Deinitialize cancelled the lifetime its guard came from, so
  // it returns before storing the package or refreshing.
  requester.answers[0](Banner({{"SaleBanner", "icons/share"}}));
  EXPECT_FALSE(view->IsShowing());

  view->SetTemplateFields(image, true);
  // With the local flag set, TryShowImage returns true before it looks at the request or the
  // package, so even a null requester shows the picture.
  view->Initialize(nullptr, "Sale", Now(), Now().AddHours(1), "SaleBanner");
  EXPECT_TRUE(view->IsShowing());
}

}  // namespace
}  // namespace isle
