/*
 * Turns incoming push messages into waiting gifts and a waiting popup request. After Initialize
 * subscribes to the SDK, its listener passes messages to LumoFirebaseMessaging::OnMessageReceived,
 * which compares the type entries and forwards the whole message to the matching holder. Holders
 * keep the data until a claim empties them.
 */
#include "src/adsanalytics/firebase/firebase_messaging.h"

#include <algorithm>
#include <cctype>

#include "src/adsanalytics/firebase/firebase_app.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

namespace {
// The lambda takes an unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

std::vector<PushData> FirebaseMessagingGifts::ClaimGift() {
  std::vector<PushData> gifts = std::move(_unclaimedGifts);
  // A moved-from vector has an unspecified content, so it is cleared to make HasUnclaimedGift
  // false.
  _unclaimedGifts.clear();
  return gifts;
}

void FirebaseMessagingGifts::OnMessageReceived(const sdk::PushMessage& message) {
  if (!message.data) return;
  // Stored before the event fires, so a listener can claim the gift right away.
  _unclaimedGifts.push_back(*message.data);
  _receivedGiftEvent.Fire();
}

std::shared_ptr<PopupRequest> FirebaseMessagingPopupRequest::ClaimPopupRequest() {
  if (!_popupRequest) return nullptr;
  const std::map<std::string, std::string> data = std::move(*_popupRequest);
  // An optional holding a moved-from map still has a value; without the reset HasPopupRequest
  // would stay true.
  _popupRequest.reset();
  return PopupRequest::ParseFromFirebaseMessage(data);
}

void FirebaseMessagingPopupRequest::OnMessageReceived(const sdk::PushMessage& message) {
  if (!message.data) return;
  // A later value of one key wins, as a dictionary keeps it.
  std::map<std::string, std::string> data;
  for (const auto& [key, value] : *message.data) data[key] = value;
  _popupRequest = std::move(data);
}

LumoFirebaseMessaging::~LumoFirebaseMessaging() {
  if (_subscribedTo) _subscribedTo->SetMessagingListener(nullptr, nullptr);
}

void LumoFirebaseMessaging::Initialize() {
  if (!_app.IsAvailable() || _subscribedTo) return;
  _subscribedTo = sdk::FirebaseSdk::Get();
  _subscribedTo->SetTokenRegistrationOnInitEnabled(true);
  // The listener goes with this wrapper (its destructor clears it), so these calls find it alive.
  _subscribedTo->SetMessagingListener([this](std::string token) { _messageToken = std::move(token); },
                            [this](const sdk::PushMessage& message) { OnMessageReceived(message); });
}

void LumoFirebaseMessaging::OnMessageReceived(const sdk::PushMessage& message) {
  if (!message.data) return;
  for (const auto& [key, value] : *message.data) {
    // Keys match in any letter case, values only exactly: "MessageType" with "gift" counts, "type"
    // with "Gift" does not.
    const std::string lowered = Lower(key);
    const bool isTypeKey = std::find(std::begin(MessageTypeKeys), std::end(MessageTypeKeys), lowered) !=
                           std::end(MessageTypeKeys);
    if (!isTypeKey) continue;
    if (value == "gift") _gifts.OnMessageReceived(message);
    if (value == "openpopup") _popupRequest.OnMessageReceived(message);
  }
}

}  // namespace isle
