/*
 * Builds the title screen in code: event system, canvas, intro, HUD, cross-promotion slot and the
 * popup layer. Sizes, pictures and timings come from one style value, read from a JSON file over
 * built-in defaults. Each section creates its objects and notes those the welcome view needs in a
 * parts record, which is handed over once it is full. Click handlers keep plain pointers to the
 * view and only use them on a click, so they can be attached before that hand-over.
 */
#include "src/backend/welcome_scene/welcome_scene_builder.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_input_module.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/cross_promotion/views/more_games_icon.h"
#include "src/backend/welcome_scene/welcome_scene_cross_promo_icons_view.h"
#include "src/backend/welcome_scene/welcome_scene_info_bar_view.h"
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/backend/welcome_scene/welcome_scene_social_buttons.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/buttons/lumo_button_builder.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/components/interface_components.h"
#include "src/gui/layout/culture_horizontal_layout_group.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/popups/generic_popup/generic_popup_builder.h"
#include "src/popups/generic_popup/generic_popup_welcome.h"
#include "src/popups/popup_views/popup_layout.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/popup_views/popup_modal_background.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/support_form_popup/support_form_popup_builder.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;
using popup_layout::Picture;
using popup_layout::Placed;
using popup_layout::Stretched;

// The looks a designer tunes; the file may leave any of them out.
struct WelcomeStyle {
  // These values hold whenever the file is missing, is broken or leaves a key out, so they must
  // make a usable screen by themselves.
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  std::string logoPicture = "ui_sprites/GameIcon";
  float logoSize = 200;
  Vector2 titleOffset{0, 100};
  float introSeconds = 1.6f;
  Vector2 playButtonSize{360, 120};
  Vector2 playButtonOffset{0, -150};
  float infoBarHeight = 46;
  std::string infoBarPicture = "ui/panels/dark";
  Vector2 socialButtonSize{150, 56};
  float socialSpacing = 10;
  float hudFadeSeconds = 0.35f;
  float playButtonPopSeconds = 0.35f;
  Vector2 crossPromoSize{180, 210};

  // Starts from the defaults and overwrites them key by key, so one bad entry costs only itself. A
  // missing file is normal and gives no log line.
  static WelcomeStyle Load() {
    WelcomeStyle style;
    const std::optional<std::string> text = engine::Resources::LoadText("ui/welcome.json");
    if (!text) return style;
    // With exceptions switched off, broken text parses to a discarded value, which is no object
    // and so ends in the error below.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
      engine::Log::Error("ui/welcome.json is not a JSON object; the title screen keeps its built-in looks.");
      return style;
    }
    // Both bounds are allowed. A logoSize of 1000 is taken, while 1200 or a string is logged and
    // leaves the 200 from the defaults.
    auto number = [&](const char* key, float& target, float low, float high) {
      auto it = root.find(key);
      if (it == root.end()) return;
      if (!it->is_number() || it->get<double>() < low || it->get<double>() > high) {
        engine::Log::ErrorFormat("ui/welcome.json: '{0}' is not a number in range.", key);
        return;
      }
      target = it->get<float>();
    };
    // Takes an array of exactly two numbers, each from -10000 to 10000. The target is written only
    // after both have passed, so a pair is never half applied.
    auto pair = [&](const char* key, Vector2& target) {
      auto it = root.find(key);
      if (it == root.end()) return;
      if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
          std::abs((*it)[0].get<double>()) > 10000 || std::abs((*it)[1].get<double>()) > 10000) {
        engine::Log::ErrorFormat("ui/welcome.json: '{0}' is not a pair of numbers in range.", key);
        return;
      }
      target = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    };
    // A value that is not a string is passed over without a log line, unlike the two readers
    // above; whether the picture exists is not checked here.
    auto picture = [&](const char* key, std::string& target) {
      auto it = root.find(key);
      if (it != root.end() && it->is_string()) target = it->get<std::string>();
    };
    pair("referenceResolution", style.referenceResolution);
    number("matchWidthOrHeight", style.matchWidthOrHeight, 0, 1);
    picture("logoPicture", style.logoPicture);
    number("logoSize", style.logoSize, 16, 1000);
    pair("titleOffset", style.titleOffset);
    number("introSeconds", style.introSeconds, 0, 10);
    pair("playButtonSize", style.playButtonSize);
    pair("playButtonOffset", style.playButtonOffset);
    number("infoBarHeight", style.infoBarHeight, 16, 200);
    picture("infoBarPicture", style.infoBarPicture);
    pair("socialButtonSize", style.socialButtonSize);
    number("socialSpacing", style.socialSpacing, 0, 200);
    number("hudFadeSeconds", style.hudFadeSeconds, 0, 5);
    number("playButtonPopSeconds", style.playButtonPopSeconds, 0, 5);
    pair("crossPromoSize", style.crossPromoSize);
    return style;
  }
};

