/*
 * Runs the view against a real popup manager and checks what requests do to views, focus, regions,
 * shade and input. The fixture prepares a view with one template; a test calls Attach to connect
 * it, after setting up templates or requests that must be there first. The note popups have no
 * animations, so opening and closing finish inside the call and can be checked on the next line.
 * Where order matters, a shared journal records it: the fixture subscribes before Attach does, so
 * the manager's entries come before what the view does with the same event.
 */
#include "src/popups/popup_views/popup_manager_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/core/managers/game_quitter.h"
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/popup_views/welcome_popup.h"

namespace isle {
namespace {

// A request recognised by its name. The popup type can be changed, so the same class also stands
// for a second kind of popup or for one without a template. With no regions given, the request
// falls back to the default ones.
class NoteRequest : public PopupRequest {
 public:
  NoteRequest(std::string name, std::string_view popupType = "NotePopup",
              PopupDismissableType dismissable = PopupDismissableType::All,
              std::optional<HUDRegionFlags> hidden = std::nullopt)
      : PopupRequest(isle::PopupType(popupType), GameContext::Default, dismissable, false, false, hidden),
        name(std::move(name)) {}
  std::string name;
};

// A popup without animations, which therefore opens and closes at once.
class NotePopup : public Popup {
 public:
  // Follows the note on display, so the reported screen tells which request the view took.
  std::string AnalyticsScreenName() const override { return "popup_note_" + shown; }
  std::string shown;
  // Set by the template after the component is added; while null, nothing is recorded.
  std::vector<std::string>* journal = nullptr;

 protected:
  void OnPopupOpen(const std::shared_ptr<PopupRequest>& request) override {
    // The cast is unchecked: a template that builds this popup must serve a type requested through
    // NoteRequest.
    shown = static_cast<const NoteRequest&>(*request).name;
    if (journal != nullptr) journal->push_back("view " + shown);
  }
};

// Fixes the type to "NotePopup"; tests that need another type construct NoteRequest themselves.
std::shared_ptr<NoteRequest> Note(std::string name, PopupDismissableType dismissable = PopupDismissableType::All,
                                  std::optional<HUDRegionFlags> hidden = std::nullopt) {
  return std::make_shared<NoteRequest>(std::move(name), "NotePopup", dismissable, hidden);
}

class PopupManagerViewTest : public ::testing::Test {
 public:
  PopupManagerViewTest() {
    // Input is global, so what an earlier test left behind is cleared before the script becomes
    // its source.
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Keys are read when the loop steps, so a scripted press has no effect until then.
    loop.PollEvent.Add([] { engine::Input::Poll(); });
    // The current screen is global too, and several tests compare it with an exact name or with
    // the empty string.
    ScreenView::ResetForTests();
    engine::GameObject* object = engine::GameObject::Create("Popups");
    // The view builds popups under its own RectTransform; without one GetPopup would fail.
    object->AddComponent<engine::RectTransform>();
    group = object->AddComponent<engine::CanvasGroup>();
    view = object->AddComponent<PopupManagerView>();
    view->SetCanvasGroup(group);
    PopupManagerView::PopupTemplate note{"NotePopup", [this](engine::RectTransform& parent) -> Popup* {
                                           auto* rect = engine::RectTransform::Create("Note", &parent);
                                           auto* popup = rect->gameObject()->AddComponent<NotePopup>();
                                           popup->journal = &journal;
                                           // Counts builds, not openings, which is how reuse of a
                                           // view shows.
                                           ++built;
                                           return popup;
                                         }};
    view->SetPopupTemplates({note});
    // Subscribed ahead of the view, so "opened" and "current" are written before the popup adds
    // its "view" line.
    manager.PopupOpenedEvent.Add([this](const auto& r) { journal.push_back("opened " + NameOf(r)); });
    manager.CurrentPopupChangedEvent.Add([this](const auto& r) { journal.push_back("current " + NameOf(r)); });
    view->PopupShownEvent.Add([this](Popup&) { journal.push_back("shown"); });
  }
  ~PopupManagerViewTest() override {
    // The script is a member of this fixture, so the global input has to let go of it before it is
    // destroyed.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
  }

  // Runs without a model. A second call rebuilds the template map and replaces the earlier
  // subscriptions.
  void Attach() { view->Initialize(manager, nullptr, PopupViewModel{hud, input}); }
  static std::string NameOf(const std::shared_ptr<PopupRequest>& request) {
    return static_cast<const NoteRequest&>(*request).name;
  }
  // Null when no popup shows or when the top one is not a NotePopup.
  NotePopup* Shown() const { return dynamic_cast<NotePopup*>(view->TopPopup()); }

