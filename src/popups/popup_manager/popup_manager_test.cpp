/*
 * Runs the popup manager without a view and compares the exact order of its events, written as
 * short texts, with what a view should see. The fixture subscribes its recorder before a test adds
 * handlers of its own, so an event is logged before such a handler reacts to it. Most steps act on
 * the queue, then take the log and compare it, which also empties it for the next step. The last
 * tests stand apart from the fixture: a request left by a push message, the parsing of message
 * data, and the defaults a request reports about the HUD.
 */
#include "src/popups/popup_manager/popup_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/firebase/i_firebase_messaging_popup_request.h"

namespace isle {
namespace {

using Log = std::vector<std::string>;

// The name makes the logs readable, and Valid is open to change so that a test can let a request
// go stale after it has been queued.
class NamedRequest : public PopupRequest {
 public:
  explicit NamedRequest(std::string name, GameContext context = GameContext::Default,
                        std::string_view popupType = "NamedPopup")
      : PopupRequest(isle::PopupType(popupType), context), Name(std::move(name)) {}
  bool IsValid() const override { return Valid; }
  void OnCannotBeShown() override { ++CannotBeShownCount; }

  std::string Name;
  bool Valid = true;
  int CannotBeShownCount = 0;
};

// Adds nothing but a type of its own, so the calls that filter by type can tell it from a plain
// NamedRequest.
class OfferRequest : public NamedRequest {
 public:
  using NamedRequest::NamedRequest;
};

std::shared_ptr<NamedRequest> Named(std::string name, GameContext context = GameContext::Default) {
  return std::make_shared<NamedRequest>(std::move(name), context);
}

std::string NameOf(const std::shared_ptr<PopupRequest>& request) {
  return static_cast<const NamedRequest&>(*request).Name;
}

// The three events as the view would see them, in order: "open A", "top A", "close A" ("shut A" when
// instant).
class PopupManagerTest : public ::testing::Test {
 public:
  PopupManagerTest() {
    popups.PopupOpenedEvent.Add([this](const auto& request) { events.push_back("open " + NameOf(request)); });
    popups.CurrentPopupChangedEvent.Add([this](const auto& request) { events.push_back("top " + NameOf(request)); });
    popups.PopupClosedEvent.Add([this](const auto& request, bool instant) {
      events.push_back((instant ? "shut " : "close ") + NameOf(request));
    });
  }

  // Hands out the log and leaves it empty, so each comparison covers only the events since the
  // last call. A bare Take() drops the events of the setup.
  Log Take() { return std::exchange(events, {}); }
  std::vector<std::string> Open() const {
    std::vector<std::string> names;
    for (const auto& request : popups.OpenedPopupRequests()) names.push_back(NameOf(request));
    return names;
  }