// Adds a track that takes the object's opacity from 0 to 1. A canvas group already on the object
// is reused, so several fades on one object would drive the same group.
engine::CanvasGroup* FadeIn(Tweener& tweener, engine::GameObject& object, float seconds, float delay = 0) {
  auto* group = object.GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = object.AddComponent<engine::CanvasGroup>();
  // The track component sits on the tweener's object, which need not be the one being faded.
  auto* fade = tweener.gameObject()->AddComponent<CanvasGroupAlphaTweenerTrack>();
  fade->SetComponent(group);
  fade->SetFrom(0.0f);
  fade->SetTo(1.0f);
  fade->SetDuration(seconds);
  fade->SetDelay(delay);
  fade->SetCurve(engine::AnimationCurve::Linear(0, 0, 1, 1));
  tweener.AddTrack(fade);
  return group;
}

// Scales x and y alike from the given factor to full size and leaves z at 1. Here the target is a
// transform, not an object, and the curve eases at both ends where the fade is linear.
void Grow(Tweener& tweener, engine::Transform& target, float from, float seconds) {
  auto* grow = tweener.gameObject()->AddComponent<TransformScaleTweenerTrack>();
  grow->SetComponent(&target);
  grow->SetFromAndToScale({from, from, 1}, {1, 1, 1});
  grow->SetDuration(seconds);
  grow->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener.AddTrack(grow);
}

// Shared look for the labels of this screen. The smallest size is fixed at 18, so a caller should
// not ask for a font size below that.
LumoText* Text(RectTransform* rect, TextStyleType style, FontSize size, engine::TextAnchor alignment,
               bool bold = false) {
  LumoTextLook look;
  look.style = style;
  look.fontSize = size;
  look.minFontSize = FontSize::Size18;
  look.alignment = alignment;
  look.bold = bold;
  return BuildLumoText(*rect, look);
}

// Makes a text that is its own button, with no picture behind it. The caller attaches the click
// handler to the returned button.
LumoButton* LinkText(const char* name, RectTransform* row, const char* key, float width) {
  RectTransform* rect = RectTransform::Create(name, row);
  popup_layout::Sized(rect, width, -1);
  LumoText* text = Text(rect, TextStyleType::Default_White, FontSize::Size20, engine::TextAnchor::MiddleCenter);
  text->SetLocalizedString(Localization::Key(key));
  // The text is the only graphic here, so without this nothing would catch the tap.
  text->SetRaycastTarget(true);
  auto* button = rect->gameObject()->AddComponent<LumoButton>();
  button->SetTargetGraphic(text);
  return button;
}

// The name serves both as the object's name and as the label the player reads, so renaming the
// object changes the screen.
engine::GameObject* SocialButton(const char* name, RectTransform* row, const WelcomeStyle& style,
                                 const std::shared_ptr<SocialMediaLinks>& links, SocialMediaType type) {
  RectTransform* rect = RectTransform::Create(name, row);
  popup_layout::Sized(rect, style.socialButtonSize.x, style.socialButtonSize.y);
  LumoButtonLook look;
  look.style = ButtonStyleType::RectangleSmall_Social;
  look.uninteractableStyle = ButtonStyleType::None;
  look.fontSize = FontSize::Size24;
  look.minFontSize = FontSize::Size18;
  look.textPadding = {14, 8};
  // Names of the networks are the networks' own, in every language.
  LumoButton* button = BuildLumoButton(*rect, look, Localization::Literal(name));
  // The handler holds its own share of the links object, which keeps it alive after the building
  // function has returned.
  button->onClick.Add([links, type] { links->OpenUrl(type); });
  return rect->gameObject();
}

}  // namespace

