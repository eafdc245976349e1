#pragma once

#include <memory>
#include <string>

#include "models/icon.h"
#include "models/span_data.h"

namespace morvane {

// The immutable description of one turn of the schedule. The kinds of turn and
// the schedule itself are content and live with the other catalogues.
class TurnData {
 public:
  virtual ~TurnData() = default;
  std::string name;
  Spans description;
  Color color = 0;
  bool expandsBoard = false;

 protected:
  TurnData(std::string name_, Spans description_, Color color_, bool expandsBoard_)
      : name(std::move(name_)),
        description(std::move(description_)),
        color(color_),
        expandsBoard(expandsBoard_) {}
};

using TurnDataPtr = std::shared_ptr<const TurnData>;

}  // namespace morvane