  // Members go in reverse order, so the log is gone before the manager. That does no harm, as the
  // manager's destructor raises only ReleasedEvent, which the fixture does not record.
  PopupManager popups;
  Log events;
};

TEST_F(PopupManagerTest, SinglePopupsOpenOneAfterAnotherEachWhenTheOneBeforeCloses) {
  auto a = Named("A");
  auto b = Named("B");
  auto c = Named("C");
  popups.RequestSinglePopup(a);
  popups.RequestSinglePopup(b);
  popups.RequestSinglePopup(c);
  // B and C wait although nothing else is asked of the queue: A's sequence stays active as long as
  // A is open.
  EXPECT_EQ(Take(), (Log{"open A", "top A"}));
  EXPECT_TRUE(popups.IsPopupRequested(c));

  popups.ClosePopup(a, false);
  EXPECT_EQ(Take(), (Log{"close A", "open B", "top B"}));
  EXPECT_EQ(popups.PreviousPopupRequest(), a);
  popups.ClosePopup(b, true);
  EXPECT_EQ(Take(), (Log{"shut B", "open C", "top C"}));
  popups.ClosePopup(c, false);
  // No "top" entry follows the last close: the current popup is announced only when one is left.
  EXPECT_EQ(Take(), (Log{"close C"}));
  EXPECT_FALSE(popups.IsShowingPopup());
  EXPECT_EQ(popups.TopPopupRequest(), nullptr);
}

TEST_F(PopupManagerTest, ASequenceOpensAllItsRequestsInOnePassEachOnTopOfTheLast) {
  auto sequence = std::make_shared<PopupSequence>(true);
  sequence->AddRequest(Named("A"));
  sequence->AddRequest(Named("B"));
  popups.RequestSequence(sequence);
  EXPECT_EQ(Take(), (Log{"open A", "top A", "open B", "top B"}));
  EXPECT_EQ(Open(), (std::vector<std::string>{"A", "B"}));

  // Added to the active sequence later: on top at once; closing a lower one names the top again.
  popups.RequestInActiveSequence(Named("C"));
  EXPECT_EQ(Take(), (Log{"open C", "top C"}));
  popups.ClosePopup(popups.OpenedPopupRequests()[0], false);
  EXPECT_EQ(Take(), (Log{"close A", "top C"}));
  EXPECT_FALSE(sequence->IsDisposed());

  popups.CloseAllOpenPopups(true);
  // B and C are open, closed bottom first: after B the top is still C and is named again, after C
  // there is nothing to name.
  EXPECT_EQ(Take(), (Log{"shut B", "top C", "shut C"}));
  EXPECT_TRUE(sequence->IsDisposed());
  EXPECT_FALSE(popups.IsSequenceRequested(sequence));

  // Aimed at the active sequence with none active, or at a disposed one: a single popup.
  popups.RequestInActiveSequence(Named("E"));
  auto d = Named("D");
  // The sequence was disposed with its last popup, so D gets one of its own and waits behind E,
  // which is open by then.
  popups.RequestInSequence(sequence, d);
  EXPECT_EQ(Take(), (Log{"open E", "top E"}));
  EXPECT_TRUE(popups.IsPopupRequested(d));
  EXPECT_FALSE(sequence->HasNextRequest());
}

TEST_F(PopupManagerTest, ASequenceThatMayNotDisposeBlocksTheQueueUntilItIsMadeDisposable) {
  auto flow = std::make_shared<PopupSequence>(false);
  auto level = Named("LevelUp");
  // The flow has not been queued before; adding its first request queues it, and as nothing is
  // active it opens at once.
  popups.RequestInSequence(flow, level);
  auto waiting = Named("Waiting");
  popups.RequestSinglePopup(waiting);
  EXPECT_EQ(Take(), (Log{"open LevelUp", "top LevelUp"}));

  popups.ClosePopup(level, false);
  // Nothing opens after the close: the flow is empty but may not be disposed, so it stays active
  // and Waiting stays queued.
  EXPECT_EQ(Take(), (Log{"close LevelUp"}));
  EXPECT_TRUE(popups.IsSequenceRequested(flow));
  EXPECT_TRUE(popups.IsPopupRequested(waiting));

  // The flow goes on at once while it is active, and still holds the queue afterwards.
  popups.RequestInSequence(flow, Named("Unlocked"));
  EXPECT_EQ(Take(), (Log{"open Unlocked", "top Unlocked"}));
  popups.ClosePopup(popups.TopPopupRequest(), false);
  EXPECT_EQ(Take(), (Log{"close Unlocked"}));

  // No request or close follows, so it is the sequence's own event that must set off the pass that
  // disposes the flow and opens Waiting.
  flow->SetDisposable();
  EXPECT_EQ(Take(), (Log{"open Waiting", "top Waiting"}));
  EXPECT_TRUE(flow->IsDisposed());
}

TEST_F(PopupManagerTest, ASequenceDisposedFromItsOwnEventOutlivesTheEvent) {
  auto flow = std::make_shared<PopupSequence>(false);
  popups.RequestInSequence(flow, Named("A"));
  popups.RequestSinglePopup(Named("B"));
  // A is closed but the flow may not be disposed yet, so it stays active and B goes on waiting.
  popups.CloseAllOpenPopups(true);
  Take();

  // The queue holds the last reference and lets go of it from inside the sequence's own event; the
  // sequence is released only once the event has reached every handler.
  std::weak_ptr<PopupSequence> watched = flow;
  bool aliveAfterTheQueue = false;
  // Added after the manager's own handler, so it runs once the manager has dropped its reference.
  flow->QueueChangedEvent.Add([&] { aliveAfterTheQueue = !watched.expired(); });
  // With the local pointer given up, the manager's is the only one left; the raw pointer calls the
  // sequence without keeping it alive.
  PopupSequence* raw = flow.get();
  flow.reset();
  raw->SetDisposable();
  EXPECT_EQ(Take(), (Log{"open B", "top B"}));
  EXPECT_TRUE(aliveAfterTheQueue);
  EXPECT_TRUE(watched.expired());
}

TEST_F(PopupManagerTest, AnInvalidRequestIsDroppedSilentlyAndItsSequenceEnds) {
  auto stale = Named("Stale");
  auto blocker = Named("Blocker");
  popups.RequestSinglePopup(blocker);
  popups.RequestSinglePopup(stale);
  popups.RequestSinglePopup(Named("After"));
  // Made invalid only after queuing, to show that validity is asked when the turn comes.
  stale->Valid = false;
  Take();

  popups.ClosePopup(blocker, false);
  // Stale's sequence becomes active, drops its one request, is disposed and makes way for After,
  // all within this one close and without an event.
  EXPECT_EQ(Take(), (Log{"close Blocker", "open After", "top After"}));
  EXPECT_FALSE(popups.IsPopupRequested(stale));
}

TEST_F(PopupManagerTest, HandlersMayRequestAndCloseWhileAPassRuns) {
  auto asked = Named("Asked");
  // When A opens, Asked joins the active sequence, but the pass is already running, so A is still
  // announced as top first. The loop then pops Asked, and this handler closes it before it could
  // be announced as current.
  popups.PopupOpenedEvent.Add([&](const auto& request) {
    if (NameOf(request) == "A") popups.RequestInActiveSequence(asked);
    if (NameOf(request) == "Asked") popups.ClosePopup(request, true);
  });
  popups.RequestSinglePopup(Named("A"));
  // The closed request is not announced as current after its close named A again.
  EXPECT_EQ(Take(), (Log{"open A", "top A", "open Asked", "shut Asked", "top A"}));
  EXPECT_EQ(Open(), (std::vector<std::string>{"A"}));
}

TEST_F(PopupManagerTest, ClosingAroundARequestKeepsItOpenAndClosesInOrder) {
  auto sequence = std::make_shared<PopupSequence>(true);
  for (const char* name : {"A", "B", "C", "D"}) sequence->AddRequest(Named(name));
  popups.RequestSequence(sequence);
  Take();
  // A copy of the pointer, because the list it is read from changes with the closes below.
  const auto b = popups.OpenedPopupRequests()[1];

  popups.CloseAllPopupsOnTopOf(b, false);
  // C goes before D, so D is named as top once although it is the next to close. B is named when
  // both are gone.
  EXPECT_EQ(Take(), (Log{"close C", "top D", "close D", "top B"}));
  popups.CloseAllPopupsBelow(b, true);
  // B was on top already and is announced again: a close names the top whichever popup was closed.
  EXPECT_EQ(Take(), (Log{"shut A", "top B"}));
  EXPECT_EQ(Open(), (std::vector<std::string>{"B"}));

  popups.CloseAllPopupsBelow(Named("NotOpen"), true);
  // Unlike ClosePopup below, closing around a request that is not open does nothing at all, not
  // even an event.
  EXPECT_TRUE(Take().empty());
  // Closing what is not open is still announced and remembered.
  auto never = Named("Never");
  popups.ClosePopup(never, false);
  EXPECT_EQ(Take(), (Log{"close Never", "top B"}));
  EXPECT_EQ(popups.PreviousPopupRequest(), never);
}

TEST_F(PopupManagerTest, RemovingAContextClosesItsOpenPopupsAndDropsItsQueuedOnes) {
  auto sequence = std::make_shared<PopupSequence>(false);
  sequence->AddRequest(Named("VisitOpen", GameContext::Visiting));
  sequence->AddRequest(Named("Home"));
  popups.RequestSequence(sequence);
  popups.RequestSinglePopup(Named("VisitQueued", GameContext::Visiting));
  popups.RequestSinglePopup(Named("HomeQueued"));
  Take();

  popups.RemovePopupsWithContext(GameContext::Visiting);
  // VisitOpen and Home were opened together by the active sequence, so only the first is shut.
  // VisitQueued leaves the queue without an event.
  EXPECT_EQ(Take(), (Log{"shut VisitOpen", "top Home"}));
  EXPECT_FALSE(popups.IsPopupRequested<NamedRequest>(
      [](const NamedRequest& request) { return request.Name == "VisitQueued"; }));

  // Home is still open, so the sequence is not disposed yet; that happens with the close on the
  // next line.
  sequence->SetDisposable();
  popups.CloseAllOpenPopups(false);
  EXPECT_EQ(Take(), (Log{"close Home", "open HomeQueued", "top HomeQueued"}));
}

TEST_F(PopupManagerTest, RequestsOfATypeAreFoundAndRemovedWhereverTheyWait) {
  auto open = std::make_shared<OfferRequest>("OfferOpen");
  popups.RequestSinglePopup(open);
  popups.RequestSinglePopup(std::make_shared<OfferRequest>("OfferCheap"));
  popups.RequestSinglePopup(std::make_shared<OfferRequest>("OfferDear"));
  popups.RequestSinglePopup(Named("Plain"));
  Take();

  EXPECT_FALSE(popups.IsPopupRequested(nullptr));
  EXPECT_TRUE(popups.IsPopupRequested<OfferRequest>());
  const std::function<bool(const OfferRequest&)> cheap = [](const OfferRequest& r) { return r.Name == "OfferCheap"; };
  EXPECT_TRUE(popups.IsPopupRequested<OfferRequest>(cheap));

  popups.RemovePopupRequestsOfType<OfferRequest>(false, cheap);
  EXPECT_FALSE(popups.IsPopupRequested<OfferRequest>(cheap));
  // OfferCheap was only waiting, so taking it out of the queue is silent.
  EXPECT_TRUE(Take().empty());

  popups.RemovePopupRequestsOfType<OfferRequest>(false);
  // OfferDear has left the queue before OfferOpen closes. In the other order it would open in
  // between, ahead of Plain.
  EXPECT_EQ(Take(), (Log{"close OfferOpen", "open Plain", "top Plain"}));
  EXPECT_FALSE(popups.IsPopupRequested<OfferRequest>());
}

TEST_F(PopupManagerTest, ARequestRemovedWhileWaitingNeverOpens) {
  auto first = Named("First");
  auto removed = Named("Removed");
  popups.RequestSinglePopup(first);
  popups.RequestSinglePopup(removed);
  popups.RequestSinglePopup(Named("Last"));
  // Leaves an empty sequence in the queue. When First closes, it becomes active, opens nothing and
  // is disposed, and Last opens in the same call.
  popups.RemovePopupRequest(removed, false);
  // First is open, so removing it goes through ClosePopup, and the instant flag shows as "shut".
  popups.RemovePopupRequest(first, true);
  EXPECT_EQ(Take(), (Log{"open First", "top First", "shut First", "open Last", "top Last"}));
}

TEST_F(PopupManagerTest, APopupTheViewCannotShowIsClosedOnceEveryListenerSawItAndTheQueueGoesOn) {
  // The view stands first in line; a later listener must not see the close before the open.
  popups.CurrentPopupChangedEvent.Clear();
  // Stands in for the view and reports from inside the event. The recorder comes after it, so the
  // close has to wait or "shut Missing" would be logged before "top Missing".
  popups.CurrentPopupChangedEvent.Add([&](const auto& request) {
    if (request->PopupType() == isle::PopupType("MissingPopup")) popups.ReportPopupCannotBeShown(request);
  });
  popups.CurrentPopupChangedEvent.Add([this](const auto& request) { events.push_back("top " + NameOf(request)); });

  auto sequence = std::make_shared<PopupSequence>(true);
  sequence->AddRequest(Named("Below"));
  auto missing = std::make_shared<NamedRequest>("Missing", GameContext::Default, "MissingPopup");
  sequence->AddRequest(missing);
  popups.RequestSequence(sequence);
  popups.RequestSinglePopup(Named("Next"));
  EXPECT_EQ(Take(), (Log{"open Below", "top Below", "open Missing", "top Missing", "shut Missing", "top Below"}));
  // Told once, so an owner waiting for its answer is not left waiting.
  EXPECT_EQ(missing->CannotBeShownCount, 1);

  popups.ClosePopup(popups.TopPopupRequest(), false);
  EXPECT_EQ(Take(), (Log{"close Below", "open Next", "top Next"}));

  // Alone in its sequence, it lets the next one open.
  popups.RequestSinglePopup(std::make_shared<NamedRequest>("Lost", GameContext::Default, "MissingPopup"));
  popups.RequestSinglePopup(Named("Then"));
  popups.ClosePopup(popups.TopPopupRequest(), false);
  // Lost is reported and shut within its own pass. That leaves its sequence empty with nothing
  // open, so the pass goes straight on to Then.
  EXPECT_EQ(Take(), (Log{"close Next", "open Lost", "top Lost", "shut Lost", "open Then", "top Then"}));
}

// A popup whose own button action closes it.
class SelfClosingRequest : public PopupRequest {
 public:
  explicit SelfClosingRequest(PopupManager& popups)
      : PopupRequest(isle::PopupType("SelfClosingPopup")), _popups(popups) {}
  // The function is itself a member of the request: if the close released the last reference, both
  // the running callable and the counter would be destroyed in the middle of the call.
  std::function<void()> Action = [this] {
    _popups.ClosePopup(_popups.TopPopupRequest(), false);
    ++_presses;  // still this request's own state, after the close
  };
  int Presses() const { return _presses; }

