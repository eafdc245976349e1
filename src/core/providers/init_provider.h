#pragma once

#include "async/task.h"
#include "providers/base_provider.h"

namespace morvane {

// A store that has work to do once at start-up.
class InitProvider : public BaseProvider {
 public:
  bool initialized() const { return initialized_; }

  // Every override runs this first: it only sets `initialized`.
  virtual Task<void> initialize() {
    initialized_ = true;
    return Task<void>();
  }
  // Runs `initialize` and completes when it does.
  Task<void> startInitialization() { return initialize(); }

 private:
  bool initialized_ = false;
};

}  // namespace morvane
