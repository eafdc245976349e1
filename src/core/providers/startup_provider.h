#pragma once

#include <vector>

#include "async/task.h"
#include "providers/init_provider.h"

namespace morvane {

// Runs the start-up work of the application-wide stores once the first frame is
// on screen.
class StartupProvider final : public InitProvider {
 public:
  // Shared, not owned; initialised together, in this order.
  void setInitProviders(std::vector<InitProvider*> providers) {
    initProviders_ = std::move(providers);
  }
  const std::vector<InitProvider*>& initProviders() const { return initProviders_; }

  // Starts every initialiser at once, waits for all of them, then logs and
  // notifies. An initialiser that fails does not keep the others or the
  // start-up from completing: the menu must come up either way.
  Task<void> initialize() override;

 private:
  std::vector<InitProvider*> initProviders_;
};

}  // namespace morvane
