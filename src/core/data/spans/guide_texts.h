#pragma once

#include <string>
#include <vector>

#include "models/span_data.h"

namespace morvane {

// A titled piece of explanation: a help section, or the note behind one of
// the catalogue's surfaces. `key` names it for the views.
struct GuideText {
  std::string key;
  std::string title;
  Spans text;
};

// The help screen, top to bottom.
const std::vector<GuideText>& helpSections();

// The catalogue's four surfaces, top to bottom ("effects", "playerPieces",
// "specialPieces", "enemyPieces"), with what their label's tooltip says.
const std::vector<GuideText>& catalogSections();

// What the tooltips of the game screen's panels explain: "shop", "inventory",
// "pieceQueue" and "pawns" (the currency).
const std::vector<GuideText>& gameScreenNotes();

}  // namespace morvane
