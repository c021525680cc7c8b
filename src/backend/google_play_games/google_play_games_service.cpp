/*
 * Runs sign-in, sign-out and player queries over the platform plugin. Queries pass through
 * DoAuthenticated, which acts at once for a signed-in player and otherwise queues the action
 * behind a sign-in shared by the waiting callers. Calls into the plugin that start work leave a
 * breadcrumb for as long as the call itself lasts, not until its answer arrives.
 */
#include "src/backend/google_play_games/google_play_games_service.h"

#include <utility>

#include "sdk/social/platform_sign_in_sdk.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumb_keys.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

// The plugin is one per process and wants its configuration once.
const sdk::IGooglePlayGamesPlugin*& ConfiguredPlugin() {
  static const sdk::IGooglePlayGamesPlugin* configured = nullptr;
  return configured;
}

// Completes the breadcrumb when the call returns.
class Crumb {
 public:
  explicit Crumb(std::string_view name) : _crumb(PluginBreadcrumbs::AddBreadcrumb(name)) {}
  ~Crumb() {
    if (_crumb) _crumb->Complete();
  }
  Crumb(const Crumb&) = delete;
  Crumb& operator=(const Crumb&) = delete;

 private:
  std::shared_ptr<PluginBreadcrumb> _crumb;
};

}  // namespace

GooglePlayGamesPlaystoreImplementation::GooglePlayGamesPlaystoreImplementation(
    std::shared_ptr<sdk::IGooglePlayGamesPlugin> plugin, std::string audience)
    : _plugin(std::move(plugin)) {
  // A second service over the same plugin skips this block, while a different plugin is configured
  // and remembered in its place.
  if (ConfiguredPlugin() != _plugin.get()) {
    Crumb crumb(PluginBreadcrumbKeys::GPGSInitialize);
    _plugin->Configure(std::move(audience), true, false);
    ConfiguredPlugin() = _plugin.get();
  }
}

bool GooglePlayGamesPlaystoreImplementation::Authenticated() { return _plugin->IsAuthenticated(); }

std::optional<std::string> GooglePlayGamesPlaystoreImplementation::UserId() {
  if (!_plugin->IsAuthenticated()) return std::nullopt;
  return _plugin->UserId();
}

void GooglePlayGamesPlaystoreImplementation::Authenticate(Success onSuccess, Error onError) {
  _queue.Enqueue(std::move(onSuccess), std::move(onError));
  // Callers still waiting from before are answered here too, not just the one that was added
  // above.
  if (_plugin->IsAuthenticated()) {
    _queue.SucceedAll();
    return;
  }
  if (_queue.Running()) return;
  _queue.SetRunning(true);
  Crumb crumb(PluginBreadcrumbKeys::GPGSAuthenticate);
  _plugin->SignIn(_lifetime.Bind([this](bool success, std::string message) { OnSignInDone(success, message); }));
}

void GooglePlayGamesPlaystoreImplementation::OnSignInDone(bool success, const std::string& message) {
  _queue.SetRunning(false);
  if (!success) {
    _queue.FailAll(message);
    return;
  }
  // With the player signed in, GetUserId runs its action on the spot, so listeners hear the id
  // before the queued callers get their answers.
  GetUserId(_lifetime.Bind([this](const std::string& id) { LoggedInEvent.Fire(id); }), nullptr);
  _queue.SucceedAll();
}

void GooglePlayGamesPlaystoreImplementation::DoAuthenticated(Success action, Error onError) {
  if (_plugin->IsAuthenticated()) {
    if (action) action();
    return;
  }
  Authenticate(std::move(action), std::move(onError));
}

void GooglePlayGamesPlaystoreImplementation::SignOut() {
  Crumb crumb(PluginBreadcrumbKeys::GPGSSignOut);
  // The running flag is left alone: a sign-in still pending ends in OnSignInDone, and callers that
  // arrive before then share its answer.
  _queue.FailAll(SignedOutMessage);
  _plugin->SignOut();
}

void GooglePlayGamesPlaystoreImplementation::GetServerAuthCode(TextSuccess onSuccess, Error onError) {
  // onError is copied into the action and also handed on. The inner copy reports an empty code
  // after a good sign-in, the outer one a sign-in that failed.
  DoAuthenticated(
      [guard = _lifetime.guard(), this, onSuccess, onError] {
        if (!guard) return;
        Crumb crumb(PluginBreadcrumbKeys::GPGSGetServerAuthCode);
        // The plugin holds this callback and may call it after the service has gone, so the guard
        // is checked again here.
        _plugin->RequestServerSideAccess(true, [guard, onSuccess, onError](const std::string& code) {
          if (!guard) return;
          if (code.empty()) {
            if (onError) onError(EmptyAuthCodeMessage);
          } else if (onSuccess) {
            onSuccess(code);
          }
        });
      },
      onError);
}

void GooglePlayGamesPlaystoreImplementation::GetDisplayName(TextSuccess onSuccess, Error onError) {
  DoAuthenticated(
      [guard = _lifetime.guard(), this, onSuccess] {
        if (!guard) return;
        Crumb crumb(PluginBreadcrumbKeys::GPGSGetUserDisplayName);
        if (onSuccess) onSuccess(_plugin->UserDisplayName());
      },
      std::move(onError));
}

void GooglePlayGamesPlaystoreImplementation::GetUserId(TextSuccess onSuccess, Error onError) {
  DoAuthenticated(
      [guard = _lifetime.guard(), this, onSuccess] {
        if (!guard) return;
        Crumb crumb(PluginBreadcrumbKeys::GPGSGetUserId);
        if (onSuccess) onSuccess(_plugin->UserId());
      },
      std::move(onError));
}

}  // namespace isle
