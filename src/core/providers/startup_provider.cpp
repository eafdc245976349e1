#include "providers/startup_provider.h"

#include <exception>
#include <memory>

#include "async/spawn.h"
#include "utils/logger.h"

namespace morvane {

namespace {

struct Pending {
  std::size_t left = 0;
  std::coroutine_handle<> waiter;
};

Task<void> runOne(InitProvider* provider, std::shared_ptr<Pending> pending) {
  try {
    co_await provider->startInitialization();
  } catch (const std::exception& e) {
    Logger::log(std::string("initialization failed: ") + e.what(), *provider);
  } catch (...) {
    Logger::log("initialization failed", *provider);
  }
  if (--pending->left == 0 && pending->waiter) {
    auto waiter = std::exchange(pending->waiter, nullptr);
    waiter.resume();
  }
}

struct AllDone {
  std::shared_ptr<Pending> pending;
  bool await_ready() const noexcept { return pending->left == 0; }
  void await_suspend(std::coroutine_handle<> h) noexcept { pending->waiter = h; }
  void await_resume() const noexcept {}
};

}  // namespace

Task<void> StartupProvider::initialize() {
  co_await InitProvider::initialize();
  auto pending = std::make_shared<Pending>();
  pending->left = initProviders_.size();
  for (InitProvider* provider : initProviders_) spawn(runOne(provider, pending), "StartupProvider");
  // A named awaiter: GCC 12 destroys a temporary awaiter holding a shared_ptr
  // twice when the co_await does not suspend, freeing `pending` under runOne.
  AllDone allDone{pending};
  co_await allDone;
  Logger::log("initialize", *this);
  notifyListeners();
}

}  // namespace morvane
