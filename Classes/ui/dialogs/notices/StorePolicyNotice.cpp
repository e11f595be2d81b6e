/*
 * Fills in a common-dialog record and sends it out as an event, so it has no dialog class of its
 * own.
 */
#include "ui/dialogs/notices/StorePolicyNotice.h"

#include "records/Dialog.h"
#include "util/EventWrapper.h"

void showStorePolicyNotice() {
  const QVCOMMONDIALOG dialog{.title = "提 示",
                              .content =
                                  "根据应用商店政策要求，当前版本不再支持自定义输入聊天功能，但您仍可使用预置内容"
                                  "进行聊天，给您造成的不便敬请谅解。",
                              .greenButton = {"我知道了"},
                              .closeOnOutside = true};
  // The event carries a pointer to a local record, which is valid only until this function
  // returns.
  EventWrapper::dispatchEvent("NTF_SHOW_COMMON_DIALOG", &dialog);
}
