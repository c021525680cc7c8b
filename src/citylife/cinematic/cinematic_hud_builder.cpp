/*
 * Assembles the bars' object tree from CinematicStyle and hands it to a CinematicHUD. The root
 * carries the canvas and one Tweener, to which each bar adds its own slide track, so both bars
 * move in one playback. The dimming shade is created before the bars, and each text is a child of
 * its bar, so it travels with it. The HUD comes last, once the objects it drives exist.
 */
#include "src/citylife/cinematic/cinematic_hud_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_style.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/citylife/cinematic/cinematic_bar_tint.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/materials/modal_background.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

namespace {

using engine::RectTransform;

// Anchors at opposite corners with zero offsets make the rect fill its parent and follow its size.
RectTransform* Stretched(const char* name, RectTransform* parent) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

engine::Image* Picture(RectTransform* rect, const std::string& key, bool raycastTarget) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetRaycastTarget(raycastTarget);
  return image;
}

// The text may shrink to half its font size, rounded down, to fit: a title of 34 can go down to
// 17. The object starts inactive; the HUD switches it on when a request brings a text.
LumoText* Label(RectTransform* rect, int fontSize, engine::Color color) {
  auto* text = rect->gameObject()->AddComponent<LumoText>();
  text->SetFontSize(fontSize);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetColor(color);
  text->SetDesignedAlignment(engine::TextAnchor::MiddleCenter);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextMinSize(fontSize / 2);
  text->SetResizeTextMaxSize(fontSize);
  text->SetRaycastTarget(false);
  rect->gameObject()->SetActive(false);
  return text;
}

// A bar along one edge: at rest beyond that edge, shown at its anchored position 0.
RectTransform* Bar(const char* name, RectTransform* parent, bool top, const CinematicStyle::Bars& style,
                   Tweener& tweener, CinematicBarTint*& gradient) {
  RectTransform* bar = RectTransform::Create(name, parent);
  // The pivot lies on the same edge as the anchors, so position 0 puts the bar just inside the
  // screen and an offset of its own height just outside. With a height of 112 the top bar slides
  // from 112 to 0 and the bottom one from -112 to 0.
  const float edge = top ? 1.0f : 0.0f;
  bar->SetAnchors({0, edge}, {1, edge});
  bar->SetPivot({0.5f, edge});
  bar->SetSizeDelta({0, style.height});
  bar->SetAnchoredPosition({0, top ? style.height : -style.height});
  engine::Image* image = Picture(bar, top ? style.topPicture : style.bottomPicture, false);
  gradient = bar->gameObject()->AddComponent<CinematicBarTint>();
  gradient->SetImage(image);
  // The image and styles must be in place before ApplyStyle, which looks the colour up once; a
  // later change to the map does not recolour the picture.
  gradient->SetStyles(style.bannerGradients);
  gradient->ApplyStyle(BannerGradientType::Default_Black);

  auto* slide = bar->gameObject()->AddComponent<AnchoredPositionYTweenerTrack>();
  slide->SetComponent(bar);
  slide->SetFrom(top ? style.height : -style.height);
  slide->SetTo(0);
  slide->SetDuration(style.slideSeconds);
  slide->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener.AddTrack(slide);
  return bar;
}

}  // namespace

CinematicHUD* CinematicHUDBuilder::Build(engine::Scene& scene) {
  const CinematicStyle::Bars style = CinematicStyle::Load().bars;
  engine::GameObject* root = scene.CreateGameObject("Cinematic HUD");
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*root);
  auto* rootRect = root->GetComponent<RectTransform>();
  auto* tweener = root->AddComponent<Tweener>();

  CinematicHUD::SceneObjects objects;
  objects.tweener = tweener;

  RectTransform* dim = Stretched("Modal Background", rootRect);
  // The shade is the only raycast target built here; the bars and labels are not.
  Picture(dim, style.modalBackgroundPicture, true)->SetColor(style.modalBackgroundColor);
  // Without a show tweener the shade switches at once; it switches itself off when it wakes.
  auto* modal = dim->gameObject()->AddComponent<ModalBackground>();
  objects.modalBackground = modal;

  CinematicBarTint* topGradient = nullptr;
  CinematicBarTint* bottomGradient = nullptr;
  RectTransform* top = Bar("Top Bar", rootRect, true, style, *tweener, topGradient);
  RectTransform* bottom = Bar("Bottom Bar", rootRect, false, style, *tweener, bottomGradient);
  objects.bannerGradients = {topGradient, bottomGradient};
  objects.titleText = Label(Stretched("Title", top), style.titleFontSize, style.textColor);
  objects.bottomText = Label(Stretched("Bottom Text", bottom), style.bottomFontSize, style.textColor);

  auto* hud = root->AddComponent<CinematicHUD>();
  hud->SetSceneObjects(std::move(objects));
  return hud;
}

}  // namespace isle
