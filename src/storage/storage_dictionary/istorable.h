// The persistence pattern of every saved object: it writes its state into a fresh StorageDictionary,
// and reads it back in a constructor that takes one.
#pragma once

namespace isle {

class StorageDictionary;

class IStorable {
 public:
  virtual ~IStorable() = default;
  virtual StorageDictionary Serialize() const = 0;
};

}  // namespace isle
