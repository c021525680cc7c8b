// Waits that a routine yields and the scheduler tests once per frame until they let it go on.
#pragma once

#include <functional>
#include <utility>

namespace engine {

class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  // Tested after Update every frame; the routine resumes once it returns false.
  virtual bool keepWaiting() = 0;
};

class WaitUntil : public CustomYieldInstruction {
 public:
  explicit WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
  bool keepWaiting() override { return !_predicate(); }

 private:
  std::function<bool()> _predicate;
};

class WaitWhile : public CustomYieldInstruction {
 public:
  explicit WaitWhile(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
  bool keepWaiting() override { return _predicate(); }

 private:
  std::function<bool()> _predicate;
};

}  // namespace engine
