/*
 * Hands out one set of cloud-service wrappers per loop, made on the first request and kept in the
 * loop's run state. The wrappers refer to the app object, which fixes the order in which they are
 * made and destroyed. Initialize waits for the app to start and only then sets up the others. An
 * atomic thread id tells other threads whether a set exists and where it lives.
 */
#include "src/adsanalytics/firebase/firebase_manager.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

#include "engine/core/loop.h"
#include "sdk/crash_reporter/crash_reporter_sdk.h"
#include "src/adsanalytics/firebase/firebase_analytics.h"
#include "src/adsanalytics/firebase/firebase_app.h"
#include "src/adsanalytics/firebase/firebase_crashlytics.h"
#include "src/adsanalytics/firebase/firebase_messaging.h"
#include "src/adsanalytics/firebase/firebase_remote_config.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {

namespace {

// Set while a loop's services exist, so that other threads can tell they must not touch them.
std::atomic<std::thread::id> g_servicesThread{};

// The factory's choice, in the order the wrappers are made: the app first, each other keeping it.
struct FirebaseServices {
  // Members are built from top to bottom and destroyed in reverse, so the app exists before the
  // wrappers take their reference to it and outlives them. It has to stay the first member.
  std::unique_ptr<IFirebaseApp> app = std::make_unique<LumoFirebaseApp>();
  std::unique_ptr<LumoFirebaseAnalytics> analytics = std::make_unique<LumoFirebaseAnalytics>(*app);
  std::unique_ptr<LumoFirebaseCrashlytics> crashlytics = std::make_unique<LumoFirebaseCrashlytics>(*app);
  std::unique_ptr<LumoFirebaseMessaging> messaging = std::make_unique<LumoFirebaseMessaging>(*app);
  std::unique_ptr<LumoFirebaseRemoteConfig> remoteConfig = std::make_unique<LumoFirebaseRemoteConfig>(*app);

  FirebaseServices() { g_servicesThread = std::this_thread::get_id(); }
  // A destructor's body runs before the members are destroyed, so an OnServicesThread call that
  // reads the id during the teardown drops its action.
  ~FirebaseServices() { g_servicesThread = std::thread::id{}; }
  FirebaseServices(const FirebaseServices&) = delete;
  FirebaseServices& operator=(const FirebaseServices&) = delete;

  void Rebuild(std::unique_ptr<IFirebaseApp> newApp) {
    // The wrappers refer to the old app, so they have to go before it is replaced. Pointers that
    // the finders gave out earlier are no longer valid after this.
    remoteConfig.reset();
    messaging.reset();
    crashlytics.reset();
    analytics.reset();
    app = std::move(newApp);
    analytics = std::make_unique<LumoFirebaseAnalytics>(*app);
    crashlytics = std::make_unique<LumoFirebaseCrashlytics>(*app);
    messaging = std::make_unique<LumoFirebaseMessaging>(*app);
    remoteConfig = std::make_unique<LumoFirebaseRemoteConfig>(*app);
  }
};

FirebaseServices* Services() {
  // Each loop has its own set, and asking without a loop makes none.
  engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? &loop->RunState<FirebaseServices>() : nullptr;
}

}  // namespace

bool FirebaseManager::IsAvailable() {
  const FirebaseServices* services = Services();
  return services != nullptr && services->app->IsAvailable();
}

void FirebaseManager::OnServicesThread(std::function<void()> action) {
  // Read once into a local, so that both comparisons see the same owner even if the set is
  // destroyed on its own thread in between.
  const std::thread::id owner = g_servicesThread;
  if (owner == std::thread::id{}) return;
  if (owner == std::this_thread::get_id()) {
    action();
  } else {
    // This counts on the set having been made on the main thread. The action may run after this
    // call has returned, so what it captures must live that long.
    MainThreadDispatcher::InvokeOnMainThread(std::move(action));
  }
}

IFirebaseApp* FirebaseManager::App() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->app.get() : nullptr;
}

IFirebaseAnalytics* FirebaseManager::Analytics() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->analytics.get() : nullptr;
}

IFirebaseCrashlytics* FirebaseManager::Crashlytics() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->crashlytics.get() : nullptr;
}

IFirebaseMessaging* FirebaseManager::Messaging() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->messaging.get() : nullptr;
}

IFirebaseRemoteConfig* FirebaseManager::RemoteConfig() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->remoteConfig.get() : nullptr;
}

IFirebaseMessagingGifts* FirebaseManager::MessagingGifts() {
  IFirebaseMessaging* messaging = Messaging();
  return messaging != nullptr ? &messaging->MessagingGifts() : nullptr;
}

IFirebaseMessagingPopupRequest* FirebaseManager::MessagingPopupRequest() {
  IFirebaseMessaging* messaging = Messaging();
  return messaging != nullptr ? &messaging->MessagingPopupRequest() : nullptr;
}

// Gives the same object as RemoteConfig, seen through its override interface.
const IPropertyOverrideProvider* FirebaseManager::RemoteConfigOverrides() {
  FirebaseServices* services = Services();
  return services != nullptr ? services->remoteConfig.get() : nullptr;
}

engine::Routine FirebaseManager::Initialize(bool hasAdConsent) {
  FirebaseServices* services = Services();
  if (services == nullptr) co_return;
  // The app's routine ends at once when a start is done or under way. In the first case the
  // wrappers below are set up again; in the second the check that follows stops this routine.
  co_yield services->app->Initialize();
  // The loop that runs this routine keeps the services until it ends.
  if (!services->app->IsAvailable()) co_return;
  // The consent goes in before collection is switched on, so that the switch does not come ahead
  // of the player's choice.
  services->analytics->SetConsent(hasAdConsent);
  services->analytics->SetAnalyticsEnabled(true);
  services->crashlytics->Initialize();
  services->messaging->Initialize();
  services->remoteConfig->Initialize();
}

engine::Routine FirebaseManager::SyncWithServer() {
  // True only with both a loop and started services, which is what lets the next line use
  // Services() without a null check.
  if (!IsAvailable()) co_return;
  co_yield Services()->remoteConfig->SyncWithServer();
}

void FirebaseManager::OnAdConsentChanged(bool hasConsent) {
  // Before the start the wrapper drops the value, so Initialize has to be given the consent that
  // holds by then.
  if (IFirebaseAnalytics* analytics = Analytics()) analytics->SetConsent(hasConsent);
}

void FirebaseManager::UseAppStub() {
  if (FirebaseServices* services = Services()) services->Rebuild(std::make_unique<FirebaseAppStub>());
}

// Needs neither a loop nor the wrappers, unlike the SetUserId of the crash wrapper, which drops
// the id until the services run.
void FirebaseManager::SetUserId(std::string_view userId) { sdk::CrashReporterSdk::Get()->SetUserId(userId); }

void FirebaseManager::SetLogMetadata(std::string_view key, std::string_view value) {
  sdk::CrashReporterSdk::Get()->SetCustomKey(key, value);
}

}  // namespace isle
