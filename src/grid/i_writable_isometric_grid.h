// The face of a grid through which grid tiles join and leave it.
#pragma once

namespace isle {

class IGridObject;

class IWritableIsometricGrid {
 public:
  virtual ~IWritableIsometricGrid() = default;
  virtual void AddGridObject(IGridObject& gridObject) = 0;
  virtual void RemoveGridObject(IGridObject& gridObject) = 0;
};

}  // namespace isle
