/*
 * Carries a share request from a button tap to the platform's plugin. CreateAndShareScreenshot
 * starts a coroutine on the registered view, which fires the before-event, waits while a nested
 * routine writes and shares the picture, then fires the after-event. The toggles and the link text
 * subscribe to those events in Start, so they take part only once that has run. The plugin
 * wrapper, the switches and the live view sit in the loop's run state, while the events and the
 * store link are static members. Initialize has to fill the state before a button can count as
 * enabled.
 */
#include "src/services/native_sharing/views/native_sharing_view.h"

#include <cstdio>
#include <exception>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/text.h"
#include "sdk/native/native_sharing_sdk.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// Owns the plugin wrapper and a copy of the switches; the view is only borrowed and unregisters
// itself in OnDestroy.
struct SharingState {
  std::unique_ptr<NativeSharing> nativeSharing;
  std::map<NativeSharingButtonType, bool> buttonsEnabledStatus;
  bool featureEnabled = false;
  NativeSharingView* instance = nullptr;
};

// The run's sharing: a view and its initialisation need a loop; the queries answer "off" without one.
SharingState& State() { return engine::Loop::Current()->RunState<SharingState>(); }

// Gives null without a loop or a state, unlike State(), which dereferences the current loop and so
// needs one.
const SharingState* FoundState() {
  const engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? loop->FindRunState<SharingState>() : nullptr;
}

}  // namespace

std::string NativeSharingView::StoreDownloadURL;
engine::Event<> NativeSharingView::BeforeScreenshotEvent;
engine::Event<> NativeSharingView::AfterScreenshotEvent;

std::unique_ptr<NativeSharing> NativeSharing::CreateNativeSharing() {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("native_sharing_create");
  std::shared_ptr<sdk::INativeSharingPlugin> adapter = sdk::NativeSharingPlugin::Get();
  breadcrumb->Complete();
  // A null result is kept by Initialize and read by IsEnabled() as sharing being off.
  if (!adapter) return nullptr;
  return std::make_unique<NativeSharing>(std::move(adapter));
}

NativeSharing::NativeSharing(std::shared_ptr<sdk::INativeSharingPlugin> adapter) : _adapter(std::move(adapter)) {}

void NativeSharing::ShareScreenshotAndText(std::string_view /*header*/, std::string_view body,
                                           const std::filesystem::path& file) {
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb("native_sharing_share_screenshot_and_text");
  _adapter->ShareScreenshotAndText(body, file);
  breadcrumb->Complete();
}

std::filesystem::path NativeSharing::ScreenshotFolder() {
  return engine::Application::persistentDataPath() / "cache" / ScreenshotFolderName;
}

std::string NativeSharing::ScreenshotFileName(const engine::DateTime& localNow) {
  // Zero padding keeps the stamp at fourteen digits, so 31 December 2026, 17:05:09 becomes
  // 20261231170509.
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", localNow.Year(), localNow.Month(), localNow.Day(),
                localNow.Hour(), localNow.Minute(), localNow.Second());
  return std::string(LumoGameConstants::GameTitle) + "_" + stamp + ".png";
}

void NativeSharing::ShareScreen(std::string_view header, std::string_view body, engine::Renderer& renderer) {
  const std::filesystem::path folder = ScreenshotFolder();
  // An existing folder is no error, so this can run before each picture.
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / ScreenshotFileName(engine::DateTime::Now());
  // Throwing here keeps the plugin from being handed a file that was not written.
  if (!renderer.Screenshot(file.string())) throw std::runtime_error("the screen could not be written to " + file.string());
  ShareScreenshotAndText(header, body, file);
}

engine::Routine NativeSharing::CreateAndShareScreenshotFromScreenRoutine(std::string header, std::string body) {
  co_yield engine::WaitForEndOfFrame();
  try {
    engine::Renderer* renderer = engine::SpriteLibrary::renderer();
    if (renderer == nullptr) throw std::runtime_error("nothing is drawn");
    ShareScreen(header, body, *renderer);
  } catch (const std::exception& error) {
    // The failure ends here as a warning, so the view's waiting routine goes on and still fires
    // the after-event.
    engine::Log::Warning(std::string("Failed to share screenshot:\n") + error.what());
  }
}

// A second call replaces the wrapper, the flag and the switches, and leaves the live view
// registered.
void NativeSharingView::Initialize(const FeatureFlagProperties& featureFlags,
                                   const NativeSharingButtonProperties& buttons) {
  SharingState& state = State();
  state.featureEnabled = featureFlags.NativeSharingButtonsEnabled();
  state.nativeSharing = NativeSharing::CreateNativeSharing();
  state.buttonsEnabledStatus = buttons.ButtonEnabledStatus;
}