  // The models outlive the loop, whose teardown destroys the view.
  std::vector<std::string> journal;
  PopupManager manager;
  std::shared_ptr<HUDRegionUpdater> hud = std::make_shared<HUDRegionUpdater>();
  std::shared_ptr<InputDisableRequestHandler> input = std::make_shared<InputDisableRequestHandler>();
  engine::ScriptedInputSource script;
  engine::Loop loop;
  engine::CanvasGroup* group = nullptr;
  PopupManagerView* view = nullptr;
  int built = 0;
};

// Covers the plain queue: one popup at a time, the next one following as soon as the current one
// closes.
TEST_F(PopupManagerViewTest, SinglePopupsShowOneAfterAnotherInOneReusedView) {
  Attach();
  auto first = Note("first");
  auto second = Note("second");
  auto third = Note("third");
  manager.RequestSinglePopup(first);
  manager.RequestSinglePopup(second);
  manager.RequestSinglePopup(third);
  // Four entries from three requests: the second and third wait in the queue and raise no event
  // yet.
  EXPECT_EQ(journal, (std::vector<std::string>{"opened first", "current first", "view first", "shown"}));
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(Shown()->gameObject()->activeSelf());
  EXPECT_EQ(ScreenView::CurrentScreen(), "popup_note_first");

  journal.clear();
  Shown()->OnCloseClicked();
  // The close itself leaves no entry, as the journal does not listen for closing; the second note
  // opens within the same call.
  EXPECT_EQ(journal, (std::vector<std::string>{"opened second", "current second", "view second", "shown"}));
  // The back button closes this note because its dismissable type is All.
  Shown()->OnBackButtonPressed();
  EXPECT_EQ(Shown()->shown, "third");
  Shown()->OnCloseClicked();
  EXPECT_FALSE(view->IsShowingPopup());
  // Three notes were shown, but the view is looked up by popup type, so the template ran once.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(ScreenView::CurrentScreen(), "");
}

// An empty sequence that is not disposable still blocks the requests queued behind it.
TEST_F(PopupManagerViewTest, ANonDisposableSequenceHoldsTheQueueUntilItIsMadeDisposable) {
  Attach();
  // Passing false keeps the sequence alive when its last popup closes.
  auto flow = std::make_shared<PopupSequence>(false);
  manager.RequestInSequence(flow, Note("level up"));
  manager.RequestSinglePopup(Note("offer"));
  Shown()->OnCloseClicked();
  EXPECT_FALSE(view->IsShowingPopup()) << "the flow has not ended yet";
  // The reward comes later than the offer but goes ahead of it, because it joins the sequence that
  // holds the queue.
  manager.RequestInSequence(flow, Note("reward"));
  EXPECT_EQ(Shown()->shown, "reward");
  Shown()->OnCloseClicked();
  EXPECT_FALSE(view->IsShowingPopup());
  // The sequence is empty by now, so this call alone ends it and lets the offer open.
  flow->SetDisposable();
  ASSERT_TRUE(view->IsShowingPopup());
  EXPECT_EQ(Shown()->shown, "offer");
}

// Both requests hide different regions, and closing one must give back just its own.
TEST_F(PopupManagerViewTest, RegionsHiddenByTwoPopupsComeBackWhenTheLastCloses) {
  Attach();
  auto bottom = Note("bottom", PopupDismissableType::All, HUDRegionFlags::Bottom());
  auto top = Note("top", PopupDismissableType::All, HUDRegionFlags::Top());
  manager.RequestSinglePopup(bottom);
  // Joins the sequence on screen and so stacks on the first request instead of waiting for it to
  // close.
  manager.RequestInActiveSequence(top);
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::CurrencyBars));
  manager.ClosePopup(top, false);
  // The shop button was hidden for the bottom request, which is still open; the currency bars
  // belonged to the top one.
  EXPECT_TRUE(hud->IsHidden(HUDRegionType::ShopButton));
  EXPECT_FALSE(hud->IsHidden(HUDRegionType::CurrencyBars));
  manager.ClosePopup(bottom, false);
  EXPECT_TRUE(hud->CurrentFlags().IsEmpty());
}

