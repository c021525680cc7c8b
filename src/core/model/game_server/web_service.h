// The client of the older game server: the form fields every request carries, the pull of its
// "key = value" properties (kept and stored as the last answer, so they are in force from the
// start of the next run), and the action requests that callers send themselves.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/backend/accounts/accounts_deleter.h"
#include "src/storage/properties/overrides/i_property_override_provider.h"
#include "src/storage/properties/overrides/server_properties.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace engine {
class WebForm;
}

namespace isle {

class LumoWebRequest;
class User;
class VardelServer;

struct LumoWebRequestError {
  bool IsNetworkError = false;
  bool IsHttpError = false;
  bool HasTimedOut = false;
  std::int64_t ResponseCode = -1;
  std::string Error;

  std::string Message() const;
  static LumoWebRequestError FromRequest(const LumoWebRequest& request);
};

class WebService : public IStorable, public IPropertyOverrideProvider, public ITavikServerAccount {
 public:
  static constexpr int DefaultTimeoutSeconds = 5;
  static constexpr std::string_view UserIdServerKey = "userId";
  static constexpr std::string_view UserKeyServerKey = "userKey";
  static constexpr std::string_view AdjustTokensServerKey = "adjust_tokens";
  static constexpr std::string_view SaleServerKey = "saletype";
  static constexpr std::string_view SaleSecondsServerKey = "saleseconds";
  static constexpr std::string_view UpdateAvailableServerKey = "update_available";
  static constexpr std::string_view TimeServerKey = "time";
  static constexpr std::string_view LastResponseKey = "LastResponse";
  static constexpr std::string_view ReferrerStorageKey = "Referrer";
  static constexpr std::string_view JsonReferrerStorageKey = "JsonReferrer";
  // An answer of "key = value" lines is small; a longer one is refused.
  static constexpr std::size_t MaxResponseBytes = 1024 * 1024;

  using Clock = std::function<engine::DateTime()>;
  using ParameterExtender = std::function<void(engine::WebForm&)>;

  // vardelServer may be null (no backend); clock is the trusted UTC now. The stored answer is
  // handled as a fresh one.
  WebService(StorageDictionary storage, User& user, VardelServer* vardelServer, Clock clock);
  ~WebService() override;
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // One pull; never fails. The previous properties stay in force when it does not succeed.
  engine::Routine SyncWithServer(ParameterExtender extender, int timeoutSeconds);
  engine::WebForm GenerateRequestParameters();

  // Unsent posts to the API address; the caller sends them and reads their result.
  std::shared_ptr<LumoWebRequest> RedeemCode(std::string_view code);
  std::shared_ptr<LumoWebRequest> PurchaseIntent(std::string_view item);
  std::shared_ptr<LumoWebRequest> PricePoints();
  std::shared_ptr<LumoWebRequest> RegisterNewsLetter(std::string_view email);
  std::shared_ptr<LumoWebRequest> DeleteAccount() override;
  bool HasServer() const override;

  void DeleteLastResponseData() override;

  const OrderedMap<std::string, std::string>& Properties() const { return _serverProperties->Properties(); }
  const std::optional<LumoWebRequestError>& LastPullResponseError() const { return _lastPullResponseError; }
  bool LastSyncSuccess() const { return _lastSyncSuccess; }
  engine::DateTime LastSyncTime() const { return _lastSyncTime; }
  const std::string& LastResponse() const { return _lastResponse; }
  std::string Referrer();
  std::string JsonReferrer();

  const OrderedMap<std::string, std::string>* GetPropertyOverrides() const override {
    return &_serverProperties->OverrideProperties();
  }
  std::string_view ProviderName() const override { return "WebService"; }
  StorageDictionary Serialize() const override;

  // After every answer that was taken, with its properties.
  engine::Event<const OrderedMap<std::string, std::string>&> PullRequestCompletedEvent;

 private:
  // The text parsed already, or null to parse it here.
  void HandleResponse(std::string text, std::unique_ptr<ServerProperties> parsed = nullptr);
  std::shared_ptr<LumoWebRequest> Action(std::string_view action, std::string_view field, std::string_view value);

  StorageDictionary _storage;
  User& _user;
  VardelServer* _vardelServer;
  Clock _clock;
  std::unique_ptr<ServerProperties> _serverProperties;
  std::string _lastResponse;
  std::optional<std::string> _lastABGroup;
  std::optional<LumoWebRequestError> _lastPullResponseError;
  bool _lastSyncSuccess = false;
  engine::DateTime _lastSyncTime;
};

}  // namespace isle
