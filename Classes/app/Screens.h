#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BuyRequest;
struct QVEVENTINFO;
struct QVFREZENERROR;
struct QVHORNINFO;
struct QVOFFLINEPROP;
class MammonResultEntry;
class WelfareEntry;
struct QVSHAREINFO;
struct QVSHAREITEM;
namespace engine {
class Node;
class Ref;
class Value;
}  // namespace engine

// Includes point down the floors, yet a lower floor must sometimes open a scene or a view of a higher one: a controller
// returns to the hall, the purchase flow shows the waiting overlay. It calls one of these functions, and the linker
// checks that the screen exists.
//
// Every floor may include this header, so it includes nothing of ours: forward-declare a record that a function takes.
// Each feature has one section, in alphabetical order, whose definitions are in app/screens/<Feature>.cpp.
namespace screens {

// Account
// The one dialog of the common errors, with the buttons that the code calls for.
void showCommonError(int code, const std::string& message, const std::string& contactUrl);
void showFrozenError(const QVFREZENERROR& frozen);
// The identity dialog in `host`; closing it sends `next` when there is one, so that the request it held up goes on.
void showRealName(engine::Node* host, const QVEVENTINFO* next);
// The trial time's reminder and its dialog in `host`, each in place of the one that is on the screen.
void showExperiencePrompt(engine::Node* host);
void showExperienceProcess(engine::Node* host);

// Family
// Another family's card, from its recruiting message, added to `host`.
void showFamilyInfo(engine::Node* host);

// Features
// Adds a horn to the history of both horn dialogs, whether or not they are on the screen.
void appendHorn(const QVHORNINFO& horn);
// The in-game horn dialog, the one of the whole run, taken from wherever it was: the table's chat window holds it,
// and closes when it sends "HORN_CLOSE".
engine::Node* takeTableHorn();
// Whether the in-game horn dialog is on the screen.
bool isTableHornShown();
// A toast about a horn that the player sent: on the table's horn page while it is open, and closing with it, so that
// it does not stay over the table's buttons; else on the scene.
void showHornToast(const std::string& text, float y);
// Puts a text into the in-game horn dialog; an empty text clears what a screen preset there before it leaves.
void setHornPresetText(const std::string& text);
// The strip that rolls the horns by at a table or a hall, centred at (x, y), `width` wide. `stripId` tells its strips
// from any other host's; horns of the `skippedKinds` (QVHORNINFO kinds) are not shown.
engine::Node* createHornStrip(float x, float y, int stripId, const std::vector<int>& skippedKinds, bool showIcon,
                              int width);
// The horn button with the count of horns held; a tap sends "HORN_CLICKED". It may wiggle now and then.
engine::Node* createHornButton(bool wiggle);
// A web page in the game's own panel, added to `host`.
void showWebPage(engine::Node* host, const std::string& url, const std::string& title);
// The settings panel of a table, added to `host`.
void showTableSettings(engine::Node* host);
// Captures the running scene, previews it with a button for each platform (SOCIALPLATFORM values) and shares it.
// `captureEvent` is sent once the picture is taken.
void showScreenshotShare(const std::vector<int>& platforms, const std::string& finishEvent,
                         const std::string& captureEvent, bool plain);
// The panel of platforms for a text or a page (`type` a SHARETYPE value).
void showContentShare(const std::vector<int>& platforms, const QVSHAREINFO& info, int type,
                      const std::string& finishEvent);
// Shows the picture of a share link, then shares it.
void showLinkShare(const QVSHAREITEM& item);

// Guess cards
// The guess-cards panel of the tables, the one of the whole run, taken from wherever it was, for a new table to add.
engine::Node* takeGuessCardsLayer();
// Empties the panel and takes it off the table.
void clearGuessCards();
// The celebration of a guess that came true with `amount` beans, added to `host`.
void showGuessCardAward(engine::Node* host, uint64_t amount, int mul, const std::string& name);

// Hall
// Replaces the running scene with a new hall. records/HallStart.h names the pages and the tips.
void openHall(int mode, int tip, bool animate);
// "玩法说明" of a play type, as a table's rules option shows it: in the table's pop-up host, or over the running scene.
void showPlayRules(int playType, engine::Node* host = nullptr);
// The welfare buttons of a Gouji table's menu, and those of the Dou Di Zhu table.
WelfareEntry* createTableWelfare();
WelfareEntry* createDDZWelfare();
// The banner that drops with each award, for a scene other than the hall's.
engine::Node* createAwardLayer();
// The rules of the private table that the player is at, in the table's pop-up host.
void showPrivyRules(engine::Node* host);
// How a duel at a private table is won, in the table's pop-up host.
void showDuelRules(engine::Node* host);

// Mammon
// Brings back the draw of Mammon that the table keeps, or, when it keeps none, makes one from the model and adds it
// to `host`. Either way it grows out of the welfare button; the one that the table keeps now comes back.
engine::Node* showMammonDialog(engine::Node* host, engine::Node* kept);
// The player's Mammon history, as the model holds it.
engine::Node* createMammonRecord();
// The result screen's button that deposits the `win` of the hand; it takes presses only while `host` shows.
MammonResultEntry* createMammonResult(int win, engine::Node* host);

// Member
// Why a kick failed, with the offer that the dialog id names (KickUserModel::getKickCodeReason), in `host`.
void showKickDialog(engine::Node* host, const std::string& reason, int dialogId);
// Who kicked the player off the table, in `host`.
void showBeKickDialog(engine::Node* host);
// The trial member's gold pig, in `host`, when the member model says to show it.
void showTryOutMember(engine::Node* host);
// The offer to become a full member, in `host`; `buyPosition` is where a purchase from it starts.
void showBecomeMember(engine::Node* host, int buyPosition);
// The member entry link ("开通会员>>" …) of a place (VIP_ENTERANCE_TYPE); a non-empty `clickEvent` follows a press.
engine::Node* createMemberEntry(int kind, const std::string& clickEvent);

// Offline
void showOfflinePropBuy(const QVOFFLINEPROP& prop);
void showOfflineDeckSwitchUse();
void showOfflineLackCoin();

// Overlays
void showWaiting(const std::string& text = "");
// The overlay for `seconds`, then `then` runs with it still up. `target` is held until then. Without a scene `then`
// runs at once.
void showWaiting(const std::string& text, float seconds, engine::Ref* target, std::function<void()> then);
void hideWaiting();
void showConnecting(const std::string& text);
void hideConnecting();
void showNewVersion(const std::string& notes, const std::string& version, const std::string& url);
void showToast(const std::string& text, float y = 300, int seconds = 3);

// Private tables
// The lobby of a private room, over its online table.
engine::Node* createPrivyLayer();
// The table's own share panel of a private room: its horn and the share button.
engine::Node* createPrivySharePanel();
// The room advert of the private room that the player is in, added to `host`.
void showPrivyShout(engine::Node* host);

// Replay
// Replaces the running scene with the table of the replay that the replay model holds.
void openReplay();

// Shop
// The purchase dialog of a buy request, added to `host`; a toast instead when the shop cannot sell the item yet.
void showBuyDialog(engine::Node* host, const BuyRequest& request);
// The payment-method picker for a pack of config::goods, over the running scene.
void showPayTypePicker(int goods, const std::string& scene);
// The offers that a table makes, added to `host`: the first purchase's (under a title of its own), the bankrupt's,
// the magic bean's, the one after a hand that won less ("SHOW_LESS_WIN_DIALOG"'s map), and the bean pack that lets
// the player into a room.
void showFirstCharge(engine::Node* host, const std::string& title);
void showBrokenCharge(engine::Node* host, int z);
void showMagicBean(engine::Node* host);
void showLessWin(engine::Node* host, const engine::Value& offer);
void showMoneyNotEnough(engine::Node* host, int64_t minimum, bool canWatch, int64_t mine);
// The purchase of the year membership, or of `count` months ("NTF_BUY_SHOPVIPNUM_ITEM"'s map), added to `host`.
void showBuyVip(engine::Node* host, const engine::Value& order);
// The question before a purchase of `beans` beans, added to `host`. Its answer is "NTF_CONFIRM_BUY".
void showBuyConfirm(engine::Node* host, int64_t beans);
// The question before the use of a prop ("EVT_USE_PROP_DIALOG"'s map: "sprop", "sdesc", "propid"), added to `host`.
void showUseProp(engine::Node* host, const engine::Value& use);

// Table
// Replaces the running scene with the online table, where the player sits or, when `watching`, looks on.
void openOnlineTable(bool watching);
// Replaces the running scene with the offline table of a play type.
void openOfflineTable(int playType);

// User centre
// The notice of an action refused for a low credit score, added to `host`; it only closes.
void showCreditLow(engine::Node* host, const std::string& text);

// Dozez and Rozaze
// The fruit board in place of whatever `host` held. At a table it hides into its button instead of closing.
void showDozez(engine::Node* host, bool inTable);
// The prize wheel, added to `host`. At a table it can be minimised into the welfare panel.
void showRozaze(engine::Node* host, bool hideable);

// Welfare
// The task button and panel of an online table.
engine::Node* createGameTaskLayer();
// The layer of the red bags, the one of the whole run, taken from wherever it was, for the scene in front to add.
engine::Node* takeRedBagLayer();
// Takes every red bag and result off the screen.
void clearRedBags();
// The invitation panel, and the share card of the invitation code, added to `host`.
void showInvite(engine::Node* host);
void showInviteShare(engine::Node* host);
// The surprise box of an online table, added to `host`.
void showGameSurprise(engine::Node* host);

}  // namespace screens