// Uses two popup types, because requests of one type would share a view and there would be no
// lower view to look at.
TEST_F(PopupManagerViewTest, TheLowerPopupLosesFocusUnderAnotherAndRegainsItWhenItCloses) {
  Attach();
  auto lower = std::make_shared<NoteRequest>("lower", "NotePopup");
  auto upper = std::make_shared<NoteRequest>("upper", "OtherPopup");
  PopupManagerView::PopupTemplate other{"OtherPopup", [this](engine::RectTransform& parent) -> Popup* {
                                          auto* popup = engine::RectTransform::Create("Other", &parent)
                                                            ->gameObject()
                                                            ->AddComponent<NotePopup>();
                                          popup->journal = &journal;
                                          return popup;
                                        }};
  view->SetPopupTemplates({other, {"NotePopup", [this](engine::RectTransform& parent) -> Popup* {
                                     auto* popup = engine::RectTransform::Create("Note", &parent)
                                                       ->gameObject()
                                                       ->AddComponent<NotePopup>();
                                     popup->journal = &journal;
                                     return popup;
                                   }}});
  // Needed after the template change: the view's map is filled in Initialize. It also removes the
  // first call's subscriptions, so an event is not handled twice.
  Attach();
  manager.RequestSinglePopup(lower);
  Popup* lowerView = view->TopPopup();
  manager.RequestInActiveSequence(upper);
  Popup* upperView = view->TopPopup();
  ASSERT_NE(lowerView, upperView);
  // Focus was taken by the opened event, before the upper request became current.
  EXPECT_FALSE(lowerView->IsInFocus());
  EXPECT_TRUE(upperView->IsInFocus());
  // Drawn above the one below.
  EXPECT_GT(upperView->gameObject()->transform()->GetSiblingIndex(), lowerView->gameObject()->transform()->GetSiblingIndex());
  manager.ClosePopup(upper, false);
  EXPECT_TRUE(lowerView->IsInFocus());
  // The closed view is switched off, not destroyed, and waits for the next request of its type.
  EXPECT_FALSE(upperView->gameObject()->activeSelf());
}