// Builds one tile that fills its parent: the picture, two corner badges and the click. Both badges
// are made up front and handed to the tile, so it can switch between them without building
// anything.
MoreGamesIcon* BuildMoreGamesIcon(RectTransform& parent, std::shared_ptr<CrossPromotion::CrossPromoAd> ad) {
  RectTransform* icon = Stretched("Icon", &parent);
  engine::Image* image = Picture(icon, "ui_sprites/GameIcon");
  image->SetPreserveAspect(true);
  // A small badge on the top-right corner: a dot for a game to get, a tick for one the player has.
  auto badge = [icon](const char* name, const char* picture) {
    RectTransform* rect = Placed(name, icon, {1, 1}, {34, 34}, {-14, -14});
    engine::Image* mark = Picture(rect, picture);
    mark->SetPreserveAspect(true);
    // A badge overlaps the picture; left as a target it would swallow taps meant for the tile.
    mark->SetRaycastTarget(false);
    return rect->gameObject();
  };
  engine::GameObject* notInstalled = badge("Not Installed Badge", "ui/badges/dot");
  engine::GameObject* installed = badge("Installed Badge", "icons/check");
  auto* tile = icon->gameObject()->AddComponent<MoreGamesIcon>();
  // The parts go in before Initialize, so the tile has its picture and badges when it receives the
  // ad.
  tile->SetParts(icon, image, notInstalled, installed);
  tile->Initialize(std::move(ad));
  auto* button = icon->gameObject()->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  // Tile and button are components of the same object, so the plain pointer does not outlast its
  // tile while that object stays whole.
  button->onClick.Add([tile] { tile->OnIconClicked(); });
  return tile;
}

