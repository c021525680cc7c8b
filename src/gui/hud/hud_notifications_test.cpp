// Banners at the top of the screen: one at a time in arrival order, each for its seconds on screen;
// requests no longer worth showing are skipped; swipes and taps.
#include "src/gui/hud/hud_notifications.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/transform.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace isle {
namespace {

using Status = VisibilityStateMachine::VisibilityStatus;

class TestBanner : public HUDNotificationViewBase {
 public:
  // Hides the base Initialize, hence the qualified call, which hooks up the tap and so needs the
  // handlers set beforehand. The counter belongs to the caller and must outlive the banner.
  void Initialize(std::string name, int* taps) {
    _name = std::move(name);
    _taps = taps;
    HUDNotificationViewBase::Initialize();
  }
  void OnClicked() override { ++*_taps; }
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
  int* _taps = nullptr;
};

// Serves as the request's template. A drag moves Body, a child, so the banner's root stays in
// place. SetHandlers has to run here, because the request initialises the banner right after this
// returns.
TestBanner* BuildBanner(engine::RectTransform& parent) {
  engine::RectTransform* rect = engine::RectTransform::Create("Banner", &parent);
  engine::RectTransform* body = engine::RectTransform::Create("Body", rect);
  auto* display = rect->gameObject()->AddComponent<HUDNotificationDisplayHandler>();
  display->Configure(body->transform());
  auto* input = rect->gameObject()->AddComponent<HUDNotificationInputHandler>();
  input->Configure(display);
  auto* banner = rect->gameObject()->AddComponent<TestBanner>();
  banner->SetHandlers(display, input);
  return banner;
}

// Validity is fixed at construction, so a test can queue a request that is already stale when its
// turn comes.
class TestRequest : public HUDNotificationRequest<TestBanner> {
 public:
  TestRequest(std::string name, int* taps, bool valid = true)
      : HUDNotificationRequest<TestBanner>(&BuildBanner), _name(std::move(name)), _taps(taps), _valid(valid) {}
  bool IsValid() const override { return _valid; }

 protected:
  void InitializeNotification(TestBanner& banner) override { banner.Initialize(_name, _taps); }

 private:
  std::string _name;
  int* _taps;
  bool _valid;
};

class HUDNotificationsTest : public ::testing::Test {
 public:
  HUDNotificationsTest() {
    engine::RectTransform* parent = engine::RectTransform::Create("Notifications");
    queue = parent->gameObject()->AddComponent<HUDNotificationsQueue>();
    queue->SetNotificationParent(parent);
    loop.Step(0.016);
  }
  std::string Showing() const {
    auto* banner = dynamic_cast<TestBanner*>(queue->CurrentlyShowingNotification());
    return banner != nullptr ? banner->Name() : "";
  }
  // Steps in 0.05 s frames, so the time played is rounded up to whole frames, and floating-point
  // sums can add one more.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) loop.Step(0.05);
  }
  static engine::PointerEventData At(float y) {
    engine::PointerEventData data(nullptr);
    data.position = {0, y};
    return data;
  }

  engine::Loop loop;
  HUDNotificationsQueue* queue = nullptr;
  int taps = 0;
};

TEST_F(HUDNotificationsTest, BannersFollowOneAnotherAndAStaleOneIsSkipped) {
  queue->EnqueueNotification(std::make_shared<TestRequest>("first", &taps));
  queue->EnqueueNotification(std::make_shared<TestRequest>("stale", &taps, false));
  queue->EnqueueNotification(std::make_shared<TestRequest>("third", &taps));
  EXPECT_EQ(Showing(), "first");
  // Two wait, the stale one included, since validity is asked only when a request's turn comes.
  EXPECT_EQ(queue->QueuedCount(), 2u);
  // The default time on screen is 4 s: 3.8 s falls short of it, and the 0.4 s that follows passes
  // it.
  Play(3.8);
  EXPECT_EQ(Showing(), "first");
  Play(0.4);
  EXPECT_EQ(Showing(), "third");  // the stale request was never shown
  EXPECT_EQ(queue->QueuedCount(), 0u);
  Play(4.2);
  EXPECT_EQ(Showing(), "");
}

TEST_F(HUDNotificationsTest, ATapRunsTheActionOnceAndDismissesTheBanner) {
  queue->EnqueueNotification(std::make_shared<TestRequest>("first", &taps));
  queue->EnqueueNotification(std::make_shared<TestRequest>("second", &taps));
  queue->CurrentlyShowingNotification()->InputHandler()->OnClicked();
  EXPECT_EQ(taps, 1);
  loop.Step(0.016);
  EXPECT_EQ(Showing(), "second");
}

TEST_F(HUDNotificationsTest, ASwipeUpPastTheThresholdHidesAndAShortOneGlidesBack) {
  queue->EnqueueNotification(std::make_shared<TestRequest>("first", &taps));
  HUDNotificationViewBase* banner = queue->CurrentlyShowingNotification();
  HUDNotificationInputHandler& input = *banner->InputHandler();
  HUDNotificationDisplayHandler& display = *banner->DisplayHandler();
  auto start = At(100);
  auto shortEnd = At(115);
  input.OnBeginDrag(start);
  // 115 - 100 = 15 is upwards, so the target takes it unchanged; at release it is under the
  // threshold of 20 and the target returns to 0.
  input.OnDrag(shortEnd);
  EXPECT_FLOAT_EQ(display.DragTargetPosition(), 15);
  input.OnEndDrag(shortEnd);
  EXPECT_FLOAT_EQ(display.DragTargetPosition(), 0);
  EXPECT_EQ(display.VisibilityState(), Status::Showing);

  // Downwards the banner barely follows the finger.
  auto down = At(0);
  // No new drag has begun, so the start is still 100 and the pull is 0 - 100 = -100, damped to
  // about 6 percent.
  input.OnDrag(down);
  EXPECT_NEAR(display.DragTargetPosition(), -6.2f, 0.3f);

  auto longEnd = At(125);
  input.OnBeginDrag(start);
  // The release alone decides: 125 - 100 = 25 is past 20, though no OnDrag came in between.
  input.OnEndDrag(longEnd);
  EXPECT_FALSE(display.IsVisible());
  // The queue lets go of the hidden banner and destroys it, so display and input are not to be
  // used from here on.
  loop.Step(0.016);
  EXPECT_EQ(Showing(), "");
}

}  // namespace
}  // namespace isle
