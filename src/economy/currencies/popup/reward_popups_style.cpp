#include "src/economy/currencies/popup/reward_popups_style.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace isle {

namespace {

using json = nlohmann::json;

void ReadNumber(const json& section, const char* key, float& value) {
  auto found = section.find(key);
  if (found == section.end()) return;
  if (!found->is_number() || found->get<double>() < 0 || found->get<double>() > 10000) {
    engine::Log::ErrorFormat("{0}: {1} is not a size; the built-in one is used.", RewardPopupsStyle::AssetPath, key);
    return;
  }
  value = found->get<float>();
}

void ReadPair(const json& section, const char* key, engine::Vector2& value) {
  auto found = section.find(key);
  if (found == section.end()) return;
  if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
      (*found)[0].get<double>() <= 0 || (*found)[1].get<double>() <= 0 || (*found)[0].get<double>() > 10000 ||
      (*found)[1].get<double>() > 10000) {
    engine::Log::ErrorFormat("{0}: {1} is not a size; the built-in one is used.", RewardPopupsStyle::AssetPath, key);
    return;
  }
  value = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

const json* Section(const json& root, const char* key) {
  auto found = root.find(key);
  return found != root.end() && found->is_object() ? &*found : nullptr;
}

}  // namespace

RewardPopupsStyle RewardPopupsStyle::Load() {
  const std::optional<std::string> text = engine::Resources::LoadText(AssetPath);
  if (!text) return {};
  return Parse(*text);
}

RewardPopupsStyle RewardPopupsStyle::Parse(std::string_view text) {
  RewardPopupsStyle style;
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::ErrorFormat("{0} is not a JSON object; the built-in layout is used.", AssetPath);
    return style;
  }
  ReadNumber(root, "cardSpacing", style.cardSpacing);
  if (const json* s = Section(root, "receiveReward")) {
    ReadPair(*s, "windowSize", style.receiveReward.windowSize);
    ReadNumber(*s, "listHeight", style.receiveReward.listHeight);
    ReadNumber(*s, "listTop", style.receiveReward.listTop);
    ReadNumber(*s, "bodyHeight", style.receiveReward.bodyHeight);
  }
  if (const json* s = Section(root, "levelUp")) {
    ReadPair(*s, "windowSize", style.levelUp.windowSize);
    ReadNumber(*s, "listHeight", style.levelUp.listHeight);
    ReadNumber(*s, "listTop", style.levelUp.listTop);
    ReadNumber(*s, "levelBadgeSize", style.levelUp.levelBadgeSize);
    ReadNumber(*s, "rewardRowHeight", style.levelUp.rewardRowHeight);
  }
  if (const json* s = Section(root, "videoReward")) {
    ReadPair(*s, "windowSize", style.videoReward.windowSize);
    ReadPair(*s, "amountSize", style.videoReward.amountSize);
  }
  if (const json* s = Section(root, "rewardedInterstitial")) {
    ReadPair(*s, "windowSize", style.rewardedInterstitial.windowSize);
    ReadPair(*s, "currencySize", style.rewardedInterstitial.currencySize);
  }
  if (const json* s = Section(root, "notEnoughCurrency")) {
    ReadPair(*s, "windowSize", style.notEnoughCurrency.windowSize);
    ReadPair(*s, "packSize", style.notEnoughCurrency.packSize);
    ReadNumber(*s, "offersHeight", style.notEnoughCurrency.offersHeight);
    ReadNumber(*s, "featureRowHeight", style.notEnoughCurrency.featureRowHeight);
    ReadNumber(*s, "featureRowSpacing", style.notEnoughCurrency.featureRowSpacing);
    ReadNumber(*s, "featureListPadding", style.notEnoughCurrency.featureListPadding);
  }
  return style;
}

}  // namespace isle
