// Signing in to the platform's game service for the backend's sign-in: the service's face, the
// implementation over the platform plugin (one queued sign-in at a time), and fixed answers for
// builds without the plugin.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/backend/social/queued_sign_in.h"

namespace sdk {
class IGooglePlayGamesPlugin;
}

namespace isle {

class IGooglePlayGamesImplementation {
 public:
  using Success = std::function<void()>;
  using TextSuccess = std::function<void(const std::string&)>;
  using Error = std::function<void(const std::string&)>;

  virtual ~IGooglePlayGamesImplementation() = default;
  virtual bool Authenticated() = 0;
  virtual std::optional<std::string> UserId() = 0;
  virtual void Authenticate(Success onSuccess, Error onError) = 0;
  virtual void SignOut() = 0;
  virtual void GetServerAuthCode(TextSuccess onSuccess, Error onError) = 0;
  virtual void GetDisplayName(TextSuccess onSuccess, Error onError) = 0;
  virtual void GetUserId(TextSuccess onSuccess, Error onError) = 0;

  // A sign-in that succeeded, with the player's id when it is known.
  engine::Event<const std::string&> LoggedInEvent;
};

class GooglePlayGamesPlaystoreImplementation : public IGooglePlayGamesImplementation {
 public:
  static constexpr const char* SignedOutMessage = "Manually signed out of Google Play.";
  static constexpr const char* EmptyAuthCodeMessage = "Received empty server auth code.";

  // audience: the client identity server codes are made for. The plugin is configured once per process.
  GooglePlayGamesPlaystoreImplementation(std::shared_ptr<sdk::IGooglePlayGamesPlugin> plugin, std::string audience);

  bool Authenticated() override;
  std::optional<std::string> UserId() override;
  void Authenticate(Success onSuccess, Error onError) override;
  void SignOut() override;
  void GetServerAuthCode(TextSuccess onSuccess, Error onError) override;
  void GetDisplayName(TextSuccess onSuccess, Error onError) override;
  void GetUserId(TextSuccess onSuccess, Error onError) override;

 private:
  void DoAuthenticated(Success action, Error onError);
  void OnSignInDone(bool success, const std::string& message);

  std::shared_ptr<sdk::IGooglePlayGamesPlugin> _plugin;
  QueuedSignIn _queue;
  engine::Lifetime _lifetime;
};

class GooglePlayGamesDummyImplementation : public IGooglePlayGamesImplementation {
 public:
  static constexpr const char* MockUserId = "MOCK_USER_ID";
  static constexpr const char* MockDisplayName = "MOCK_DISPLAY_NAME";
  static constexpr const char* MockCode = "MOCK_CODE";

  bool Authenticated() override { return true; }
  std::optional<std::string> UserId() override { return MockUserId; }
  void Authenticate(Success onSuccess, Error) override {
    if (onSuccess) onSuccess();
  }
  void SignOut() override {}
  void GetServerAuthCode(TextSuccess onSuccess, Error) override {
    if (onSuccess) onSuccess(MockCode);
  }
  void GetDisplayName(TextSuccess onSuccess, Error) override {
    if (onSuccess) onSuccess(MockDisplayName);
  }
  void GetUserId(TextSuccess onSuccess, Error) override {
    if (onSuccess) onSuccess(MockUserId);
  }
};

class GooglePlayGamesService {
 public:
  explicit GooglePlayGamesService(std::unique_ptr<IGooglePlayGamesImplementation> instance)
      : _instance(std::move(instance)) {}
  IGooglePlayGamesImplementation& Instance() { return *_instance; }

 private:
  std::unique_ptr<IGooglePlayGamesImplementation> _instance;
};

}  // namespace isle
