/*
 * Keeps one JSON object per file name under "platform" in the data folder, read afresh on each
 * load and replaced whole on each store. With no data folder set, a load gives an empty object and
 * a store does nothing.
 */
#include "sdk/consent/remembered_answers.h"

#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/core/file_system.h"
#include "engine/core/log.h"

namespace sdk {

namespace {
std::filesystem::path PathOf(std::string_view fileName) {
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  return folder.empty() ? std::filesystem::path() : folder / "platform" / fileName;
}
}  // namespace

nlohmann::json RememberedAnswers::Load() const {
  const std::filesystem::path path = PathOf(_fileName);
  if (path.empty() || !std::filesystem::exists(path)) return nlohmann::json::object();
  const engine::ReadTextResult read = engine::FileSystem::ReadText(path);
  // The last argument turns parse exceptions off: broken text gives a discarded value, which fails
  // the object check below just as the null of a failed read does.
  nlohmann::json json = read.error ? nlohmann::json() : nlohmann::json::parse(read.text, nullptr, false);
  if (!json.is_object()) {
    engine::Log::Warning("The platform's remembered answers in " + path.string() + " do not read; asking again.");
    return nlohmann::json::object();
  }
  return json;
}

void RememberedAnswers::Store(const nlohmann::json& answers) const {
  const std::filesystem::path path = PathOf(_fileName);
  if (path.empty()) return;
  engine::FileSystem::CreateDirectories(path.parent_path());
  if (engine::FileSystem::WriteAtomically(path, answers.dump())) {
    engine::Log::Error("The platform's answers cannot be written to " + path.string() + ".");
  }
}

}  // namespace sdk
