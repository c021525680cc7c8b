// The tutorial overlay's mask drawn offscreen over a white screen: the dim around the spot is one even
// shade up to the spot's edge, with no line where its panels meet, and the spot itself stays clear.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/screen_fixture.h"
#include "src/core/managers/game_quitter.h"
#include "src/economy/daily_progress/daily_progress_popup_request.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/layout/layout_numbers.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup_builder.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/quests/treasure_chests/treasure_chest_popup_request.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_manager_view_builder.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

class TutorialMaskScreenTest : public engine::testing::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->SetBackgroundColor({1, 1, 1, 1});
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    overlay = TutorialManagerViewBuilder::Build(scene);
    ASSERT_NE(overlay, nullptr);
    mask = overlay->gameObject()->GetComponentInChildren<TutorialMask>(true);
    ASSERT_NE(mask, nullptr);
    // Only the mask: the advisor, the hand and the quit buttons stay away.
    engine::GameObject* root = overlay->gameObject();
    root->GetComponentInChildren<TutorialDialog>(true)->gameObject()->SetActive(false);
    root->GetComponentInChildren<TutorialPointer>(true)->gameObject()->SetActive(false);
    root->GetComponentInChildren<TutorialQuitButtons>(true)->gameObject()->SetActive(false);
  }

  // The pixel's grey level, x from the left and y from the top.
  int Grey(int x, int y) const {
    const engine::Color32 pixel = pixels[static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x)];
    return pixel.g;
  }

  TutorialManagerView* overlay = nullptr;
  TutorialMask* mask = nullptr;
  std::vector<engine::Color32> pixels;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(TutorialMaskScreenTest, TheDimIsOneShadeUpToTheSpotsEdgeAndTheSpotStaysClear) {
  // A target of 120 by 80 whose lower-left corner is at (400, 300) from the screen's lower left.
  auto* root = overlay->gameObject()->GetComponent<engine::RectTransform>();
  engine::RectTransform* target = popup_layout::Placed("Target", root, {0, 0}, {120, 80}, {460, 340});
  mask->ShowOnUI(*target, false);
  Run(3);
  frames->RequestScreenshot(shots / "tutorial-mask.png");
  Run(1);
  pixels = renderer->ReadPixels();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));

  // The spot in pixels from the top: x 400..520, y 340..420.
  const int left = 400, right = 520, top = kHeight - 380, bottom = kHeight - 300;
  const int dim = Grey(10, 10);
  EXPECT_LT(dim, 200) << "the screen is dimmed";
  const auto inside = [&](int x, int y) { return x > left + 1 && x < right - 2 && y > top + 1 && y < bottom - 2; };
  const auto outside = [&](int x, int y) { return x < left - 1 || x > right + 1 || y < top - 1 || y > bottom + 1; };
  int uneven = 0, clouded = 0;
  std::string first;
  // Whole rows and columns across the screen, through the spot, the screen's middle and its corners.
  for (int y : {1, 100, top + 20, 359, 360, 361, bottom - 10, 600, kHeight - 2}) {
    for (int x = 0; x < kWidth; ++x) {
      const int grey = Grey(x, y);
      if (outside(x, y) && std::abs(grey - dim) > 1 && uneven++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      if (inside(x, y) && grey < 245) ++clouded;
    }
  }
  for (int x : {1, 200, left + 30, 639, 640, 641, 1000, kWidth - 2}) {
    for (int y = 0; y < kHeight; ++y) {
      const int grey = Grey(x, y);
      if (outside(x, y) && std::abs(grey - dim) > 1 && uneven++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      if (inside(x, y) && grey < 245) ++clouded;
    }
  }
  EXPECT_EQ(uneven, 0) << "the dim is uneven first at " << first;
  EXPECT_EQ(clouded, 0) << "the spot is clouded";
}

// The quit button would read as giving up what a popup hands out, and would race the game's own
// quit question, so it stays away over those.
TEST_F(TutorialMaskScreenTest, QuitButtonsStayAwayOverPopupsThatHandSomethingOutAndWhileTheGameQuits) {
  PopupManager popups;
  GameQuitter quitter;
  const TutorialDependencies dependencies{.PopupManager = &popups};
  TutorialManager manager(StorageDictionary(), dependencies,
                          [](TutorialManager&, const TutorialManager::GetTutorialStorage&, const TutorialDependencies&) {
                            return std::vector<std::unique_ptr<ITutorial>>{};
                          });
  auto* quit = overlay->gameObject()->GetComponentInChildren<TutorialQuitButtons>(true);
  quit->Initialize(manager, popups, &quitter, nullptr);
  EXPECT_TRUE(quit->CanShowOnPopup());

  const std::vector<std::pair<const char*, PopupManager::RequestPtr>> handingOut = {
      {"chest opening", std::make_shared<TreasureChestPopupRequest>(nullptr, false)},
      {"daily progress", std::make_shared<DailyProgressPopupRequest>()},
  };
  for (const auto& [name, request] : handingOut) {
    SCOPED_TRACE(name);
    popups.RequestPopup(request, false);
    ASSERT_EQ(popups.TopPopupRequest(), request);
    EXPECT_FALSE(quit->CanShowOnPopup());
    popups.ClosePopup(request, true);
    EXPECT_TRUE(quit->CanShowOnPopup());
  }

  quitter.RequestQuitGame();
  EXPECT_FALSE(quit->CanShowOnPopup());
  quitter.DenyRequest();
  EXPECT_TRUE(quit->CanShowOnPopup());
  manager.Release();
}

// Over the weekly challenges' window, as large as popups come, the quit button on the advisor's side
// leaves the window's own close button whole.
TEST_F(TutorialMaskScreenTest, TheQuitButtonLeavesALargePopupsCloseButtonClear) {
  const PopupStyle style = PopupStyle::Load();
  const engine::Vector2 size = LayoutNumbers::Load(WeeklyChallengesPopupLayoutPath).Size("window", "size", {1040, 620});
  auto* root = overlay->gameObject()->GetComponent<engine::RectTransform>();
  engine::RectTransform* window = popup_layout::Placed("Window", root, {0.5f, 0.5f}, size, {0, 0});
  const float closeSize = style.generic.closeButtonSize;
  engine::RectTransform* close = popup_layout::Placed("Close Button", window, {1, 1}, {closeSize, closeSize},
                                                      style.WindowStyle(PopupWindowStyleType::Rounded_Event).closeButtonOffset);
  Run(1);
  auto* quit = overlay->gameObject()->GetComponentInChildren<TutorialQuitButtons>(true);
  const auto c = close->GetWorldCorners();
  for (LumoButton* button : quit->Buttons()) {
    ASSERT_NE(button, nullptr);
    const auto q = button->GetComponent<engine::RectTransform>()->GetWorldCorners();
    SCOPED_TRACE(button->transform()->parent()->gameObject()->name());
    EXPECT_GE(q[0].x, 0);
    EXPECT_LE(q[2].x, kWidth);
    EXPECT_FALSE(q[0].x < c[2].x && c[0].x < q[2].x && q[0].y < c[2].y && c[0].y < q[2].y)
        << "quit " << q[0].x << "," << q[0].y << " to " << q[2].x << "," << q[2].y << " close " << c[0].x << ","
        << c[0].y << " to " << c[2].x << "," << c[2].y;
  }
}

}  // namespace
}  // namespace isle
