/*
 * Gives the dialog's three panels their behaviour: the switches and account line of the settings,
 * the community links and the list of promoted games. Initialize stores raw pointers into the
 * model, so the model must outlive the panels' use of them. Show, called by the popup, activates
 * and subscribes through the base class and then refreshes what is displayed. Subscribe and
 * Unsubscribe tie a panel to model events, or to the frame-rate request, only while it is shown.
 * Click handlers change a setting, request another popup or leave the app for a store or web page.
 */
#include "src/popups/settings_popup/settings_popup_contents.h"

#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/backend/accounts/views/accounts_deleter_button.h"
#include "src/backend/vardel_server/vardel_authentication_controller.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/economy/newsletter/newsletter_popup_request.h"
#include "src/core/managers/fps_limiter.h"
#include "src/backend/social/social_login_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/device/device.h"
#include "src/core/model/device/user.h"
#include "src/core/model/model.h"
#include "src/core/settings/settings.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/buttons/animated_toggle.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/language_select_popup/language_select_popup.h"
#include "src/popups/link_device_popup/link_device_popup_requests.h"
#include "src/popups/social_login_button/social_login_button.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/small_popups/small_popup_requests.h"
#include "src/services/localization/localization.h"
#include "src/services/native_bindings/native_bindings.h"
#include "src/popups/support_form_popup/support_form_popup_request.h"

