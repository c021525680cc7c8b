// isletown: flags, scene registration, the loop. Until the start-up scene exists, the first scene
// shows an island of tiles with a house and a line of text; drag and wheel move the camera.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_registry.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/texture.h"

namespace {

constexpr const char* kUsage =
    "usage: isletown [--headless] [--frames N] [--screenshot PATH] [--data-dir DIR] [--size WxH]\n";
constexpr double kFrameSeconds = 1.0 / 60;

struct Options {
  bool headless = false;
  std::optional<int> frames;
  std::string screenshot;
  std::string dataDir;
  int width = 1280;
  int height = 720;
};

bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// The options, or none after printing why they are wrong.
std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  auto fail = [](const std::string& why) -> std::optional<Options> {
    std::fprintf(stderr, "isletown: %s\n%s", why.c_str(), kUsage);
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    auto value = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--frames") {
      const auto text = value();
      int frames = 0;
      if (!text || !ParseInt(*text, frames) || frames < 1) return fail("--frames needs a whole number of at least 1");
      options.frames = frames;
    } else if (flag == "--screenshot") {
      const auto text = value();
      if (!text || text->empty()) return fail("--screenshot needs a file path");
      options.screenshot = *text;
    } else if (flag == "--data-dir") {
      const auto text = value();
      if (!text || text->empty()) return fail("--data-dir needs a folder");
      options.dataDir = *text;
    } else if (flag == "--size") {
      const auto text = value();
      const size_t x = text ? text->find('x') : std::string_view::npos;
      int width = 0;
      int height = 0;
      if (x == std::string_view::npos || !ParseInt(text->substr(0, x), width) ||
          !ParseInt(text->substr(x + 1), height) || width < 1 || height < 1 ||
          width > engine::OffscreenRenderer::kMaxSize || height > engine::OffscreenRenderer::kMaxSize) {
        return fail("--size needs WIDTHxHEIGHT in pixels, such as 1280x720");
      }
      options.width = width;
      options.height = height;
    } else {
      return fail("unknown flag '" + std::string(flag) + "'");
    }
  }
  if (options.headless && !options.frames) return fail("--headless needs --frames N");
  return options;
}

// The isometric grid's placement: a tile's position is its bottom corner.
constexpr float kTileWidth = 100;
constexpr float kTileHeight = 50;
constexpr int kGridSize = 12;

engine::Vector3 TilePosition(int u, int v) {
  return {(u - v) * kTileWidth * 0.5f, (u + v) * kTileHeight * -0.5f - kTileHeight, 0};
}

// The tile under a world point, or none off the grid.
std::optional<std::pair<int, int>> TileAt(engine::Vector3 world) {
  const float a = world.x / (kTileWidth * 0.5f);                        // u - v
  const float b = -(world.y + kTileHeight * 0.5f) / (kTileHeight * 0.5f);  // u + v
  const int u = static_cast<int>(std::lround((a + b) * 0.5f));
  const int v = static_cast<int>(std::lround((b - a) * 0.5f));
  if (u < 0 || v < 0 || u >= kGridSize || v >= kGridSize) return std::nullopt;
  return std::pair{u, v};
}

// Drag moves the camera with the pointer, the wheel zooms, Escape (the back key) quits.
class CameraDrag : public engine::Component {
 protected:
  void Update() override {
    auto* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    if (engine::Input::touchCount() == 1) {
      const engine::Touch touch = engine::Input::GetTouch(0);
      if (touch.phase == engine::TouchPhase::Moved) {
        const float unitsPerPixel = 2 * camera->orthographicSize() / static_cast<float>(camera->pixelHeight());
        const engine::Vector3 p = transform()->position();
        transform()->SetPosition({p.x - touch.deltaPosition.x * unitsPerPixel, p.y - touch.deltaPosition.y * unitsPerPixel, p.z});
      }
    }
    const float scroll = engine::Input::mouseScrollDelta().y;
    if (scroll != 0) {
      camera->SetOrthographicSize(std::clamp(camera->orthographicSize() * std::pow(0.9f, scroll), 100.0f, 2000.0f));
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) engine::Application::Quit();
  }
};

// A highlight on the tile under the mouse.
class TileCursor : public engine::Component {
 public:
  void Initialize(engine::Camera* camera) { _camera = camera; }

 protected:
  void Update() override {
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    const engine::Vector2 mouse = engine::Input::mousePosition();
    const auto tile = _camera != nullptr ? TileAt(_camera->ScreenToWorldPoint({mouse.x, mouse.y, 0})) : std::nullopt;
    sprite->SetEnabled(tile.has_value());
    if (tile) transform()->SetPosition(TilePosition(tile->first, tile->second));
  }

 private:
  engine::Camera* _camera = nullptr;
};

engine::Sprite LoadSprite(engine::Renderer& renderer, std::string_view asset, engine::Vector2 pivot) {
  const auto path = engine::Resources::FullPath(asset);
  return engine::Sprite::Create(renderer.LoadTexture(path ? path->string() : std::string(asset)), pivot, 1);
}

