// The crash reports' platform side while the cloud services run: who the player is, what to send
// along, and caught exceptions.
#pragma once

#include <exception>
#include <string_view>

namespace isle {

class IFirebaseApp;

class IFirebaseCrashlytics {
 public:
  virtual ~IFirebaseCrashlytics() = default;
  virtual void Initialize() = 0;
  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetLogMetadata(std::string_view key, std::string_view value) = 0;
  virtual void LogCaughtException(const std::exception& exception) = 0;
};

class LumoFirebaseCrashlytics final : public IFirebaseCrashlytics {
 public:
  explicit LumoFirebaseCrashlytics(const IFirebaseApp& app) : _app(app) {}

  // Uncaught exceptions count as crashes.
  void Initialize() override;
  void SetUserId(std::string_view userId) override;
  void SetLogMetadata(std::string_view key, std::string_view value) override;
  void LogCaughtException(const std::exception& exception) override;

 private:
  const IFirebaseApp& _app;
};

}  // namespace isle
