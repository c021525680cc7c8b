// One step of a save migration: it changes the raw map of a save branch in place.
#pragma once

#include <string_view>

#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

class IMigrator {
 public:
  virtual ~IMigrator() = default;
  // Named in the message of a failed migration.
  virtual std::string_view Name() const = 0;
  virtual void Migrate(StorageMap& storage) const = 0;
};

}  // namespace isle
