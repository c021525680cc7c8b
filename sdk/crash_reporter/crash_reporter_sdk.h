// The crash reporter SDK: the user id and key-value metadata sent with every report.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

// Callers pass text as views, so an implementation that keeps it beyond the call has to copy it.
class ICrashReporterSdk {
 public:
  virtual ~ICrashReporterSdk() = default;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void RecordException(std::string_view description) = 0;
  // Whether an exception nothing caught is reported as a crash rather than as a caught one.
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

// Sends nothing: each setter notes its arguments, and the getters hand the notes back. Every
// method has a list of its own, so the order between, say, a user id and an exception cannot be
// read back.
class RecordingCrashReporterSdk : public ICrashReporterSdk {
 public:
  void SetUserId(std::string_view userId) override { _userIds.Add(std::string(userId)); }
  void SetCustomKey(std::string_view key, std::string_view value) override {
    // A repeated key is added again and does not replace the earlier value: setting "level" to "1"
    // and then "2" makes two entries.
    _customKeys.Add({std::string(key), std::string(value)});
  }
  void RecordException(std::string_view description) override { _exceptions.Add(std::string(description)); }
  void SetReportUncaughtExceptionsAsFatal(bool fatal) override { _uncaughtAsFatal.Add(fatal); }

  std::vector<std::string> UserIds() const { return _userIds.All(); }
  std::vector<std::pair<std::string, std::string>> CustomKeys() const { return _customKeys.All(); }
  std::vector<std::string> Exceptions() const { return _exceptions.All(); }
  std::vector<bool> UncaughtExceptionsAsFatalCalls() const { return _uncaughtAsFatal.All(); }

 private:
  RecordedCalls<std::string> _userIds;
  RecordedCalls<std::pair<std::string, std::string>> _customKeys;
  RecordedCalls<std::string> _exceptions;
  // Holds one entry per call, so it tells a setting that was never made from one set to false.
  RecordedCalls<bool> _uncaughtAsFatal;
};

using CrashReporterSdk = Instance<ICrashReporterSdk, RecordingCrashReporterSdk>;

}  // namespace sdk
