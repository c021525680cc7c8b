/*
 * Runs the announcement popup through a real popup manager and its view, so that requests are
 * checked, queued, opened and closed along the same path as in the game. The fixture registers one
 * template, whose fitter and image the tests can inspect, and makes requests that count their
 * close callbacks. The tests cover requests that must be dropped, the shape taken from the
 * picture, and the single callback.
 */
#include "src/popups/small_popups/announcement_popup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/requestable_assets/loaded_asset.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/small_popups/small_popup_requests.h"

namespace isle {
namespace {

// Supplies the screen name, which AnnouncementPopup leaves to its subclasses.
class NewsPopup : public AnnouncementPopup {
 public:
  std::string AnalyticsScreenName() const override { return "popup_news"; }
};

// Shipped pictures stand in for downloaded ones: a square window and a ribbon twice as wide as high.
engine::Sprite Picture(const char* key) { return engine::SpriteLibrary::Load(key); }

// Members are destroyed in reverse order, so the frame renderer goes before the renderer and the
// loop it was built on.
class AnnouncementPopupTest : public ::testing::Test {
 public:
  AnnouncementPopupTest() {
    renderer = engine::OffscreenRenderer::Create(64, 64);
    frames = std::make_unique<engine::FrameRenderer>(loop, *renderer);
    engine::GameObject* object = engine::GameObject::Create("Popups");
    object->AddComponent<engine::RectTransform>();
    view = object->AddComponent<PopupManagerView>();
    // The template stores the parts it creates in the fixture, so fitter and image stay null until
    // a popup has been built.
    view->SetPopupTemplates({{"NewsPopup", [this](engine::RectTransform& parent) -> Popup* {
                                auto* rect = engine::RectTransform::Create("News", &parent);
                                auto* picture = engine::RectTransform::Create("Picture", rect);
                                fitter = picture->gameObject()->AddComponent<engine::RatioFitter>();
                                image = picture->gameObject()->AddComponent<engine::Image>();
                                auto* popup = rect->gameObject()->AddComponent<NewsPopup>();
                                popup->SetParts(fitter, image);
                                return popup;
                              }}});
    view->Initialize(manager, nullptr, PopupViewModel{});
  }

  std::shared_ptr<AnnouncementPopupRequest> News(std::shared_ptr<LoadedAsset> asset) {
    return std::make_shared<AnnouncementPopupRequest>(PopupType("NewsPopup"), std::move(asset), [this] { ++closed; });
  }

  PopupManager manager;
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  PopupManagerView* view = nullptr;
  engine::RatioFitter* fitter = nullptr;
  engine::Image* image = nullptr;
  int closed = 0;
};

TEST_F(AnnouncementPopupTest, AnAssetWithoutItsBackgroundIsDroppedWhenItsTurnComes) {
  // The asset holds a picture, but under another name, so the lookup of the background fails. The
  // null asset below fails one step earlier.
  auto asset = std::make_shared<LoadedAsset>(std::map<std::string, engine::Sprite>{{"Logo", Picture("ui/windows/Square_White")}});
  manager.RequestSinglePopup(News(asset));
  EXPECT_FALSE(manager.IsShowingPopup());
  manager.RequestSinglePopup(News(nullptr));
  EXPECT_FALSE(manager.IsShowingPopup());
  // A dropped request has never opened, so its close callback must not run either.
  EXPECT_EQ(closed, 0);
}

TEST_F(AnnouncementPopupTest, TheBackgroundSetsThePicturesShapeAndTheCallbackRunsOnceAfterClosing) {
  auto asset = std::make_shared<LoadedAsset>(std::map<std::string, engine::Sprite>{{"Background", Picture("ui/badges/ribbon")}});
  auto request = News(asset);
  manager.RequestSinglePopup(request);
  // Stops the test on failure, because fitter would still be null and the next line reads through
  // it.
  ASSERT_TRUE(manager.IsShowingPopup());
  EXPECT_TRUE(fitter->enabled());
  EXPECT_FLOAT_EQ(fitter->ratio(), 2);
  EXPECT_EQ(closed, 0);
  manager.ClosePopup(request, true);
  EXPECT_EQ(closed, 1);
  // The request is already closed, so the count must stay at 1.
  manager.ClosePopup(request, true);
  EXPECT_EQ(closed, 1);

}

// The second request is valid when it is made and waits behind the first. It is checked again when
// its turn comes, and by then its picture is gone.
TEST_F(AnnouncementPopupTest, AnAssetThatLosesItsBackgroundWhileQueuedIsDropped) {
  auto first = News(std::make_shared<LoadedAsset>(std::map<std::string, engine::Sprite>{{"Background", Picture("ui/badges/ribbon")}}));
  auto asset = std::make_shared<LoadedAsset>(std::map<std::string, engine::Sprite>{{"Background", Picture("ui/badges/ribbon")}});
  auto second = News(asset);
  manager.RequestSinglePopup(first);
  manager.RequestSinglePopup(second);
  // The request shares this asset and has no copy of its own, so the removal reaches it in the
  // queue.
  asset->RemoveImage("Background");
  manager.ClosePopup(first, true);
  EXPECT_FALSE(manager.IsShowingPopup());
  // The one call comes from the first popup; the dropped request adds none.
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace isle
