/*
 * Reads quest records from property dictionaries and checks them while loading, so that a record
 * that cannot be used throws PropertiesException instead of failing in play. The base constructor
 * reads the identifier and type, and the single and ongoing records add their own targets and
 * rewards. The two section classes gather their records by type key, and the daily one then turns
 * the identifiers in its groups into pointers to those records, which is why its list must be
 * complete first. Other constructors take ready values in place of a dictionary.
 */
#include "src/quests/model/quest_properties.h"

#include <unordered_set>
#include <utility>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// A record without an identifier of its own goes by its dictionary's base key. The quest type has
// no such fallback.
QuestProperties::QuestProperties(const IPropertyDictionary& dictionary)
    : _identifier(dictionary.GetOptionalProperty<std::string>("identifier", dictionary.BaseKey())),
      _questType(dictionary.GetProperty<isle::QuestType>("questType")) {}

QuestProperties::QuestProperties(std::string identifier, isle::QuestType questType)
    : _identifier(std::move(identifier)), _questType(questType) {}

SingleQuestProperties::SingleQuestProperties(const IPropertyDictionary& dictionary)
    : QuestProperties(dictionary),
      _randomTargets(dictionary.GetPropertyList<engine::Decimal>("randomTargets")),
      _randomRewards(dictionary.GetPropertyList<Currency>("randomRewards")),
      _randomTargetsMinimum(dictionary.GetOptionalProperty<std::int64_t>("randomTargetsMinimum", 1)) {
  // A reward list shorter than the targets would fail only when the missing index is drawn.
  if (_randomTargets.empty() || _randomRewards.size() < _randomTargets.size()) {
    // Targets and rewards are matched by index: three targets with two rewards end here, while
    // three targets with four rewards pass and the last reward goes unused.
    throw PropertiesException("The quest '" + dictionary.BaseKey() + "' needs a reward for each of its targets in '" +
                              dictionary.GetFullKey("randomRewards") + "'");
  }
}

// Takes the lists as given. The length check belongs to the dictionary constructor, so the caller
// brings at least one target and a reward for each.
SingleQuestProperties::SingleQuestProperties(std::string identifier, isle::QuestType questType,
                                             std::vector<engine::Decimal> randomTargets,
                                             std::vector<Currency> randomRewards, std::int64_t randomTargetsMinimum)
    : QuestProperties(std::move(identifier), questType),
      _randomTargets(std::move(randomTargets)),
      _randomRewards(std::move(randomRewards)),
      _randomTargetsMinimum(randomTargetsMinimum) {}

namespace {

// Gives one inner list for each group, still as plain names; ResolveGroups looks them up once the
// daily quests are loaded.
std::vector<std::vector<std::string>> GroupIdentifiers(const IPropertyDictionary& section) {
  return section.GetAllNestedPropertyDictionariesWithType(
      DailyQuestGroupProperties::TypeKey,
      [](const IPropertyDictionary& group) { return group.GetPropertyList<std::string>("identifiers"); });
}

}  // namespace

DailyQuestsManagerProperties::DailyQuestsManagerProperties(const IPropertyDictionaryRoot& root)
    : DailyQuestsManagerProperties(root.GetPropertyDictionary(SectionKey)) {}

// The quest for finishing all daily quests is built in the initializer list because the loop below
// compares every record with it.
DailyQuestsManagerProperties::DailyQuestsManagerProperties(const IPropertyDictionary& section)
    : _unlockLevel(section.GetProperty<std::int32_t>("unlockLevel")),
      _allDailyQuestsQuest(
          std::make_unique<DailyQuestProperties>(section.GetNestedPropertyDictionary(AllDailyQuestsQuestKey))) {
  std::unordered_set<std::string> seen;
  for (auto& quest : section.GetAllNestedPropertyDictionariesWithType(
           DailyQuestProperties::TypeKey,
           [](const IPropertyDictionary& d) { return std::make_unique<DailyQuestProperties>(d); })) {
    // The scan by type can also come across the all-quests record, which is kept apart. It
    // therefore never enters _dailyQuests, and a group that names it is refused as naming an
    // unknown quest.
    if (quest->Identifier() == _allDailyQuestsQuest->Identifier()) continue;
    // insert reports false for an identifier already seen, so a, b, a throws at the third record.
    // Groups refer to quests by identifier, and a lookup would only ever reach the first of two
    // equal ones.
    if (!seen.insert(quest->Identifier()).second) {
      throw PropertiesException("The daily quest identifier '" + quest->Identifier() + "' is given twice");
    }
    // Each record has its own heap allocation, so its address holds while the vector grows; the
    // groups keep such addresses.
    _dailyQuests.push_back(std::move(quest));
  }
  // Has to follow the loop, since names are looked up in _dailyQuests.
  ResolveGroups(GroupIdentifiers(section), section.GetFullKey("identifiers"));
}

// Builds the same structure from ready values, but does not compare identifiers; if two are equal,
// groups get the first.
DailyQuestsManagerProperties::DailyQuestsManagerProperties(std::int32_t unlockLevel,
                                                           DailyQuestProperties allDailyQuestsQuest,
                                                           std::vector<DailyQuestProperties> dailyQuests,
                                                           const std::vector<std::vector<std::string>>& groups)
    : _unlockLevel(unlockLevel),
      _allDailyQuestsQuest(std::make_unique<DailyQuestProperties>(std::move(allDailyQuestsQuest))) {
  for (DailyQuestProperties& quest : dailyQuests) {
    _dailyQuests.push_back(std::make_unique<DailyQuestProperties>(std::move(quest)));
  }
  ResolveGroups(groups, "the given groups");
}

