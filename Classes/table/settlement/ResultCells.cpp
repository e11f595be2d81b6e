/*
 * Builds the texts and pictures that make up one row of a result table, and fits a name into its
 * column.
 */
#include "table/settlement/ResultCells.h"

namespace resultcell {

Label* score(int value, bool slashed, bool highlighted) {
  const Color color = highlighted ? palette::Figure : colors::White;
  return place(label(slashed ? "/" : str_format("%d", value), 28)).textColor(color).outline(color);
}

std::string teamMark(bool oddSeat) { return oddSeat ? "icon/team/icon_team_red.png" : "icon/team/icon_team_blue.png"; }

std::string signedText(int64_t value) { return str_format(value >= 0 ? "+%lld" : "%lld", (long long)value); }

void keepNameClearOfRank(Node* name, const Node* rank) {
  constexpr float NameGap = 8;
  if (!name || !rank) return;
  // The name is centred, so its room is twice its free half: a name at 190 beside a rank edge at
  // 110 gets 2 * (80 - 8) = 144.
  const float room = 2 * (name->position().x - (rank->position().x + rank->size().width / 2) - NameGap);
  if (room > 0 && name->size().width > room) name->setScale(room / name->size().width);
}

}  // namespace resultcell
