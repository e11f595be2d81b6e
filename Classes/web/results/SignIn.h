/*
 * Each result extends the one before, so SignResult carries QVSIGNINFO as well.
 */
#pragma once

#include "records/SignIn.h"
#include "web/WebResult.h"

struct SignInfoResult : WebResult, QVSIGNINFO {};
struct SignResult : SignInfoResult, QVSIGNDATA {};
struct ResignResult : SignResult {};