// Order matters among the children of the view: later siblings are drawn over earlier ones, so
// moving a section changes what covers what.
WelcomeSceneObjects BuildWelcomeSceneViews(engine::Scene& scene) {
  const WelcomeStyle style = WelcomeStyle::Load();
  engine::GameObject* events = scene.CreateGameObject("EventSystem");
  events->AddComponent<DynamicDragThresholdEventSystem>();
  events->AddComponent<engine::PointerInputModule>();

  engine::GameObject* canvasObject = scene.CreateGameObject("Welcome Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  LumoCanvasScaler::AddScreenSizeScaler(*canvasObject, style.referenceResolution, style.matchWidthOrHeight, 1);
  canvasObject->AddComponent<engine::GraphicRaycaster>();
  auto* canvasRect = canvasObject->GetComponent<RectTransform>();

  RectTransform* viewRect = Stretched("Welcome View", canvasRect);
  auto* view = viewRect->gameObject()->AddComponent<WelcomeView>();
  WelcomeView::Parts parts;

  // A tap anywhere during the intro skips it; the catcher is invisible and lies under the overlay.
  RectTransform* skipRect = Stretched("Skip Area", viewRect);
  // A fully transparent image still counts as a graphic that can be hit, which is what gives the
  // button an area to be tapped.
  auto* catcher = skipRect->gameObject()->AddComponent<engine::Image>();
  catcher->SetColor({1, 1, 1, 0});
  auto* skip = skipRect->gameObject()->AddComponent<engine::Button>();
  // No visual reaction to a press, since there is nothing visible to tint.
  skip->SetTransition(engine::Selectable::Transition::None);
  skip->onClick.Add([view] { view->OnSkipAnimationClicked(); });

  // The box grows with the logo: 200 for the default logo plus 110 for the name below it gives a
  // height of 310.
  RectTransform* title = Placed("Title", viewRect, {0.5f, 0.5f}, {900, style.logoSize + 110}, style.titleOffset);
  RectTransform* logo = Placed("Logo", title, {0.5f, 1}, {style.logoSize, style.logoSize}, {0, -style.logoSize / 2});
  // Taps on the logo have to fall through to the skip area behind it.
  Picture(logo, style.logoPicture)->SetRaycastTarget(false);
  RectTransform* name = Placed("Game Title", title, {0.5f, 0}, {900, 100}, {0, 40});
  Text(name, TextStyleType::Shadow_WhiteOnDarkBlue, FontSize::Size60, engine::TextAnchor::MiddleCenter, true)
      ->SetLocalizedString(Localization::Literal(LumoGameConstants::GameTitle));
  auto* intro = title->gameObject()->AddComponent<Tweener>();
  // The title is fully opaque before it has stopped growing: with the default 1.6 seconds the fade
  // ends at 0.96.
  FadeIn(*intro, *title->gameObject(), style.introSeconds * 0.6f);
  Grow(*intro, *title->gameObject()->transform(), 0.7f, style.introSeconds);
  parts.introAnimator = intro;

  // Parent of the play button, the info bar and the social buttons, so a single canvas group fades
  // them together.
  RectTransform* hud = Stretched("HUD", viewRect);
  parts.hudRoot = hud->gameObject();
  auto* hudTweener = hud->gameObject()->AddComponent<Tweener>();
  FadeIn(*hudTweener, *hud->gameObject(), style.hudFadeSeconds);
  parts.introTweener = hudTweener;

  RectTransform* play = Placed("Play Button", hud, {0.5f, 0.5f}, style.playButtonSize, style.playButtonOffset);
  LumoButtonLook playLook;
  playLook.style = ButtonStyleType::RectangleLarge_Green;
  playLook.uninteractableStyle = ButtonStyleType::None;
  playLook.fontSize = FontSize::Size60;
  playLook.minFontSize = FontSize::Size30;
  playLook.clip = ClickClip::None;  // the view plays its own sound
  LumoButton* playButton = BuildLumoButton(*play, playLook, Localization::Key("play"));
  playButton->onClick.Add([view] { view->OnPlayClick(); });
  auto* pop = play->gameObject()->AddComponent<Tweener>();
  // The button has its own tweener, apart from the HUD fade, so its pop can be timed separately.
  Grow(*pop, *play->gameObject()->transform(), 0.4f, style.playButtonPopSeconds);
  parts.playButtonTweener = pop;

  // The info bar: support id on the start side, the legal links in the middle, the version on the
  // end side; the row reverses for right-to-left readers.
  RectTransform* bar = RectTransform::Create("Info Bar", hud);
  // Anchored along the whole bottom edge: a width delta of 0 means as wide as the parent, and the
  // pivot at the bottom makes the bar grow upwards.
  bar->SetAnchors({0, 0}, {1, 0});
  bar->SetPivot({0.5f, 0});
  bar->SetSizeDelta({0, style.infoBarHeight});
  Picture(bar, style.infoBarPicture)->SetColor({1, 1, 1, 0.85f});
  auto* barRow = bar->gameObject()->AddComponent<CultureHorizontalLayoutGroup>();
  barRow->SetPadding({24, 24, 0, 0});
  barRow->SetSpacing(16);
  barRow->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  barRow->SetChildControlWidth(true);
  barRow->SetChildControlHeight(true);
  barRow->SetChildForceExpandWidth(false);
  barRow->SetChildForceExpandHeight(true);
  RectTransform* idRect = RectTransform::Create("Support Id", bar);
  // Support id and version both ask for width 0 and take equal shares of what the two links, each
  // 200 wide, leave over. That keeps the links centred however long the two texts are; giving only
  // one of them a fixed width would shift the links.
  popup_layout::Sized(idRect, 0, -1)->SetFlexibleWidth(1);
  LumoText* idText = Text(idRect, TextStyleType::Default_White, FontSize::Size20, engine::TextAnchor::MiddleLeft);
  LinkText("Terms Of Service", bar, "about_us.terms_of_service", 200)->onClick.Add([view] { view->OnTermsOfServiceClicked(); });
  LinkText("Privacy Policy", bar, "about_us.privacy_policy", 200)->onClick.Add([view] { view->OnPrivacyPolicyClicked(); });
  RectTransform* versionRect = RectTransform::Create("Version", bar);
  popup_layout::Sized(versionRect, 0, -1)->SetFlexibleWidth(1);
  LumoText* versionText =
      Text(versionRect, TextStyleType::Default_White, FontSize::Size20, engine::TextAnchor::MiddleRight);
  auto* infoBar = bar->gameObject()->AddComponent<WelcomeSceneInfoBarView>();
  infoBar->SetLabels(idText, versionText);
  parts.infoBarView = infoBar;

  // The social buttons in a row along the top; their order is balance data.
  const float rowWidth = 4 * style.socialButtonSize.x + 3 * style.socialSpacing;
  RectTransform* row = Placed("Social Buttons", hud, {0.5f, 1}, {rowWidth, style.socialButtonSize.y},
                              {0, -style.socialButtonSize.y / 2 - 20});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(style.socialSpacing);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildControlWidth(true);
  layout->SetChildControlHeight(true);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  // One links object serves all four buttons and reports each opened link to the analytics through
  // the callback.
  auto links = std::make_shared<SocialMediaLinks>(SocialMediaLinks::Settings{}, &Analytics::SocialMediaLinkOpened);
  auto* social = row->gameObject()->AddComponent<WelcomeSceneSocialButtons>();
  // C++ does not fix the order in which these arguments are evaluated, so the children may be
  // created in another order than written. SetButtons tells the networks apart by position alone.
  social->SetButtons(SocialButton("YouTube", row, style, links, SocialMediaType::YouTube),
                     SocialButton("Instagram", row, style, links, SocialMediaType::Instagram),
                     SocialButton("Facebook", row, style, links, SocialMediaType::Facebook),
                     SocialButton("Discord", row, style, links, SocialMediaType::Discord));
  parts.socialButtons = social;

  // The cross-promotion slot in the lower left corner, over the info bar.
  RectTransform* promo = Placed("Cross Promo", viewRect, {0, 0}, style.crossPromoSize,
                                {style.crossPromoSize.x / 2 + 24, style.crossPromoSize.y / 2 + style.infoBarHeight + 16});
  RectTransform* promoBackground = Stretched("Background", promo);
  Picture(promoBackground, "ui/panels/white");
  RectTransform* subtitle = Placed("Subtitle", promo, {0.5f, 1}, {style.crossPromoSize.x - 20, 36}, {0, -26});
  LumoText* subtitleText = Text(subtitle, TextStyleType::Default_Black, FontSize::Size20, engine::TextAnchor::MiddleCenter);
  RectTransform* icons = Stretched("Icons", promo, {16, 16, 48, 16});
  auto* promoTweener = promo->gameObject()->AddComponent<Tweener>();
  FadeIn(*promoTweener, *promo->gameObject(), 0.3f);
  WelcomeSceneCrossPromoIconsView* crossPromo = promo->gameObject()->AddComponent<WelcomeSceneCrossPromoIconsView>();
  // The view gets a factory along with its parts and can turn an ad into an object without knowing
  // how tiles are built.
  crossPromo->SetParts(promoTweener, promoBackground->gameObject(), subtitleText, icons,
                       [crossPromo](RectTransform& parent, const ICrossPromoAd& ad) {
                         // Inside this branch promo is the ad and hides the slot's rectangle of
                         // the same name. Only an ad that carries promotion data becomes a full
                         // tile and is registered with the view.
                         if (std::shared_ptr<CrossPromotion::CrossPromoAd> promo = ad.PromoAd()) {
                           MoreGamesIcon* tile = BuildMoreGamesIcon(parent, std::move(promo));
                           crossPromo->AddIcon(tile);
                           return tile->gameObject();
                         }
                         // Other ads get a plain picture with no badges, no click and no
                         // registration, but the caller still receives an object.
                         RectTransform* icon = Stretched("Icon", &parent);
                         Picture(icon, "ui_sprites/GameIcon")->SetPreserveAspect(true);
                         return icon->gameObject();
                       });
  parts.crossPromoIconsView = crossPromo;
  // Has to follow the last assignment to parts; a field filled in after this line would not be
  // part of what the view was given.
  view->SetParts(parts);

  // The scene's popups: the shared shade, the generic popup and the support form, opened without a queue.
  auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
  PopupManagerView* layer = popup_builders::BuildPopupManagerView(popupStyle, {}, &scene);
  // Both popups are built under the layer's own rectangle, which therefore has to exist first.
  auto* layerRect = layer->gameObject()->GetComponent<RectTransform>();
  GenericPopupWelcome* generic = popup_builders::BuildGenericPopupWelcome(*layerRect, popupStyle);
  SupportFormPopupWelcome* supportForm = popup_builders::BuildSupportFormPopupWelcome(*layerRect, popupStyle);
  auto* popups = layer->gameObject()->AddComponent<WelcomeScenePopupManagerView>();
  // The layer's builder returns only its manager view, so the shade is looked up among the layer's
  // children.
  popups->SetParts(layer->gameObject()->GetComponentInChildren<PopupModalBackground>(true), generic, supportForm);
  // Plain pointers to components on objects built above; the caller does not delete them.
  return {view, popups};
}

}  // namespace isle
