/*
 * Ties each protobuf message class to its numeric id at compile time. The table is a macro that
 * applies ROW to every pair; it is expanded once below, giving each class a forward declaration
 * and its own value of messageId. Senders and receivers can then name a class instead of a number.
 * For example, 0x02010120 is kind 0x02, module 1, number 0x0120: ACKJoinGame, the answer to
 * REQJoinGame at 0x00010120. A request, its answer and its notification share the lower 24 bits,
 * though their names may differ, as with REQHold and ACKIsTimeout.
 */
#pragma once

#include <cstdint>

// The id under which each message of the online protocol travels: kind << 24 | module << 16 | number.
// Kinds: 0x00 request (and the two envelopes, both ways), 0x02 answer, 0x04 notification, 0x08 push, 0x10 receipt.
// Modules: 0 matching, 1 login, table and game, 2 attached games, 3 competitions, 4 subscriptions.
//
// This header also forward-declares the message classes, so that other headers can do without the generated one.

// clang-format off
#define FOR_EACH_MESSAGE_ID(ROW) \
  ROW(REQMatchTable,        0x00000900) \
  ROW(ACKMatchTable,        0x02000900) \
  ROW(NTFMatchTable,        0x04000900) \
  ROW(REQHold,              0x00010000) \
  ROW(ACKIsTimeout,         0x02010000) \
  ROW(REQUserLogin,         0x00010001) \
  ROW(ACKUserLogin,         0x02010001) \
  ROW(REQReady,             0x00010004) \
  ROW(ACKReady,             0x02010004) \
  ROW(REQViewerJoinTable,   0x00010008) \
  ROW(ACKViewerJoinTable,   0x02010008) \
  ROW(REQViewerLeaveTable,  0x00010009) \
  ROW(ACKViewerLeaveTable,  0x02010009) \
  ROW(REQEscape,            0x0001000A) \
  ROW(ACKEscape,            0x0201000A) \
  ROW(NTFEscape,            0x0401000A) \
  ROW(NTFTableEvent,        0x0401000B) \
  ROW(NTFMultipleLogin,     0x0401000D) \
  ROW(NTFGameInit,          0x040100FF) \
  ROW(NTFDealCards,         0x04010100) \
  ROW(NTFReDealCards,       0x04010101) \
  ROW(NTFToken,             0x04010102) \
  ROW(REQRevolt,            0x00010103) \
  ROW(NTFRevolt,            0x04010103) \
  ROW(NTFBuyCards,          0x04010104) \
  ROW(REQDeclare,           0x00010105) \
  ROW(NTFDeclare,           0x04010105) \
  ROW(REQBurnCards,         0x00010106) \
  ROW(ACKBurnCards,         0x02010106) \
  ROW(NTFBurnCards,         0x04010106) \
  ROW(REQPlayCards,         0x00010107) \
  ROW(NTFPlayCards,         0x04010107) \
  ROW(REQPassCards,         0x00010108) \
  ROW(NTFPassCards,         0x04010108) \
  ROW(REQGiveCards,         0x00010109) \
  ROW(NTFGiveCards,         0x04010109) \
  ROW(NTFStatusPoint,       0x0401010A) \
  ROW(NTFStatusBurn,        0x0401010B) \
  ROW(NTFStifle,            0x0401010C) \
  ROW(NTFRank,              0x0401010D) \
  ROW(NTFRemainCount,       0x0401010E) \
  ROW(NTFResult,            0x0401010F) \
  ROW(REQDealEnd,           0x00010110) \
  ROW(REQBuyEnd,            0x00010111) \
  ROW(REQChat,              0x00010112) \
  ROW(NTFChat,              0x04010112) \
  ROW(NTFBoardInfo,         0x04010113) \
  ROW(REQTrusteeship,       0x00010114) \
  ROW(NTFTrusteeship,       0x04010114) \
  ROW(NTFResetCards,        0x04010116) \
  ROW(NTFTribute,           0x04010117) \
  ROW(REQTributeBack,       0x00010118) \
  ROW(ACKTributeBack,       0x02010118) \
  ROW(NTFTributeBack,       0x04010118) \
  ROW(NTFTributeBackDebt,   0x04010119) \
  ROW(NTFCalMoneyRealTime,  0x0401011A) \
  ROW(NTFFreeCharge,        0x0401011B) \
  ROW(NTFTemporaryResult,   0x0401011C) \
  ROW(NTFMoneyChange,       0x0401011D) \
  ROW(NTFTributeSchedule,   0x0401011E) \
  ROW(NTFAbortion,          0x0401011F) \
  ROW(REQJoinGame,          0x00010120) \
  ROW(ACKJoinGame,          0x02010120) \
  ROW(REQLeaveGame,         0x00010121) \
  ROW(ACKLeaveGame,         0x02010121) \
  ROW(REQRejoinGame,        0x00010122) \
  ROW(ACKRejoinGame,        0x02010122) \
  ROW(REQPrivyJoinGame,     0x00010123) \
  ROW(ACKPrivyJoinGame,     0x02010123) \
  ROW(REQPrivySitDown,      0x00010124) \
  ROW(ACKPrivySitDown,      0x02010124) \
  ROW(REQPrivyStandUp,      0x00010125) \
  ROW(ACKPrivyStandUp,      0x02010125) \
  ROW(REQPrivyExchangeSeat, 0x00010126) \
  ROW(ACKPrivyExchangeSeat, 0x02010126) \
  ROW(NTFMobileFeeSchedule, 0x04010127) \
  ROW(NTFGiveBurnCards,     0x04010128) \
  ROW(NTFBanChat,           0x04010129) \
  ROW(REQCustomChat,        0x0001012A) \
  ROW(ACKCustomChat,        0x0201012A) \
  ROW(NTFCustomChat,        0x0401012A) \
  ROW(REQReportChat,        0x0001012B) \
  ROW(ACKReportChat,        0x0201012B) \
  ROW(NTFReportChat,        0x0401012B) \
  ROW(NTFMoneyChg,          0x04010131) \
  ROW(REQUseProp,           0x00010132) \
  ROW(NTFUseProp,           0x04010132) \
  ROW(REQBuy4,              0x00010133) \
  ROW(NTFBuy4,              0x04010133) \
  ROW(REQDoor,              0x00010134) \
  ROW(NTFDoor,              0x04010134) \
  ROW(REQUseHorn,           0x00010135) \
  ROW(ACKUseHorn,           0x02010135) \
  ROW(NTFUseHorn,           0x04010135) \
  ROW(REQVipChat,           0x00010138) \
  ROW(NTFVipChat,           0x04010138) \
  ROW(REQKickOff,           0x00010139) \
  ROW(ACKKickOff,           0x02010139) \
  ROW(NTFKickOff,           0x04010139) \
  ROW(REQGrabRedBag,        0x0001013C) \
  ROW(ACKGrabRedBag,        0x0201013C) \
  ROW(NTFGuessCards,        0x0401013E) \
  ROW(NTFCharmChg,          0x04010140) \
  ROW(NTFFinalResult,       0x04010141) \
  ROW(NTFFamilyBattle,      0x04010142) \
  ROW(REQFirstPlay,         0x00010143) \
  ROW(NTFFirstPlay,         0x04010143) \
  ROW(NTFFirstPlayRecord,   0x04010144) \
  ROW(NTFAllyDeck,          0x04010145) \
  ROW(REQGuideAlly,         0x00010146) \
  ROW(NTFGuideAlly,         0x04010146) \
  ROW(REQCoverCards,        0x00010147) \
  ROW(NTFCoverCards,        0x04010147) \
  ROW(NTFTributeRecord,     0x04010148) \
  ROW(NTFBuyCardRecord,     0x04010149) \
  ROW(REQAheadLeaveCfg,     0x0001014A) \
  ROW(NTFAheadLeaveCfg,     0x0401014A) \
  ROW(REQAheadLeave,        0x0001014B) \
  ROW(ACKAheadLeave,        0x0201014B) \
  ROW(NTFAheadLeave,        0x0401014B) \
  ROW(NTFGraduate,          0x0401014C) \
  ROW(REQEscapeCostConfig,  0x0001014D) \
  ROW(ACKEscapeCostConfig,  0x0201014D) \
  ROW(NTFPointDegree,       0x0401014E) \
  ROW(REQOwnerKickOffCfg,   0x0001014F) \
  ROW(NTFOwnerKickOffCfg,   0x0401014F) \
  ROW(REQOwnerKickOff,      0x00010150) \
  ROW(ACKOwnerKickOff,      0x02010150) \
  ROW(NTFScheduleBurn,      0x04010151) \
  ROW(NTFPropChange,        0x040101FE) \
  ROW(DDZGameMessage,       0x00012710) \
  ROW(AttachedMsg,          0x00020000) \
  ROW(REQJoinCompete,       0x00030001) \
  ROW(ACKJoinCompete,       0x02030001) \
  ROW(REQLeaveCompete,      0x00030002) \
  ROW(ACKLeaveCompete,      0x02030002) \
  ROW(NTFPlayersChg,        0x04030003) \
  ROW(REQQuitCompete,       0x00030005) \
  ROW(ACKQuitCompete,       0x02030005) \
  ROW(NTFCompeteSchedule,   0x04030006) \
  ROW(NTFCompeteResult,     0x04030007) \
  ROW(NTFCompeteInfo,       0x04030008) \
  ROW(NTFCompeteBoardInfo,  0x04030009) \
  ROW(NTFPlayingTables,     0x0403000A) \
  ROW(NTFMyRankInfo,        0x0403000B) \
  ROW(NTFBaseOutScore,      0x0403000C) \
  ROW(NTFCompeteBeKicked,   0x0403000D) \
  ROW(SENDPurchasePayed,    0x08040001) \
  ROW(RCVDPurchasePayed,    0x10040001) \
  ROW(SENDMailReceive,      0x08040002) \
  ROW(RCVDMailReceive,      0x10040002) \
  ROW(SENDTaskFinished,     0x08040003) \
  ROW(RCVDTaskFinished,     0x10040003)
