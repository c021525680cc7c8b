/*
 * Asks for ad consent and keeps the yes or no in a file that later calls read. An information
 * update must succeed first; until then ads are refused and both form calls answer with an error.
 * ShowForm either answers at once, from a script or for want of a loop, or opens a dialog, and
 * both ways end in Answer.
 */
#include "sdk/consent/ad_consent_sdk.h"

#include <utility>

#include "engine/core/loop.h"
#include "sdk/consent/consent_dialog.h"

namespace sdk {

ConsentDialog* LocalAdConsentSdk::Form() const { return _form.get(); }

LocalAdConsentSdk::~LocalAdConsentSdk() {
  // Dismissing drops the dialog's handler, which uses this object.
  if (ConsentDialog* open = _form.get()) open->Dismiss();
}

void LocalAdConsentSdk::RequestConsentInfoUpdate(bool /*tagForUnderAgeOfConsent*/, FormCallback callback) {
  ++_updates;
  std::optional<FormError> error;
  if (!_updateErrors.empty()) {
    error = std::move(_updateErrors.front());
    _updateErrors.pop_front();
  }
  // A failed update also withdraws an earlier success, so a stored consent stops counting until an
  // update succeeds.
  _updated = !error;
  if (callback) callback(std::move(error));
}

bool LocalAdConsentSdk::CanRequestAds() {
  if (!_updated) return false;
  const nlohmann::json answers = _file.Load();
  const auto consent = answers.find("consent");
  // A missing or non-boolean value counts as no consent; the type is tested first because get
  // would throw on another type.
  return consent != answers.end() && consent->is_boolean() && consent->get<bool>();
}

void LocalAdConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback callback) {
  if (!_updated) {
    if (callback) callback(FormError{InvalidOperationCode, "The consent information was not updated."});
    return;
  }
  // A stored refusal counts as answered too, so the player is not asked again here.
  if (_file.Load().contains("consent")) {
    if (callback) callback(std::nullopt);
    return;
  }
  ShowForm(false, std::move(callback));
}

void LocalAdConsentSdk::ShowPrivacyOptionsForm(FormCallback callback) {
  if (!_updated) {
    if (callback) callback(FormError{InvalidOperationCode, "The privacy options are not available."});
    return;
  }
  ShowForm(true, std::move(callback));
}

void LocalAdConsentSdk::ShowForm(bool closable, FormCallback callback) {
  ++_shown;
  if (_scriptedAnswer || engine::Loop::Current() == nullptr) {
    // Without a window the form cannot be seen: it is dismissed unanswered.
    const std::optional<bool> answer = _scriptedAnswer;
    // A script serves one form only. True becomes button 1, false button 0, and no script Closed.
    _scriptedAnswer.reset();
    Answer(answer ? (*answer ? 1 : 0) : ConsentDialog::Closed, callback);
    return;
  }
  if (ConsentDialog* open = _form.get()) open->Dismiss();
  ConsentDialog::Content content;
  content.title = "Isletown asks for your consent to use your personal data";
  content.message = "Your data is used for personalised advertising and content, advertising and content measurement, "
      "and to store and read information on your device.\nYou can change your choice at any time in the "
      "game's settings.";
  // The order matters: Answer stores consent for index 1, so swapping the labels would reverse the
  // meaning.
  content.buttons = {"Do not consent", "Consent"};
  content.closable = closable;
  _form = ConsentDialog::Create("Ad Consent Form", std::move(content),
                                _lifetime.Bind([this, callback](int button) { Answer(button, callback); }));
}

void LocalAdConsentSdk::Answer(int button, const FormCallback& callback) {
  // Closing stores nothing and leaves any earlier answer standing. Storing comes before the
  // callback, so a callback that asks CanRequestAds sees the new answer.
  if (button != ConsentDialog::Closed) _file.Store({{"consent", button == 1}});
  if (callback) callback(std::nullopt);
}

}  // namespace sdk
