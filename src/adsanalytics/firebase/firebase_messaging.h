// Push messages: each is routed by its type to the gifts, which wait until the game claims them, or
// to the popup request, of which only the latest waits.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "sdk/firebase/firebase_sdk.h"
#include "src/adsanalytics/firebase/i_firebase_messaging_popup_request.h"

namespace isle {

class IFirebaseApp;

using PushData = std::vector<std::pair<std::string, std::string>>;

class IFirebaseMessagingReceiver {
 public:
  virtual ~IFirebaseMessagingReceiver() = default;
  virtual void OnMessageReceived(const sdk::PushMessage& message) = 0;
};

class IFirebaseMessagingGifts {
 public:
  virtual ~IFirebaseMessagingGifts() = default;
  virtual bool HasUnclaimedGift() const = 0;
  virtual engine::Event<>& ReceivedGiftEvent() = 0;
  // The waiting gifts' payloads in arrival order, each given out once. The reward parser of the
  // economy turns them into one reward.
  virtual std::vector<PushData> ClaimGift() = 0;
};

class FirebaseMessagingGifts final : public IFirebaseMessagingGifts, public IFirebaseMessagingReceiver {
 public:
  bool HasUnclaimedGift() const override { return !_unclaimedGifts.empty(); }
  engine::Event<>& ReceivedGiftEvent() override { return _receivedGiftEvent; }
  std::vector<PushData> ClaimGift() override;
  void OnMessageReceived(const sdk::PushMessage& message) override;

 private:
  std::vector<PushData> _unclaimedGifts;
  engine::Event<> _receivedGiftEvent;
};

class FirebaseMessagingPopupRequest final : public IFirebaseMessagingPopupRequest, public IFirebaseMessagingReceiver {
 public:
  bool HasPopupRequest() const override { return _popupRequest.has_value(); }
  std::shared_ptr<PopupRequest> ClaimPopupRequest() override;
  void OnMessageReceived(const sdk::PushMessage& message) override;

 private:
  std::optional<std::map<std::string, std::string>> _popupRequest;
};

class IFirebaseMessaging {
 public:
  virtual ~IFirebaseMessaging() = default;
  virtual IFirebaseMessagingGifts& MessagingGifts() = 0;
  virtual IFirebaseMessagingPopupRequest& MessagingPopupRequest() = 0;
  virtual const std::string& MessageToken() const = 0;
  virtual void Initialize() = 0;
};

class LumoFirebaseMessaging final : public IFirebaseMessaging {
 public:
  static constexpr const char* MessageTypeKeys[] = {"messagetype", "typemessage", "type"};

  explicit LumoFirebaseMessaging(const IFirebaseApp& app) : _app(app) {}
  ~LumoFirebaseMessaging() override;
  LumoFirebaseMessaging(const LumoFirebaseMessaging&) = delete;
  LumoFirebaseMessaging& operator=(const LumoFirebaseMessaging&) = delete;

  IFirebaseMessagingGifts& MessagingGifts() override { return _gifts; }
  IFirebaseMessagingPopupRequest& MessagingPopupRequest() override { return _popupRequest; }
  const std::string& MessageToken() const override { return _messageToken; }
  // Subscribes to nothing while the services are not running.
  void Initialize() override;
  // A type stated under two type keys is handed over twice.
  void OnMessageReceived(const sdk::PushMessage& message);

 private:
  const IFirebaseApp& _app;
  FirebaseMessagingGifts _gifts;
  FirebaseMessagingPopupRequest _popupRequest;
  std::string _messageToken;
  std::shared_ptr<sdk::IFirebaseSdk> _subscribedTo;  // the SDK holding this wrapper's listener
};

}  // namespace isle
