/*
 * Turns manifest keys into sprites. The first lookup reads the manifest into entries; Load then
 * finds the entry, takes its texture from the map or has the renderer load it, and cuts the
 * sprite. LoadAsync queues the key with the loop's PendingLoads, which calls Load when the poll
 * event fires and finishes the operation. The static methods share one State, and Load gives
 * nothing until SetRenderer has supplied a renderer.
 */
#include "engine/render/sprite_library.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

struct Entry {
  std::string file;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
};

struct State {
  Renderer* renderer = nullptr;
  bool manifestRead = false;
  float pixelsPerUnit = 100;
  std::unordered_map<std::string, Entry> entries;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
};

State& state() {
  static State instance;
  return instance;
}

// Null, a value that is no array, a short array or a non-number gives the fallback, so an entry
// may leave out its rectangle, pivot or border, or part of one.
float Number(const nlohmann::json& array, size_t index, float fallback) {
  if (!array.is_array() || index >= array.size() || !array[index].is_number()) return fallback;
  return array[index].get<float>();
}

void ReadManifest(State& s) {
  // Set before reading, so a missing or broken manifest is tried once and not at every lookup,
  // until Reload clears it.
  s.manifestRead = true;
  s.entries.clear();
  const std::optional<std::string> text = Resources::LoadText(SpriteLibrary::ManifestPath);
  if (!text) return;
  try {
    const nlohmann::json manifest = nlohmann::json::parse(*text);
    const float ppu = manifest.value("pixelsPerUnit", 100.0f);
    s.pixelsPerUnit = ppu > 0 ? ppu : 100;
    // Throws when the list is missing, which ends in the handler below just as a syntax error
    // does.
    const nlohmann::json& pictures = manifest.at("pictures");
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
      const nlohmann::json& value = it.value();
      if (!value.is_object() || !value.contains("file") || !value["file"].is_string()) continue;
      Entry entry;
      entry.file = value["file"].get<std::string>();
      const nlohmann::json rect = value.value("rect", nlohmann::json());
      entry.rect = {Number(rect, 0, 0), Number(rect, 1, 0), Number(rect, 2, 0), Number(rect, 3, 0)};
      const nlohmann::json pivot = value.value("pivot", nlohmann::json());
      entry.pivot = {Number(pivot, 0, 0.5f), Number(pivot, 1, 0.5f)};
      const nlohmann::json border = value.value("border", nlohmann::json());
      entry.border = {Number(border, 0, 0), Number(border, 1, 0), Number(border, 2, 0), Number(border, 3, 0)};
      s.entries.emplace(it.key(), std::move(entry));
    }
  } catch (const std::exception& e) {
    // Entries read before the error go too, so no half-read list stays in use.
    s.entries.clear();
    Log::ErrorFormat("{0} is broken ({1}); no picture can be shown", SpriteLibrary::ManifestPath, e.what());
  }
}

// Loads asked for during a frame, carried out at the start of the next one. Lives as long as the
// loop, so a load never outlives the frames that would finish it.
class PendingLoads {
 public:
  PendingLoads() : _loop(Loop::Current()) {
    // The handler captures this, which is why the destructor has to remove it.
    _handle = _loop->PollEvent.Add([this] { Run(); });
  }
  ~PendingLoads() {
    _loop->PollEvent.Remove(_handle);
    // The loop is ending: whoever waits still hears back once.
    for (auto& [key, operation] : _queue) operation->Finish({}, "the loop ended before the picture loaded");
  }
  void Add(std::string key, std::shared_ptr<SpriteLoadOperation> operation) {
    _queue.emplace_back(std::move(key), std::move(operation));
  }

 private:
  void Run() {
    std::vector<std::pair<std::string, std::shared_ptr<SpriteLoadOperation>>> queue;
    // Finishing an operation can run a callback that calls LoadAsync again. With the queue swapped
    // out, that adds to the empty member instead of the vector being walked, and the new load
    // waits for the next run.
    queue.swap(_queue);
    for (auto& [key, operation] : queue) {
      Sprite sprite = SpriteLibrary::Load(key);
      operation->Finish(sprite, sprite ? std::string() : "no picture '" + key + "'");
    }
  }

