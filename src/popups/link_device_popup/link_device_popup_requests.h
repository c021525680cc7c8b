// The requests of the link-device popups: the choice, the code made here, entering a code from
// another device, and confirming the account it belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

// Each request names its popup through PopupTypeName, the same string the builder registers its
// template under, and carries whatever that popup shows. The choice and code-entry requests have
// no data of their own; the other two take theirs in the constructor, and the popup reads it back
// with GetRequest when it opens.
class LinkDevicePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LinkDevicePopup";
  LinkDevicePopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

class LinkGetCodePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LinkGetCodePopup";
  LinkGetCodePopupRequest(std::string code, engine::DateTime expiration)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false),
        Code(std::move(code)),
        ExpirationDateTime(expiration) {}
  // Const, so the code on display cannot drift from ExpirationDateTime after the request is built.
  const std::string Code;
  const engine::DateTime ExpirationDateTime;
};

class LinkUseCodePopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LinkUseCodePopup";
  LinkUseCodePopupRequest()
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false) {}
};

class LinkConfirmPopupRequest final : public PopupRequest {
 public:
  static constexpr std::string_view PopupTypeName = "LinkConfirmPopup";
  LinkConfirmPopupRequest(std::string linkCode, std::string displayName, std::int32_t playerLevel)
      : PopupRequest(isle::PopupType(PopupTypeName), GameContext::Default, PopupDismissableType::All, true, false),
        LinkCode(std::move(linkCode)),
        DisplayName(std::move(displayName)),
        PlayerLevel(playerLevel) {}
  // LinkConfirmPopup copies this on opening and sends it with LinkAccount, so it has to be the
  // code whose metadata filled DisplayName and PlayerLevel.
  const std::string LinkCode;
  const std::string DisplayName;
  const std::int32_t PlayerLevel;
};

}  // namespace isle
