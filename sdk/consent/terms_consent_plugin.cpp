/*
 * Asks for the terms through a dialog or a scripted answer, and both ways end in the same method,
 * which stores an acceptance before it calls back. Consent and its time are read from the file on
 * every query, so there is no cached copy to keep in step.
 */
#include "sdk/consent/terms_consent_plugin.h"

#include <stdexcept>
#include <utility>

#include "engine/base/date_time.h"
#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "sdk/consent/consent_dialog.h"

namespace sdk {

ConsentDialog* LocalTermsConsentPlugin::Dialog() const { return _dialog.get(); }

LocalTermsConsentPlugin::~LocalTermsConsentPlugin() {
  if (ConsentDialog* open = _dialog.get()) open->Dismiss();
}

bool LocalTermsConsentPlugin::HasConsent() {
  const nlohmann::json answers = _file.Load();
  const auto accepted = answers.find("accepted");
  // The type is checked before the value is taken, since a wrongly typed entry would make the
  // conversion throw.
  return accepted != answers.end() && accepted->is_boolean() && accepted->get<bool>();
}

std::int64_t LocalTermsConsentPlugin::GetConsentTimeStamp() {
  if (!HasConsent()) return 0;
  const nlohmann::json answers = _file.Load();
  const auto time = answers.find("timestampMs");
  return time != answers.end() && time->is_number_integer() ? time->get<std::int64_t>() : 0;
}

void LocalTermsConsentPlugin::ShowConsentDialog(TermsDialogTexts texts, std::function<void(std::string)> callback) {
  ++_shown;
  if (_scripted) {
    const std::string answer = std::move(*_scripted);
    // Cleared before answering, so a callback that asks again does not get the same scripted
    // answer.
    _scripted.reset();
    Answer(answer, callback);
    return;
  }
  if (engine::Loop::Current() == nullptr) throw std::runtime_error("The terms dialog needs a running window.");
  if (ConsentDialog* open = _dialog.get()) open->Dismiss();
  ConsentDialog::Content content;
  content.title = std::move(texts.title);
  content.message = std::move(texts.message);
  content.buttons = {std::move(texts.termsButton), std::move(texts.acceptButton)};
  content.closable = true;
  content.linkButton = 0;
  // The dialog holds its own copy of the opener; setting another one affects only dialogs shown
  // later.
  content.onLink = [opener = _openTerms] {
    if (opener) opener(TermsAddress);
  };
  // Only index 1 accepts. Closing gives -1 and so "false".
  _dialog = ConsentDialog::Create("Terms Consent Dialog", std::move(content),
                                  _lifetime.Bind([this, callback](int button) { Answer(button == 1 ? "true" : "false", callback); }));
}

void LocalTermsConsentPlugin::Answer(const std::string& answer, const std::function<void(std::string)>& callback) {
  if (answer == "true") {
    _file.Store({{"accepted", true}, {"timestampMs", engine::DateTime::UtcNow().ToUnixTimeMilliseconds()}});
  }
  if (callback) callback(answer);
}

}  // namespace sdk
