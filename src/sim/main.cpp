// Headless scenario runner and simulator for the game's core.
#include <cstdio>
#include <cstring>

namespace {

void usage() {
  std::fputs(
      "usage: morvane-sim scenario FILE.json|-\n"
      "       morvane-sim simulate --rounds N --seed S [--policy random|greedy] [--max-turns T] "
      "[--check-invariants]\n"
      "       morvane-sim profile FILE\n",
      stderr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    usage();
    return 2;
  }
  std::fprintf(stderr, "morvane-sim: the command \"%s\" is not available in this build yet\n", argv[1]);
  return 2;
}
