/*
 * Carries competition configs in one reply type and competition records in the other.
 */
#pragma once

#include <vector>

#include "records/Compete.h"
#include "web/WebResult.h"

struct CompeteConfigResult : WebResult {
  std::vector<QVCMPEINFO> infos;
};

struct CompeteRecordResult : WebResult {
  std::vector<QVCMPERECORD> records;
};