void BuildFirstScene(engine::Scene& scene, engine::Renderer& renderer) {
  engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->transform()->SetPosition({0, TilePosition(kGridSize / 2, kGridSize / 2).y + 60, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(360);
  camera->SetBackgroundColor({0.16f, 0.38f, 0.56f, 1});
  cameraObject->AddComponent<CameraDrag>();

  // Grass inside a ring of water.
  const engine::Sprite grass = LoadSprite(renderer, "pictures/tile_grass.png", {0.5f, 0});
  const engine::Sprite water = LoadSprite(renderer, "pictures/tile_water.png", {0.5f, 0});
  engine::GameObject* grid = scene.CreateGameObject("Grid");
  for (int v = 0; v < kGridSize; ++v) {
    for (int u = 0; u < kGridSize; ++u) {
      const bool shore = u == 0 || v == 0 || u == kGridSize - 1 || v == kGridSize - 1;
      engine::GameObject* tile = engine::GameObject::Create("Tile", grid->transform());
      tile->transform()->SetLocalPosition(TilePosition(u, v));
      auto* sprite = tile->AddComponent<engine::SpriteRenderer>();
      sprite->SetSprite(shore ? water : grass);
      sprite->SetSortingLayerName("Ground");
    }
  }

  engine::GameObject* cursor = scene.CreateGameObject("Cursor");
  auto* cursorSprite = cursor->AddComponent<engine::SpriteRenderer>();
  cursorSprite->SetSprite(grass);
  cursorSprite->SetColor({1, 0.95f, 0.4f, 0.55f});
  cursorSprite->SetSortingLayerName("Ground");
  cursorSprite->SetSortingOrder(1);
  cursor->AddComponent<TileCursor>()->Initialize(camera);

  engine::GameObject* house = scene.CreateGameObject("House");
  house->transform()->SetPosition(TilePosition(5, 6));
  auto* houseSprite = house->AddComponent<engine::SpriteRenderer>();
  houseSprite->SetSprite(LoadSprite(renderer, "pictures/house.png", {0.5f, 0}));
  houseSprite->SetSortingLayerName("Buildings");
  houseSprite->SetSortingOrder((5 + 6) * 10);

  const auto fontPath = engine::Resources::FullPath("fonts/DejaVuSans.ttf");
  engine::GameObject* title = scene.CreateGameObject("Title");
  title->transform()->SetPosition({0, 40, 0});
  auto* text = title->AddComponent<engine::TextRenderer>();
  text->SetFont(engine::Font::Load(fontPath ? fontPath->string() : "fonts/DejaVuSans.ttf", 36));
  text->SetText("Isletown: drag to move, wheel to zoom");
  text->SetSortingLayerName("Overlay");
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(argc, argv);
  if (!options) return 2;
  if (!options->dataDir.empty()) engine::Application::SetPersistentDataPath(options->dataDir);
  engine::Application::SetBatchMode(options->headless);

  engine::Loop loop;
  std::unique_ptr<engine::Renderer> renderer;
  if (options->headless) {
    renderer = engine::OffscreenRenderer::Create(options->width, options->height);
  } else {
    renderer = engine::WindowRenderer::Create({options->width, options->height, "Isletown", true});
  }
  if (renderer == nullptr) {
    std::fprintf(stderr, "isletown: no renderer could be started (try --headless)\n");
    return 1;
  }
  engine::FrameRenderer frames(loop, *renderer);
  engine::SdlInputSource input;
  engine::Input::SetSource(&input);
  input.QuitRequestedEvent.Add([&] { loop.RequestQuit(); });
  input.FocusChangedEvent.Add([&](bool focused) { loop.SetFocused(focused); });
  loop.PollEvent.Add([] { engine::Input::Poll(); });
  // Without a wish of its own the game runs at 60 frames a second rather than spinning.
  if (engine::Application::targetFrameRate() <= 0) engine::Application::SetTargetFrameRate(60);

  engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
  engine::SceneRegistry::Register("FirstScene", [&](engine::Scene& scene) { BuildFirstScene(scene, *renderer); });
  engine::SceneManager::LoadScene("FirstScene");

  bool screenshotWritten = options->screenshot.empty();
  auto requestScreenshot = [&] {
    frames.RequestScreenshot(options->screenshot, [&](bool written) { screenshotWritten = written; });
  };
  if (options->frames) {
    for (int frame = 0; frame < *options->frames && !loop.quitRequested(); ++frame) {
      if (frame == *options->frames - 1 && !options->screenshot.empty()) requestScreenshot();
      loop.Step(kFrameSeconds);
    }
  } else {
    loop.Run();
    if (!options->screenshot.empty()) {
      requestScreenshot();
      frames.DrawFrame();
    }
  }
  engine::Input::SetSource(nullptr);
  if (!screenshotWritten) {
    std::fprintf(stderr, "isletown: the screenshot could not be written to %s\n", options->screenshot.c_str());
    return 1;
  }
  return 0;
}
