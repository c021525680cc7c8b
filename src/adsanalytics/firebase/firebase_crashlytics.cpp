/*
 * Forwards crash-report settings and caught exceptions to the platform's crash reporter, each call
 * checking first that the cloud services run; without them the call is dropped, not kept for
 * later.
 */
#include "src/adsanalytics/firebase/firebase_crashlytics.h"

#include "sdk/crash_reporter/crash_reporter_sdk.h"
#include "src/adsanalytics/firebase/firebase_app.h"

namespace isle {

void LumoFirebaseCrashlytics::Initialize() {
  if (_app.IsAvailable()) sdk::CrashReporterSdk::Get()->SetReportUncaughtExceptionsAsFatal(true);
}

void LumoFirebaseCrashlytics::SetUserId(std::string_view userId) {
  if (_app.IsAvailable()) sdk::CrashReporterSdk::Get()->SetUserId(userId);
}

void LumoFirebaseCrashlytics::SetLogMetadata(std::string_view key, std::string_view value) {
  if (_app.IsAvailable()) sdk::CrashReporterSdk::Get()->SetCustomKey(key, value);
}

void LumoFirebaseCrashlytics::LogCaughtException(const std::exception& exception) {
  // Only the what() text is handed on, not the exception's type.
  if (_app.IsAvailable()) sdk::CrashReporterSdk::Get()->RecordException(exception.what());
}

}  // namespace isle
