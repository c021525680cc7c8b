/*
 * Answers from the stored choice when there is one, and otherwise from a script, a prompt or,
 * without a window, a refusal. Each new answer is written to the file first, and the status is
 * always derived from that file.
 */
#include "sdk/consent/tracking_transparency_sdk.h"

#include <utility>

#include "engine/core/loop.h"
#include "sdk/consent/consent_dialog.h"

namespace sdk {

ConsentDialog* LocalTrackingTransparencySdk::Prompt() const { return _prompt.get(); }

LocalTrackingTransparencySdk::~LocalTrackingTransparencySdk() {
  if (ConsentDialog* open = _prompt.get()) open->Dismiss();
}

TrackingStatus LocalTrackingTransparencySdk::Status() {
  const nlohmann::json answers = _file.Load();
  const auto allowed = answers.find("allowed");
  // A missing or wrongly typed entry counts as never asked, so the next request prompts again.
  if (allowed == answers.end() || !allowed->is_boolean()) return TrackingStatus::NotDetermined;
  return allowed->get<bool>() ? TrackingStatus::Authorized : TrackingStatus::Denied;
}

void LocalTrackingTransparencySdk::RequestTrackingAuthorization(std::function<void(TrackingStatus)> callback) {
  if (Status() != TrackingStatus::NotDetermined) {
    if (callback) callback(Status());
    return;
  }
  ++_shown;
  if (_scripted || engine::Loop::Current() == nullptr) {
    // Without a window nobody can answer: the platform counts that as a refusal.
    const bool allow = _scripted.value_or(false);
    // The script serves one request; it is cleared before the callback, which may ask again.
    _scripted.reset();
    Answer(allow, callback);
    return;
  }
  if (ConsentDialog* open = _prompt.get()) open->Dismiss();
  ConsentDialog::Content content;
  content.title = "Allow \"Isletown\" to track your activity across other companies' apps and websites?";
  content.message = "Your data will be used to deliver personalised ads to you.";
  content.buttons = {"Ask App Not to Track", "Allow"};
  // Index 1 is "Allow"; any other answer is stored as a refusal.
  _prompt = ConsentDialog::Create("Tracking Permission Prompt", std::move(content),
                                  _lifetime.Bind([this, callback](int button) { Answer(button == 1, callback); }));
}

void LocalTrackingTransparencySdk::Answer(bool allow, const std::function<void(TrackingStatus)>& callback) {
  // Must come before the callback, because Status() reads the answer back from the file.
  _file.Store({{"allowed", allow}});
  if (callback) callback(Status());
}

}  // namespace sdk
