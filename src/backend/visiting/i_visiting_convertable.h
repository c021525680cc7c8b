// Objects that contribute to the form of an island sent to other players for visiting.
#pragma once

namespace isle {

class VisitingStorageDictionary;

class IVisitingConvertable {
 public:
  virtual ~IVisitingConvertable() = default;
  virtual VisitingStorageDictionary CreateVisitingStorage() const = 0;
};

}  // namespace isle
