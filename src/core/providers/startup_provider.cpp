/*
 * Wraps each registered initialiser in a task that swallows its failure, then awaits them as one
 * batch after the base class's own initialisation, so listeners are notified even when some
 * failed.
 */
#include "providers/startup_provider.h"

#include <exception>
#include <string>

#include "async/when_all.h"
#include "utils/logger.h"

namespace morvane {

namespace {

// A failure is logged under the initialiser's own name and stops there.
Task<void> initializeOne(InitProvider* provider) {
  try {
    co_await provider->startInitialization();
  } catch (const std::exception& e) {
    Logger::log(std::string("initialization failed: ") + e.what(), *provider);
  } catch (...) {
    // A thrown value that is not a std::exception has no message to log, yet must stop here too.
    Logger::log("initialization failed", *provider);
  }
}

}  // namespace

Task<void> StartupProvider::initialize() {
  co_await InitProvider::initialize();
  std::vector<Task<void>> initializers;
  initializers.reserve(initProviders_.size());
  for (InitProvider* provider : initProviders_) initializers.push_back(initializeOne(provider));
  co_await whenAll(std::move(initializers));
  Logger::log("initialize", *this);
  notifyListeners();
}

}  // namespace morvane
