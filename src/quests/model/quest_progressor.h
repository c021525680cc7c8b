// How far a quest has come: a count that follows a tracked statistic. It remembers the statistic's
// value when it last counted, so a loaded quest adds what changed while it was not listening.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/event.h"
#include "src/core/tracked_property/tracked_property_read_only.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency_type.h"
#include "src/quests/model/quest_type.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// Holds the count and its saved form; the template below ties it to a tracked property, and the
// final classes only say how that property's value becomes a number. Construction reads the saved
// count and adds the change missed since the saved baseline; from then on each value change adds
// its own difference. After construction the count changes only through SetProgress, which also
// tells the listeners. Progress is not held at a target and can fall when the statistic falls.
class QuestProgressor : public IStorable {
 public:
  // Part of the save format: under another name, existing saves would load with startProgress
  // instead of their count.
  static constexpr std::string_view ProgressKey = "Progress";

  QuestProgressor(StorageDictionary storage, std::int64_t startProgress);

  std::int64_t Progress() const { return _progress; }
  void SetProgress(std::int64_t progress);
  virtual void Release() {}
  StorageDictionary Serialize() const override;

  engine::Event<std::int64_t, std::int64_t> ProgressChangedEvent;

 protected:
  // Must stay declared before _progress, whose initializer reads from it; members are initialized
  // in declaration order.
  StorageDictionary _storage;

 private:
  std::int64_t _progress;
};

template <class TValue>
class TrackedPropertyProgressor : public QuestProgressor {
 public:
  static constexpr std::string_view LastStateValueKey = "LastStateValue";

  ~TrackedPropertyProgressor() override { Release(); }

  // Stops listening and forgets the property, so a second call, such as the one from the
  // destructor, does nothing. The count stays readable afterwards.
  void Release() override {
    if (_property == nullptr) return;
    _property->ValueChangedEvent.Remove(_handle);
    _property = nullptr;
  }

  StorageDictionary Serialize() const override {
    StorageDictionary storage = QuestProgressor::Serialize();
    // Saved together with the count: without this baseline the next load would start from the
    // current value and lose what changed in between.
    storage.Set(LastStateValueKey, _lastStateValue);
    return storage;
  }

 protected:
  // property outlives the progressor, or the progressor is released first.
  TrackedPropertyProgressor(StorageDictionary storage, TrackedPropertyReadOnly<TValue>& property,
                            std::int64_t startProgress, std::int64_t currentStateValue)
      : QuestProgressor(std::move(storage), startProgress), _property(&property) {
    // With nothing saved the baseline is the current value, so the catch-up below adds 0 and a
    // fresh quest keeps startProgress.
    _lastStateValue = _storage.Get<std::int64_t>(LastStateValueKey, currentStateValue);
    // The handler captures this, so the object must stay at its address until Release.
    _handle = _property->ValueChangedEvent.Add(
        [this](const TValue& oldValue, const TValue& newValue) { OnValueChanged(oldValue, newValue); });
    // With a saved count of 5, a baseline of 100 and a statistic now at 130, the quest loads at
    // 35.
    AddDifference(_lastStateValue, currentStateValue);
  }

  // Not to be called from this class's constructor, where the derived part does not exist yet;
  // that is why currentStateValue comes in already as a number.
  virtual std::int64_t ParseValue(const TValue& value) const = 0;

  void AddDifference(std::int64_t from, std::int64_t to) {
    std::int64_t difference = 0;
    std::int64_t progress = 0;
    // Saved values may sit anywhere in the 64-bit range.
    if (__builtin_sub_overflow(to, from, &difference) || __builtin_add_overflow(Progress(), difference, &progress)) {
      progress = difference > 0 ? INT64_MAX : INT64_MIN;
    }
    _lastStateValue = to;
    SetProgress(progress);
  }

 private:
  void OnValueChanged(const TValue& oldValue, const TValue& newValue) {
    // For a currency quest, a change in another currency gives a difference of 0, and SetProgress
    // then stays silent.
    AddDifference(ParseValue(oldValue), ParseValue(newValue));
  }

  TrackedPropertyReadOnly<TValue>* _property;
  engine::EventHandle _handle = 0;
  std::int64_t _lastStateValue = 0;
};

class TrackedIntPropertyProgressor final : public TrackedPropertyProgressor<std::int32_t> {
 public:
  TrackedIntPropertyProgressor(StorageDictionary storage, TrackedPropertyReadOnly<std::int32_t>& property,
                               std::int64_t startProgress, std::int64_t currentStateValue)
      : TrackedPropertyProgressor(std::move(storage), property, startProgress, currentStateValue) {}

 protected:
  std::int64_t ParseValue(const std::int32_t& value) const override { return value; }
};

class TrackedLongPropertyProgressor final : public TrackedPropertyProgressor<std::int64_t> {
 public:
  TrackedLongPropertyProgressor(StorageDictionary storage, TrackedPropertyReadOnly<std::int64_t>& property,
                                std::int64_t startProgress, std::int64_t currentStateValue)
      : TrackedPropertyProgressor(std::move(storage), property, startProgress, currentStateValue) {}

 protected:
  std::int64_t ParseValue(const std::int64_t& value) const override { return value; }
};

class TrackedCurrenciesPropertyProgressor final : public TrackedPropertyProgressor<Currencies> {
 public:
  TrackedCurrenciesPropertyProgressor(StorageDictionary storage, TrackedPropertyReadOnly<Currencies>& property,
                                      std::int64_t startProgress, std::int64_t currentStateValue,
                                      CurrencyType currencyType)
      : TrackedPropertyProgressor(std::move(storage), property, startProgress, currentStateValue),
        _currencyType(currencyType) {}

 protected:
  std::int64_t ParseValue(const Currencies& value) const override { return value.GetValue(_currencyType); }

 private:
  CurrencyType _currencyType;
};

struct QuestEnumExtensions {
  // The progress a fresh quest starts with; an unknown origin is logged and starts at 0.
  static std::int64_t ToStartValue(QuestProgressOriginType origin, std::int64_t currentValue);
};

}  // namespace isle
