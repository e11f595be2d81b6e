/*
 * Holds the replies for exclusive gifts, game surprises and magic beans, several of them by
 * inheriting a whole record type.
 */
#pragma once

#include <vector>

#include "records/Gift.h"
#include "web/WebResult.h"

struct ExclusiveGiftCheckResult : WebResult {
  bool isdisplay = false;
};

struct ExclusiveGiftConfigResult : WebResult, QVPEXCLUSIVEGIFTCONFIG {};
struct ExclusiveGiftRewardResult : WebResult, QVPEXCLUSIVEGIFTREWARD {};

struct GameSurpriseConfigResult : WebResult, QVGAMESURPISECONF {};

struct GameSurpriseRewardResult : WebResult {
  std::vector<QVPROPCOSTINFO> proplist;
};

// Empty unless the code is 0.
struct MagicBeanResult : WebResult, QVMAGICBEANINFO {};
// Adds no field, so an update answers with the same data as MagicBeanResult.
struct UpdateMagicBeanCommandResult : MagicBeanResult {};
