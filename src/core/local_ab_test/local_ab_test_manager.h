// The local A/B tests this device takes part in, kept on the device root so that starting a new game
// keeps them, and published as a user property ("_12A_7B_").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

struct LocalAbTest {
  static constexpr std::string_view IdStorageKey = "Id";
  static constexpr std::string_view GroupStorageKey = "Group";

  std::int32_t Id = -1;
  std::string Group = "?";

  // "12A".
  std::string ToString() const { return std::to_string(Id) + Group; }
};

class LocalAbTestManager : public IStorable {
 public:
  static constexpr std::string_view LocalAbTestsStorageKey = "LocalAbTests";

  explicit LocalAbTestManager(StorageDictionary storage);

  // Forgets the test, then keeps it with the group's letter unless the device is in the control group.
  void RegisterAbTest(std::int32_t testId, std::int32_t group, bool isControlGroup);
  const std::vector<LocalAbTest>& LocalAbTests() const { return _localAbTests; }

  StorageDictionary Serialize() const override;

 private:
  void PublishGroups() const;

  StorageDictionary _storage;
  std::vector<LocalAbTest> _localAbTests;
};

}  // namespace isle
