#include "src/adsanalytics/firebase/firebase_manager.h"

#include "sdk/crash_reporter/crash_reporter_sdk.h"

namespace isle {

void FirebaseManager::SetUserId(std::string_view userId) { sdk::CrashReporterSdk::Get()->SetUserId(userId); }

void FirebaseManager::SetLogMetadata(std::string_view key, std::string_view value) {
  sdk::CrashReporterSdk::Get()->SetCustomKey(key, value);
}

}  // namespace isle
