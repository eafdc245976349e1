/*
 * Fills two list models with fixed rows, one for the help page and one for the credits page. Each
 * constructor names its row type to KeyedListModel, builds the whole list and hands it over in a
 * single setRows call, so a page is complete once constructed. The help text comes from
 * helpSections(), while the credits are written out here.
 */
#include "view_models/info_pages_model.h"

#include "data/spans/guide_texts.h"
#include "view_models/content_models.h"

namespace morvane::app {

// The RowsOf tag fixes the row type for the model's lifetime: setRows with another row type throws
// std::logic_error.
HelpModel::HelpModel(QObject* parent) : KeyedListModel(RowsOf<HelpSectionRow>{}, parent) {
  QList<HelpSectionRow> rows;
  for (const GuideText& section : helpSections()) {
    rows.append({.key = QString::fromStdString(section.key),
                 .heading = QString::fromStdString(section.title),
                 .body = spansToList(section.text)});
  }
  setRows(rows);
}

namespace {

// Builds one entry of a section's names list. Without a note the entry still has the note key,
// holding an empty string, so a view can read both keys from any entry.
QVariantMap credit(const QString& name, const QString& note = {}) {
  return {{QStringLiteral("name"), name}, {QStringLiteral("note"), note}};
}

}  // namespace

CreditsModel::CreditsModel(QObject* parent) : KeyedListModel(RowsOf<CreditSectionRow>{}, parent) {
  // The assets' authors and licences as the files in third_party/fonts state
  // them; the sounds come from scripts/make-sounds.
  setRows(QList<CreditSectionRow>{
      {.key = QStringLiteral("game"),
       .heading = QStringLiteral("Game designed and developed by"),
       .names = {credit(QStringLiteral("Morvane"))}},
      {.key = QStringLiteral("icons"),
       .heading = QStringLiteral("Icons by"),
       .names = {credit(QStringLiteral("Font Awesome Icons"),
                        QStringLiteral("Fonticons, Inc. · icons CC BY 4.0, fonts SIL OFL 1.1")),
                 credit(QStringLiteral("RPG Awesome"),
                        QStringLiteral("Daniela Howe · BSD 2-Clause"))}},
      {.key = QStringLiteral("font"),
       .heading = QStringLiteral("\"Lexend\" Font by"),
       .names = {credit(QStringLiteral("The Lexend Project Authors"),
                        QStringLiteral("SIL Open Font License 1.1"))}},
      {.key = QStringLiteral("audio"),
       .heading = QStringLiteral("Audio sourced from"),
       .names = {credit(QStringLiteral("Morvane"),
                        QStringLiteral("synthesised from its own recipe with SoX"))}},
  });
}

}  // namespace morvane::app
