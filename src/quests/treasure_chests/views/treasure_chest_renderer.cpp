/*
 * Films the chest with a camera of its own on a remote stage and offers the result as a texture
 * for a picture on the screen. Create builds the stage and leaves it switched off; Show builds a
 * chest, gives the camera a texture and switches the stage on; Remove takes all that back. Each
 * new texture is announced through RenderTextureChangedEvent, also when Update finds that the
 * screen size has changed. ChestWorldPoint goes the other way, from a point on the picture to one
 * on the stage.
 */
#include "src/quests/treasure_chests/views/treasure_chest_renderer.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/animation/animation_curve.h"
#include "src/citylife/audio/animation_sfx_trigger.h"
#include "src/foundations/tweener/renderer_tweener_tracks.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweener.h"
#include "src/services/particles/spawned_particles_template.h"
#include "src/quests/treasure_chests/views/treasure_chest_asset_settings.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

namespace {

// Far from every island and map, so no other camera sees the chest and this one sees nothing else.
constexpr engine::Vector3 StagePosition{0, 5000, 0};
// World units from the middle of the screen to its top: the chest fills about half the height.
constexpr float StageSize = 160;
// Where the lid turns, from the middle of the chest's pictures.
constexpr engine::Vector3 HingePosition{46, 6, 0};
// The chest stands below the middle, so the cards have room above it.
constexpr engine::Vector3 ChestPosition{0, -56, 0};
// A landmark's reveal moves the camera in on the opened chest.
constexpr float LandmarkStageSize = 96;
// Together with the size of 96 this frames the stage from -132 to 60 instead of -160 to 160, so
// the chest's origin at -56 lies 20 below the middle.
constexpr float LandmarkCameraY = -36;
// Shared by both tracks, so the zoom and the move end together.
constexpr float LandmarkCameraSeconds = 1.1f;

// The camera's move for a landmark; stopped and reset, it frames the whole stage again.
Tweener* BuildCameraTweener(engine::Camera& camera) {
  engine::GameObject* object = camera.gameObject();
  auto* tweener = object->AddComponent<Tweener>();
  const engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  auto* zoom = object->AddComponent<CameraOrthographicSizeTweenerTrack>();
  zoom->SetComponent(&camera);
  // The tracks start from what Create gives the camera, a size of 160 and a local height of 0;
  // change one and the other must follow, or a reset won't restore the normal frame.
  zoom->SetFrom(StageSize);
  zoom->SetTo(LandmarkStageSize);
  zoom->SetDuration(LandmarkCameraSeconds);
  zoom->SetCurve(ease);
  tweener->AddTrack(zoom);
  auto* move = object->AddComponent<TransformLocalPositionYTweenerTrack>();
  move->SetComponent(object->transform());
  move->SetFrom(0);
  move->SetTo(LandmarkCameraY);
  move->SetDuration(LandmarkCameraSeconds);
  move->SetCurve(ease);
  tweener->AddTrack(move);
  return tweener;
}

// Higher orders are drawn on top: light 0, inside 1, body 2, lid 3, flying reward 5. An empty
// sprite name makes a part without a picture, as the flying reward starts out.
engine::SpriteRenderer* Part(const char* name, engine::Transform& parent, const std::string& sprite, int order,
                             engine::Vector3 position = {}) {
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform()->SetLocalPosition(position);
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  if (!sprite.empty()) renderer->SetSprite(engine::SpriteLibrary::Load(sprite));
  renderer->SetSortingOrder(order);
  return renderer;
}

}  // namespace

TreasureChestRenderer::TreasureChestRenderer() : _animations(std::make_unique<engine::AnimationLibrary>()) {}
// Defaulted here, where the animation library's header is included, because unique_ptr needs the
// complete type to delete it.
TreasureChestRenderer::~TreasureChestRenderer() = default;

