/*
 * Draws lists of sprites, meshes and free geometry through an SDL renderer, to the screen or into
 * a render texture, and creates textures and reads pixels back. Render chooses the target, turns
 * the view's rectangle into _clip and passes the commands in list order to DrawGeometry, DrawMesh
 * or DrawQuad; the first two share _vertices and _clippedIndices as scratch, so their contents
 * last for one command. The engine counts rows and y from the bottom and SDL from the top, so both
 * are flipped on the way through. The window and offscreen classes own what the renderer draws on,
 * and release the renderer before it.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <climits>
#include <cstddef>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh.h"
#include "engine/render/orthographic_view.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// SDL's software renderer draws textured triangles that reach far beyond the target with garbled
// texture coordinates, so triangles that leave the area are cut to it first (position, colour and
// texture coordinate interpolated along the cut edges) and the pieces fanned into triangles.
struct ClipVertex {
  // The colour channels stay floats on the 0 to 255 scale, so several cuts in a row do not pile up
  // rounding errors; FromClip rounds once at the end.
  float x, y, r, g, b, a, u, v;
};

ClipVertex ToClip(const SDL_Vertex& v) {
  return {v.position.x, v.position.y, static_cast<float>(v.color.r), static_cast<float>(v.color.g),
          static_cast<float>(v.color.b), static_cast<float>(v.color.a), v.tex_coord.x, v.tex_coord.y};
}

SDL_Vertex FromClip(const ClipVertex& c) {
  // Clamped before the cast because interpolated values can land slightly outside 0 to 255, and a
  // Uint8 would wrap around there.
  const auto channel = [](float value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); };
  return {{c.x, c.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}, {c.u, c.v}};
}

// The point at fraction t from a (t = 0) to b (t = 1). Position, colour and texture coordinate
// share the same t, which keeps the look along a cut edge as it was in the whole triangle.
ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
  const auto mix = [t](float p, float q) { return p + (q - p) * t; };
  return {mix(a.x, b.x), mix(a.y, b.y), mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a), mix(a.u, b.u), mix(a.v, b.v)};
}

// Keeps the part of the polygon where side(vertex) >= 0; side is linear in the position.
template <class Side>
void ClipPolygon(std::vector<ClipVertex>& polygon, std::vector<ClipVertex>& scratch, Side side) {
  // scratch lends its storage: the result is built there and swapped in at the end, so a chain of
  // cuts reuses the same two buffers.
  scratch.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ClipVertex& a = polygon[i];
    // The modulo pairs the last corner with the first, which closes the polygon.
    const ClipVertex& b = polygon[(i + 1) % polygon.size()];
    const float da = side(a), db = side(b);
    if (da >= 0) scratch.push_back(a);
    // The edge crosses the line when just one end is inside, so da - db cannot be 0 here. With da
    // = 3 and db = -1 the new corner lies at t = 3 / 4. A corner exactly on the line (da = 0) may
    // be added twice, which merely gives a fan triangle of no area.
    if ((da >= 0) != (db >= 0)) scratch.push_back(Between(a, b, da / (da - db)));
  }
  polygon.swap(scratch);
}

// Rewrites vertices and indices so that no triangle leaves the area by more than a pixel.
void CutToArea(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, float x0, float y0, float x1, float y1) {
  // One pixel of slack, so that shapes which end at the border, give or take rounding, are left as
  // they are. Triangles beyond it are cut to the exact area, without the slack.
  const auto inside = [&](const SDL_Vertex& v) {
    return v.position.x >= x0 - 1 && v.position.x <= x1 + 1 && v.position.y >= y0 - 1 && v.position.y <= y1 + 1;
  };
  // The common case: nothing sticks out, and both vectors stay untouched.
  if (std::all_of(vertices.begin(), vertices.end(), inside)) return;
  std::vector<SDL_Vertex> outVertices;
  std::vector<int> outIndices;
  std::vector<ClipVertex> polygon, scratch;
  // Written as t + 2 < size so that an empty list and one or two leftover indices at the end are
  // skipped without an unsigned underflow.
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(indices[t])];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(indices[t + 1])];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(indices[t + 2])];
    if (inside(a) && inside(b) && inside(c)) {
      // Corners are copied for each triangle, not shared as in the input, so the indices are
      // numbered anew from the current end of outVertices.
      const int first = static_cast<int>(outVertices.size());
      outVertices.insert(outVertices.end(), {a, b, c});
      outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
      continue;
    }
    // Each of the four cuts adds at most one corner to a convex polygon, so a triangle ends with
    // at most seven.
    polygon = {ToClip(a), ToClip(b), ToClip(c)};
    ClipPolygon(polygon, scratch, [x0](const ClipVertex& v) { return v.x - x0; });
    ClipPolygon(polygon, scratch, [x1](const ClipVertex& v) { return x1 - v.x; });
    ClipPolygon(polygon, scratch, [y0](const ClipVertex& v) { return v.y - y0; });
    ClipPolygon(polygon, scratch, [y1](const ClipVertex& v) { return y1 - v.y; });
    // Fewer than three corners are left when the triangle lies wholly outside; it is dropped.
    if (polygon.size() < 3) continue;
    const int first = static_cast<int>(outVertices.size());
    for (const ClipVertex& v : polygon) outVertices.push_back(FromClip(v));
    // The piece is convex, so a fan from its first corner covers it: five corners give the
    // triangles 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) outIndices.insert(outIndices.end(), {first, first + i, first + i + 1});
  }
  // Both are replaced together, since the new indices count into the new vertices.
  vertices.swap(outVertices);
  indices.swap(outIndices);
}

// The backend draws only texture coordinates inside [0, 1]. For a clamped texture each triangle is cut
// along the picture's edges (u or v = 0 or 1) into the pieces inside and the eight around it; in each
// outer piece the coordinate past the edge is squeezed into the border pixel, so the piece shows that
// pixel as clamping does. (Not onto the edge line itself: the software renderer draws nothing from a
// picture area of no width.)
void ClampTextureCoordinates(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, int textureWidth,
                             int textureHeight) {
  const auto inside = [](const SDL_Vertex& v) {
    return v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1;
  };
  // Textures mapped within their picture, edges included, need no cutting and keep their shared
  // vertices.
  if (std::all_of(vertices.begin(), vertices.end(), inside)) return;
  // The three bands along one axis: before the edge, on the picture, past it.
  struct Band {
    float low, high;
  };
  constexpr float kFar = std::numeric_limits<float>::infinity();
  constexpr Band kBands[] = {{-kFar, 0}, {0, 1}, {1, kFar}};
  std::vector<SDL_Vertex> outVertices;
  std::vector<int> outIndices;
  std::vector<ClipVertex> triangle, polygon, scratch;
  for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(indices[t])];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(indices[t + 1])];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(indices[t + 2])];
    // The nine-way cut is spent just on triangles that leave the picture; the others are copied
    // through.
    if (inside(a) && inside(b) && inside(c)) {
      const int first = static_cast<int>(outVertices.size());
      outVertices.insert(outVertices.end(), {a, b, c});
      outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
      continue;
    }
    triangle = {ToClip(a), ToClip(b), ToClip(c)};
    // Taken from the whole triangle before cutting, so its pieces on the same side are squeezed by
    // the same factor and still fit together along the cuts.
    const auto [minU, maxU] = std::minmax({a.tex_coord.x, b.tex_coord.x, c.tex_coord.x});
    const auto [minV, maxV] = std::minmax({a.tex_coord.y, b.tex_coord.y, c.tex_coord.y});
    // Past the low edge, 0 .. the farthest coordinate becomes 0 .. one pixel; past the high edge the same
    // from 1 down. Linear, so the piece keeps a plain texture mapping.
    const auto squeeze = [](float value, float low, float high, float pixel) {
      // With a picture 4 pixels wide, pixel is 0.25; if the lowest u is -2, then u = -1 becomes -1
      // / -2 * 0.25 = 0.125, and u = 0 stays 0. The test on low avoids a division by 0 when
      // rounding in a cut leaves a value just below 0 in a triangle that does not reach past the
      // edge.
      if (value < 0) return low < 0 ? value / low * pixel : 0.0f;
      // The mirror image of the low side: with the highest u at 3 and pixel 0.25, u = 2 becomes 1
      // - 1 / 2 * 0.25 = 0.875.
      if (value > 1) return high > 1 ? 1 - (value - 1) / (high - 1) * pixel : 1.0f;
      return value;
    };
    // At least 1, so a size of 0 cannot cause a division by zero.
    const float pixelU = 1.0f / static_cast<float>(std::max(textureWidth, 1));
    const float pixelV = 1.0f / static_cast<float>(std::max(textureHeight, 1));
    for (const Band& uBand : kBands) {
      // Neighbouring bands share their edge value, so no strip is lost between two pieces; a
      // triangle that just touches an edge may yield a piece of no area.
      for (const Band& vBand : kBands) {
        // Each pair of bands starts again from the uncut triangle, because ClipPolygon overwrites
        // its argument.
        polygon = triangle;
        // An infinite bound has nothing to cut away, so an outer band needs one cut on its axis
        // and the middle band two.
        if (uBand.low > -kFar) ClipPolygon(polygon, scratch, [&](const ClipVertex& v) { return v.u - uBand.low; });
        if (uBand.high < kFar) ClipPolygon(polygon, scratch, [&](const ClipVertex& v) { return uBand.high - v.u; });
        if (vBand.low > -kFar) ClipPolygon(polygon, scratch, [&](const ClipVertex& v) { return v.v - vBand.low; });
        if (vBand.high < kFar) ClipPolygon(polygon, scratch, [&](const ClipVertex& v) { return vBand.high - v.v; });
        if (polygon.size() < 3) continue;
        const int first = static_cast<int>(outVertices.size());
        for (ClipVertex v : polygon) {
          // The clamp takes off what rounding leaves beyond 0 or 1, as the backend skips
          // coordinates outside that range.
          v.u = std::clamp(squeeze(v.u, minU, maxU, pixelU), 0.0f, 1.0f);
          v.v = std::clamp(squeeze(v.v, minV, maxV, pixelV), 0.0f, 1.0f);
          outVertices.push_back(FromClip(v));
        }
        for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
          outIndices.insert(outIndices.end(), {first, first + i, first + i + 1});
        }
      }
    }
  }
  vertices.swap(outVertices);
  indices.swap(outIndices);
}

constexpr int kPlaceholderSize = 64;
// Also bounds window sizes and the limit published for the device. At this side the byte count of
// a texture, 16384 * 16384 * 4 = 1073741824, still fits an int.
constexpr int kMaxTextureSize = 16384;
constexpr Color32 kPlaceholderColor{255, 0, 255, 255};

// Checked before sizes are cast to size_t, where a negative number would turn into a huge one.
bool ValidSize(int width, int height) {
  return width >= 1 && height >= 1 && width <= kMaxTextureSize && height <= kMaxTextureSize;
}

// Allows for float error: 31.9995 counts as whole, 31.99 does not.
bool IsWhole(float v) { return std::fabs(v - std::round(v)) < 1e-3f; }

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The angle of v from the x axis, between -180 and 180. In target pixels y points down, so
// positive angles turn clockwise on screen, as SDL's rotation does.
double Degrees(Vector2 v) { return std::atan2(static_cast<double>(v.y), static_cast<double>(v.x)) * 180.0 / std::numbers::pi; }

void PublishGraphicsDevice(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // If SDL cannot describe the renderer, whatever was set before stays in place.
  if (SDL_GetRendererInfo(renderer, &info) != 0) return;
  SDL_version linked{};
  SDL_GetVersion(&linked);
  GraphicsDeviceInfo device;
  device.version = "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
                   std::to_string(linked.patch) + " " + (info.name != nullptr ? info.name : "");
  // SDL gives no shader model; an OpenGL context's version stands for it (4.5 gives 45), as the
  // engine's levels count. Drawing in software uses no shaders.
  device.shaderLevel = 0;
  if ((info.flags & SDL_RENDERER_ACCELERATED) != 0) {
    int major = 0;
    int minor = 0;
    if (SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major) == 0 &&
        SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor) == 0 && major > 0) {
      // The minor version is held to one digit so that it cannot spill into the major one's place:
      // 3.3 gives 33. If the queries fail the level stays 0, as for software.
      device.shaderLevel = major * 10 + std::clamp(minor, 0, 9);
    }
  }
  // A software renderer names no limit: its textures go as far as the engine lets them.
  const int side = std::min(info.max_texture_width, info.max_texture_height);
  device.maxTextureSize = side > 0 ? std::min(side, kMaxTextureSize) : kMaxTextureSize;
  GraphicsDevice::Set(std::move(device));
}
}  // namespace

// Takes over the SDL renderer, which ReleaseRenderer destroys. The output size is read at once so
// that _width and _height are usable before BeginFrame; the 96 passed to Screen holds until
// BeginFrame replaces it with dpi().
Renderer::Renderer(SDL_Renderer* renderer) : _renderer(renderer) {
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  Screen::Set(_width, _height, 96);  // so cameras can convert points before the first frame
  PublishGraphicsDevice(_renderer);
}

Renderer::~Renderer() { ReleaseRenderer(); }

// Can run twice: the window and offscreen destructors call it before they free what is drawn on,
// and the base destructor then finds _renderer null and does nothing.
void Renderer::ReleaseRenderer() {
  if (_renderer == nullptr) return;
  _alive.reset();  // SDL frees the textures with their renderer
  SDL_DestroyRenderer(_renderer);
  _renderer = nullptr;
}

// Stands in for a picture that could not be made, so callers get an object and not null. The size
// is clamped because measured text can come in as 0 wide or very long: 0x20 becomes 1x20. If even
// this texture cannot be created, the object is made around a null SDL texture.
std::shared_ptr<Texture> Renderer::Placeholder(const std::string& name, int width, int height) {
  width = std::clamp(width, 1, 4096);
  height = std::clamp(height, 1, 4096);
  // RGBA32 means the byte order r, g, b, a on both little and big endian machines, so an array of
  // Color32 can be handed over as it is.
  SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture != nullptr) {
    std::vector<Color32> pixels(static_cast<size_t>(width) * height, kPlaceholderColor);
    // The last argument is the length of a row in bytes, four for each pixel.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return std::make_shared<Texture>(Texture::Key{}, texture, width, height, name, true, false, _alive);
}

// Takes ownership of the surface, which must not be null, and frees it whether or not the texture
// can be made. The width and height are therefore copied out first, and callers must not use the
// surface afterwards.
std::shared_ptr<Texture> Renderer::FromSurface(SDL_Surface* surface, const std::string& name) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
  const int width = surface->w;
  const int height = surface->h;
  SDL_FreeSurface(surface);
  if (texture == nullptr) {
    Log::ErrorFormat("Texture '{0}' could not be created: {1}", name, SDL_GetError());
    return Placeholder(name, kPlaceholderSize, kPlaceholderSize);
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_shared<Texture>(Texture::Key{}, texture, width, height, name, false, false, _alive);
}

// A file that cannot be read or decoded is logged and gives a 64x64 placeholder named after the
// path, so callers need no null check.
std::shared_ptr<Texture> Renderer::LoadTexture(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) {
    Log::ErrorFormat("Texture '{0}' could not be loaded: {1}", path, IMG_GetError());
    return Placeholder(path, kPlaceholderSize, kPlaceholderSize);
  }
  return FromSurface(surface, path);
}

std::shared_ptr<Texture> Renderer::LoadTextureFromBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
  SDL_Surface* surface = nullptr;
  // SDL takes the length as an int, so a larger span is refused here; the cast would otherwise
  // change its length.
  if (bytes.size() <= static_cast<size_t>(INT_MAX)) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close the stream, also when decoding fails. The picture is fully
    // decoded into the surface, so the bytes need to live just until this call returns.
    if (stream != nullptr) surface = IMG_Load_RW(stream, 1);
  }
  if (surface == nullptr) {
    Log::ErrorFormat("Texture '{0}' could not be decoded: {1}", name, IMG_GetError());
    return Placeholder(name, kPlaceholderSize, kPlaceholderSize);
  }
  return FromSurface(surface, name);
}

// Takes exactly width * height pixels, the first row being the bottom of the picture: a 4x2
// texture needs 8, the first 4 of them its lower row. Any mismatch gives a placeholder.
std::shared_ptr<Texture> Renderer::CreateTexture(int width, int height, std::span<const Color32> pixels,
                                                 const std::string& name) {
  if (!ValidSize(width, height) || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    Log::ErrorFormat("Texture '{0}': {1} pixels do not make a {2}x{3} texture", name, pixels.size(), width, height);
    return Placeholder(name, kPlaceholderSize, kPlaceholderSize);
  }
  SDL_Texture* native = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (native == nullptr) {
    Log::ErrorFormat("Texture '{0}' could not be created: {1}", name, SDL_GetError());
    return Placeholder(name, kPlaceholderSize, kPlaceholderSize);
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<Texture>(Texture::Key{}, native, width, height, name, false, false, _alive);
  texture->SetFilterMode(FilterMode::Bilinear);
  texture->SetPixels(pixels);
  return texture;
}

// Creates a texture that Render can draw into. It starts fully transparent and, on failure, a
// placeholder is returned, which Render then refuses as a target.
std::shared_ptr<Texture> Renderer::CreateRenderTexture(int width, int height, const std::string& name) {
  SDL_Texture* native = ValidSize(width, height) ? SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                    SDL_TEXTUREACCESS_TARGET, width, height)
                                                 : nullptr;
  if (native == nullptr) {
    Log::ErrorFormat("Render texture '{0}' ({1}x{2}) could not be created: {3}", name, width, height,
                     ValidSize(width, height) ? SDL_GetError() : "bad size");
    return Placeholder(name, kPlaceholderSize, kPlaceholderSize);
  }
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
  // The current target is remembered and put back, so a render texture can be created in the
  // middle of other drawing.
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, native);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  // A new target has undefined contents until it is cleared. This leaves the draw colour at
  // transparent black, so code that clears or fills sets its own colour first, as BeginFrame and
  // Render do.
  SDL_RenderClear(_renderer);
  SDL_SetRenderTarget(_renderer, previous);
  return std::make_shared<Texture>(Texture::Key{}, native, width, height, name, false, true, _alive);
}

// Returns null for empty text, unlike the loaders above, so callers must check for it. With a font
// that is not valid, or when drawing fails, they get a placeholder of the measured size, which
// keeps the space the text would take.
std::shared_ptr<Texture> Renderer::CreateTextTexture(const Font& font, std::string_view text) {
  if (text.empty()) return nullptr;
  const std::string name = "text: " + std::string(text.substr(0, 32));
  if (!font.isValid()) {
    const Vector2 size = font.MeasureText(text);
    return Placeholder(name, static_cast<int>(size.x), static_cast<int>(size.y));
  }
  // The copy into a string supplies the ending zero that a string_view need not have. The text is
  // drawn white so that multiplying by a command's colour gives exactly that colour.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font.native(), std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) {
    Log::ErrorFormat("Text '{0}' could not be drawn: {1}", text, TTF_GetError());
    const Vector2 size = font.MeasureText(text);
    return Placeholder(name, static_cast<int>(size.x), static_cast<int>(size.y));
  }
  return FromSurface(surface, name);
}

// Draws the texture into a temporary render target, reads that back, and builds a new static
// texture from the grey values. Returns null when there is no source, no target or no readable
// pixels, so callers need a fallback.
std::shared_ptr<Texture> Renderer::CreateGreyscaleCopy(const Texture& texture) {
  SDL_Texture* source = texture.native();
  if (source == nullptr) return nullptr;
  const int w = texture.width(), h = texture.height();
  // Static textures cannot be read; drawing one into a target that can be read gives its pixels.
  std::shared_ptr<Texture> target = CreateRenderTexture(w, h, texture.name() + " (grey)");
  if (target == nullptr || target->isPlaceholder()) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_SetRenderTarget(_renderer, target->native());
  SDL_RenderSetClipRect(_renderer, nullptr);
  // The source's blend mode, colour and alpha are saved and restored around the copy, because
  // other drawing may rely on them.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(source, &mode);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  // Without blending, colour and alpha arrive unchanged. Blended onto the transparent target, a
  // red of 200 at alpha 128 would arrive as about 100.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_RenderCopy(_renderer, source, nullptr, nullptr);
  SDL_SetTextureBlendMode(source, mode);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  // Reads from the current target, so it must come before the previous one is put back.
  const int read = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
  SDL_SetRenderTarget(_renderer, previous);
  if (read != 0) {
    Log::ErrorFormat("Texture '{0}' could not be read for a grey copy: {1}", texture.name(), SDL_GetError());
    return nullptr;
  }
  // Read top-down; CreateTexture takes rows bottom-up.
  std::vector<Color32> bottomUp(pixels.size());
  for (int row = 0; row < h; ++row) {
    for (int x = 0; x < w; ++x) {
      const Color32 c = pixels[static_cast<size_t>(row) * w + x];
      // The weights add up to 1000 and the 500 rounds to nearest: pure red gives (299 * 255 + 500)
      // / 1000 = 76, and white stays 255, so the result fits a byte.
      const auto y = static_cast<std::uint8_t>((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000);
      bottomUp[static_cast<size_t>(h - 1 - row) * w + x] = {y, y, y, c.a};
    }
  }
  // Needs no null check, since CreateTexture answers a failure with a placeholder.
  auto grey = CreateTexture(w, h, bottomUp, texture.name() + " (grey)");
  grey->SetFilterMode(texture.filterMode());
  return grey;
}

// Starts a frame on the screen. The size is read anew because a window can be resized, and before
// dpi(), whose window version scales by width().
void Renderer::BeginFrame() {
  SDL_SetRenderTarget(_renderer, nullptr);
  SDL_GetRendererOutputSize(_renderer, &_width, &_height);
  Screen::Set(_width, _height, dpi());
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  // With _rasterizing off, sizes and targets are still kept up to date, but nothing is painted
  // here or in the draw methods.
  if (_rasterizing) SDL_RenderClear(_renderer);
}

// Draws the list as seen by one view. A null target means the screen; a texture that cannot be
// drawn into is logged and the call has no other effect. Afterwards the target is the screen
// again, whatever it was before.
void Renderer::Render(const DrawList& list, const OrthographicView& view, std::optional<Color> clear,
                      Texture* target) {
  SDL_Texture* nativeTarget = nullptr;
  Vector2 targetSize = size();
  if (target != nullptr) {
    nativeTarget = target->native();
    if (!target->isRenderTarget() || nativeTarget == nullptr) {
      Log::ErrorFormat("Texture '{0}' is not a render target", target->name());
      return;
    }
    targetSize = {static_cast<float>(target->width()), static_cast<float>(target->height())};
  }
  SDL_SetRenderTarget(_renderer, nativeTarget);

  const Rect pixels = view.PixelRect(targetSize);
  // The edges are rounded, not the size, so two views that meet at x = 400.5 both round to the
  // same column and leave no gap or overlap.
  const float x0 = std::clamp(std::round(pixels.x), 0.0f, targetSize.x);
  const float x1 = std::clamp(std::round(pixels.xMax()), 0.0f, targetSize.x);
  // Flips y: on a target 600 high, a view from y = 100 to 300 counted from the bottom covers rows
  // 300 to 500 from the top.
  const float y0 = std::clamp(std::round(targetSize.y - pixels.yMax()), 0.0f, targetSize.y);
  const float y1 = std::clamp(std::round(targetSize.y - pixels.y), 0.0f, targetSize.y);
  // A view with no pixel on the target is neither cleared nor drawn.
  if (x1 > x0 && y1 > y0) {
    const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    // The same rectangle in floats, which the draw methods use to skip or cut what lies outside;
    // it must be set before the first command.
    _clip = {x0, y0, x1, y1};
    SDL_RenderSetClipRect(_renderer, &clip);
    if (clear && _rasterizing) {
      const Color32 c = clear->ToColor32();
      // Blending is off so that the clear colour replaces what is there, alpha included. A filled
      // rectangle is used because SDL_RenderClear would ignore the clip and wipe the other views
      // on the target.
      SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
      SDL_RenderFillRect(_renderer, &clip);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    const Affine2D toTarget = view.WorldToTargetMatrix(targetSize);
    // Later commands paint over earlier ones, so the list must already be in drawing order.
    for (const DrawCommand& command : list.commands()) {
      // Geometry wins over a mesh if a command has both; one with neither is a textured quad.
      if (command.geometry != nullptr) {
        DrawGeometry(command, toTarget);
      } else if (command.mesh != nullptr) {
        DrawMesh(command, toTarget);
      } else {
        DrawQuad(command, toTarget);
      }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
  }
  SDL_SetRenderTarget(_renderer, nullptr);
}

// Without a window there is nothing to show; this just makes SDL carry out the commands it has
// batched.
void Renderer::Present() { SDL_RenderFlush(_renderer); }

// Draws a textured rectangle. Right-angled placements go through SDL's copy calls with a rotation
// and flips; sheared ones, or sources that start or end between pixels, become two triangles.
// Without a texture nothing is drawn.
void Renderer::DrawQuad(const DrawCommand& command, const Affine2D& toTarget) {
  SDL_Texture* texture = command.texture != nullptr ? command.texture->native() : nullptr;
  if (texture == nullptr || !_rasterizing) return;
  const Rect& s = command.source;
  const Rect& l = command.local;
  const Affine2D m = toTarget * command.world;
  // The map from source pixels (top-left origin) to target pixels: corner p0, axes a1 and a2.
  const Vector2 a1 = m.ApplyLinear({l.width / s.width, 0});
  // Negative because source rows run down while local y runs up; for the same reason p0 is the
  // corner at y + height.
  const Vector2 a2 = m.ApplyLinear({0, -l.height / s.height});
  const Vector2 p0 = m.Apply({l.x, l.y + l.height});
  // The full edges of the quad in target pixels, so its corners are p0, p0 + u, p0 + v and p0 + u
  // + v.
  const Vector2 u = a1 * s.width;
  const Vector2 v = a2 * s.height;
  const float minX = std::min({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x});
  const float maxX = std::max({p0.x, p0.x + u.x, p0.x + v.x, p0.x + u.x + v.x});
  const float minY = std::min({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y});
  const float maxY = std::max({p0.y, p0.y + u.y, p0.y + v.y, p0.y + u.y + v.y});
  if (!(maxX > _clip.x0 && minX < _clip.x1 && maxY > _clip.y0 && minY < _clip.y1)) return;  // also NaN

  const Color32 color = command.color.ToColor32();
  // The lengths of a1 and a2 are the scale: target pixels for each source pixel along the two
  // axes.
  const float n1 = Length(a1);
  const float n2 = Length(a2);
  const float dot = a1.x * a2.x + a1.y * a2.y;
  // SDL's copy calls take the source rectangle in integers, so a fractional one would shift the
  // picture.
  const bool wholeSource = IsWhole(s.x) && IsWhole(s.y) && IsWhole(s.width) && IsWhole(s.height);
  // The dot product is n1 * n2 times the cosine of the angle between the axes, so the tolerance
  // holds at any scale.
  if (wholeSource && std::fabs(dot) <= 1e-4f * n1 * n2) {
    // No shear: SDL's copy with rotation and flips draws it. Of the two equivalent flip choices,
    // take the one with the smaller rotation so unrotated sprites stay on the plain copy.
    const float det = a1.x * a2.y - a1.y * a2.x;
    double angle = 0;
    bool flipX = false;
    bool flipY = false;
    // A positive determinant means no mirroring. With a half turn a1 points to (-1, 0), which is
    // 180 degrees; reversing it gives 0 degrees with both flips, the same picture without
    // rotation.
    if (det > 0) {
      angle = Degrees(a1);
      if (std::fabs(angle) > 90) {
        angle = Degrees({-a1.x, -a1.y});
        flipX = flipY = true;
      }
    } else {
      // Mirrored: one flip plus a rotation. For a1 = (-1, 0) and a2 = (0, 1) the horizontal flip
      // needs 0 degrees and the vertical one 180, so the horizontal flip is taken.
      const double withFlipX = Degrees({-a1.x, -a1.y});
      const double withFlipY = Degrees(a1);
      if (std::fabs(withFlipX) <= std::fabs(withFlipY)) {
        angle = withFlipX;
        flipX = true;
      } else {
        angle = withFlipY;
        flipY = true;
      }
    }
    // Snaps float noise to 0, so that nearly straight sprites qualify for the plain copy below.
    if (std::fabs(angle) < 1e-3) angle = 0;
    const SDL_Rect source{static_cast<int>(std::round(s.x)), static_cast<int>(std::round(s.y)),
                          static_cast<int>(std::round(s.width)), static_cast<int>(std::round(s.height))};
    // The pivot is the source's top-left corner, which a flip moves to the right or bottom side of
    // the rectangle.
    const SDL_FPoint center{flipX ? s.width * n1 : 0, flipY ? s.height * n2 : 0};
    // Placed so that the pivot falls on p0: a sprite 64 wide, flipped horizontally with p0.x =
    // 100, starts at 36 and ends at 100.
    const SDL_FRect destination{p0.x - center.x, p0.y - center.y, s.width * n1, s.height * n2};
    // Modulation is stored in the texture, which several commands may share, so it is set for each
    // copy.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (angle == 0 && !flipX && !flipY) {
      SDL_RenderCopyF(_renderer, texture, &source, &destination);
    } else {
      const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(_renderer, texture, &source, &destination, angle, &center, static_cast<SDL_RendererFlip>(flip));
    }
    return;
  }

  const float tw = static_cast<float>(command.texture->width());
  const float th = static_cast<float>(command.texture->height());
  const SDL_Color c = ToSdl(color);
  // Texture coordinates are fractions of the whole picture, so they divide by the texture's size
  // and not by that of the source rectangle.
  const float u0 = s.x / tw, u1 = s.xMax() / tw, v0 = s.y / th, v1 = s.yMax() / th;
  const SDL_Vertex quad[4] = {{{p0.x, p0.y}, c, {u0, v0}},
                              {{p0.x + u.x, p0.y + u.y}, c, {u1, v0}},
                              {{p0.x + u.x + v.x, p0.y + u.y + v.y}, c, {u1, v1}},
                              {{p0.x + v.x, p0.y + v.y}, c, {u0, v1}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  // On this path the colour travels in the vertices, so the texture's own modulation is set back
  // to neutral.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(_renderer, texture, quad, 4, kIndices, 6);
}

// Transforms the mesh into target pixels on the CPU, skips it if its bounds miss the view, cuts it
// where needed and draws it in one call. Without a texture it is drawn in plain vertex colours.
void Renderer::DrawMesh(const DrawCommand& command, const Affine2D& toTarget) {
  const Mesh& mesh = *command.mesh;
  if (!mesh.drawable() || !_rasterizing) return;
  SDL_Texture* texture = command.texture != nullptr ? command.texture->native() : nullptr;
  const Affine2D m = toTarget * command.world;
  const auto& positions = mesh.vertices();
  const auto& colors = mesh.colors();
  const auto& uv = mesh.uv();
  _vertices.resize(positions.size());
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (size_t i = 0; i < positions.size(); ++i) {
    const Vector2 p = m.Apply({positions[i].x, positions[i].y});
    // The colour and uv lists may be shorter than the positions: the remaining vertices are white
    // and use the coordinate (0, 0).
    const Color vertexColor = i < colors.size() ? colors[i] : Color::White();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
    // Mesh coordinates count v from the bottom and SDL's from the top, so (0, 0) becomes (0, 1),
    // the picture's lower left corner.
    _vertices[i] = {{p.x, p.y}, ToSdl((vertexColor * command.color).ToColor32()), {t.x, 1 - t.y}};
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const float x0 = _clip.x0, y0 = _clip.y0, x1 = _clip.x1, y1 = _clip.y1;
  if (!(maxX > x0 && minX < x1 && maxY > y0 && minY < y1)) return;  // also NaN
  if (texture != nullptr) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  const int* indices = mesh.triangles().data();
  int indexCount = static_cast<int>(mesh.triangles().size());
  // Past the target the software renderer reads the texture from outside the picture's memory.
  if (minX < x0 - 1 || maxX > x1 + 1 || minY < y0 - 1 || maxY > y1 + 1) {
    // The mesh is const and its indices are reused in later frames, so the cutting works on a
    // copy.
    _clippedIndices.assign(mesh.triangles().begin(), mesh.triangles().end());
    CutToArea(_vertices, _clippedIndices, x0, y0, x1, y1);
    // The pointer is taken after the call, because CutToArea swaps in another buffer.
    indices = _clippedIndices.data();
    indexCount = static_cast<int>(_clippedIndices.size());
  }
  if (indexCount > 0 && texture != nullptr && command.texture->wrapMode() == TextureWrapMode::Clamp) {
    // If no cut was needed, _clippedIndices still holds an earlier command's indices and must be
    // filled first; after a cut it holds the current ones already.
    if (indices != _clippedIndices.data()) _clippedIndices.assign(mesh.triangles().begin(), mesh.triangles().end());
    ClampTextureCoordinates(_vertices, _clippedIndices, command.texture->width(), command.texture->height());
    indices = _clippedIndices.data();
    indexCount = static_cast<int>(_clippedIndices.size());
  }
  // Cutting can leave no triangle at all, and then there is nothing to submit.
  if (indexCount > 0 && SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                                           indices, indexCount) != 0) {
    Log::ErrorFormat("Mesh could not be drawn: {0}", SDL_GetError());
  }
}

// Draws the four corners in _vertices as a plain copy if they form an unrotated rectangle of one
// colour. Returns true when the command is dealt with, even if nothing was visible or SDL failed,
// and false when the caller must draw it as triangles.
bool Renderer::CopyUprightQuad(const Texture& source, SDL_Texture* texture) {
  if (_vertices.size() != 4) return false;
  const SDL_Vertex* low = &_vertices[0];
  const SDL_Vertex* high = &_vertices[0];
  for (const SDL_Vertex& v : _vertices) {
    // A copy has a single modulation colour, so corners of different colours rule it out.
    if (std::memcmp(&v.color, &_vertices[0].color, sizeof(SDL_Color)) != 0) return false;
    // For the corners (0, 0), (100, 0), (100, 50), (0, 50) this ends with low at the first and
    // high at the third, whatever order they come in.
    if (v.position.x <= low->position.x && v.position.y <= low->position.y) low = &v;
    if (v.position.x >= high->position.x && v.position.y >= high->position.y) high = &v;
  }
  // Upright: every corner shares x with one of the two extremes and y with the other.
  for (const SDL_Vertex& v : _vertices) {
    // Compared exactly, so even a tiny rotation fails here and goes to the triangle path.
    const bool onX = v.position.x == low->position.x || v.position.x == high->position.x;
    const bool onY = v.position.y == low->position.y || v.position.y == high->position.y;
    const bool uvX = v.tex_coord.x == low->tex_coord.x || v.tex_coord.x == high->tex_coord.x;
    const bool uvY = v.tex_coord.y == low->tex_coord.y || v.tex_coord.y == high->tex_coord.y;
    if (!onX || !onY || !uvX || !uvY) return false;
  }
  const float w = static_cast<float>(source.width()), h = static_cast<float>(source.height());
  // Coordinates past the picture are cut back to its edge, as the source rectangle must lie within
  // the texture.
  const float u0 = std::clamp(std::min(low->tex_coord.x, high->tex_coord.x), 0.0f, 1.0f);
  const float u1 = std::clamp(std::max(low->tex_coord.x, high->tex_coord.x), 0.0f, 1.0f);
  const float v0 = std::clamp(std::min(low->tex_coord.y, high->tex_coord.y), 0.0f, 1.0f);
  const float v1 = std::clamp(std::max(low->tex_coord.y, high->tex_coord.y), 0.0f, 1.0f);
  // Rounded to whole pixels: u from 0.25 to 0.75 on a picture 200 wide copies 100 columns starting
  // at 50.
  const SDL_Rect from{static_cast<int>(std::round(u0 * w)), static_cast<int>(std::round(v0 * h)),
                      static_cast<int>(std::round((u1 - u0) * w)), static_cast<int>(std::round((v1 - v0) * h))};
  const SDL_FRect to{low->position.x, low->position.y, high->position.x - low->position.x,
                     high->position.y - low->position.y};
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return true;  // nothing to draw
  int flip = SDL_FLIP_NONE;
  // low is the top-left corner on the target; if it has the larger u or v, the picture runs
  // backwards along that axis.
  if (low->tex_coord.x > high->tex_coord.x) flip |= SDL_FLIP_HORIZONTAL;
  if (low->tex_coord.y > high->tex_coord.y) flip |= SDL_FLIP_VERTICAL;
  const SDL_Color c = _vertices[0].color;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  if (SDL_RenderCopyExF(_renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip)) != 0) {
    Log::ErrorFormat("Texture '{0}' could not be drawn: {1}", source.name(), SDL_GetError());
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Draws ready-made triangles, optionally held to a clip rectangle of their own. Vertex colours and
// texture coordinates are passed on unchanged: command.color is not applied and v is not flipped,
// both unlike DrawMesh. The blend mode and clip it changes are put back at the end.
void Renderer::DrawGeometry(const DrawCommand& command, const Affine2D& toTarget) {
  static_assert(sizeof(Vertex2D) == sizeof(SDL_Vertex) && offsetof(Vertex2D, color) == offsetof(SDL_Vertex, color) &&
                    offsetof(Vertex2D, uv) == offsetof(SDL_Vertex, tex_coord),
                "Vertex2D is laid out as SDL_Vertex");
  if (!_rasterizing) return;
  const Geometry& geometry = *command.geometry;
  const Affine2D m = toTarget * command.world;
  _vertices.resize(geometry.vertices.size());
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (size_t i = 0; i < geometry.vertices.size(); ++i) {
    const Vertex2D& v = geometry.vertices[i];
    const Vector2 p = m.Apply(v.position);
    _vertices[i] = {{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // Starts from the view's area and shrinks with the command's clip, so a command cannot paint
  // outside its view.
  float x0 = _clip.x0, y0 = _clip.y0, x1 = _clip.x1, y1 = _clip.y1;
  if (command.clipped) {
    const Rect& c = command.clip;
    // Both corners are transformed and sorted again below, since the flip of y swaps top and
    // bottom. Two corners describe the area exactly as long as the transform does not rotate or
    // shear.
    const Vector2 a = m.Apply({c.x, c.y});
    const Vector2 b = m.Apply({c.xMax(), c.yMax()});
    x0 = std::max(x0, std::round(std::min(a.x, b.x)));
    x1 = std::min(x1, std::round(std::max(a.x, b.x)));
    y0 = std::max(y0, std::round(std::min(a.y, b.y)));
    y1 = std::min(y1, std::round(std::max(a.y, b.y)));
  }
  // Leaves before any SDL state is changed, so there is nothing to restore on this path.
  if (!(x1 > x0 && y1 > y0) || !(maxX > x0 && minX < x1 && maxY > y0 && minY < y1)) return;  // also NaN
  if (command.clipped) {
    const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    SDL_RenderSetClipRect(_renderer, &clip);
  }
  const SDL_BlendMode blend = command.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = command.texture != nullptr ? command.texture->native() : nullptr;
  if (texture != nullptr) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // SDL takes the blend mode from the texture when there is one and from the renderer otherwise,
    // which is why both branches set it and both are reset below.
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, blend);
  }
  const int* indices = geometry.indices.data();
  int indexCount = static_cast<int>(geometry.indices.size());
  // The software renderer mis-maps, and may read outside, a render target drawn as triangles; an
  // upright rectangle of one colour (what a raw image showing a camera's texture is) is copied.
  if (texture != nullptr && command.texture->isRenderTarget() && CopyUprightQuad(*command.texture, texture)) {
    // Zero turns off the cutting and drawing below, while the restoring of blend mode and clip
    // still runs.
    indexCount = 0;
  }
  if (indexCount > 0 && (minX < x0 - 1 || maxX > x1 + 1 || minY < y0 - 1 || maxY > y1 + 1)) {
    _clippedIndices.assign(geometry.indices.begin(), geometry.indices.end());
    CutToArea(_vertices, _clippedIndices, x0, y0, x1, y1);
    indices = _clippedIndices.data();
    indexCount = static_cast<int>(_clippedIndices.size());
  }
  if (indexCount > 0 && texture != nullptr && command.texture->wrapMode() == TextureWrapMode::Clamp) {
    // As in DrawMesh, the scratch list is filled here unless the cut above has already done so.
    if (indices != _clippedIndices.data()) _clippedIndices.assign(geometry.indices.begin(), geometry.indices.end());
    ClampTextureCoordinates(_vertices, _clippedIndices, command.texture->width(), command.texture->height());
    indices = _clippedIndices.data();
    indexCount = static_cast<int>(_clippedIndices.size());
  }
  if (indexCount > 0 && SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                                           indices, indexCount) != 0) {
    Log::ErrorFormat("Geometry could not be drawn: {0}", SDL_GetError());
  }
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  } else {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  if (command.clipped) {
    // Puts the view's own clip back, or the following commands would stay confined to this one's
    // rectangle.
    const SDL_Rect clip{static_cast<int>(_clip.x0), static_cast<int>(_clip.y0), static_cast<int>(_clip.x1 - _clip.x0),
                        static_cast<int>(_clip.y1 - _clip.y0)};
    SDL_RenderSetClipRect(_renderer, &clip);
  }
}

// Reads the whole screen (null) or a render texture, the bottom row first; the result is empty on
// failure. For a window, call it before Present, since the back buffer is undefined afterwards.
// The render target is left at the screen.
std::vector<Color32> Renderer::ReadPixels(Texture* target) {
  SDL_Texture* nativeTarget = target != nullptr ? target->native() : nullptr;
  if (target != nullptr && (nativeTarget == nullptr || !target->isRenderTarget())) {
    Log::ErrorFormat("Texture '{0}' is not a render target and cannot be read", target->name());
    return {};
  }
  const int w = target != nullptr ? target->width() : _width;
  const int h = target != nullptr ? target->height() : _height;
  std::vector<Color32> topDown(static_cast<size_t>(w) * h);
  SDL_SetRenderTarget(_renderer, nativeTarget);
  const int result = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, topDown.data(), w * 4);
  SDL_SetRenderTarget(_renderer, nullptr);
  if (result != 0) {
    Log::ErrorFormat("Pixels could not be read: {0}", SDL_GetError());
    return {};
  }
  std::vector<Color32> bottomUp(topDown.size());
  for (int row = 0; row < h; ++row) {
    // In an image 3 rows high, row 0 from SDL, the top one, lands in row 2.
    std::copy_n(topDown.begin() + static_cast<std::ptrdiff_t>(row) * w, w,
                bottomUp.begin() + static_cast<std::ptrdiff_t>(h - 1 - row) * w);
  }
  return bottomUp;
}

// y counts from the bottom: on a target 100 high, y = 0 reads SDL's row 99. A point outside, an
// unusable target or a failed read gives transparent black, which can also be a real pixel's
// value.
Color32 Renderer::ReadPixel(int x, int y, Texture* target) {
  SDL_Texture* nativeTarget = target != nullptr ? target->native() : nullptr;
  const int w = target != nullptr ? target->width() : _width;
  const int h = target != nullptr ? target->height() : _height;
  if (x < 0 || y < 0 || x >= w || y >= h || (target != nullptr && (nativeTarget == nullptr || !target->isRenderTarget()))) {
    return {0, 0, 0, 0};
  }
  Color32 pixel{0, 0, 0, 0};
  const SDL_Rect rect{x, h - 1 - y, 1, 1};
  SDL_SetRenderTarget(_renderer, nativeTarget);
  SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_SetRenderTarget(_renderer, nullptr);
  return pixel;
}

// Saves the screen as a PNG. PNG rows run from the top as SDL's do, so nothing is flipped here.
bool Renderer::Screenshot(const std::string& path) {
  std::vector<Color32> topDown(static_cast<size_t>(_width) * _height);
  SDL_SetRenderTarget(_renderer, nullptr);
  // The list is empty when the output has no width or height; then there is nothing to write.
  if (topDown.empty() ||
      SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, topDown.data(), _width * 4) != 0) {
    Log::ErrorFormat("Screenshot '{0}': the screen could not be read: {1}", path, SDL_GetError());
    return false;
  }
  for (Color32& pixel : topDown) pixel.a = 255;  // a window's back buffer may carry no alpha
  // The surface borrows topDown's memory and does not copy it, so the vector must outlive the
  // surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), _width, _height, 32, _width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::ErrorFormat("Screenshot '{0}': {1}", path, SDL_GetError());
    return false;
  }
  // Written under another name in the same folder and then renamed, so a failed write does not
  // damage an earlier screenshot at path.
  const std::string temporary = path + ".tmp";
  const bool saved = IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::error_code error;
  if (!saved) {
    Log::ErrorFormat("Screenshot '{0}' could not be written: {1}", path, IMG_GetError());
    std::filesystem::remove(temporary, error);
    return false;
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    // Logged before the removal, which overwrites error with its own result.
    Log::ErrorFormat("Screenshot '{0}' could not be written: {1}", path, error.message());
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

// --- window ---

std::unique_ptr<WindowRenderer> WindowRenderer::Create(const WindowOptions& options) {
  // SDL counts these starts. Each later way out with a failure takes back its own, and on success
  // the destructor does.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::ErrorFormat("No window can be opened: {0}", SDL_GetError());
    return nullptr;
  }
  const int width = std::clamp(options.width, 1, kMaxTextureSize);
  const int height = std::clamp(options.height, 1, kMaxTextureSize);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    Log::ErrorFormat("No window can be opened: {0}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  // Hardware is tried first. Support for render targets is requested in both attempts because
  // Render draws into textures.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
  if (renderer == nullptr) {
    Log::WarningFormat("No hardware renderer ({0}); drawing in software", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (renderer == nullptr) {
    Log::ErrorFormat("No renderer for the window: {0}", SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // From here the object owns the window, the renderer and one start of the video subsystem.
  return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, renderer));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer) : Renderer(renderer), _window(window) {
  // The callback keeps the bare window pointer, so it must be withdrawn before the window is
  // destroyed.
  Application::SetWindowMinimizer([window] { SDL_MinimizeWindow(window); });
}

// The order matters: first the callback that uses the window, then the renderer that draws on it,
// then the window and the subsystem. Left to the base destructor, the renderer would go after its
// window.
WindowRenderer::~WindowRenderer() {
  Application::SetWindowMinimizer(nullptr);
  ReleaseRenderer();
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderer::Present() { SDL_RenderPresent(native()); }

float WindowRenderer::dpi() const {
  float horizontal = 0;
  const int display = SDL_GetWindowDisplayIndex(_window);
  // Falls back to 96 when the display is unknown or reports no usable density; the negated test
  // also catches NaN.
  if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &horizontal, nullptr) != 0 || !(horizontal > 0)) {
    horizontal = 96;
  }
  // On a high-density display the output has more pixels than the window has points: 96 dpi with
  // 2000 pixels across 1000 points gives 192.
  int points = 0;
  SDL_GetWindowSize(_window, &points, nullptr);
  // SDL reports the display's density in points; the game measures in pixels.
  return points > 0 ? horizontal * static_cast<float>(width()) / static_cast<float>(points) : horizontal;
}

// --- offscreen ---

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
    Log::ErrorFormat("Offscreen size {0}x{1} is outside 1..{2}", width, height, kMaxSize);
    return nullptr;
  }
  // If video is already running, its driver stays in use and no hint is set.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    // The dummy driver needs no display; events still work. Later windows get the usual driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  const int started = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // Reset before the result is tested, so the hint is gone on failure too.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (started != 0) {
    Log::ErrorFormat("The offscreen renderer cannot start SDL: {0}", SDL_GetError());
    return nullptr;
  }
  // The drawing lands in this surface's memory, with no window involved.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    Log::ErrorFormat("The offscreen renderer cannot start: {0}", SDL_GetError());
    // The renderer does not own the surface, so it is freed separately here and in the destructor.
    if (surface != nullptr) SDL_FreeSurface(surface);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer)
    : Renderer(renderer), _surface(surface) {}

// The renderer draws into the surface, so it goes first; the last call balances the start made in
// Create.
OffscreenRenderer::~OffscreenRenderer() {
  ReleaseRenderer();
  SDL_FreeSurface(_surface);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine
