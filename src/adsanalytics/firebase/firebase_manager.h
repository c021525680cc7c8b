// The registry of the platform's cloud-service wrappers: the app, analytics consent, crash reports,
// push messages and remote configuration. Each does nothing while the services have not started, so
// the game runs the same without them. The wrappers live as long as the loop that first asked.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/routine.h"

namespace isle {

class IFirebaseAnalytics;
class IFirebaseApp;
class IFirebaseCrashlytics;
class IFirebaseMessaging;
class IFirebaseMessagingGifts;
class IFirebaseMessagingPopupRequest;
class IFirebaseRemoteConfig;
class IPropertyOverrideProvider;

class FirebaseManager {
 public:
  // Without a running loop there are no wrappers: IsAvailable is false and the finders answer null.
  static bool IsAvailable();
  // Runs the action where the wrappers live: at once on their thread, handed over from another one,
  // and not at all while no loop has made them (they could not have started).
  static void OnServicesThread(std::function<void()> action);
  static IFirebaseApp* App();
  static IFirebaseAnalytics* Analytics();
  static IFirebaseCrashlytics* Crashlytics();
  static IFirebaseMessaging* Messaging();
  static IFirebaseRemoteConfig* RemoteConfig();
  static IFirebaseMessagingGifts* MessagingGifts();
  static IFirebaseMessagingPopupRequest* MessagingPopupRequest();
  // The remote configuration as a source of balance-data overrides.
  static const IPropertyOverrideProvider* RemoteConfigOverrides();

  // Starts the services and, when they run, the wrappers, with the ad consent the player gave.
  static engine::Routine Initialize(bool hasAdConsent);
  static engine::Routine SyncWithServer();
  static void OnAdConsentChanged(bool hasConsent);
  // Tests: the services without the platform, for this loop.
  static void UseAppStub();

  // The crash reports' user id and metadata, kept by the platform's crash reporter whether or not
  // the cloud services started (it collects them from the first scene on).
  static void SetUserId(std::string_view userId);
  static void SetLogMetadata(std::string_view key, std::string_view value);
};

}  // namespace isle
