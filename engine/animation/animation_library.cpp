/*
 * Loads clips and controllers by name on first request and hands out shared, immutable objects
 * from then on. A request looks in the cache, then among the remembered failures, and then checks
 * the name, reads the JSON and parses it. Controllers fetch their clips through the same clip
 * cache. Both kinds record failures in one map, which LoadAll returns after requesting what the
 * two folders hold.
 */
#include "engine/animation/animation_library.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/animation/animator_controller.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

namespace {

// Names are file names: a name that could leave the folder is refused.
bool IsPlainName(std::string_view name) {
  // The empty test has to come first, since front() on an empty view is undefined. Refusing a
  // leading dot rules out "." and "..", while a dot further in, as in "walk.v2", is accepted.
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::optional<nlohmann::json> ReadJson(const std::string& path, std::string& error) {
  // Tested apart from the read so that the log tells a missing file from one that cannot be read.
  if (!std::filesystem::exists(Resources::root() / path)) {
    error = "no file " + path;
    return std::nullopt;
  }
  std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    error = "cannot read " + path;
    return std::nullopt;
  }
  // With exceptions turned off, parse reports bad input as a discarded value, which has to be
  // tested before use.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    error = path + " is not JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace

AnimationLibrary::AnimationLibrary(SpriteResolver sprites) : _sprites(std::move(sprites)) {}
AnimationLibrary::~AnimationLibrary() = default;

std::shared_ptr<const AnimationClip> AnimationLibrary::GetClip(std::string_view name) {
  if (const auto it = _clips.find(name); it != _clips.end()) return it->second;
  // The prefix keeps a clip and a controller of the same name apart in the shared failure map:
  // "clip walk" and "controller walk".
  const std::string key = "clip " + std::string(name);
  if (_failures.contains(key)) return nullptr;
  std::string error;
  std::shared_ptr<const AnimationClip> clip;
  if (!IsPlainName(name)) {
    error = "not a clip name";
  } else if (std::optional<nlohmann::json> json = ReadJson("animations/clips/" + std::string(name) + ".json", error)) {
    std::optional<AnimationClip> parsed = AnimationClip::FromJson(*json, _sprites, &error);
    // The name inside the file must match the one asked for, so the cache key and the clip's own
    // name agree: walk.json holding a clip named "run" is refused.
    if (parsed && parsed->name != name) {
      error = "the file names the clip \"" + parsed->name + "\"";
    } else if (parsed) {
      clip = std::make_shared<const AnimationClip>(std::move(*parsed));
    }
  }
  // The failing branches all meet here with a null clip, so the reason is logged once and later
  // requests return null without touching the disk.
  if (clip == nullptr) {
    Log::Error("Animation clip '" + std::string(name) + "': " + error);
    _failures[key] = error;
    return nullptr;
  }
  _clips.emplace(std::string(name), clip);
  return clip;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::GetController(std::string_view name) {
  if (const auto it = _controllers.find(name); it != _controllers.end()) return it->second;
  const std::string key = "controller " + std::string(name);
  if (_failures.contains(key)) return nullptr;
  std::string error;
  std::shared_ptr<const AnimatorController> controller;
  if (!IsPlainName(name)) {
    error = "not a controller name";
  } else if (std::optional<nlohmann::json> json =
                 ReadJson("animations/controllers/" + std::string(name) + ".json", error)) {
    // Going through GetClip lets controllers share clips, and a clip that fails gets its own log
    // line and failure entry beside the controller's.
    const ClipLoader clips = [this](std::string_view clip) { return GetClip(clip); };
    std::optional<AnimatorController> parsed = AnimatorController::FromJson(*json, clips, &error);
    if (parsed && parsed->name != name) {
      error = "the file names the controller \"" + parsed->name + "\"";
    } else if (parsed) {
      controller = std::make_shared<const AnimatorController>(std::move(*parsed));
    }
  }
  // As for clips, the failure is remembered for the life of the library, so a file corrected on
  // disk is not picked up by this instance.
  if (controller == nullptr) {
    Log::Error("Animator controller '" + std::string(name) + "': " + error);
    _failures[key] = error;
    return nullptr;
  }
  _controllers.emplace(std::string(name), controller);
  return controller;
}

std::map<std::string, std::string> AnimationLibrary::LoadAll() {
  for (const char* folder : {"clips", "controllers"}) {
    std::error_code ec;
    const std::filesystem::path dir = Resources::root() / "animations" / folder;
    // Passing ec makes a folder that cannot be opened an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
      if (entry.path().extension() != ".json") continue;
      const std::string stem = entry.path().stem().string();
      // Compared as a string_view because == on two char pointers would compare addresses, not
      // text.
      if (folder == std::string_view("clips")) {
        GetClip(stem);
      } else {
        GetController(stem);
      }
    }
  }
  // A copy of the failures so far, including those from GetClip and GetController calls made
  // before this one.
  return _failures;
}

}  // namespace engine
