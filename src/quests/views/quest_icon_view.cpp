/*
 * Turns the JSON table of quest pictures into a lookup by quest kind and shows a kind's pictures
 * on a view's two images. Load reads the asset and hands its text to Parse; the table it returns
 * is read-only and can be shared between views. Trouble in the data is logged and leaves a gap in
 * the table, and a gap ends as a hidden image rather than a failure.
 */
#include "src/quests/views/quest_icon_view.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"

namespace isle {

namespace {

// Names match exactly, letter case included; Parse reports and skips a name that gives nullopt.
std::optional<QuestType> TypeNamed(std::string_view name) {
  for (const auto& entry : EnumNames<QuestType>::kValues) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace

QuestIconTable QuestIconTable::Parse(std::string_view text) {
  QuestIconTable table;
  // The last argument turns exceptions off, so malformed text comes back as a discarded value that
  // the next check tests for.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("icons") || !root["icons"].is_object()) {
    engine::Log::Error("ui/quest_icons.json is not a table of icons; quests show no pictures.");
    return table;
  }
  for (const auto& [name, entry] : root["icons"].items()) {
    const std::optional<QuestType> type = TypeNamed(name);
    const auto main = entry.is_object() ? entry.find("main") : entry.end();
    // The order of these tests matters: main may be read only once the entry is known to be an
    // object that has it.
    if (!type || !entry.is_object() || main == entry.end() || !main->is_string()) {
      engine::Log::Warning("ui/quest_icons.json: the entry '" + name + "' is not a quest kind with a main picture.");
      continue;
    }
    QuestIconSettings settings{.mainSprite = main->get<std::string>(), .childSprite = {}};
    if (auto child = entry.find("child"); child != entry.end() && child->is_string()) {
      settings.childSprite = child->get<std::string>();
    }
    table._icons[*type] = std::move(settings);
  }
  return table;
}

std::shared_ptr<const QuestIconTable> QuestIconTable::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Error("ui/quest_icons.json is missing; quests show no pictures.");
    return std::make_shared<const QuestIconTable>();
  }
  return std::make_shared<const QuestIconTable>(Parse(*text));
}

// The result points into the table and is valid as long as the table lives.
const QuestIconSettings* QuestIconTable::Find(QuestType type) const {
  const auto it = _icons.find(type);
  return it != _icons.end() ? &it->second : nullptr;
}

void QuestIconView::SetParts(engine::Image* mainImage, engine::Image* childImage,
                             std::shared_ptr<const QuestIconTable> icons) {
  _mainImage = mainImage;
  _childImage = childImage;
  _icons = std::move(icons);
}

void QuestIconView::Initialize(QuestType type) {
  const QuestIconSettings* settings = _icons != nullptr ? _icons->Find(type) : nullptr;
  if (settings == nullptr) {
    engine::Log::Warning("No quest icon for '" + std::string(NameOf(type)) + "'.");
  }
  if (_mainImage != nullptr) {
    // Set both ways, because a view can be initialized again: a kind without pictures hides what
    // the kind before it showed.
    _mainImage->gameObject()->SetActive(settings != nullptr);
    if (settings != nullptr) _mainImage->SetSprite(engine::SpriteLibrary::Load(settings->mainSprite));
  }
  if (_childImage != nullptr) {
    const bool child = settings != nullptr && !settings->childSprite.empty();
    _childImage->gameObject()->SetActive(child);
    if (child) _childImage->SetSprite(engine::SpriteLibrary::Load(settings->childSprite));
  }
}

}  // namespace isle
