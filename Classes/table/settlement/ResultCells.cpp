#include "table/settlement/ResultCells.h"

namespace resultcell {

Label* score(int value, bool slashed, bool highlighted) {
  const Color color = highlighted ? palette::Figure : colors::White;
  return place(label(slashed ? "/" : str_format("%d", value), 28)).textColor(color).outline(color);
}

std::string teamMark(bool oddSeat) { return oddSeat ? "icon/team/icon_team_red.png" : "icon/team/icon_team_blue.png"; }

}  // namespace resultcell
