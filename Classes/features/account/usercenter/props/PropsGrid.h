#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"

// The props of the tab in the order of the grid; the room card only while the player holds one.
std::vector<int> shownPropIds(int64_t roomCards);

// Five columns where the window has room for them beside the pane, else four.
int propColumns(float windowWidth, float fit, float paneWidth);

// What a cell says under its picture: the hours left of a timed prop, or the count of another.
std::string propCellText(const tagQVPROPINFO& prop);
