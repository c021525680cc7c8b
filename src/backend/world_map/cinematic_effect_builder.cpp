/*
 * Builds the object tree for the cinematic cover in code and hands it to a CinematicEffect. Sizes,
 * colours, sprite keys and timing come mostly from CinematicStyle, while the flight paths are
 * fixed here. Each part is created first and noted in a SceneObjects, and the effect receives the
 * whole set at the end, which also puts it in its hidden state.
 */
#include "src/backend/world_map/cinematic_effect_builder.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/citylife/cinematic/cinematic_style.h"
#include "src/foundations/tweener/tweener.h"
#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/canvas_scaler/lumo_canvas_scaler.h"
#include "src/gui/text/lumo_text.h"

namespace isle {

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Anchors and pivot are all at the centre, so the offset is measured from the middle of the parent
// to the middle of the new rect, and the size does not follow the parent's.
RectTransform* Placed(const char* name, RectTransform* parent, Vector2 size, Vector2 offset = {}) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(offset);
  return rect;
}

// The picture is not a raycast target, so it takes no pointer input itself.
engine::Image* Picture(RectTransform* rect, const std::string& key) {
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteLibrary::Load(key));
  image->SetRaycastTarget(false);
  return image;
}

// A flight across the screen between two points beyond its edges, on its own tweener.
void Fly(Tweener& tweener, RectTransform* plane, Vector2 from, Vector2 to, float seconds) {
  // The track sits on the plane but is played by the tweener passed in. Each plane is given two
  // such tracks, one for each tweener.
  auto* track = plane->gameObject()->AddComponent<RectTransformAnchoredPositionTweenerTrack>();
  track->SetComponent(plane);
  track->SetFrom({from.x, from.y, 0});
  track->SetTo({to.x, to.y, 0});
  track->SetDuration(seconds);
  track->SetCurve(engine::AnimationCurve::EaseInOut(0, 0, 1, 1));
  tweener.AddTrack(track);
}

}  // namespace

CinematicEffect* CinematicEffectBuilder::Build(engine::Scene& scene) {
  const CinematicStyle::Transition style = CinematicStyle::Load().transition;
  engine::GameObject* root = scene.CreateGameObject("Cinematic Effect");
  // At the origin: the canvas places itself in world space before its camera.
  CinematicEffect::SceneObjects objects;

  engine::GameObject* cameraObject = engine::GameObject::Create("Cinematic Camera", root->transform());
  cameraObject->transform()->SetLocalPosition({0, OriginY, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // Nothing is cleared, so what was drawn before stays visible through the cover while it is
  // partly transparent.
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(style.cameraDepth);
  objects.camera = camera;

  engine::GameObject* canvasObject = engine::GameObject::Create("Cinematic Canvas", root->transform());
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  // Ties the canvas to this camera, which is why CinematicEffect can switch the whole cover on and
  // off through the camera alone.
  canvas->SetWorldCamera(camera);
  canvas->SetPlaneDistance(5);
  canvas->SetSortingOrder(style.sortingOrder);
  LumoCanvasScaler::AddScreenSizeScaler(*canvasObject);
  objects.canvasGroup = canvasObject->AddComponent<engine::CanvasGroup>();
  auto* rootRect = canvasObject->GetComponent<RectTransform>();

  RectTransform* cover = Placed("Background", rootRect, {style.coverSize, style.coverSize});
  Picture(cover, style.coverPicture);
  // LoadScale is the size at which a fade-in ends and a fade-out begins. An instant fade never
  // sets the scale, so it relies on this value or on the one the last scaled fade left.
  cover->transform()->SetLocalScale({CinematicEffect::LoadScale, CinematicEffect::LoadScale, 1});
  objects.background = cover->transform();

  RectTransform* loading = Placed("Loading Text", rootRect, {900, 80}, style.loadingTextOffset);
  auto* text = loading->gameObject()->AddComponent<LumoText>();
  text->SetFontSize(style.loadingFontSize);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetColor(style.loadingTextColor);
  text->SetDesignedAlignment(engine::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  // Stays off until a fade-in brings a text that is not empty.
  loading->gameObject()->SetActive(false);
  objects.loadingText = text;

  // A style entry names only the common prefix, so both sprites must exist under that prefix with
  // these two endings.
  const auto sprites = [](const std::string& prefix) {
    return PlaneSprites{engine::SpriteLibrary::Load(prefix + "_TopRight"), engine::SpriteLibrary::Load(prefix + "_BottomLeft")};
  };
  objects.eventPlaneSprites = sprites(style.eventPlanes);
  objects.islandVisitingPlaneSprites = sprites(style.islandVisitingPlanes);

  // Both flights start and end beyond the screen's corners, so a plane at rest is never seen.
  const Vector2 far{900, 520};
  // The name tells the corner the plane flies towards, not where it starts. It goes from (-900,
  // -260) to (900, 640), and the other one mirrors it from (900, 260) to (-900, -640). The offset
  // here equals the start of the flight, so the plane does not jump when its first flight begins.
  RectTransform* topRight = Placed("Top Right Plane", rootRect, style.planeSize, {-far.x, -far.y + 260});
  // Only a starting picture: a fade-in for an event or a visit replaces it on both planes.
  objects.topRightPlaneImage = Picture(topRight, style.islandVisitingPlanes + "_TopRight");
  RectTransform* bottomLeft = Placed("Bottom Left Plane", rootRect, style.planeSize, {far.x, far.y - 260});
  objects.bottomLeftPlaneImage = Picture(bottomLeft, style.islandVisitingPlanes + "_BottomLeft");

  // Both tweeners get the same paths and duration. They are separate objects because
  // CinematicEffect plays the one that matches the transition and checks each of them for being
  // finished.
  engine::GameObject* inObject = engine::GameObject::Create("Airplanes In", root->transform());
  auto* in = inObject->AddComponent<Tweener>();
  Fly(*in, topRight, {-far.x, -far.y + 260}, {far.x, far.y + 120}, style.flightSeconds);
  Fly(*in, bottomLeft, {far.x, far.y - 260}, {-far.x, -far.y - 120}, style.flightSeconds);
  engine::GameObject* outObject = engine::GameObject::Create("Airplanes Out", root->transform());
  auto* out = outObject->AddComponent<Tweener>();
  Fly(*out, topRight, {-far.x, -far.y + 260}, {far.x, far.y + 120}, style.flightSeconds);
  Fly(*out, bottomLeft, {far.x, far.y - 260}, {-far.x, -far.y - 120}, style.flightSeconds);
  objects.inTransitionTweener = in;
  objects.outTransitionTweener = out;

  // The component begins with null scene objects, which its methods check for, so it can exist
  // before the next line fills them in. SetSceneObjects then makes the cover transparent and turns
  // its camera off, so nothing shows until the first fade-in.
  auto* effect = root->AddComponent<CinematicEffect>();
  effect->SetSceneObjects(std::move(objects));
  return effect;
}

}  // namespace isle
