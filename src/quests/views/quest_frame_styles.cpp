/*
 * Turns the JSON text of the row looks into a table keyed by quest state. Load reads the asset and
 * hands it to Parse, which checks the outer shape first and then takes the entries one by one, so
 * a bad entry costs only itself. Find then looks a state up. Failures are logged and leave styles
 * out of the table; they are not passed on to the caller.
 */
#include "src/quests/views/quest_frame_styles.h"

#include <algorithm>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

// A missing field, a value that is not a string and an unknown name all give none; the caller
// decides whether that is an error or a default. Names must match exactly, including case.
template <NamedEnum E>
std::optional<E> Named(const nlohmann::json& entry, const char* field) {
  const auto it = entry.find(field);
  if (it == entry.end() || !it->is_string()) return std::nullopt;
  const std::string name = it->get<std::string>();
  for (const auto& value : EnumNames<E>::kValues) {
    if (value.name == name) return value.value;
  }
  return std::nullopt;
}

std::optional<QuestState> StateNamed(std::string_view name) {
  if (name == "InProgress") return QuestState::InProgress;
  if (name == "Achieved") return QuestState::Achieved;
  if (name == "Completed") return QuestState::Completed;
  return std::nullopt;
}

// An empty result stands for a missing field, a wrong type and an empty string alike, so Parse
// needs just one test.
std::string Text(const nlohmann::json& entry, const char* field) {
  const auto it = entry.find(field);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

QuestFrameStyleTable QuestFrameStyleTable::Parse(std::string_view text) {
  QuestFrameStyleTable table;
  // The last argument turns exceptions off: broken text comes back as a discarded value, which is
  // tested next.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("styles") || !root["styles"].is_object()) {
    engine::Log::Error("ui/quest_frame_styles.json is not a table of styles; quest rows keep one look.");
    return table;
  }
  for (const auto& [name, entry] : root["styles"].items()) {
    const std::optional<QuestState> state = StateNamed(name);
    const std::optional<TextStyleType> description =
        entry.is_object() ? Named<TextStyleType>(entry, "descriptionTextStyle") : std::nullopt;
    const std::optional<TextStyleType> reward =
        entry.is_object() ? Named<TextStyleType>(entry, "rewardTextStyle") : std::nullopt;
    // Pictures and text styles are required, while a missing or unknown gradient name quietly
    // becomes None further down.
    if (!state || !description || !reward || Text(entry, "descriptionSprite").empty() ||
        Text(entry, "rewardSprite").empty()) {
      engine::Log::Warning("ui/quest_frame_styles.json: the entry '" + name +
                           "' is not a quest state with its pictures and text styles.");
      continue;
    }
    QuestFrameStyleSettings settings{
        .descriptionSprite = Text(entry, "descriptionSprite"),
        .rewardSprite = Text(entry, "rewardSprite"),
        .descriptionGradient =
            Named<FrameGradientType>(entry, "descriptionGradient").value_or(FrameGradientType::None),
        .rewardGradient = Named<FrameGradientType>(entry, "rewardGradient").value_or(FrameGradientType::None),
        .iconGradient = Named<FrameGradientType>(entry, "iconGradient").value_or(FrameGradientType::None),
        .descriptionTextStyle = *description,
        .descriptionTextAlpha = 1,
        .rewardTextStyle = *reward,
    };
    // Optional, and kept within 0 to 1: 1.5 becomes 1, and the string "0.5" is not a number, so
    // the alpha stays 1.
    if (auto alpha = entry.find("descriptionTextAlpha"); alpha != entry.end() && alpha->is_number()) {
      settings.descriptionTextAlpha = std::clamp(alpha->get<float>(), 0.0f, 1.0f);
    }
    table._styles[*state] = std::move(settings);
  }
  return table;
}

std::shared_ptr<const QuestFrameStyleTable> QuestFrameStyleTable::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) {
    engine::Log::Error("ui/quest_frame_styles.json is missing; quest rows keep one look.");
    // An empty table instead of null, so callers can use Find without checking the pointer first.
    return std::make_shared<const QuestFrameStyleTable>();
  }
  return std::make_shared<const QuestFrameStyleTable>(Parse(*text));
}

// The result points into the table's map, so it must not outlive the table.
const QuestFrameStyleSettings* QuestFrameStyleTable::Find(QuestState state) const {
  const auto it = _styles.find(state);
  return it != _styles.end() ? &it->second : nullptr;
}

}  // namespace isle
