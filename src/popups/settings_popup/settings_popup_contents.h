// The options dialog's three panels: settings, community and more games. An entry whose service is
// not there (the consent entry where consent cannot be managed, add-device while signed out) keeps
// its place in the layout, hidden or switched off.
#pragma once

#include <memory>

#include "engine/core/object_ref.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_banner_view.h"
#include "src/gui/recycler/recycler_scroll_rect.h"
#include "src/popups/settings_popup/settings_popup.h"

namespace engine {
class GameObject;
}

namespace isle {

class AccountsDeleterButton;
class AnimatedToggle;
class LumoButton;
class LumoText;
class Settings;
class SocialLoginButton;
class SocialLoginManager;
class SocialMediaLinks;
class User;
class VardelServer;

class SettingsPopupSettingsContent : public SettingsPopupContentBase {
 public:
  struct Parts {
    LumoText* playerIdText = nullptr;
    AnimatedToggle* musicToggle = nullptr;
    AnimatedToggle* soundToggle = nullptr;
    AnimatedToggle* notificationToggle = nullptr;
    LumoText* loginText = nullptr;
    engine::GameObject* socialLoginButtonRoot = nullptr;
    SocialLoginButton* socialLoginButton = nullptr;
    LumoButton* addDeviceButton = nullptr;
    engine::GameObject* manageConsentButtonRoot = nullptr;
    engine::GameObject* rateUsButtonRoot = nullptr;
    engine::GameObject* accountsDeleterButtonRoot = nullptr;
    AccountsDeleterButton* accountsDeleterButton = nullptr;
    LumoText* gameVersionText = nullptr;
  };
  void SetParts(const Parts& parts);

  SettingsTabs Tab() const override { return SettingsTabs::Settings; }
  LocalizedString LocalizedTitle() const override;
  void Initialize(Model* model, PopupManager& popupManager, const PopupViewModel& popupViewModel) override;
  void Show() override;

  // Bound to the panel's controls.
  void OnMusicToggleClicked();
  void OnSFXToggleClicked();
  void OnNotificationsToggleClicked();
  void OnAddDeviceClicked();
  void OnLanguageClicked();
  void OnSupportClicked();
  void OnRateUsClicked();
  void OnManageConsentClicked();
  void OnAboutUsClicked();

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  void UpdateAllContent();
  void UpdateSupportId();
  void UpdateSocialContent();

  Parts _parts;
  engine::ObjectRef<AnimatedToggle> _musicToggle;
  engine::ObjectRef<AnimatedToggle> _soundToggle;
  engine::ObjectRef<AnimatedToggle> _notificationToggle;
  Settings* _settings = nullptr;
  User* _user = nullptr;
  PopupManager* _popupManager = nullptr;
  VardelServer* _vardelServer = nullptr;
  SocialLoginManager* _socialLoginManager = nullptr;
  engine::EventHandle _settingHandle = 0;
  engine::EventHandle _accountHandle = 0;
};

class SettingsPopupCommunityContent : public SettingsPopupContentBase {
 public:
  void SetParts(engine::GameObject* giftCodeContentRoot, engine::GameObject* newsletterRoot);

  SettingsTabs Tab() const override { return SettingsTabs::Community; }
  LocalizedString LocalizedTitle() const override;
  void Initialize(Model* model, PopupManager& popupManager, const PopupViewModel& popupViewModel) override;
  void Show() override;

  void OnRedeemGiftCodeClicked();
  void OnNewsletterClicked();

 private:
  engine::ObjectRef<engine::GameObject> _giftCodeContentRoot;
  engine::ObjectRef<engine::GameObject> _newsletterRoot;
  User* _user = nullptr;
  PopupManager* _popupManager = nullptr;
};

// Lists the cross-promotion banners; with no cross-promotion service the list is empty and a note
// says so.
class CrossPromo;

// One banner of the more-games list: its picture's size and its ad.
struct MoreGamesItemElement {
  engine::Vector2 ElementSize;
  std::shared_ptr<CrossPromotion::CrossPromoAd> CrossPromoAd;

  engine::Vector2 Size() const { return ElementSize; }
  friend bool operator==(const MoreGamesItemElement& a, const MoreGamesItemElement& b) {
    return a.CrossPromoAd == b.CrossPromoAd;
  }
};

class SettingsPopupMoreGamesRecyclerLayout final
    : public RecyclerScrollRect<MoreGamesItemElement, CrossPromoBannerView> {
 public:
  // The banners' width, which pictures are scaled to keep their shape in.
  void SetBannerWidth(float width) { _bannerWidth = width; }
  // The service's valid banners, in its order; none without the service.
  void Initialize(CrossPromo* crossPromo);
  void AddViewsWhenFullyVisible();
  // Lets every shown banner go with its picture.
  void Clear();

 protected:
  void InitializeElementView(CrossPromoBannerView& view, const MoreGamesItemElement& element) override;
  void DeinitializeElementView(CrossPromoBannerView& /*view*/) override {}

 private:
  float _bannerWidth = 600;
  engine::EventHandle _scrolledHandle = 0;
};

class SettingsPopupMoreGamesContent : public SettingsPopupContentBase {
 public:
  void SetEmptyNote(engine::GameObject* emptyNote) { _emptyNote = emptyNote; }
  void SetRecyclerLayout(SettingsPopupMoreGamesRecyclerLayout* layout) { _recyclerLayout = layout; }
  SettingsPopupMoreGamesRecyclerLayout* RecyclerLayout() const { return _recyclerLayout.get(); }
  void Initialize(Model* model, PopupManager& popupManager, const PopupViewModel& popupViewModel) override;

  SettingsTabs Tab() const override { return SettingsTabs::MoreGames; }
  LocalizedString LocalizedTitle() const override;
  void Show() override;

 protected:
  void Subscribe() override;
  void Unsubscribe() override;

 private:
  engine::ObjectRef<engine::GameObject> _emptyNote;
  engine::ObjectRef<SettingsPopupMoreGamesRecyclerLayout> _recyclerLayout;
  CrossPromo* _crossPromo = nullptr;
  bool _holdsFrameRate = false;
};

}  // namespace isle
