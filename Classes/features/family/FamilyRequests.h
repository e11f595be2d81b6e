#pragma once

#include <functional>
#include <string>

#include "Engine/scene/Node.h"

#include "Engine/core/Value.h"
#include "records/FamilyEvent.h"
#include "util/EventWrapper.h"

// How the family's dialogs speak to the family controller: "EVT_FAMILY" with a code and an argument, and the code that
// comes back in "NTF_FAMILY_FINISH".
namespace familyrequests {

void send(FamilyOperation code, engine::Value argument = {});

// Calls `finished` with the code of every "NTF_FAMILY_FINISH" that carries one.
void listenToFinish(EventWrapper& owner, std::function<void(FamilyOperation)> finished);

// The usual end of a request dialog: when `code` is done, the toast, and the dialog goes.
void closeOnFinish(EventWrapper& owner, engine::Node* dialog, FamilyOperation code, std::string toast);

}  // namespace familyrequests
