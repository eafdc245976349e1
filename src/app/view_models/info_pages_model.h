#pragma once

// The menu's pages of plain information: the help sections and the credits.

#include <QtQml/qqmlregistration.h>

#include "view_models/keyed_list_model.h"

namespace morvane::app {

struct HelpSectionRow {
  QString key;
  QString heading;
  QVariantList body;  // spans
  static constexpr std::tuple kRoles{Role{"key", &HelpSectionRow::key},
                                     Role{"heading", &HelpSectionRow::heading},
                                     Role{"body", &HelpSectionRow::body}};
};

struct CreditSectionRow {
  QString key;
  QString heading;
  QVariantList names;  // [{name, note}]
  static constexpr std::tuple kRoles{Role{"key", &CreditSectionRow::key},
                                     Role{"heading", &CreditSectionRow::heading},
                                     Role{"names", &CreditSectionRow::names}};
};

// The help sections top to bottom: key, heading, body (span maps).
class HelpModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit HelpModel(QObject* parent = nullptr);
};

// The credits top to bottom: key, heading, names ([{name, note}], the note
// saying under which licence an asset is used; empty for our own work).
class CreditsModel : public KeyedListModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit CreditsModel(QObject* parent = nullptr);
};

}  // namespace morvane::app
