/*
 * Checks which calls the handlers receive as requests come, overlap and go. Each test registers
 * recording handlers, makes or withdraws requests and reads back the recorded calls; where the
 * whole string is compared, an extra or missing call fails as well as a wrong final state. The
 * cases cover overlapping sources, partly covered areas, registration while frozen, and a handler
 * list that changes during the calls.
 */
#include "src/gui/input/input_disable_request_handler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "src/gui/input/i_input_handler.h"

namespace isle {
namespace {

// Writes "+" for every enable and "-" for every disable it is told.
class RecordingHandler : public IInputHandler {
 public:
  explicit RecordingHandler(InputHandlerFlags flags) : _flags(flags) {}
  InputHandlerFlags Flags() const override { return _flags; }
  void EnableInput() override {
    calls += "+";
    // Runs after the call is recorded, and may change the registrations while the update is still
    // going through the handlers.
    if (onCall) onCall();
  }
  void DisableInput() override {
    calls += "-";
    if (onCall) onCall();
  }
  // The last call decides; a handler that has not been called counts as not frozen.
  bool Frozen() const { return !calls.empty() && calls.back() == '-'; }

  std::string calls;
  std::function<void()> onCall;

 private:
  InputHandlerFlags _flags;
};

TEST(InputDisableRequestHandlerTest, OverlappingRequestsFromTwoSourcesFreezeUntilBothAreWithdrawn) {
  InputDisableRequestHandler handler;
  RecordingHandler islandCamera(InputHandlerFlags::IslandCamera);
  RecordingHandler popupsLayer(InputHandlerFlags::Popups);
  handler.RegisterInputHandler(islandCamera);
  handler.RegisterInputHandler(popupsLayer);
  EXPECT_EQ(islandCamera.calls, "");  // nothing frozen: no call

  // The two requests overlap in the island camera, so withdrawing one of them must not release it.
  const InputDisableRequest cinematic(InputDisableRequestSource::IslandCinematic, InputHandlerFlags::Island);
  const InputDisableRequest preview(InputDisableRequestSource::PreviewBuilding, InputHandlerFlags::IslandCamera);
  handler.RequestDisableInput(cinematic);
  handler.RequestDisableInput(preview);
  // Held once, however often asked, also by an equal copy.
  handler.RequestDisableInput(InputDisableRequest(InputDisableRequestSource::PreviewBuilding,
                                                  InputHandlerFlags::IslandCamera));
  // Two accepted requests give two calls; the equal third returns before any handler is told.
  EXPECT_EQ(islandCamera.calls, "--");
  EXPECT_EQ(popupsLayer.calls, "++");  // told on every update, frozen or not

  handler.RequestEnableInput(cinematic);
  EXPECT_TRUE(islandCamera.Frozen());
  EXPECT_TRUE(handler.IsInputDisabled(InputHandlerFlags::IslandCamera));
  // With the cinematic withdrawn the union is the camera alone, so island input is no longer
  // covered.
  EXPECT_FALSE(handler.IsInputDisabled(InputHandlerFlags::IslandInput));
  handler.ToggleInput(preview, false);
  EXPECT_FALSE(islandCamera.Frozen());
  EXPECT_EQ(handler.CurrentFlags(), InputHandlerFlags::None);

  // Withdrawing what is not held calls nobody.
  const std::string before = islandCamera.calls;
  handler.RequestEnableInput(preview);
  handler.RequestEnableInput(InputDisableRequest(InputDisableRequestSource::Dialog, InputHandlerFlags::All));
  EXPECT_EQ(islandCamera.calls, before);
}

TEST(InputDisableRequestHandlerTest, AHandlerIsFrozenOnlyWhenEveryAreaItServesIs) {
  struct Case {
    InputHandlerFlags handler;
    InputHandlerFlags requested;
    bool frozen;
  };
  // A request must name all areas of the handler to freeze it. The table therefore also pins how
  // the named flags nest: Island covers the whole of IslandOverlay, while IslandOverlayInteraction
  // does not.
  const Case cases[] = {
      {InputHandlerFlags::IslandOverlay, InputHandlerFlags::IslandOverlayInteraction, false},
      {InputHandlerFlags::IslandOverlay, InputHandlerFlags::Island, true},
      {InputHandlerFlags::Popups, InputHandlerFlags::IslandAndWorldMap, false},
      {InputHandlerFlags::DefaultHUD, InputHandlerFlags::IslandAndWorldMap | InputHandlerFlags::HUD, true},
      {InputHandlerFlags::WorldMapCamera, InputHandlerFlags::Tutorial, true},
      {InputHandlerFlags::WorldMapInput, InputHandlerFlags::Tutorial, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.handler));
    InputDisableRequestHandler handler;
    RecordingHandler view(c.handler);
    handler.RegisterInputHandler(view);
    handler.RequestDisableInput(InputDisableRequest(InputDisableRequestSource::Tutorial, c.requested));
    EXPECT_EQ(view.Frozen(), c.frozen);
  }
}

TEST(InputDisableRequestHandlerTest, RegisteringWhileFrozenDisablesAtOnceAndUnregisteringAlwaysEnables) {
  InputDisableRequestHandler handler;
  handler.RequestDisableInput(InputDisableRequest(InputDisableRequestSource::SplashScreen,
                                                  InputHandlerFlags::IslandAndWorldMap));
  RecordingHandler worldMap(InputHandlerFlags::WorldMap);
  handler.RegisterInputHandler(worldMap);
  EXPECT_EQ(worldMap.calls, "-");
  // The request is still held here, yet leaving enables the handler, so it does not stay frozen
  // once updates no longer reach it.
  handler.UnregisterInputHandler(worldMap);
  EXPECT_EQ(worldMap.calls, "-+");
  handler.RequestEnableInput(InputDisableRequest(InputDisableRequestSource::SplashScreen,
                                                 InputHandlerFlags::IslandAndWorldMap));
  // The withdrawal does run an update, but the handler has left the list, so no second plus
  // appears.
  EXPECT_EQ(worldMap.calls, "-+");
}

TEST(InputDisableRequestHandlerTest, AHandlerThatUnregistersAnotherFromItsCallSpareItTheCall) {
  InputDisableRequestHandler handler;
  RecordingHandler first(InputHandlerFlags::Island);
  RecordingHandler second(InputHandlerFlags::Island);
  bool unregistered = false;
  first.onCall = [&] {
    // The hook runs on every call of the first handler; the flag limits it to one unregistration,
    // since each would add a plus to the second.
    if (std::exchange(unregistered, true)) return;
    handler.UnregisterInputHandler(second);
  };
  handler.RegisterInputHandler(first);
  handler.RegisterInputHandler(second);
  handler.RequestDisableInput(
      InputDisableRequest(InputDisableRequestSource::IslandCinematic, InputHandlerFlags::Island));
  EXPECT_EQ(first.calls, "-");
  EXPECT_EQ(second.calls, "+");  // only the re-enable of its unregistration
}

}  // namespace
}  // namespace isle
