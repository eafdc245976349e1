#include "view_models/info_pages_model.h"

#include "data/spans/guide_texts.h"
#include "view_models/content_models.h"

namespace morvane::app {

HelpModel::HelpModel(QObject* parent) : KeyedListModel({"key", "heading", "body"}, parent) {
  QList<Row> rows;
  for (const GuideText& section : helpSections()) {
    rows.append({QString::fromStdString(section.key), QString::fromStdString(section.title),
                 spansToList(section.text)});
  }
  setRows(rows);
}

namespace {

QVariantMap credit(const QString& name, const QString& note = {}) {
  return {{QStringLiteral("name"), name}, {QStringLiteral("note"), note}};
}

}  // namespace

CreditsModel::CreditsModel(QObject* parent) : KeyedListModel({"key", "heading", "names"}, parent) {
  // The assets' authors and licences as the files in third_party/fonts state
  // them; the sounds come from scripts/make-sounds.
  setRows({
      {QStringLiteral("game"), QStringLiteral("Game designed and developed by"),
       QVariantList{credit(QStringLiteral("Morvane"))}},
      {QStringLiteral("icons"), QStringLiteral("Icons by"),
       QVariantList{
           credit(QStringLiteral("Font Awesome Icons"),
                  QStringLiteral("Fonticons, Inc. · icons CC BY 4.0, fonts SIL OFL 1.1")),
           credit(QStringLiteral("RPG Awesome"), QStringLiteral("Daniela Howe · BSD 2-Clause")),
       }},
      {QStringLiteral("font"), QStringLiteral("\"Lexend\" Font by"),
       QVariantList{credit(QStringLiteral("The Lexend Project Authors"),
                           QStringLiteral("SIL Open Font License 1.1"))}},
      {QStringLiteral("audio"), QStringLiteral("Audio sourced from"),
       QVariantList{credit(QStringLiteral("Morvane"),
                           QStringLiteral("synthesised from its own recipe with SoX"))}},
  });
}

}  // namespace morvane::app
