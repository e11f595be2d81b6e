#pragma once

#include "records/RichText.h"

// Goes where a tapped name or button of a rich text leads, or tells the player why that cannot be now.
void followRichLink(RICH_CUSTOM_TYPE type, int hornType, QVRICHTEXTADDINFO info);
