#pragma once

#include "Engine/core/Ref.h"
#include "Net/Socket/Services/TableService.h"

// The game that runs at a table, as the table channel sees it: it takes every table message, and overrides what it
// handles. The Gouji and the Dou Di Zhu channels both are one.
class TableEventHandler : public engine::Ref, public TableServiceDelegate {};
