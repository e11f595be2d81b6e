#include "Net/Socket/Channels/AttachedChannel.h"

#include "Engine/core/Value.h"
#include "zudedIvizodez.pb.h"

// The game id stays with the channel: the script knows its own.
void AttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  dispatchEvent("NTF_ATTACHED_MSG", engine::ValueMap{{"msgid", message.msgid()}, {"msg", message.msg()}});
}
