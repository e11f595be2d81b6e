#pragma once

// Which fixed notice to show: the payload of "NTF_SHOW_COMMON_TIP_DIALOG".
enum CommonTip { kUnderAgeTip = 2, kRealNameRequiredTip = 3 };