 private:
  PopupManager& _popups;
  int _presses = 0;
};

TEST_F(PopupManagerTest, APopupClosedFromItsOwnCallbackLivesUntilTheCallbackReturns) {
  std::weak_ptr<SelfClosingRequest> watched;
  {
    auto request = std::make_shared<SelfClosingRequest>(popups);
    watched = request;
    popups.RequestSinglePopup(std::move(request));
  }
  popups.RequestSinglePopup(Named("Next"));
  // A raw pointer, so that the test holds no reference of its own and only the manager can keep
  // the request alive.
  const PopupRequest* raw = popups.TopPopupRequest().get();
  static_cast<const SelfClosingRequest*>(raw)->Action();
  // The close took it off the open list, but ClosePopup stored it as the previous request, and
  // that reference lasts until the next close.
  ASSERT_FALSE(watched.expired());
  EXPECT_EQ(watched.lock()->Presses(), 1);
  EXPECT_EQ(Open(), (std::vector<std::string>{"Next"}));
}

TEST_F(PopupManagerTest, WhenTheViewGoesTheQueueIsEmptiedSilentlyAndLaterRequestsStillOpen) {
  auto flow = std::make_shared<PopupSequence>(false);
  popups.RequestInSequence(flow, Named("A"));
  popups.RequestSinglePopup(Named("Queued"));
  Take();

  popups.OnViewDestroyed();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(popups.IsShowingPopup());
  // The flow's owner still holds it and may go on adding to it, which a disposed sequence would
  // turn into single popups.
  EXPECT_FALSE(flow->IsDisposed());
  EXPECT_FALSE(popups.IsSequenceRequested(flow));

  popups.RequestSinglePopup(Named("Later"));
  // Opens at once although the flow was never made disposable: the manager has forgotten it, so it
  // no longer holds back the queue.
  EXPECT_EQ(Take(), (Log{"open Later", "top Later"}));
}

class KeptPushMessage : public IFirebaseMessagingPopupRequest {
 public:
  bool HasPopupRequest() const override { return kept != nullptr; }
  // Claiming hands the request over and leaves null behind, so it can be claimed only once.
  std::shared_ptr<PopupRequest> ClaimPopupRequest() override { return std::exchange(kept, nullptr); }
  std::shared_ptr<PopupRequest> kept;
};

TEST(PopupManagerPushMessageTest, APopupLeftByAPushMessageOpensWithTheQueue) {
  KeptPushMessage message;
  message.kept = Named("Pushed");
  // The popup opens inside the constructor, before a listener could be added, so the test looks at
  // the open list and not at events.
  PopupManager popups(&message);
  ASSERT_EQ(popups.OpenedPopupRequests().size(), 1u);
  EXPECT_EQ(NameOf(popups.TopPopupRequest()), "Pushed");
  EXPECT_FALSE(message.HasPopupRequest());

  // The first manager has claimed the request, so a second one built on the same message starts
  // empty.
  PopupManager quiet(&message);
  EXPECT_FALSE(quiet.IsShowingPopup());
}

TEST(PopupRequestTest, APushMessageNeverNamesAPopup) {
  struct Case {
    std::map<std::string, std::string> data;
    const char* warning;
  };
  // A message with only a title gets the same warning as an empty one. Where a popup is named, the
  // warning gives the name in lower case: "Shop" comes back as "shop".
  const Case cases[] = {
      {{{"popup", "Shop"}, {"title", "Sale"}}, "No PopupRequest found for shop. Did you forget to add it?"},
      {{{"title", "Sale"}}, "Could not find popup in firebase message."},
      {{}, "Could not find popup in firebase message."},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a warning logged by an earlier one cannot satisfy a later
    // check.
    engine::testing::LogCapture log;
    EXPECT_EQ(PopupRequest::ParseFromFirebaseMessage(c.data), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
  }
}

TEST(PopupRequestTest, ARequestHidesTheBottomAndTopButtonsUnlessItNamesItsOwnRegions) {
  const NamedRequest plain("Plain");
  const HUDRegionFlags hidden = plain.HiddenHudRegion().HUDRegionFlags();
  for (HUDRegionType kept : {HUDRegionType::Level, HUDRegionType::CurrencyBars, HUDRegionType::PopulationBars,
                             HUDRegionType::HUDIAPButtons}) {
    EXPECT_FALSE(hidden.Contains(kept));
  }
  for (HUDRegionType gone : {HUDRegionType::ShopButton, HUDRegionType::IslandVisitingHUDFooter,
                             HUDRegionType::SettingsButton, HUDRegionType::OngoingQuests}) {
    EXPECT_TRUE(hidden.Contains(gone));
  }
  EXPECT_EQ(plain.HiddenHudRegion().Source(), HUDRegionHideRequestSource::Popup);
  EXPECT_EQ(plain.Dismissable(), PopupDismissableType::All);
  EXPECT_TRUE(plain.ShowModalBackground());

  class Quiet : public PopupRequest {
   public:
    Quiet()
        : PopupRequest(isle::PopupType("QuietPopup"), GameContext::Visiting, PopupDismissableType::BackButton, false,
                       true, HUDRegionFlags::None()) {}
  } quiet;
  // An empty set given on purpose is kept as it is and not replaced by the default regions.
  EXPECT_TRUE(quiet.HiddenHudRegion().HUDRegionFlags().IsEmpty());
  EXPECT_TRUE(quiet.FastDisappear());
  // Each request's hide request is its own, however alike.
  EXPECT_FALSE(plain.HiddenHudRegion() == NamedRequest("Twin").HiddenHudRegion());
}

}  // namespace
}  // namespace isle
