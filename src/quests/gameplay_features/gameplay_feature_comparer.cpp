/*
 * Ranks two features in stages, each consulted only when the one before it ties: unlock state and
 * level, then the sort order from the balance data, then the number of the type. Compare decides
 * one pair, and Sort applies it to neighbours until each feature has moved to its place.
 */
#include "src/quests/gameplay_features/gameplay_feature_comparer.h"

#include <utility>

#include "src/economy/xp_levels/xp_level.h"
#include "src/quests/gameplay_features/gameplay_features_properties.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

namespace {

const XPLevelRequirement* RequirementOf(const IGameplayFeature& feature) {
  const auto* withLevel = dynamic_cast<const IGameplayFeatureWithLevelRequirement*>(&feature);
  return withLevel != nullptr ? &withLevel->LevelRequirement() : nullptr;
}

// Null means no requirement, which counts as unlocked but has no level to compare. Against an
// unlocked feature it therefore ties, even one with unlock level 0, and the sort order decides.
int CompareUnlock(const XPLevelRequirement* x, const XPLevelRequirement* y) {
  if (x == nullptr && y == nullptr) return 0;
  if (x == nullptr) return y->IsUnlocked() ? 0 : -1;
  if (y == nullptr) return x->IsUnlocked() ? 0 : 1;
  if (x->IsUnlocked() != y->IsUnlocked()) return x->IsUnlocked() ? -1 : 1;
  if (x->UnlockLevel() != y->UnlockLevel()) return x->UnlockLevel() < y->UnlockLevel() ? -1 : 1;
  return 0;
}

}  // namespace

int GameplayFeatureComparer::Compare(const IGameplayFeature& x, const IGameplayFeature& y) const {
  // Returning here skips the record lookups, so a missing record matters only after a tie.
  if (const int unlock = CompareUnlock(RequirementOf(x), RequirementOf(y)); unlock != 0) return unlock;
  const int xOrder = _properties->GetGameplayFeatureProperties(x.GameplayFeatureType()).SortOrder;
  const int yOrder = _properties->GetGameplayFeatureProperties(y.GameplayFeatureType()).SortOrder;
  if (xOrder != yOrder) return xOrder > yOrder ? -1 : 1;
  const auto xType = static_cast<int>(x.GameplayFeatureType());
  const auto yType = static_cast<int>(y.GameplayFeatureType());
  return xType == yType ? 0 : (xType < yType ? -1 : 1);
}

void GameplayFeatureComparer::Sort(std::vector<IGameplayFeature*>& features) const {
  // An insertion sort: the lists are a handful of features and it never leaves the range.
  for (std::size_t i = 1; i < features.size(); ++i) {
    // Only a strictly better feature moves forward, so ties keep their order. Cycles can occur:
    // with unlocked levels 1 and 2 at sort orders 10 and 90, and no requirement at 50, each
    // feature beats one of the others; the loops still end.
    for (std::size_t j = i; j > 0 && Compare(*features[j], *features[j - 1]) < 0; --j) {
      std::swap(features[j], features[j - 1]);
    }
  }
}

}  // namespace isle
