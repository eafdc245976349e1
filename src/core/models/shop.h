#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "models/piece.h"

namespace morvane {

// Slots of pieces of which the first `count` are in use. Shop and inventory share
// this shape.
template <class P, std::size_t N>
class SlotBar {
 public:
  using PiecePtrT = std::shared_ptr<P>;
  static constexpr std::size_t kSlots = N;

  std::array<PiecePtrT, N> slots{};
  int level = 0;
  int count = 2;

  // The caller checks the price; the upgrade itself checks nothing.
  void upgrade() {
    ++level;
    ++count;
  }
};

class Shop : public SlotBar<ShopPiece, 5> {
 public:
  // Prices by level; the trailing 0 stands for the highest level, never charged.
  static constexpr std::array<int, 4> kUpgradePrices{3, 9, 18, 0};
  static constexpr int kRerollPrice = 3;

  // Puts the list's entries in slots 0 ... count - 1; its length must be `count`.
  void fill(const std::vector<ShopPiecePtr>& pieces) {
    if (pieces.size() != static_cast<std::size_t>(count)) {
      throw std::logic_error("Shop fill needs exactly one piece per usable slot");
    }
    for (int i = 0; i < count; ++i)
      slots[static_cast<std::size_t>(i)] = pieces[static_cast<std::size_t>(i)];
  }
  int upgradePrice() const { return kUpgradePrices[static_cast<std::size_t>(level)]; }
  bool maxLevel() const { return level >= static_cast<int>(kUpgradePrices.size()) - 1; }
};

class Inventory : public SlotBar<InventoryPiece, 6> {
 public:
  static constexpr std::array<int, 5> kUpgradePrices{3, 6, 9, 15, 0};
  int upgradePrice() const { return kUpgradePrices[static_cast<std::size_t>(level)]; }
  bool maxLevel() const { return level >= static_cast<int>(kUpgradePrices.size()) - 1; }
};

}  // namespace morvane
