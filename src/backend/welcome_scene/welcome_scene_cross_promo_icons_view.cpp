/*
 * Turns the cross-promotion ads into one icon that is brought in by a tween. Initialize fixes the
 * list of usable ads, Show picks one of them and has the icon template build it, and the end of
 * the tween marks the view visible and lets the registered icons start their impression check.
 * SetParts has to come first, since Initialize subscribes to the tweener it stores. Missing parts
 * are skipped one by one, so a view without a tweener goes straight to the visible state.
 */
#include "src/backend/welcome_scene/welcome_scene_cross_promo_icons_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/cross_promotion/cross_promo.h"
#include "src/adsanalytics/cross_promotion/cross_promo_properties.h"
#include "src/adsanalytics/cross_promotion/views/more_games_icon.h"
#include "src/core/game/game.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// One of the service's icons as the view reads it.
class ServiceAd final : public ICrossPromoAd {
 public:
  explicit ServiceAd(std::shared_ptr<CrossPromotion::CrossPromoAd> ad) : _ad(std::move(ad)) {}
  std::string DisplayName() const override { return _ad->DisplayName(); }
  bool IsValid() const override { return _ad->IsValid(); }
  bool IsInstalled() const override { return _ad->IsInstalled(); }
  std::shared_ptr<CrossPromotion::CrossPromoAd> PromoAd() const override { return _ad; }

 private:
  std::shared_ptr<CrossPromotion::CrossPromoAd> _ad;
};

// Empty without a game, with the icons switched off in the balance data, or with no list from the
// service.
WelcomeSceneCrossPromoIconsView::Ads ServiceIcons(Model& model) {
  WelcomeSceneCrossPromoIconsView::Ads ads;
  Game* game = model.GetGame();
  if (game == nullptr || !game->Properties().CrossPromoProperties().WelcomeSceneIconsEnabled) return ads;
  for (const auto& ad : model.GetForever().GetGameServer().CrossPromo().Icons().value_or(CrossPromo::AdList::value_type{})) {
    if (ad != nullptr) ads.push_back(std::make_shared<ServiceAd>(ad));
  }
  return ads;
}

}  // namespace

void WelcomeSceneCrossPromoIconsView::SetParts(Tweener* showTweener, engine::GameObject* backgroundRoot,
                                               LumoText* subtitleText, engine::RectTransform* iconParent,
                                               IconTemplate iconTemplate) {
  _showTweener = showTweener;
  _backgroundRoot = backgroundRoot;
  _subtitleText = subtitleText;
  _iconParent = iconParent;
  _iconTemplate = std::move(iconTemplate);
}

void WelcomeSceneCrossPromoIconsView::Initialize(Model* model, Ads icons) {
  _icons.clear();
  // Ads passed in win over the service's, but without a game both are ignored and the list stays
  // empty.
  if (model != nullptr && model->GetGame() != nullptr) _icons = icons.empty() ? ServiceIcons(*model) : std::move(icons);
  // Dropping ads without a picture here means that Show can pick from the list without testing it
  // again.
  std::erase_if(_icons, [](const auto& ad) { return ad == nullptr || !ad->IsValid(); });
  if (LumoText* subtitle = _subtitleText.get()) subtitle->SetLocalizedString(Localization::Key("ad"));
  // Handle 0 stands for not subscribed, so a second Initialize does not add a second callback.
  if (Tweener* tweener = _showTweener.get(); tweener != nullptr && _finishedHandle == 0) {
    _finishedHandle = tweener->FinishedPlaying.Add([this](Tweener&) { OnShowTweenerFinished(); });
  }
}

void WelcomeSceneCrossPromoIconsView::Show() {
  if (_icons.empty()) {
    Hide();
    return;
  }
  gameObject()->SetActive(true);
  if (engine::GameObject* background = _backgroundRoot.get()) background->SetActive(true);
  ShowSingle(GetSingleItem(_icons));
  if (Tweener* tweener = _showTweener.get()) {
    tweener->StopAndReset(false);
    tweener->PlayFromStart();
  } else {
    OnShowTweenerFinished();
  }
}

void WelcomeSceneCrossPromoIconsView::Hide() {
  if (Tweener* tweener = _showTweener.get()) tweener->StopAndReset(false);
  _isVisible = false;
  gameObject()->SetActive(false);
  if (engine::GameObject* background = _backgroundRoot.get()) background->SetActive(false);
}

void WelcomeSceneCrossPromoIconsView::ShowSingle(const std::shared_ptr<const ICrossPromoAd>& ad) {
  if (ad != nullptr) CreateIcon(*ad);
}

void WelcomeSceneCrossPromoIconsView::ShowMultiple(const Ads& ads) {
  for (const auto& ad : ads) {
    if (ad != nullptr && ad->IsValid()) CreateIcon(*ad);
  }
}

// For First (installed) and Second (not installed) the loop returns Second; if both were installed
// it would fall back to First. Validity is not looked at, so the caller filters beforehand.
std::shared_ptr<const ICrossPromoAd> WelcomeSceneCrossPromoIconsView::GetSingleItem(const Ads& ads) {
  for (const auto& ad : ads) {
    if (ad != nullptr && !ad->IsInstalled()) return ad;
  }
  return ads.empty() ? nullptr : ads.front();
}

void WelcomeSceneCrossPromoIconsView::CreateIcon(const ICrossPromoAd& ad) {
  engine::RectTransform* parent = _iconParent.get();
  // Without a parent or a template no icon is built, and the view still shows with its background
  // and subtitle.
  if (parent == nullptr || !_iconTemplate) return;
  engine::GameObject* icon = _iconTemplate(*parent, ad);
  if (icon == nullptr) return;
  icon->SetName(ad.DisplayName());
  _moreGamesIconViews.push_back(icon);
}

void WelcomeSceneCrossPromoIconsView::AddIcon(MoreGamesIcon* icon) { _reportingIcons.emplace_back(icon); }

void WelcomeSceneCrossPromoIconsView::OnShowTweenerFinished() {
  _isVisible = true;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // The view's own rectangle is the area the icons are measured against; an icon whose reference
  // gives null is passed over.
  for (const auto& icon : _reportingIcons) {
    if (MoreGamesIcon* shown = icon.get()) shown->AddViewWhenFullyVisible(*rect);
  }
}

// The callback holds a bare this, so it has to leave the tweener before the view goes.
void WelcomeSceneCrossPromoIconsView::OnDestroy() {
  if (Tweener* tweener = _showTweener.get(); tweener != nullptr && _finishedHandle != 0) {
    tweener->FinishedPlaying.Remove(_finishedHandle);
  }
  _finishedHandle = 0;
}

}  // namespace isle
