/*
 * Turns a turn forecast into the sentences the player reads: one for the king, one for a single
 * piece, one for a piece about to be placed. Ids of attackers and victims become piece names
 * through that same forecast, and the gravest outcome decides the wording where several could
 * apply. Nothing is kept between calls.
 */
#include "view_models/forecast_text.h"

#include <QStringList>

namespace morvane::app {

namespace {

QString nameOf(const TurnForecast& turn, const Uuid& id) {
  const PieceForecast* p = turn.find(id);
  // An id the forecast does not hold still needs a word in the sentence, so it gets a general one.
  return p ? QString::fromStdString(p->kind->name) : QStringLiteral("a fallen piece");
}

QString names(const TurnForecast& turn, const std::vector<Uuid>& ids) {
  QStringList out;
  for (const Uuid& id : ids) out << nameOf(turn, id);
  return out.join(QStringLiteral(", "));
}

QString hitPoints(int n) {
  return n == 1 ? QStringLiteral("1 hit point") : QStringLiteral("%1 hit points").arg(n);
}

}  // namespace

QString kingForecastText(const TurnForecast& turn) {
  const PieceForecast* king = turn.king();
  // Without a king in the forecast the caller gets an empty string.
  if (!king) return {};
  if (king->dies) {
    return king->harmedBy.empty()
               ? QStringLiteral("Your king dies this turn")
               : QStringLiteral("Your king dies this turn: %1").arg(names(turn, king->harmedBy));
  }
  QString text;
  if (king->damageTaken > 0) {
    text = QStringLiteral("Your king loses %1 this turn (%2 left): %3")
               .arg(hitPoints(king->damageTaken))
               .arg(king->hpAfter)
               .arg(names(turn, king->harmedBy));
  } else {
    text = QStringLiteral("Your king is safe this turn");
  }
  // Reached only when the king survives, since a dying king returned above: a win is not mentioned
  // beside his death.
  if (turn.wins) text += QStringLiteral(", and the false king falls: the round is won");
  return text;
}

QString pieceForecastText(const TurnForecast& turn, const PieceForecast& piece) {
  QStringList parts;
  if (piece.dies) {
    parts << (piece.harmedBy.empty()
                  ? QStringLiteral("dies")
                  : QStringLiteral("dies (%1)").arg(names(turn, piece.harmedBy)));
  } else if (piece.damageTaken > 0) {
    // A piece of 4 hit points that loses 1 to a Frog reads "takes 1 (3 of 4 left; Frog)".
    parts << QStringLiteral("takes %1 (%2 of %3 left; %4)")
                 .arg(piece.damageTaken)
                 .arg(piece.hpAfter)
                 .arg(piece.maxHp)
                 .arg(names(turn, piece.harmedBy));
  } else {
    parts << QStringLiteral("takes no damage");
  }
  // Blows that reach a piece without dealing damage are still told, as harm without a number.
  if (piece.damageDealt > 0)
    parts << QStringLiteral("deals %1 to %2").arg(piece.damageDealt).arg(names(turn, piece.hits));
  else if (!piece.hits.empty())
    parts << QStringLiteral("harms %1").arg(names(turn, piece.hits));
  return QStringLiteral("%1 this turn: %2")
      .arg(QString::fromStdString(piece.kind->name), parts.join(QStringLiteral(", ")));
}

QString dropForecastText(const PieceData& kind, const TurnForecast& with,
                         const ForecastChange& change) {
  QStringList parts;
  // One king line at most: his death hides the damage figure, and extra damage hides that he was
  // saved.
  if (change.kingDies) {
    parts << (with.king()->harmedBy.empty()
                  ? QStringLiteral("your king dies")
                  : QStringLiteral("your king dies (%1)").arg(names(with, with.king()->harmedBy)));
  } else if (change.kingDamage > 0) {
    parts << QStringLiteral("your king loses %1 more").arg(hitPoints(change.kingDamage));
  } else if (change.kingSaved) {
    parts << QStringLiteral("your king lives");
  }
  for (const Uuid& id : change.killed) {
    // The ids in `change` have to belong to `with`, because the piece found here is read directly.
    const PieceForecast* p = with.find(id);
    parts << (p->harmedBy.empty()
                  ? QStringLiteral("%1 dies").arg(nameOf(with, id))
                  : QStringLiteral("%1 dies (%2)").arg(nameOf(with, id), names(with, p->harmedBy)));
  }
  for (const Uuid& id : change.hurt) {
    const PieceForecast* p = with.find(id);
    parts << QStringLiteral("%1 takes %2 (%3)")
                 .arg(nameOf(with, id))
                 .arg(p->damageTaken)
                 .arg(names(with, p->harmedBy));
  }
  if (change.boxesInKing) parts << QStringLiteral("your king is boxed in");
  // Keeps the sentence from ending at its colon when no part applies.
  if (parts.isEmpty()) parts << QStringLiteral("no harm to your side this turn");
  return QStringLiteral("%1 here: %2")
      .arg(QString::fromStdString(kind.name), parts.join(QStringLiteral(", ")));
}

}  // namespace morvane::app
