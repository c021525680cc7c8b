// The order the features that earn a currency are offered in: unlocked ones first, then by unlock
// level, then by the balance data's priority, then by type.
#pragma once

#include <vector>

namespace isle {

class GameplayFeaturesProperties;
class IGameplayFeature;

class GameplayFeatureComparer {
 public:
  // properties outlive the comparer.
  explicit GameplayFeatureComparer(const GameplayFeaturesProperties& properties) : _properties(&properties) {}

  // Below 0 when x comes first, above 0 when y does. Throws PropertiesException when the decision needs
  // the record of a type the balance data lacks.
  int Compare(const IGameplayFeature& x, const IGameplayFeature& y) const;
  // Stable, and well-defined for any data: the rules are not transitive (a feature without a level
  // requirement ties with every unlocked one), which an unchecked sort may not be handed.
  void Sort(std::vector<IGameplayFeature*>& features) const;

 private:
  const GameplayFeaturesProperties* _properties;
};

}  // namespace isle
