#pragma once

// Why there is no free text where the player would chat: the app stores no longer allow it. A common dialog that a
// tap outside or the back key closes.
void showStorePolicyNotice();