// Replaces each name with a pointer to its record, keeping the order of groups and of names within
// them. The first unknown name throws, and as this runs inside a constructor, no half-resolved
// object is left. The where text serves only the error message.
void DailyQuestsManagerProperties::ResolveGroups(const std::vector<std::vector<std::string>>& groups,
                                                 std::string_view where) {
  for (const std::vector<std::string>& identifiers : groups) {
    std::vector<const DailyQuestProperties*> quests;
    for (const std::string& identifier : identifiers) {
      const DailyQuestProperties* quest = FindDailyQuest(identifier);
      if (quest == nullptr) {
        throw PropertiesException("A daily quest group in " + std::string(where) + " names the unknown daily quest '" +
                                  identifier + "'");
      }
      quests.push_back(quest);
    }
    // The group receives bare pointers; the records stay owned by _dailyQuests and must not be
    // removed from it while groups exist.
    _groups.emplace_back(std::move(quests));
  }
}

// Searches in list order for an exact match and returns null if there is none. The all-quests
// quest is not searched.
const DailyQuestProperties* DailyQuestsManagerProperties::FindDailyQuest(std::string_view identifier) const {
  for (const auto& quest : _dailyQuests) {
    if (quest->Identifier() == identifier) return quest.get();
  }
  return nullptr;
}

OngoingQuestProperties::OngoingQuestProperties(const IPropertyDictionary& dictionary)
    : QuestProperties(dictionary),
      _predefinedTargets(dictionary.GetPropertyList<std::int32_t>("predefinedTargets")),
      _autoGeneratedTargetStep(dictionary.GetProperty<std::int32_t>("autoGeneratedTargetStep")),
      _predefinedRewards(dictionary.GetPropertyList<Currency>("predefinedRewards")),
      _autoGeneratedReward(dictionary.GetProperty<Currency>("autoGeneratedReward")) {
  // Every level past the list is worked out from its last entry.
  if (_predefinedTargets.empty() || _predefinedRewards.empty()) {
    // Only emptiness is refused: the two lists may differ in length, for instance five targets and
    // two rewards.
    throw PropertiesException("The achievement '" + dictionary.BaseKey() +
                              "' needs at least one predefined target and one predefined reward");
  }
}

OngoingQuestProperties::OngoingQuestProperties(std::string identifier, isle::QuestType questType,
                                               std::vector<std::int32_t> predefinedTargets,
                                               std::int32_t autoGeneratedTargetStep,
                                               std::vector<Currency> predefinedRewards, Currency autoGeneratedReward)
    : QuestProperties(std::move(identifier), questType),
      _predefinedTargets(std::move(predefinedTargets)),
      _autoGeneratedTargetStep(autoGeneratedTargetStep),
      _predefinedRewards(std::move(predefinedRewards)),
      _autoGeneratedReward(std::move(autoGeneratedReward)) {
  // Tests the members, because the parameters were moved from in the initializer list and no
  // longer hold the lists.
  if (_predefinedTargets.empty() || _predefinedRewards.empty()) {
    throw PropertiesException("The achievement '" + Identifier() +
                              "' needs at least one predefined target and one predefined reward");
  }
}

OngoingQuestsManagerProperties::OngoingQuestsManagerProperties(const IPropertyDictionaryRoot& root)
    : OngoingQuestsManagerProperties(root.GetPropertyDictionary(SectionKey)) {}

OngoingQuestsManagerProperties::OngoingQuestsManagerProperties(const IPropertyDictionary& section)
    : _unlockLevel(section.GetProperty<std::int32_t>("unlockLevel")),
      _popInUnlockLevel(section.GetProperty<std::int32_t>("popInUnlockLevel")),
      _ongoingQuests(section.GetAllNestedPropertyDictionariesWithType(
          OngoingQuestProperties::TypeKey,
          [](const IPropertyDictionary& d) { return std::make_unique<OngoingQuestProperties>(d); })) {}

// Fills only the quest list; the unlock levels are not among its arguments.
OngoingQuestsManagerProperties::OngoingQuestsManagerProperties(std::vector<OngoingQuestProperties> ongoingQuests) {
  for (OngoingQuestProperties& quest : ongoingQuests) {
    _ongoingQuests.push_back(std::make_unique<OngoingQuestProperties>(std::move(quest)));
  }
}

// Both sections come from the same root. If reading one throws, the whole construction fails and a
// section already built is freed by its unique_ptr.
QuestsManagerProperties::QuestsManagerProperties(const IPropertyDictionaryRoot& root)
    : _ongoing(std::make_unique<isle::OngoingQuestsManagerProperties>(root)),
      _daily(std::make_unique<isle::DailyQuestsManagerProperties>(root)) {}

QuestsManagerProperties::QuestsManagerProperties(std::unique_ptr<isle::OngoingQuestsManagerProperties> ongoing,
                                                 std::unique_ptr<isle::DailyQuestsManagerProperties> daily)
    : _ongoing(std::move(ongoing)), _daily(std::move(daily)) {}

// Defaulted here rather than in the class, as unique_ptr needs the complete section types at the
// point where it deletes them.
QuestsManagerProperties::~QuestsManagerProperties() = default;

}  // namespace isle