void NativeSharingView::Reset() {
  const SharingState* found = FoundState();
  if (found == nullptr) return;
  SharingState& state = State();
  // The instance pointer is left alone, since the view still exists and clears it when destroyed.
  state.nativeSharing.reset();
  state.buttonsEnabledStatus.clear();
  state.featureEnabled = false;
}

bool NativeSharingView::IsEnabled() {
  const SharingState* state = FoundState();
  return state != nullptr && state->nativeSharing != nullptr && state->featureEnabled;
}

bool NativeSharingView::IsButtonEnabled(NativeSharingButtonType type) {
  if (!IsEnabled()) return false;
  const SharingState& state = *FoundState();
  const auto it = state.buttonsEnabledStatus.find(type);
  // A kind missing from the map counts as off, just like one stored as false.
  return it != state.buttonsEnabledStatus.end() && it->second;
}

void NativeSharingView::CreateAndShareScreenshot(std::string body) {
  if (!IsEnabled() || FoundState()->instance == nullptr) return;
  NativeSharingView* view = FoundState()->instance;
  view->StartCoroutine(view->ShareScreenshotRoutine(std::move(body)));
}

void NativeSharingView::FireBeforeScreenshotEvent() {
  if (!BeforeScreenshotEvent.Empty()) BeforeScreenshotEvent.Fire();
}

void NativeSharingView::FireAfterScreenshotEvent() {
  if (!AfterScreenshotEvent.Empty()) AfterScreenshotEvent.Fire();
}

// One live instance: the newest scene's view takes the shares over.
void NativeSharingView::Awake() { State().instance = this; }

// An older view may be destroyed after a newer one took over, so it clears the pointer only if it
// is still its own.
void NativeSharingView::OnDestroy() {
  // The loop releases its run state after its scenes, so the state is still there here.
  if (State().instance == this) State().instance = nullptr;
}

engine::Routine NativeSharingView::ShareScreenshotRoutine(std::string body) {
  // Fired before the wait for the frame's end, so the switched objects are already in place when
  // the picture is drawn.
  FireBeforeScreenshotEvent();
  // The sharing may be let go while the routine waits (a new game); the picture is then skipped.
  if (NativeSharing* sharing = State().nativeSharing.get()) {
    co_yield sharing->CreateAndShareScreenshotFromScreenRoutine(std::string(Header), std::move(body));
  }
  // Reached with or without a picture, so the switched objects always get their after-event.
  FireAfterScreenshotEvent();
}

void NativeSharingButton::Start() { gameObject()->SetActive(AllowEnabled()); }

// The after-event switches a share button's object on through its toggle; this check turns it off
// again if its kind is not allowed.
void NativeSharingButton::OnEnable() {
  if (!AllowEnabled()) gameObject()->SetActive(false);
}

void NativeSharingButton::OnShareButtonClicked() {
  const engine::DateTime now = engine::DateTime::Now();
  // Five characters and the terminator fit: five past nine in the morning gives "09:05".
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", now.Hour(), now.Minute());
  NativeSharingView::CreateAndShareScreenshot(time);
}

// With _activeInScreenshot true, the before-event shows the object and the after-event hides it;
// with false the two are reversed. Only the first kind starts hidden, and it subscribes before
// hiding itself.
void NativeSharingScreenshotToggle::Start() {
  _beforeHandle = NativeSharingView::BeforeScreenshotEvent.Add([this] { gameObject()->SetActive(_activeInScreenshot); });
  _afterHandle = NativeSharingView::AfterScreenshotEvent.Add([this] { gameObject()->SetActive(!_activeInScreenshot); });
  if (_activeInScreenshot) gameObject()->SetActive(false);
}

// The handlers capture this, so they have to go before the component does.
void NativeSharingScreenshotToggle::OnDestroy() {
  NativeSharingView::BeforeScreenshotEvent.Remove(_beforeHandle);
  NativeSharingView::AfterScreenshotEvent.Remove(_afterHandle);
}

void NativeSharingStoreURLFetcher::Initialize(engine::Text* urlText) { _urlText = urlText; }

void NativeSharingStoreURLFetcher::Start() {
  // Nothing restores the text afterwards: the link stays until the next before-event writes the
  // current value.
  _beforeHandle = NativeSharingView::BeforeScreenshotEvent.Add([this] {
    if (engine::Text* text = _urlText.get()) text->SetText(NativeSharingView::StoreDownloadURL);
  });
}

void NativeSharingStoreURLFetcher::OnDestroy() { NativeSharingView::BeforeScreenshotEvent.Remove(_beforeHandle); }

}  // namespace isle
