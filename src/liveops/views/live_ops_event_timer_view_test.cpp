// The countdown to a live event's end follows the end that a later pull moves.
#include "src/liveops/views/live_ops_event_timer_view.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

class LiveOpsEventTimerViewTest : public ::testing::Test, protected testing::LiveOpsWorld {};

TEST_F(LiveOpsEventTimerViewTest, TheCountdownFollowsAMovedEndAndLetsTheEventGo) {
  engine::GameObject* object = engine::GameObject::Create("Countdown");
  auto* timer = object->AddComponent<DateTimeTimerView>();
  auto* view = object->AddComponent<LiveOpsEventTimerView>();
  view->SetTimerView(timer);
  auto event = std::make_shared<AnnouncementLiveOpsEvent>(LiveOpsEventCommon::Until(Now().AddHours(2)), Dependencies());
  view->Initialize(event);
  Play(0.1, 1);
  // Two hours are 7200 seconds; the tolerance of 2 leaves room for the time played since.
  EXPECT_NEAR(timer->TimeLeftSeconds(), 2 * 3600, 2);
  // The view isn't initialised again: the new end reaches the timer through the TimingChangedEvent
  // handler, giving 18000 seconds.
  event->UpdateEndTime(Now().AddHours(5));
  EXPECT_NEAR(timer->TimeLeftSeconds(), 5 * 3600, 2);
  view->Deinitialize();
  EXPECT_EQ(view->Event(), nullptr);
  // The test's own pointer keeps the event alive after the view let go. With the handler removed,
  // the timer stays near 18000 seconds and doesn't drop to 3600.
  event->UpdateEndTime(Now().AddHours(1));
  EXPECT_NEAR(timer->TimeLeftSeconds(), 5 * 3600, 2) << "a deinitialised countdown keeps its last target";
  engine::Destroy(object);
  Play(0.1, 1);
}

}  // namespace
}  // namespace isle
