/*
 * Checks the coroutine layer against a virtual clock, so that a trace can name the exact
 * millisecond at which a step ran. Small coroutines sleep and then append to a trace, return a
 * value or throw. The tests hand them to spawn, which leaves them to the scheduler, or to runTask,
 * which drives one task and gives its value or error back to the caller. Timer order, whenAll,
 * event streams and listener lists are covered as well. Spawned tasks are counted outside the
 * fixture, so a test that leaves one unfinished has to free it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/event_stream.h"
#include "async/spawn.h"
#include "async/task.h"
#include "async/timer_queue.h"
#include "async/when_all.h"
#include "ports/virtual_scheduler.h"
#include "providers/base_provider.h"
#include "test_support.h"

namespace morvane {
namespace {

// Members are built top down and destroyed bottom up, so scope is set up after the scheduler it
// refers to and is gone before that scheduler is.
struct AsyncTest : ::testing::Test {
  VirtualScheduler scheduler;
  ScopedScheduler scope{scheduler};
  RecordingLogSink log;
};

// name is taken by value because the coroutine frame outlives the call, and a string made from a
// literal would be gone by the first resume. trace stays a reference inside that frame, so the
// vector has to outlive the last resume.
Task<void> ticker(std::vector<std::string>& trace, std::string name, std::int64_t period, int n) {
  for (int i = 0; i < n; ++i) {
    co_await sleep(period);
    trace.push_back(name + "@" + std::to_string(currentScheduler().now()));
  }
}

TEST_F(AsyncTest, SpawnedTasksInterleaveAtTheirSleepsInVirtualTime) {
  std::vector<std::string> trace;
  spawn(ticker(trace, "a", 50, 3));
  spawn(ticker(trace, "b", 70, 2));
  EXPECT_TRUE(trace.empty()) << "nothing runs past the first sleep before the clock moves";
  scheduler.run();
  // a wakes at 50, 100 and 150, b at 70 and 140; the trace is the two lists merged by time, and
  // the clock stays at the last wake.
  EXPECT_EQ(trace, (std::vector<std::string>{"a@50", "b@70", "a@100", "b@140", "a@150"}));
  EXPECT_EQ(scheduler.now(), 150);
  EXPECT_EQ(spawnedTaskCount(), 0u);
}

TEST_F(AsyncTest, EqualDeadlinesResumeInSchedulingOrder) {
  std::vector<std::string> trace;
  spawn(ticker(trace, "first", 100, 1));
  spawn(ticker(trace, "second", 100, 1));
  scheduler.run();
  EXPECT_EQ(trace, (std::vector<std::string>{"first@100", "second@100"}));
}

Task<void> failAfter(std::int64_t ms, std::string message) {
  co_await sleep(ms);
  throw std::runtime_error(message);
}

// The failure at 30 falls between the ticks at 20 and 40, so the later ticks show that the
// scheduler carried on after it.
TEST_F(AsyncTest, AnErrorInASpawnedTaskIsLoggedAndEndsOnlyThatTask) {
  std::vector<std::string> trace;
  spawn(failAfter(30, "boom"), "GameProvider");
  spawn(ticker(trace, "other", 20, 3));
  scheduler.run();
  EXPECT_EQ(trace, (std::vector<std::string>{"other@20", "other@40", "other@60"}));
  ASSERT_EQ(log.records.size(), 1u);
  // The second argument of spawn comes back as the source of the log record.
  EXPECT_EQ(log.records[0].source, "GameProvider");
  EXPECT_NE(log.records[0].message.find("boom"), std::string::npos);
  EXPECT_EQ(spawnedTaskCount(), 0u);
}

Task<int> valueAfter(std::int64_t ms, int v) {
  co_await sleep(ms);
  co_return v;
}

Task<int> sumOfTwo() {
  int a = co_await valueAfter(10, 2);
  int b = co_await valueAfter(15, 3);
  co_return a + b;
}

TEST_F(AsyncTest, AwaitedTasksGiveTheirValuesAndTakeTheirTime) {
  // The second sleep does not begin until the first value has arrived, so the times add up: 10 +
  // 15 = 25.
  EXPECT_EQ(runTask(scheduler, sumOfTwo()), 5);
  EXPECT_EQ(scheduler.now(), 25);
}

Task<std::string> catchFromAwaited() {
  try {
    co_await failAfter(5, "inner failure");
  } catch (const std::runtime_error& e) {
    co_return std::string("caught: ") + e.what();
  }
  co_return "not caught";
}

TEST_F(AsyncTest, AnAwaitedTasksErrorReachesTheAwaiter) {
  EXPECT_EQ(runTask(scheduler, catchFromAwaited()), "caught: inner failure");
  EXPECT_TRUE(log.records.empty()) << "a caught error is not logged";
  EXPECT_THROW(runTask(scheduler, failAfter(1, "x")), std::runtime_error);
}

TEST_F(AsyncTest, ReadyTasksCompleteWithoutWaiting) {
  auto body = []() -> Task<int> {
    co_await Task<void>();
    co_return co_await Task<int>::ready(7);
  };
  EXPECT_EQ(runTask(scheduler, body()), 7);
  EXPECT_EQ(scheduler.now(), 0);
}

TEST_F(AsyncTest, RunUntilStopsAtTheGivenTime) {
  std::vector<std::string> trace;
  spawn(ticker(trace, "t", 100, 5));
  // The ticks at 100 and 200 run and the clock is then put at 250 itself, not left at 200. The
  // ticks at 300, 400 and 500 stay queued for the run below.
  scheduler.runUntil(std::int64_t{250});
  EXPECT_EQ(trace.size(), 2u);
  EXPECT_EQ(scheduler.now(), 250);
  scheduler.run();
  EXPECT_EQ(trace.size(), 5u);
}

TEST_F(AsyncTest, UnfinishedSpawnedTasksCanBeFreed) {
  {
    VirtualScheduler other;
    ScopedScheduler s(other);
    std::vector<std::string> trace;
    // trace dies with this block while the task still refers to it. That works because the
    // scheduler is not run here, so the task is not resumed and the reference goes unused.
    spawn(ticker(trace, "never", 10, 1));
    EXPECT_EQ(spawnedTaskCount(), 1u);
  }
  // The frame is freed after the scheduler it slept on is gone. Left alone, it would also be
  // counted by later tests in the same process that expect zero.
  destroySpawnedTasks();
  EXPECT_EQ(spawnedTaskCount(), 0u);
}

// The handles stand for waiting coroutines; none is resumed here.
TEST(TimerQueueTest, EarliestFirstEqualTimesInArrivalOrder) {
  int frames[5];
  auto handle = [&](int i) { return std::coroutine_handle<>::from_address(&frames[i]); };
  TimerQueue q;
  EXPECT_FALSE(q.due(1000));
  q.push(30, handle(0));
  q.push(10, handle(1));
  q.push(30, handle(2));
  q.push(10, handle(3));
  EXPECT_EQ(q.nextTime(), 10);
  // A wait is due at its own time and not a moment before; an empty queue is not due even at 1000.
  EXPECT_FALSE(q.due(9));
  EXPECT_TRUE(q.due(10));
  q.push(0, handle(4));
  EXPECT_TRUE(q.due(0));
  std::vector<std::pair<std::int64_t, void*>> order;
  while (!q.empty()) {
    const TimerQueue::Wait w = q.pop();
    order.emplace_back(w.time, w.handle.address());
  }
  // Handles 1 and 3 share time 10, and 0 and 2 share time 30; both pairs leave in the order they
  // were pushed. Handle 4 was pushed last but leads with time 0.
  EXPECT_EQ(order, (std::vector<std::pair<std::int64_t, void*>>{{0, &frames[4]},
                                                                {10, &frames[1]},
                                                                {10, &frames[3]},
                                                                {30, &frames[0]},
                                                                {30, &frames[2]}}));
}

Task<void> note(std::vector<std::string>& trace, std::string name, std::int64_t ms) {
  co_await sleep(ms);
  trace.push_back(name + "@" + std::to_string(currentScheduler().now()));
}

TEST_F(AsyncTest, WhenAllRunsItsTasksTogetherAndEndsWithTheLast) {
  std::vector<std::string> trace;
  // The coroutine reaches trace through this closure object, so the closure has to outlive the
  // task it returns.
  auto all = [&]() -> Task<void> {
    std::vector<Task<void>> tasks;
    tasks.push_back(note(trace, "a", 30));
    tasks.push_back(note(trace, "b", 10));
    tasks.push_back(Task<void>());  // already done
    tasks.push_back(note(trace, "c", 20));
    co_await whenAll(std::move(tasks));
    trace.push_back("all@" + std::to_string(currentScheduler().now()));
  };
  runTask(scheduler, all());
  EXPECT_EQ(trace, (std::vector<std::string>{"b@10", "c@20", "a@30", "all@30"}));
  EXPECT_EQ(spawnedTaskCount(), 0u);

  runTask(scheduler, whenAll({}));
  EXPECT_EQ(scheduler.now(), 30) << "nothing to wait for";
}

TEST_F(AsyncTest, WhenAllLetsEveryTaskEndThenRethrowsTheFirstFailureInTheGivenOrder) {
  std::vector<std::string> trace;
  std::vector<Task<void>> tasks;
  tasks.push_back(note(trace, "ok", 50));
  tasks.push_back(failAfter(40, "given first"));
  // This task fails at 10, earlier than the one before it at 40, yet the other error is rethrown:
  // position in the vector decides, not time.
  tasks.push_back(failAfter(10, "failed first"));
  try {
    runTask(scheduler, whenAll(std::move(tasks)));
    // ADD_FAILURE records the failure and goes on, so the checks after the handler still run.
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "given first");
  }
  EXPECT_EQ(trace, std::vector<std::string>{"ok@50"});
  EXPECT_EQ(scheduler.now(), 50);
  EXPECT_TRUE(log.records.empty()) << "the error goes to the awaiter, not the log";
}

TEST(EventStreamTest, BroadcastsToEveryListenerAndStopsAfterCancel) {
  EventStream<int> stream;
  std::vector<std::string> got;
  auto a = stream.listen([&](int v) { got.push_back("a" + std::to_string(v)); });
  Subscription b = stream.listen([&](int v) { got.push_back("b" + std::to_string(v)); });
  stream.add(1);
  b.cancel();
  stream.add(2);
  EXPECT_EQ(got, (std::vector<std::string>{"a1", "b1", "a2"}));
}

TEST(EventStreamTest, AClosedStreamDeliversNothing) {
  EventStream<int> stream;
  int got = 0;
  auto sub = stream.listen([&](int) { ++got; });
  stream.close();
  stream.add(1);
  EXPECT_EQ(got, 0);
  EXPECT_FALSE(stream.hasListeners());
}

TEST(EventStreamTest, AListenerCancelledDuringDeliveryGetsNothingMore) {
  EventStream<int> stream;
  std::vector<int> got;
  // Declared before the first listener, whose lambda captures it by reference, and assigned
  // afterwards. The order of the two listen calls matters: the first listener has to run first to
  // cancel the second in mid-delivery.
  Subscription second;
  auto first = stream.listen([&](int) { second.cancel(); });
  second = stream.listen([&](int v) { got.push_back(v); });
  stream.add(1);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(stream.listenerCount(), 1u);
}

TEST(BaseProviderTest, NotifiesListenersUntilRemovedOrDisposed) {
  BaseProvider provider;
  int a = 0, b = 0;
  auto idA = provider.addListener([&] { ++a; });
  {
    auto sub = provider.listen([&] { ++b; });
    provider.notifyListeners();
  }
  provider.notifyListeners();
  provider.removeListener(idA);
  provider.notifyListeners();
  // a counts the first two notifications. b counts one, because its subscription ends with the
  // inner block. The third notification finds nobody.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  provider.addListener([&] { ++a; });
  provider.dispose();
  provider.notifyListeners();
  EXPECT_EQ(a, 2);
}

TEST(BaseProviderTest, AListenerMayRemoveItselfWhileNotified) {
  BaseProvider provider;
  int calls = 0;
  // addListener returns the id only after the lambda has been built, so the lambda captures the
  // variable by reference and reads it when called.
  BaseProvider::ListenerId id = 0;
  id = provider.addListener([&] {
    ++calls;
    provider.removeListener(id);
  });
  provider.notifyListeners();
  provider.notifyListeners();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(provider.hasListeners());
}

}  // namespace
}  // namespace morvane
