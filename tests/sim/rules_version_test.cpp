// A recorded round is its seed and its commands, which play the same round only
// under the rules it was recorded under. kRulesVersion names those rules, and
// this table holds it to the rules' behaviour.

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "simulate.h"
#include "utils/version.h"

namespace morvane::sim {
namespace {

// The signature of the pinned run (below) under each rules version, oldest
// first. A change of the rules' behaviour moves it: raise kRulesVersion and add
// the row; the rows of earlier versions stay as they are.
struct RulesRow {
  int rules;
  const char* signature;
};
constexpr RulesRow kRulesHistory[] = {
    {1, "41207660a44b0fce"},
};

std::string pinnedRunSignature() {
  SimulateOptions o;
  o.rounds = 3;
  o.seed = 1;
  o.policy = "greedy";
  return simulate(o)["signature"].get<std::string>();
}

TEST(RulesVersion, TheLastRowIsTheRulesThisBuildPlays) {
  const RulesRow& last = *std::prev(std::end(kRulesHistory));
  ASSERT_EQ(last.rules, kRulesVersion) << "kRulesVersion was raised: add its row {" << kRulesVersion
                                       << ", signature} to kRulesHistory in " << __FILE__;
  const std::string now = pinnedRunSignature();
  EXPECT_EQ(now, last.signature)
      << "The rules' behaviour changed: the pinned greedy run's signature moved from "
      << last.signature << " to " << now << ". Raise kRulesVersion in src/core/utils/version.h"
      << " to " << kRulesVersion + 1 << " and add the row {" << kRulesVersion + 1 << ", \"" << now
      << "\"} to kRulesHistory in " << __FILE__
      << ", so that rounds recorded under the old rules are refused, not played wrongly.";
}

TEST(RulesVersion, EachVersionIsOneMoreAndPlaysOtherwise) {
  for (std::size_t i = 1; i < std::size(kRulesHistory); ++i) {
    EXPECT_EQ(kRulesHistory[i].rules, kRulesHistory[i - 1].rules + 1) << "row " << i;
    for (std::size_t k = 0; k < i; ++k) {
      EXPECT_STRNE(kRulesHistory[i].signature, kRulesHistory[k].signature)
          << "rows " << k << " and " << i << " name the same rules";
    }
  }
  EXPECT_EQ(kRulesHistory[0].rules, 1);
}

}  // namespace
}  // namespace morvane::sim
