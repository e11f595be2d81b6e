/*
 * Makes a channel bound to the given handler through engine::make.
 */
#include "Net/Socket/Channels/TableChannel.h"

TableChannel* TableChannel::create(TableEventHandler* handler) { return engine::make<TableChannel>(handler); }
