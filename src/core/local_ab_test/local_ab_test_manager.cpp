/*
 * Holds the device's test groups in a list that is read from storage at construction, changed by
 * registering and written back by Serialize. Registering also publishes the whole list as one user
 * property; loading does not.
 */
#include "src/core/local_ab_test/local_ab_test_manager.h"

#include <algorithm>
#include <utility>

#include "src/adsanalytics/analytics/user_properties.h"

namespace isle {

LocalAbTestManager::LocalAbTestManager(StorageDictionary storage) : _storage(std::move(storage)) {
  // Reads the member, because the parameter of nearly the same name has already been moved from.
  for (StorageDictionary& entry : _storage.GetList<StorageDictionary>(LocalAbTestsStorageKey)) {
    _localAbTests.push_back({entry.Get<std::int32_t>(LocalAbTest::IdStorageKey, -1),
                             entry.Get<std::string>(LocalAbTest::GroupStorageKey, "?")});
  }
}

void LocalAbTestManager::RegisterAbTest(std::int32_t testId, std::int32_t group, bool isControlGroup) {
  // Erasing first means that registering a test again replaces its entry, and that a device now in
  // the control group loses its earlier letter.
  std::erase_if(_localAbTests, [testId](const LocalAbTest& test) { return test.Id == testId; });
  // A group beyond Z has no letter; it is kept as "?", as a broken save would read.
  if (!isControlGroup) {
    _localAbTests.push_back({testId, group >= 0 && group < 26 ? std::string(1, static_cast<char>('A' + group)) : "?"});
  }
  PublishGroups();
}

void LocalAbTestManager::PublishGroups() const {
  std::string groups;
  // With no tests the property is set to an empty string, not to a lone "_". Otherwise each entry
  // has an underscore on both sides.
  if (!_localAbTests.empty()) {
    groups = "_";
    for (const LocalAbTest& test : _localAbTests) groups += test.ToString() + "_";
  }
  UserProperties::SetLocalAbGroupUserProperty(groups);
}

StorageDictionary LocalAbTestManager::Serialize() const {
  // Starts from the loaded storage so that its other keys are kept; just the list of tests is
  // replaced.
  StorageDictionary storage = _storage;
  std::vector<StorageDictionary> entries;
  for (const LocalAbTest& test : _localAbTests) {
    StorageDictionary entry;
    entry.Set(LocalAbTest::IdStorageKey, test.Id);
    entry.Set(LocalAbTest::GroupStorageKey, test.Group);
    entries.push_back(entry);
  }
  storage.Set(LocalAbTestsStorageKey, entries);
  return storage;
}

}  // namespace isle
