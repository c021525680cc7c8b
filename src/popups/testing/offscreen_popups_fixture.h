// A whole game behind the popups' layer, drawn offscreen at 1280x720 and pressed with scripted taps
// where the buttons are drawn; game time runs with the loop. The style tables the kit's widgets read
// are registered for the test's life.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/managers/fps_limiter.h"
#include "src/core/model/model.h"
#include "src/core/testing/game_fixture.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_styles.h"
#include "src/gui/gradients/gradients.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/gui/progress_bars/progress_bar_style_asset_collection.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle::testing {

// Puts a running game, an offscreen renderer and a scripted pointer together in the constructor,
// but no popup layer yet. A test may then call UseScreen or set purchaseHandler, and calls Build,
// which creates the camera, the event system and the popup manager view. After that Tap queues a
// press and release in the script and runs the loop, the loop polls the input, and Shown, Pixel
// and RequestedBy read what came of it. Nothing moves between calls: game time passes only while
// Run or PassSeconds plays frames.
class OffscreenPopupsFixture : public GameFixture {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  // Locale, localization, the frame limiter, screen views and input are static state shared by the
  // tests of a process, so they are reset before the model is made and the game starts.
  OffscreenPopupsFixture() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    FPSLimiter::ResetForTests();
    ScreenView::ResetForTests();
    engine::Input::Reset();
    // Input is given the address of a member, which is why the destructor takes the source away
    // again before script is destroyed.
    engine::Input::SetSource(&script);
    loop().PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
    frames = std::make_unique<engine::FrameRenderer>(loop(), *renderer);
    kit = std::make_unique<KitStyles>();
    currencyLooks = CurrencyViewSettings::Load();
    currencyLooks->Initialize();
    currencySprites = CurrencySpriteAssetCollection::Load();
    currencySprites->Initialize();
    frameStyles = FrameStyleSettingsAssetCollection::Load();
    frameStyles->Initialize();
    gradients = FrameGradientAssetCollection::Load();
    gradients->Initialize();
    bars = ProgressBarStyleAssetCollection::Load();
    bars->Initialize();
    chestLooks = TreasureChestAssetSettingsAssetCollection::Load();
    chestLooks->Initialize();
    model = std::make_unique<Model>(trusted, clock);
    // StartGame returns a reference into the model, so game is borrowed and must not be used after
    // the model is released.
    game = &model->StartGame();
  }
  // Members are destroyed after this body in reverse order of declaration, the style tables before
  // the model. Releasing the model first lets the game come down while the tables, the renderer
  // and the input are still there.
  ~OffscreenPopupsFixture() override {
    model->Release();
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
    FPSLimiter::ResetForTests();
  }

  engine::Loop& loop() { return trustedClock.loop; }

  // The popups' layer over a town-blue screen, with the shared templates and the given ones.
  void Build(std::vector<PopupManagerView::PopupTemplate> extra) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.16f, 0.38f, 0.56f, 1});
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::PointerInputModule>();
    // One style is shared by the template builders and the manager view, and the fixture keeps it
    // for tests to compare with.
    style = std::make_shared<const PopupStyle>(PopupStyle::Load());
    std::vector<PopupManagerView::PopupTemplate> templates = popup_builders::PopupTemplates(style);
    for (auto& t : extra) templates.push_back(std::move(t));
    view = popup_builders::BuildPopupManagerView(style, std::move(templates));
    // The view model takes purchaseHandler's value at this moment, so setting the member later
    // does not reach the view. The hud and input objects are shared, and a test can go on reading
    // them.
    view->Initialize(game->PopupManager(), model.get(), PopupViewModel{hud, input, purchaseHandler});
    // Two frames pass before a test goes on, so the layer has been through the loop before
    // positions are read or taps sent.
    Run(2);
  }

  // Frames of 1/60 s of game time.
  void Run(int count) {
    for (int i = 0; i < count; ++i) trustedClock.Play(1.0 / 60);
  }

  // Game time in whole-second frames, for processes that take minutes.
  void PassSeconds(int seconds) {
    // PassSeconds(120) plays 120 frames where Run would need 7200. Code that counts frames rather
    // than time sees far fewer of them here.
    for (int i = 0; i < seconds; ++i) trustedClock.Play(1.0);
  }

  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 200) and (300,
  // 260) give (200, 230). The component's object must have a RectTransform.
  static engine::Vector2 Centre(const engine::Component* component) {
    const auto corners = component->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }

  // Draws on a screen of another size from here on; called before Build.
  void UseScreen(int width, int height) {
    // The frame renderer was built on the old renderer and has to go first; assigning the new
    // renderer destroys the old one.
    frames.reset();
    renderer = engine::OffscreenRenderer::Create(width, height);
    frames = std::make_unique<engine::FrameRenderer>(loop(), *renderer);
  }

  // The place is read once, before the press, so something that moves is tapped where it stood.
  // With the script at frame 10 the press falls on 11 and the release on 12, and the third frame
  // run gives the click's effects time to show.
  void Tap(const engine::Component* component) {
    const engine::Vector2 at = Centre(component);
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Run(3);
  }

  engine::Color32 Pixel(engine::Vector2 at) const {
    return renderer->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  // Null when the top popup is of another type. Needs view, so Build comes first.
  template <class T>
  T* Shown() const {
    return dynamic_cast<T*>(view->TopPopup());
  }

  // The last request of type R that became current while the action ran and the frames passed,
  // whether or not the scene has a template for it.
  template <class R, class Action>
  std::shared_ptr<R> RequestedBy(Action action, int frames = 30) {
    // Stays null if no request of type R becomes current; requests of other types leave an earlier
    // match in place. The parameter frames is a count and hides the member of that name.
    std::shared_ptr<R> seen;
    const engine::EventHandle handle = game->PopupManager().CurrentPopupChangedEvent.Add(
        [&seen](const PopupManager::RequestPtr& current) {
          if (auto typed = std::dynamic_pointer_cast<R>(current)) seen = typed;
        });
    action();
    Run(frames);
    // The callback writes to a local through a reference, so it must be gone before this function
    // returns.
    game->PopupManager().CurrentPopupChangedEvent.Remove(handle);
    return seen;
  }

  // The shown button of the popup whose label reads the key's text.
  static LumoButton* ButtonLabelled(const engine::Component& popup, const std::string& key) {
    const std::string label = Localization::Translate(Localization::Key(key));
    // Passing false leaves out inactive buttons. The comparison is with the translated text, so
    // two keys with the same translation find the same button, the first in the hierarchy's order.
    for (LumoButton* button : popup.gameObject()->GetComponentsInChildren<LumoButton>(false)) {
      if (button->mainText() != nullptr && button->mainText()->text() == label) return button;
    }
    return nullptr;
  }

  engine::ScriptedInputSource script;
  std::unique_ptr<Model> model;
  Game* game = nullptr;
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  // Set before Build by a test of popups that sell store products.
  PurchaseHandler* purchaseHandler = nullptr;
  std::unique_ptr<KitStyles> kit;
  std::unique_ptr<CurrencyViewSettings> currencyLooks;
  std::unique_ptr<CurrencySpriteAssetCollection> currencySprites;
  std::unique_ptr<FrameStyleSettingsAssetCollection> frameStyles;
  std::unique_ptr<FrameGradientAssetCollection> gradients;
  std::unique_ptr<ProgressBarStyleAssetCollection> bars;
  std::unique_ptr<TreasureChestAssetSettingsAssetCollection> chestLooks;
  // Declared before frames so that it is destroyed after it, since frames draws through it.
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<const PopupStyle> style;
  PopupManagerView* view = nullptr;
};

}  // namespace isle::testing
