#include "Net/Socket/Channels/AttachedChannel.h"

#include "hall/attached/LuaHelper.h"
#include "zudedIvizodez.pb.h"

// The game id stays with the channel: the script knows its own.
void AttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  luahelper::LuaHelper::getInstance()->receiveTcpMsg({"int", "string"},
                                                     {std::to_string(message.msgid()), message.msg()});
}
