// The renderer: makes textures and draws a frame's draw list through orthographic views, into the
// screen or into a render texture. Two backends share all of this and differ only in where the
// screen is: WindowRenderer (a window) and OffscreenRenderer (a surface in memory).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"
#include "engine/base/vector.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Window;
struct SDL_Texture;

namespace engine {

class DrawList;
class Font;
class Texture;
struct Affine2D;
struct DrawCommand;
struct OrthographicView;

class Renderer {
 public:
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  // The screen in pixels, as of the last BeginFrame.
  int width() const { return _width; }
  int height() const { return _height; }
  Vector2 size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

  // Failures (missing file, corrupt data) are logged and give a magenta placeholder texture.
  std::shared_ptr<Texture> LoadTexture(const std::string& path);
  std::shared_ptr<Texture> LoadTextureFromBytes(std::span<const std::uint8_t> bytes, const std::string& name);
  // Pixels in rows from the bottom row up.
  std::shared_ptr<Texture> CreateTexture(int width, int height, std::span<const Color32> pixels,
                                         const std::string& name = {});
  std::shared_ptr<Texture> CreateRenderTexture(int width, int height, const std::string& name = {});
  // White text on transparent, to be tinted when drawn; null for empty text.
  std::shared_ptr<Texture> CreateTextTexture(const Font& font, std::string_view text);
  // The texture's pixels turned to their luminance, alpha kept; null (and logged) when the texture
  // cannot be read back.
  std::shared_ptr<Texture> CreateGreyscaleCopy(const Texture& texture);

  // Picks up a changed screen size and clears the screen to black.
  void BeginFrame();
  // Draws the list as the view sees it. With a target, the view's viewport is within the target.
  void Render(const DrawList& list, const OrthographicView& view, std::optional<Color> clear,
              Texture* target = nullptr);
  // Shows the frame; offscreen it finishes drawing into memory.
  virtual void Present();
  // While off, frames are worked out as ever but no pixel is drawn: for a test that reads none.
  void SetRasterizing(bool rasterizing) { _rasterizing = rasterizing; }
  bool rasterizing() const { return _rasterizing; }

  // The screen, or a render target, in rows from the bottom up; (x, y) from the bottom-left.
  std::vector<Color32> ReadPixels(Texture* target = nullptr);
  Color32 ReadPixel(int x, int y, Texture* target = nullptr);
  // Writes the screen as a PNG; the file appears whole or not at all.
  bool Screenshot(const std::string& path);

  virtual const char* backendName() const = 0;
  virtual float dpi() const { return 96; }
  SDL_Renderer* native() const { return _renderer; }

 protected:
  explicit Renderer(SDL_Renderer* renderer);
  void ReleaseRenderer();

 private:
  std::shared_ptr<Texture> Placeholder(const std::string& name, int width, int height);
  std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& name);
  void DrawQuad(const DrawCommand& command, const Affine2D& toTarget);
  void DrawMesh(const DrawCommand& command, const Affine2D& toTarget);
  void DrawGeometry(const DrawCommand& command, const Affine2D& toTarget);
  // Copies the vertices as one rectangle when they make one; false when they do not.
  bool CopyUprightQuad(const Texture& source, SDL_Texture* texture);

  bool _rasterizing = true;
  SDL_Renderer* _renderer;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);  // textures check it before freeing themselves
  int _width = 0;
  int _height = 0;
  struct { float x0, y0, x1, y1; } _clip{};
  std::vector<SDL_Vertex> _vertices;  // reused between meshes
  std::vector<int> _clippedIndices;   // reused for geometry cut to the target
};

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Isletown";
  bool vsync = true;
};

// A resizable, high-DPI aware window with a hardware renderer (software when there is none).
class WindowRenderer final : public Renderer {
 public:
  // Null (and logged) when no window can be opened.
  static std::unique_ptr<WindowRenderer> Create(const WindowOptions& options);
  ~WindowRenderer() override;
  void Present() override;
  const char* backendName() const override { return "window"; }
  float dpi() const override;

 private:
  WindowRenderer(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Window* _window;
};

// SDL's software renderer drawing into memory on the dummy video driver: no display needed.
class OffscreenRenderer final : public Renderer {
 public:
  static constexpr int kMaxSize = 16384;
  // Null (and logged) for a size outside 1..kMaxSize or when SDL cannot start.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
  ~OffscreenRenderer() override;
  const char* backendName() const override { return "offscreen"; }

 private:
  OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer);
  SDL_Surface* _surface;
};

}  // namespace engine