namespace isle {

namespace {

// Accepts null, so callers need not check parts that were not set.
void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// The toggles are also stored in members of their own, whose get() is tested for null before each
// use.
void SettingsPopupSettingsContent::SetParts(const Parts& parts) {
  _parts = parts;
  _musicToggle = parts.musicToggle;
  _soundToggle = parts.soundToggle;
  _notificationToggle = parts.notificationToggle;
}

LocalizedString SettingsPopupSettingsContent::LocalizedTitle() const { return Localization::Key("settings_title"); }

// Call it while the panel is hidden: Unsubscribe removes the handles from the current _settings
// and _vardelServer, so replacing those during a subscription would leave handlers on the old
// ones.
void SettingsPopupSettingsContent::Initialize(Model* model, PopupManager& popupManager,
                                              const PopupViewModel& popupViewModel) {
  if (model != nullptr) {
    _settings = &model->GetDevice().GetSettings();
    _user = &model->GetDevice().GetUser();
  }
  _popupManager = &popupManager;
  if (model != nullptr) _vardelServer = &model->GetForever().GetGameServer().VardelServer();
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  // Without a model or a game there is no login manager, and UpdateSocialContent then hides the
  // sign-in button.
  _socialLoginManager = game != nullptr ? &game->SocialLoginManager() : nullptr;
  if (_socialLoginManager != nullptr && _parts.socialLoginButton != nullptr) {
    _parts.socialLoginButton->Initialize(*_socialLoginManager);
  }
  // The deleter button does its work by itself and gets what it needs here, before Show asks it to
  // update its visibility.
  if (model != nullptr && _parts.accountsDeleterButton != nullptr) {
    _parts.accountsDeleterButton->Initialize(model->GetForever().GetAccountsDeleter(), popupManager,
                                             popupViewModel.sessionRestarter,
                                             model->GetForever().GetGameServer().VardelServer());
  }
}

void SettingsPopupSettingsContent::Show() {
  // Subscribes first and then reads everything anew, which also picks up changes made while the
  // panel was hidden.
  SettingsPopupContentBase::Show();
  UpdateAllContent();
}

void SettingsPopupSettingsContent::UpdateSupportId() {
  if (_parts.playerIdText == nullptr) return;
  _parts.playerIdText->SetLocalizedString(
      Localization::Format(Localization::Key("your_support_id"), {Localization::Literal(User::GetPlayerId(_user))}));
}

void SettingsPopupSettingsContent::UpdateAllContent() {
  UpdateSupportId();
  if (_parts.gameVersionText != nullptr) {
    _parts.gameVersionText->SetLocalizedString(Localization::Format(
        Localization::Key("your_game_version"), {Localization::Literal(LumoGameConstants::FullVersionString())}));
  }
  if (_settings != nullptr) {
    // Set without animation, so that the switches stand right when the panel opens and do not
    // slide into place.
    if (AnimatedToggle* toggle = _musicToggle.get()) toggle->ToggleInstant(_settings->MusicEnabled());
    if (AnimatedToggle* toggle = _soundToggle.get()) toggle->ToggleInstant(_settings->SoundEffectsEnabled());
    if (AnimatedToggle* toggle = _notificationToggle.get()) toggle->ToggleInstant(_settings->NotificationsEnabled());
  }
  SetActive(_parts.manageConsentButtonRoot, AdConsentManager::CanManageConsent());
  // The deleter button decides for itself whether it shows; without that component a click could
  // do nothing, so its object is hidden.
  if (_parts.accountsDeleterButton != nullptr) {
    _parts.accountsDeleterButton->UpdateVisibility();
  } else {
    SetActive(_parts.accountsDeleterButtonRoot, false);
  }
  if (_parts.socialLoginButton != nullptr) _parts.socialLoginButton->UpdateContent();
  UpdateSocialContent();
}

// Runs on each Show and again on account or sign-in changes, so it works out the whole state
// afresh and relies on nothing from the last run.
void SettingsPopupSettingsContent::UpdateSocialContent() {
  SetActive(_parts.socialLoginButtonRoot, _socialLoginManager != nullptr);
  if (_parts.addDeviceButton != nullptr) {
    // Linking a device needs all of this at once: a logged-in manager, social sign-in allowed in
    // the settings and an authenticated server. If one is missing the button stays visible but
    // gray.
    _parts.addDeviceButton->SetInteractable(_socialLoginManager != nullptr && _socialLoginManager->IsLoggedIn() &&
                                            _settings != nullptr && _settings->SocialAuthenticationAllowed() &&
                                            _vardelServer != nullptr && _vardelServer->IsAuthenticated());
  }
  if (_parts.loginText == nullptr) return;
  // Stays empty when there are no settings, or when sign-in is allowed but there is no server; the
  // text is then hidden.
  std::optional<LocalizedString> line;
  if (_settings != nullptr && !_settings->SocialAuthenticationAllowed()) {
    // Not signed in: the line names the service to sign in with, taken from the server's
    // controller or, without a server, from the default server settings.
    const VardelAuthenticationType social = _vardelServer != nullptr
                                                ? _vardelServer->AuthenticationController().SocialAuthenticationType()
                                                : VardelServer::Settings().SocialSignIn;
    line = Localization::Format(Localization::Key("login_text"), {Localization::Literal(LumoGameConstants::GetSocialName(
                                                                     static_cast<std::int32_t>(social)))});
  } else if (_vardelServer != nullptr && _settings != nullptr) {
    const MasterAccountUserData* account = _vardelServer->CachedMasterAccountUserData();
    // A name of blanks alone counts as missing: "  " has no other character, so the search gives
    // npos, while " Sky7" gives 1 and is shown as it is, with its blank.
    const bool named = account != nullptr && account->DisplayName.find_first_not_of(" \t\r\n") != std::string::npos;
    // The error line also stands while no account data is cached; the account event brings this
    // method back when data arrives.
    if (_vardelServer->AuthenticationController().HasConnectionFailure() || !named) {
      line = Localization::Key("korvnest.general_error");
    } else {
      line = Localization::Format(Localization::Key("DIVE_LOGGED_IN_AS"), {Localization::Literal(account->DisplayName)});
    }
  }
  _parts.loginText->gameObject()->SetActive(line.has_value());
  if (line) _parts.loginText->SetLocalizedString(*line);
}

void SettingsPopupSettingsContent::Subscribe() {
  // Makes a repeated call harmless: the old handlers go first, so no event is handled twice.
  Unsubscribe();
  if (_settings != nullptr) {
    _settingHandle = _settings->SettingChangedEvent.Add([this](SettingType type) {
      // Other settings are ignored here, as the click handlers move their own switches.
      if (type == SettingType::SocialAuthentication) UpdateSocialContent();
    });
  }
  if (_vardelServer != nullptr) {
    _accountHandle = _vardelServer->CachedMasterAccountDataChangedEvent.Add([this] { UpdateSocialContent(); });
  }
}

// A handle of 0 means not subscribed, so this may be called at any time and more than once. The
// handlers capture this, so they must be gone before the panel is.
void SettingsPopupSettingsContent::Unsubscribe() {
  if (_settings != nullptr && _settingHandle != 0) _settings->SettingChangedEvent.Remove(_settingHandle);
  if (_vardelServer != nullptr && _accountHandle != 0) _vardelServer->CachedMasterAccountDataChangedEvent.Remove(_accountHandle);
  _settingHandle = 0;
  _accountHandle = 0;
}

void SettingsPopupSettingsContent::OnMusicToggleClicked() {
  if (_settings == nullptr) return;
  _settings->ToggleMusic(!_settings->MusicEnabled());
  // The setting is read again after the change, so the switch shows what the settings hold and not
  // what was asked for. The two handlers below work the same way.
  if (AnimatedToggle* toggle = _musicToggle.get()) toggle->ToggleAnimated(_settings->MusicEnabled());
}

void SettingsPopupSettingsContent::OnSFXToggleClicked() {
  if (_settings == nullptr) return;
  _settings->ToggleSoundEffects(!_settings->SoundEffectsEnabled());
  if (AnimatedToggle* toggle = _soundToggle.get()) toggle->ToggleAnimated(_settings->SoundEffectsEnabled());
}

void SettingsPopupSettingsContent::OnNotificationsToggleClicked() {
  if (_settings == nullptr) return;
  _settings->ToggleNotifications(!_settings->NotificationsEnabled());
  if (AnimatedToggle* toggle = _notificationToggle.get()) toggle->ToggleAnimated(_settings->NotificationsEnabled());
}

void SettingsPopupSettingsContent::OnAddDeviceClicked() {
  // Requested in the active sequence, as are the other popups opened from these panels, while the
  // options dialog itself goes through RequestSinglePopup.
  if (_popupManager != nullptr) _popupManager->RequestInActiveSequence(std::make_shared<LinkDevicePopupRequest>());
}

void SettingsPopupSettingsContent::OnLanguageClicked() {
  if (_popupManager != nullptr) _popupManager->RequestInActiveSequence(std::make_shared<LanguageSelectPopupRequest>());
}

void SettingsPopupSettingsContent::OnManageConsentClicked() {
  if (_popupManager != nullptr) AdConsentManager::ManageConsent(*_popupManager);
}

void SettingsPopupSettingsContent::OnRateUsClicked() { NativeBindings::RateThisApp(LumoGameConstants::StoreIdentifier()); }

void SettingsPopupSettingsContent::OnSupportClicked() {
  if (_popupManager != nullptr) _popupManager->RequestInActiveSequence(std::make_shared<SupportFormPopupRequest>());
}

void SettingsPopupSettingsContent::OnAboutUsClicked() {
  if (_popupManager != nullptr) _popupManager->RequestInActiveSequence(std::make_shared<AboutUsPopupRequest>());
}

void SettingsPopupCommunityContent::SetParts(engine::GameObject* giftCodeContentRoot, engine::GameObject* newsletterRoot) {
  _giftCodeContentRoot = giftCodeContentRoot;
  _newsletterRoot = newsletterRoot;
}

LocalizedString SettingsPopupCommunityContent::LocalizedTitle() const { return Localization::Key("community"); }

void SettingsPopupCommunityContent::Initialize(Model* model, PopupManager& popupManager, const PopupViewModel&) {
  if (model != nullptr) _user = &model->GetDevice().GetUser();
  _popupManager = &popupManager;
}

void SettingsPopupCommunityContent::Show() {
  SettingsPopupContentBase::Show();
  SetActive(_giftCodeContentRoot.get(), true);
  SetActive(_newsletterRoot.get(), true);
}

void SettingsPopupCommunityContent::OnNewsletterClicked() {
  if (_popupManager != nullptr) _popupManager->RequestInActiveSequence(std::make_shared<NewsletterPopupRequest>());
}

void SettingsPopupCommunityContent::OnRedeemGiftCodeClicked() {
  // Gift codes are redeemed on a web page; the player's id is passed into its address, and the
  // game itself takes no code here.
  engine::Application::OpenURL(LumoGameConstants::GetGiftCodeUrl(User::GetPlayerId(_user)));
}

LocalizedString SettingsPopupMoreGamesContent::LocalizedTitle() const { return Localization::Key("more_games"); }

void SettingsPopupMoreGamesContent::Initialize(Model* model, PopupManager&, const PopupViewModel&) {
  // A null model clears the pointer, and the list is then built empty.
  _crossPromo = model != nullptr ? &model->GetForever().GetGameServer().CrossPromo() : nullptr;
}

void SettingsPopupMoreGamesContent::Show() {
  SettingsPopupContentBase::Show();
  // The list is rebuilt on each Show, and its emptiness is read only after that. A missing layout
  // counts as empty too, so the note appears instead of a blank panel.
  SettingsPopupMoreGamesRecyclerLayout* layout = _recyclerLayout.get();
  if (layout != nullptr) layout->Initialize(_crossPromo);
  const bool empty = layout == nullptr || !layout->Elements() || layout->Elements()->empty();
  SetActive(_emptyNote.get(), empty);
}

void SettingsPopupMoreGamesRecyclerLayout::Initialize(CrossPromo* crossPromo) {
  // Lets go of the ads and views of the last showing before the new elements replace them.
  Clear();
  std::vector<MoreGamesItemElement> elements;
  CrossPromo::AdList banners = crossPromo != nullptr ? crossPromo->Banners() : std::nullopt;
  for (const auto& ad : banners.value_or(std::vector<CrossPromo::Ad>{})) {
    if (ad == nullptr || !ad->IsValid()) continue;
    const engine::Vector2 picture = CrossPromoBannerView::PictureSize(*ad);
    // Scales the picture to the banner width and keeps its shape. With _bannerWidth at 600, a
    // picture of 1200 by 400 gets 400 * 600 / 1200 = 200. A width of 0 would divide by zero, so a
    // third of the banner width stands in, here also 200.
    const float height = picture.x > 0 ? picture.y * _bannerWidth / picture.x : _bannerWidth / 3;
    elements.push_back({{_bannerWidth, height}, ad});
  }
  // Initialize runs at each showing, so the handle is checked to add the listener only once.
  if (_scrolledHandle == 0) _scrolledHandle = onValueChanged.Add([this](engine::Vector2) { AddViewsWhenFullyVisible(); });
  RecyclerScrollRect::Initialize(std::move(elements));
  // Banners in sight from the start need no scrolling to be seen, so they are checked here once
  // without waiting for a scroll event.
  AddViewsWhenFullyVisible();
}

void SettingsPopupMoreGamesRecyclerLayout::AddViewsWhenFullyVisible() {
  // The scroll view is its own viewport unless one is set.
  const engine::RectTransform* area = viewport() != nullptr ? viewport() : gameObject()->GetComponent<engine::RectTransform>();
  if (!Elements() || area == nullptr) return;
  for (const MoreGamesItemElement& element : *Elements()) {
    CrossPromoBannerView* view = nullptr;
    // Elements that have no view at the moment are passed over. A banner that stays in sight is
    // reported again with each scroll event, so the view has to cope with repeated calls.
    if (TryGetElementView(element, view)) view->AddViewWhenFullyVisible(*area);
  }
}

void SettingsPopupMoreGamesRecyclerLayout::Clear() {
  if (!Elements()) return;
  for (const MoreGamesItemElement& element : *Elements()) {
    CrossPromoBannerView* view = nullptr;
    // The view lets go of the ad before the ad is released. The elements are emptied last, because
    // the views are found through them.
    if (TryGetElementView(element, view)) view->Deinitialize();
    if (element.CrossPromoAd != nullptr) element.CrossPromoAd->Release();
  }
  RecyclerScrollRect::Initialize({});
}

void SettingsPopupMoreGamesRecyclerLayout::InitializeElementView(CrossPromoBannerView& view,
                                                                 const MoreGamesItemElement& element) {
  // Only the ad is handed on; the element's size was settled in Initialize.
  view.Initialize(element.CrossPromoAd);
}

void SettingsPopupMoreGamesContent::Subscribe() {
  // The flag keeps pushes and pops in pairs, so showing the panel twice takes only one request.
  if (_holdsFrameRate) return;
  FPSLimiter::PushUnlimitedFPSRequest(FPSLimitRequestSource::OtherGamesPopup);
  _holdsFrameRate = true;
}

void SettingsPopupMoreGamesContent::Unsubscribe() {
  // ShowContent hides this panel even when another tab was open; without the check that would pop
  // a request the panel never pushed.
  if (!_holdsFrameRate) return;
  FPSLimiter::PopUnlimitedFPSRequest(FPSLimitRequestSource::OtherGamesPopup);
  _holdsFrameRate = false;
}

}  // namespace isle