// Checks that a popup the view cannot build does not block the queue.
TEST_F(PopupManagerViewTest, ARequestWithoutATemplateIsLoggedAndClosedSoTheQueueGoesOn) {
  Attach();
  engine::testing::LogCapture log;
  auto lost = std::make_shared<NoteRequest>("lost", "MissingPopup");
  // The view logs the error and reports the request back, and the manager closes it.
  manager.RequestSinglePopup(lost);
  manager.RequestSinglePopup(Note("next"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Requested popup cannot be found: MissingPopup"));
  EXPECT_FALSE(manager.IsPopupRequested(lost));
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->shown, "next");
  // The lost request hid nothing: the view gives up on it before it reaches the region step.
  EXPECT_TRUE(hud->CurrentFlags() == PopupRequest::GetDefaultHUDRegionFlags()) << "only the shown popup's regions";
}

// The lower popup loses focus when the request above it opens, before it is known that this
// request has no view. It becomes current again once that request is closed, and gets the focus
// back without being opened anew.
TEST_F(PopupManagerViewTest, APopupKeepsItsFocusWhenARequestAboveItCannotBeShown) {
  Attach();
  engine::testing::LogCapture log;
  manager.RequestSinglePopup(Note("below"));
  manager.RequestInActiveSequence(std::make_shared<NoteRequest>("lost", "MissingPopup"));
  // The lost request is gone already, which leaves the note below as the one open request.
  ASSERT_EQ(manager.OpenedPopupRequests().size(), 1u);
  EXPECT_TRUE(Shown()->IsInFocus());
}

// Both notes open before the view is connected, so their events are missed and Initialize has to
// replay them.
TEST_F(PopupManagerViewTest, AViewAttachedLateShowsTheOpenPopupsInOrder) {
  auto flow = std::make_shared<PopupSequence>(true);
  manager.RequestInSequence(flow, Note("a"));
  manager.RequestInSequence(flow, Note("b"));
  Attach();
  // Two requests are listed although one view serves them: "a" opens it and "b" refreshes it.
  ASSERT_EQ(view->ShownPopupRequests().size(), 2u);
  EXPECT_EQ(NameOf(view->ShownPopupRequests()[1]), "b");
  EXPECT_EQ(Shown()->shown, "b");
}

// The view registers itself under the Popups flag, so a request to disable that flag reaches its
// canvas group.
TEST_F(PopupManagerViewTest, FrozenPopupInputMakesThePopupsUninteractable) {
  Attach();
  const InputDisableRequest freeze(InputDisableRequestSource::Tutorial, InputHandlerFlags::Popups);
  input->RequestDisableInput(freeze);
  EXPECT_FALSE(group->interactable());
  // The same request that froze the input has to be given back to release it.
  input->RequestEnableInput(freeze);
  EXPECT_TRUE(group->interactable());
}

// The back key as the game scene's handler gives it: to the top popup when one shows, else a quit
// confirmation.
TEST_F(PopupManagerViewTest, TheBackKeyClosesOnlyPopupsThatAllowIt) {
  Attach();
  GameQuitter quitter;
  auto* handler = engine::GameObject::Create("Back Button")->AddComponent<BackButtonHandlerViewGame>();
  handler->Initialize(quitter, *view);
  auto blocking = Note("blocking", PopupDismissableType::None);
  manager.RequestSinglePopup(blocking);
  // The press is set for the coming frame, which the loop has not polled yet.
  const int start = script.frame() + 1;
  script.KeyPress(start, engine::KeyCode::Escape);
  // Three steps cover the frame of the press and leave room for what follows from it.
  for (int i = 0; i < 3; ++i) loop.Step(1.0 / 60);
  // The popup on screen takes the key and refuses it, so the key neither closes the popup nor asks
  // to quit.
  EXPECT_TRUE(manager.IsPopupRequested(blocking));
  EXPECT_FALSE(quitter.HasQuitGameRequest());

  // Closing through the manager works for a popup the player may not dismiss.
  manager.ClosePopup(blocking, true);
  std::vector<std::string> opened;
  // Subscribed after the first popup has opened, so the list holds just what the second key press
  // brings.
  manager.PopupOpenedEvent.Add([&](const auto& request) { opened.push_back(request->PopupType().Name()); });
  engine::testing::LogCapture log;  // this scene has no generic popup to show it
  script.KeyPress(script.frame() + 1, engine::KeyCode::Escape);
  for (int i = 0; i < 3; ++i) loop.Step(1.0 / 60);
  EXPECT_TRUE(quitter.HasQuitGameRequest());
  EXPECT_EQ(opened, (std::vector<std::string>{"GenericPopup"})) << "the quit confirmation";
  // The handler lets go of the quitter before the quitter goes.
  engine::Destroy(handler->gameObject());
  // The destroy takes effect when the loop steps, and the quitter is a local that ends with this
  // test, so the step has to happen here.
  loop.Step(1.0 / 60);
}

// Unlike the other notes, its interaction can be switched off while it is open.
class BusyNote : public ToggleableInteractionPopup {
 public:
  std::string AnalyticsScreenName() const override { return "busy_note"; }
};

TEST_F(PopupManagerViewTest, APopupWithItsInputSwitchedOffCannotBeClosedByThePlayer) {
  PopupManagerView::PopupTemplate busy{"NotePopup", [](engine::RectTransform& parent) -> Popup* {
                                         auto* rect = engine::RectTransform::Create("Busy", &parent);
                                         auto* popup = rect->gameObject()->AddComponent<BusyNote>();
                                         // The popup gets its own group, apart from the one the
                                         // view uses to freeze popups as a whole.
                                         popup->SetCanvasGroup(rect->gameObject()->AddComponent<engine::CanvasGroup>());
                                         return popup;
                                       }};
  // Replaces the fixture's template before the first Attach, so one call is enough.
  view->SetPopupTemplates({busy});
  Attach();
  auto request = Note("purchase");
  manager.RequestSinglePopup(request);
  auto* popup = dynamic_cast<BusyNote*>(view->TopPopup());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Interactable());
  popup->SetInteractable(false);
  // The three ways a player can close a popup: the back button, the close button and a press on
  // the shade.
  popup->OnBackButtonPressed();
  popup->OnCloseClicked();
  popup->OnModalBackgroundClicked();
  EXPECT_TRUE(manager.IsPopupRequested(request));
  popup->SetInteractable(true);
  // The same call that was refused a moment ago now closes the request, so it was the switch that
  // held it.
  popup->OnCloseClicked();
  EXPECT_FALSE(manager.IsPopupRequested(request));
  EXPECT_FALSE(popup->Interactable()) << "switched off while closed";
}

class WelcomeNote : public WelcomePopup {
 public:
  std::string AnalyticsScreenName() const override { return "welcome_note"; }
};

// A welcome popup opens without a request or a manager, so the view is not attached and the popup
// gets its shade directly.
TEST_F(PopupManagerViewTest, AWelcomePopupOpensOverItsShadeAndTheBackKeyClosesIt) {
  // A bare shade with no picture or tweener; what counts here is the popup it is shown for.
  auto* shade = engine::GameObject::Create("Shade")->AddComponent<PopupModalBackground>();
  auto* popup = engine::GameObject::Create("Welcome Note")->AddComponent<WelcomeNote>();
  popup->Initialize(shade);
  // Initialize leaves the popup switched off until Open.
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  popup->Open();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_TRUE(shade->IsShownFor(*popup));
  EXPECT_EQ(ScreenView::CurrentScreen(), "welcome_note");
  popup->OnBackButtonPressed();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // Closing has to take the shade away as well, as no manager view is there to hide it.
  EXPECT_FALSE(shade->IsShown());
  EXPECT_EQ(ScreenView::CurrentScreen(), "");
}

}  // namespace
}  // namespace isle