// clang-format on

// messageId<NTFToken> is that message's id. It does not compile for a message that never travels on its own.
template <class Message>
inline constexpr auto messageId = Message::HasNoMessageId;

// Makes two declarations from a row. ROW(REQReady, 0x00010004) becomes "class REQReady;" and a
// specialization messageId<REQReady> equal to 0x00010004. The class comes first because the
// specialization names it; an incomplete class is enough, since the general template's
// initializer, which looks inside the class, isn't used. The names are declared in the global
// namespace, where the generated classes must be as well, or these would be different types. A
// class listed twice fails to compile as a redefinition. An id listed twice does not: both classes
// would get it, and GameSocketProxy::RegisterMsg would keep only the first registration.
#define DECLARE_MESSAGE_ID(Message, id) \
  class Message;                        \
  template <>                           \
  inline constexpr uint32_t messageId<Message> = id;
// Hands the macro above to the table as ROW, which writes out all the declarations here. This has
// to follow the general template, which the specializations refine, and to come before any use of
// messageId for a listed class. A new message needs just its row in the table, and the order of
// the rows doesn't matter. Without a row, messageId falls back to the general template and the
// build stops at the place of use. Every declaration ends in its own semicolon, so none is needed
// after the call.
FOR_EACH_MESSAGE_ID(DECLARE_MESSAGE_ID)
#undef DECLARE_MESSAGE_ID

// ACKCustomChat also answers REQChat, REQVipChat and REQUseProp, each under an id of its own.
inline constexpr uint32_t ChatAckId = 0x02010112;
// REQVipChat is 0x00010138, and the answer keeps its module and number under kind 0x02. It can't
// be a row of the table, because messageId holds one value for a class and ACKCustomChat already
// has 0x0201012A there. A receiver has to register ACKCustomChat under this constant separately,
// as registrations are looked up by id and not by class.
inline constexpr uint32_t VipChatAckId = 0x02010138;
// Formed in the same way from REQUseProp, 0x00010132. The id is what tells the receiver which
// request was answered, since the class is the same for all of them.
inline constexpr uint32_t UsePropAckId = 0x02010132;

// A request with an empty body and no message class.
inline constexpr uint32_t MoneyChangeRequestId = 0x00010130;