  Loop* _loop;
  EventHandle _handle{};
  std::vector<std::pair<std::string, std::shared_ptr<SpriteLoadOperation>>> _queue;
};

}  // namespace

LazySprite LazySprite::FromKey(std::string key) {
  LazySprite sprite;
  sprite._key = std::move(key);
  return sprite;
}

// Without a renderer nothing is marked as loaded, so a later call tries again. With one, the first
// attempt is final, even if it yields no picture.
const Sprite& LazySprite::Get() const {
  if (!_loaded && !_key.empty() && SpriteLibrary::renderer() != nullptr) {
    _sprite = SpriteLibrary::Load(_key);
    _loaded = true;
  }
  return _sprite;
}

void SpriteLoadOperation::Finish(Sprite sprite, std::string error) {
  // A second call changes nothing, so the first result stands.
  if (isDone()) return;
  _result = std::move(sprite);
  SetProgress(1);
  Complete(std::move(error));
}

std::shared_ptr<SpriteLoadOperation> SpriteLibrary::LoadAsync(std::string_view key) {
  auto operation = std::make_shared<SpriteLoadOperation>();
  if (Loop* loop = Loop::Current()) {
    loop->RunState<PendingLoads>().Add(std::string(key), operation);
  } else {
    Sprite sprite = Load(key);
    operation->Finish(sprite, sprite ? std::string() : "no picture '" + std::string(key) + "'");
  }
  return operation;
}

void SpriteLibrary::Release(std::string_view key) {
  State& s = state();
  const auto found = s.entries.find(std::string(key));
  if (found == s.entries.end()) return;
  const auto texture = s.textures.find(found->second.file);
  // A count of 1 means that only the map holds the texture. One sprite still in use makes it 2,
  // and the file stays.
  if (texture != s.textures.end() && texture->second.use_count() == 1) s.textures.erase(texture);
}

std::size_t SpriteLibrary::LoadedFileCount() { return state().textures.size(); }

void SpriteLibrary::SetRenderer(Renderer* renderer) {
  State& s = state();
  // Setting the same renderer again must not throw away its textures.
  if (s.renderer == renderer) return;
  s.renderer = renderer;
  s.textures.clear();
}

Renderer* SpriteLibrary::renderer() { return state().renderer; }

Sprite SpriteLibrary::Load(std::string_view key) {
  State& s = state();
  if (s.renderer == nullptr) return {};
  if (!s.manifestRead) ReadManifest(s);
  const auto found = s.entries.find(std::string(key));
  if (found == s.entries.end()) {
    Log::ErrorFormat("No picture '{0}' in {1}", key, ManifestPath);
    return {};
  }
  const Entry& entry = found->second;
  auto texture = s.textures.find(entry.file);
  if (texture == s.textures.end()) {
    const std::optional<std::filesystem::path> path = Resources::FullPath("pictures/" + entry.file);
    if (!path) return {};
    // Stored by file name rather than key, so pictures cut from the same file share one texture.
    texture = s.textures.emplace(entry.file, s.renderer->LoadTexture(path->string())).first;
  }
  return Sprite::Create(texture->second, entry.rect, entry.pivot, s.pixelsPerUnit, entry.border, std::string(key));
}

bool SpriteLibrary::Contains(std::string_view key) {
  State& s = state();
  if (!s.manifestRead) ReadManifest(s);
  return s.entries.find(std::string(key)) != s.entries.end();
}

void SpriteLibrary::Reload() {
  State& s = state();
  // The old entries stay until ReadManifest clears them. Sprites already handed out keep their
  // textures, while later loads make new ones.
  s.manifestRead = false;
  s.textures.clear();
}

}  // namespace engine