TreasureChestRenderer* TreasureChestRenderer::Create() {
  engine::GameObject* root = engine::GameObject::Create("Treasure Chest Renderer");
  root->transform()->SetPosition(StagePosition);
  engine::GameObject* cameraObject = engine::GameObject::Create("Treasure Chest Camera", root->transform());
  // Ten units in front of the chest's plane, which ChestWorldPoint measures again as 0 - (-10) =
  // 10.
  cameraObject->transform()->SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(StageSize);
  // Zero alpha, so whatever lies behind the picture shows around the chest.
  camera->SetBackgroundColor({0, 0, 0, 0});
  engine::GameObject* parent = engine::GameObject::Create("Chest Parent", root->transform());
  parent->transform()->SetLocalPosition(ChestPosition);
  auto* renderer = root->AddComponent<TreasureChestRenderer>();
  // Has to be set before the first Show, since BuildChest hands this tweener on to the chest's
  // view.
  renderer->_cameraTweener = BuildCameraTweener(*camera);
  std::string particlesError;
  // A failed load is only logged: the pointer stays null and is handed to the chest's view like
  // that.
  if (std::optional<SpawnedParticlesTemplate> taps = SpawnedParticlesTemplate::Load(TreasureChestTapParticlesPath, &particlesError)) {
    renderer->_tapParticles = std::make_shared<const SpawnedParticlesTemplate>(std::move(*taps));
  } else {
    engine::Log::Warning("The chest's tap particles are missing: " + particlesError);
  }
  renderer->Initialize(*camera, *parent->transform());
  return renderer;
}

// Notes the screen size, so that Update reacts to a later change only, and switches the stage off
// until Show.
void TreasureChestRenderer::Initialize(engine::Camera& camera, engine::Transform& chestParent) {
  _camera = &camera;
  _chestParent = &chestParent;
  _resolutionX = static_cast<float>(engine::Screen::width());
  _resolutionY = static_cast<float>(engine::Screen::height());
  gameObject()->SetActive(false);
}

// While a chest is standing it is returned as it is, and the type and rewards passed in are
// ignored. Another chest needs Remove first.
TreasureChestView* TreasureChestRenderer::Show(TreasureChestType type,
                                               std::vector<std::optional<TreasureChestRewardItem>> rewards) {
  if (TreasureChestView* chest = _chestInstance.get()) return chest;
  TreasureChestView* chest = BuildChest(type);
  chest->Initialize(std::move(rewards));
  // Set before UpdateTexture, which does nothing without a chest. The texture in turn comes before
  // the stage is switched on, so the camera has its target by the time it draws.
  _chestInstance = chest;
  UpdateTexture();
  gameObject()->SetActive(true);
  return chest;
}

// Puts the chest together from sprites whose names share one stem, with _inside, _body and _lid
// added. The stem comes from the chest's settings when there are any, otherwise from the type's
// name. An unknown type is built as a wooden chest.
TreasureChestView* TreasureChestRenderer::BuildChest(TreasureChestType type) {
  const TreasureChestType kind = type == TreasureChestType::Unknown ? TreasureChestType::Wooden : type;
  std::string name = "treasure_chests/" + std::string(NameOf(kind));
  if (TreasureChestAssetSettingsAssetCollection::ContainsAsset(kind)) {
    if (const TreasureChestAssetSettingsPtr settings = TreasureChestAssetSettingsAssetCollection::GetAsset(kind)) {
      name = settings->TreasureChestPopupSettings().treasureChestPrefab;
    }
  }
  engine::GameObject* root = engine::GameObject::Create("Treasure Chest", _chestParent);
  engine::GameObject* body = engine::GameObject::Create("Chest", root->transform());
  engine::SpriteRenderer* light = Part("Light", *body->transform(), "treasure_chests/light", 0, {0, 36, 0});
  // Starts fully transparent, so a closed chest shows no glow.
  light->SetColor({1, 1, 1, 0});
  Part("Inside", *body->transform(), name + "_inside", 1);
  Part("Body", *body->transform(), name + "_body", 2);
  engine::GameObject* hinge = engine::GameObject::Create("Hinge", body->transform());
  hinge->transform()->SetLocalPosition(HingePosition);
  // The offset cancels the hinge's own: 46 - 46 = 0 and 6 - 6 = 0. The closed lid therefore lines
  // up with the body, yet turning the hinge swings it around (46, 6). Moving the hinge needs no
  // change here.
  Part("Lid", *hinge->transform(), name + "_lid", 3, {-HingePosition.x, -HingePosition.y, 0});

  auto* view = root->AddComponent<TreasureChestView>();
  auto* sfx = root->AddComponent<AnimationSfxTrigger>();
  auto* animator = root->AddComponent<engine::Animator>();
  animator->SetController(_animations->GetController("treasure_chest"));
  // The factory below captures these two pointers instead of the renderer. It may be called only
  // while the animation library and this chest's root exist.
  engine::AnimationLibrary* animations = _animations.get();
  engine::Transform* rewardsParent = root->transform();
  view->SetParts({.animator = animator,
                  .animationSfxTrigger = sfx,
                  .cameraTweener = _cameraTweener,
                  .makeFlyingReward = [animations, rewardsParent]() -> TreasureChestFlyingReward* {
                    engine::GameObject* flying = engine::GameObject::Create("Flying Reward", rewardsParent);
                    Part("Sprite", *flying->transform(), "", 5);
                    auto* reward = flying->AddComponent<TreasureChestFlyingReward>();
                    flying->AddComponent<engine::Animator>()->SetController(
                        animations->GetController("treasure_chest_flying_reward"));
                    return reward;
                  },
                  .tapParticles = _tapParticles});
  return view;
}

// Turns the screen point into a fraction of the picture, then into the camera's pixels, then into
// the world. On a picture 1000 wide that starts at 100, a point at 350 gives u = 0.25, which is
// pixel 500 of a camera 2000 wide. Points outside the picture give nothing.
std::optional<engine::Vector3> TreasureChestRenderer::ChestWorldPoint(const engine::RectTransform& picture,
                                                                       engine::Vector2 screenPoint) const {
  if (_camera == nullptr) return std::nullopt;
  // The picture is drawn straight onto the screen and shows the whole texture stretched over it.
  const auto corners = picture.GetWorldCorners();
  // Corners 0 and 2 are opposite ones, so their difference is the picture's size. The check after
  // it keeps a collapsed picture from causing a division by zero.
  const float width = corners[2].x - corners[0].x;
  const float height = corners[2].y - corners[0].y;
  if (width <= 0 || height <= 0) return std::nullopt;
  const float u = (screenPoint.x - corners[0].x) / width;
  const float v = (screenPoint.y - corners[0].y) / height;
  if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
  const float depth = _chestParent != nullptr ? _chestParent->position().z : 0;
  const float distance = depth - _camera->transform()->position().z;
  engine::Vector3 world = _camera->ScreenToWorldPoint(
      {u * static_cast<float>(_camera->pixelWidth()), v * static_cast<float>(_camera->pixelHeight()), distance});
  // Sets the depth to exactly the chest's plane, free of rounding from the conversion.
  world.z = depth;
  return world;
}

// Makes a texture as large as the screen and points the camera at it before telling the listeners,
// who must then swap the old texture for this one. Without a chest, a camera or a renderer nothing
// changes.
void TreasureChestRenderer::UpdateTexture() {
  if (_chestInstance.get() == nullptr || _camera == nullptr) return;
  engine::Renderer* renderer = engine::SpriteLibrary::renderer();
  if (renderer == nullptr) return;
  _chestRenderTexture.reset();
  _chestRenderTexture =
      renderer->CreateRenderTexture(engine::Screen::width(), engine::Screen::height(), "TreasureChestTexture");
  _camera->SetTargetTexture(_chestRenderTexture);
  RenderTextureChangedEvent.Fire(_chestRenderTexture);
}

void TreasureChestRenderer::Update() {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // Sizes are whole pixels kept as floats, so half a pixel separates the cases: 1080 to 1081
  // differs by 1 and counts as a change, an equal size does not.
  if (std::abs(width - _resolutionX) < 0.5f && std::abs(height - _resolutionY) < 0.5f) return;
  _resolutionX = width;
  _resolutionY = height;
  UpdateTexture();
}

// Works without a chest as well. RenderTextureChangedEvent isn't fired here, so whoever shows the
// texture has to let go of it separately.
void TreasureChestRenderer::Remove() {
  gameObject()->SetActive(false);
  if (TreasureChestView* chest = _chestInstance.get()) engine::Destroy(chest->gameObject());
  // Cleared at once, so that the next Show builds a new chest instead of returning the destroyed
  // one.
  _chestInstance = nullptr;
  // The camera lets go of the texture before the renderer gives up its own hold on it.
  if (_camera != nullptr) _camera->SetTargetTexture(nullptr);
  _chestRenderTexture.reset();
}

// Detaches the camera in the same order as Remove; the chest needs no separate step, being a child
// of this object.
void TreasureChestRenderer::OnDestroy() {
  if (_camera != nullptr) _camera->SetTargetTexture(nullptr);
  _chestRenderTexture.reset();
}

}  // namespace isle
