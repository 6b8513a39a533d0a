/*
 * Passes the game's requests to the host, turns the host's answers into events, and grants what
 * real money has bought. A purchase starts in Pay and ends in OnPayBack, which lifts the input
 * shield, grants the row, announces the result, then sets the first-purchase mark and syncs.
 * Orders that were paid for but not delivered take a longer way: OnHistoryPayBack stores them on
 * the device, CheckHistoryPayData offers them, and DeliverOwedOrders sends each known one through
 * OnPayBack. Losing and regaining the focus also passes through here, to save and to tell the live
 * events.
 */
#include "host/sdk/SDKMgr.h"

#include <algorithm>

#include "core/events/EvtManager.h"
#include "core/save/DataUtils.h"
#include "core/save/PlayerBaseData.h"
#include "core/startup/GamePlay.h"
#include "core/startup/GameStartConfigs.h"
#include "core/tables/StringConfMgr.h"
#include "core/timers/TimeUtils.h"
#include "core/util/AESEncryption.h"
#include "engine/base/Log.h"
#include "engine/platform/Json.h"
#include "host/analytics/DataCollectMgr.h"
#include "host/analytics/PyxGameSdk.h"
#include "host/bridge/SDKInterface.h"
#include "host/net/HttpUtils.h"
#include "liveevents/league/LeagueCompontent.h"
#include "liveevents/tasks/TaskComponent.h"
#include "liveevents/winstreak/WinStreakComponent.h"
#include "offers/store/StoreConf.h"
#include "progression/items/ItemComponent.h"
#include "progression/player/GlobCompontents.h"
#include "progression/rewards/Rewards.h"
#include "ui/UIUtils.h"
#include "ui/windows/WindowMgr.h"

namespace bellhop {
namespace {

constexpr float kPayTimeOut = 10;
constexpr int kOwedOrdersText = 70026;

// The item ids and counts that buying the row would give now.
std::vector<std::pair<int, int>> GoodsOf(const StoreConf& row) {
    // The answer changes once the first-purchase mark is set, so ask before OnPayBack sets it.
    // With firstDouble 1 and a count of 5, the row gives 10 the first time and 5 after that.
    const bool doubled = row.firstDouble == 1 && !GlobCompontents::Instance().CheckFirstRecharge(row.id);
    std::vector<std::pair<int, int>> goods;
    // Stops at the shorter list, so an item without a count is not given; Grant logs such a row.
    for (size_t i = 0; i < std::min(row.itemId.size(), row.num.size()); ++i)
        goods.emplace_back(row.itemId[i], row.num[i] * (doubled ? 2 : 1));
    return goods;
}

void Grant(const StoreConf& row) {
    if (row.num.size() < row.itemId.size()) Log::Error("store row {} has fewer counts than items", row.id);
    for (const auto& [item, count] : GoodsOf(row)) ItemComponent::Instance().AddItemNum(item, count);
    TaskComponent::Instance().TaskComplate(TaskType::Task17, 1, row.price);
    DataCollectMgr::Instance().CollectPayData(row.id, DataCollectMgr::kPaid);
    GlobCompontents::Instance().SetConsumRMB(row.price);
    DataUtils::SaveData(PlayerPrefsKey::LASTRECHARGETIME, TimeUtils::GetCurTimeForString());
}

// The host lists an undelivered order only once, so it stays on this device until the player has taken it.
std::string OwedOrdersKey() {
    // The key is built from the role id, so orders have to be stored, offered and taken off under
    // the same role.
    return PlayerPrefsKey::FormatSaveDataKey("owedorders", PlayerBaseData::Instance().RoleId());
}

Json OwedOrders() {
    // Text that does not parse, or that holds something other than an array, counts as no orders,
    // so callers can loop over the result unchecked.
    const Json orders = Json::Parse(DataUtils::GetStringData(OwedOrdersKey())).value_or(Json());
    return orders.IsArray() ? orders : Json::MakeArray();
}

}  // namespace

void SDKMgr::InitSDK() {
    SDKInterface::Instance().Init();
}

void SDKMgr::OnInitSDK(bool ok) {
    if (ok) DataCollectMgr::Instance().CollectStep(DataCollectKey::ChuSiHuaSDK);
    EvtManager::Instance().DispatchEvent(EvtName::OnSDKInited, {ok});
}

void SDKMgr::Login() {
    SDKInterface::Instance().Login();
}

void SDKMgr::LoginResult(bool ok, const LoginUserInfo& info) {
    // Comes before the event, so that listeners to "LoginEnd" already find the player data of the
    // new login.
    if (ok) PlayerBaseData::Instance().OnLogined(info);
    EvtManager::Instance().DispatchEvent(EvtName::LoginEnd, {ok});
}

void SDKMgr::LoginResult(bool ok, std::string_view roleId, std::string_view) {
    if (ok) PlayerBaseData::Instance().OnLogined(roleId);
    EvtManager::Instance().DispatchEvent(EvtName::LoginEnd, {ok});
}

bool SDKMgr::Logout() {
    return SDKInterface::Instance().Logout();
}

bool SDKMgr::SDKExit() {
    return SDKInterface::Instance().SDKExit();
}

std::string SDKMgr::GetChannelName() {
    return SDKInterface::Instance().GetChannelName();
}

void SDKMgr::ShowPrivacy() {
    SDKInterface::Instance().ShowPrivacy();
}

void SDKMgr::ShowUserAgreement() {
    SDKInterface::Instance().ShowUserAgreement();
}

void SDKMgr::Pay(int productId, int num) {
    // The running timer is also the sign of a pending purchase; PayNotBack clears it on the answer
    // or the time-out.
    if (payTimer || WindowMgr::Instance().HasShow(WinName::DisplayItem)) return;
    if (GamePlay::Exists() && GamePlay::Instance().RefusePurchase()) return;
    if (skipPay && GameStartConfigs::Instance().envVersion == GameEnvVersion::trial) return OnPayBack(true, productId);
    WindowMgr::Instance().SetClickStatus(false);
    // Set before the host is called, because the local channel answers inside that call. Set
    // afterwards, the timer would outlive its own answer and hold back the next purchase for ten
    // seconds.
    payTimer = TimerMgr::Instance().AddTimer(kPayTimeOut, {this, &SDKMgr::PayNotBack}, false);
    SDKInterface::Instance().Pay(productId, num);
    DataCollectMgr::Instance().CollectPayData(productId, DataCollectMgr::kPayClicked);
}

// Serves both as the time-out and as the first step of OnPayBack. An answer that comes after the
// time-out is still granted, since OnPayBack does not ask whether a purchase is pending.
void SDKMgr::PayNotBack() {
    WindowMgr::Instance().SetClickStatus(true);
    payTimer.Reset();
}

void SDKMgr::OnPayBack(bool ok, int productId, int) {
    PayNotBack();
    // A success for an id that the store table lacks ends like a failure: nothing is granted, and
    // the event carries false.
    const StoreConf* row = ok ? StoreConfMgr::Instance().GetModel(productId) : nullptr;
    if (row) Grant(*row);
    EvtManager::Instance().DispatchEvent(EvtName::OnPayEnd, {row != nullptr, productId});
    if (!row) return;
    // Only now: the store window goes by the unset mark to show the doubled counts.
    if (row->firstDouble == 1) GlobCompontents::Instance().SetFirstRecharge(row->id);
    // Comes last, so that the goods and the first-purchase mark go up in the same sync.
    DataUtils::SaveChangedToServer();
}

void SDKMgr::OnHistoryPayBack(std::string_view text) {
    // Saved at once: a failed sync or a closed window can end the run long before the main screen offers them.
    if (HistoryPayData.empty()) ordersOwedBefore = OwedOrders().Dump();
    // While this is filled, a further list is again joined to the same `ordersOwedBefore`, so it
    // replaces the previous one. With 3 owed, a list of 5 stores 3, 5; a later list of 5, 7 then
    // stores 3, 5, 7 and not 5 twice.
    HistoryPayData = text;
    Json orders = Json::Parse(ordersOwedBefore).value_or(Json::MakeArray());
    const Json history = Json::Parse(text).value_or(Json());
    for (const Json& order : history["historyPays"].Items()) orders.Add(order);
    DataUtils::LocalSaveStringData(OwedOrdersKey(), orders.Dump());
}

bool SDKMgr::CheckHistoryPayData() {
    // From now on the list counts as part of what is owed: the next one from the host is added to
    // the stored orders instead of replacing this one.
    HistoryPayData.clear();
    if (OwedOrders().Items().empty()) return false;
    UIUtils::ShowSurePop(Localized(kOwedOrdersText), {this, &SDKMgr::DeliverOwedOrders});
    return true;
}

void SDKMgr::DeliverOwedOrders() {
    const Json orders = OwedOrders();
    // Comes before the loop because each OnPayBack ends in a sync, which should not find the
    // orders still owed beside goods already granted.
    DataUtils::DelayKey(OwedOrdersKey());
    HistoryPayData.clear();
    std::vector<int> items;
    std::vector<int> counts;
    for (const Json& order : orders.Items()) {
        // An order may be a JSON string or a bare number: "12" is read as it stands, and 12
        // through its dump. An entry that gives no whole number is passed over.
        const std::optional<int> id = TryParse<int>(order.AsString(order.Dump()));
        if (!id) continue;
        Log::Info("补单：{}", *id);
        const StoreConf* row = StoreConfMgr::Instance().GetModel(*id);
        if (!row) continue;
        // Read before OnPayBack below sets the first-purchase mark, so the popup shows what is
        // really granted. If a doubled row with a count of 5 is owed twice, the sum is 10 + 5 =
        // 15.
        for (const auto& [item, count] : GoodsOf(*row)) {
            const size_t place = std::ranges::find(items, item) - items.begin();
            if (place == items.size()) {
                items.push_back(item);
                counts.push_back(0);
            }
            counts[place] += count;
        }
        OnPayBack(true, *id);
    }
    // Grant has already added the items to the stock; this shows their sum over the orders, with
    // one entry for each item.
    if (!items.empty()) Rewards::Show(items, counts);
}

void SDKMgr::MarkPayUse(std::string_view token) {
    const GameStartConfigs& config = GameStartConfigs::Instance();
    const Json mark = Json::MakeObject()
                          .Set("game_id", std::to_string(config.gameId))
                          .Set("open_id", PlayerBaseData::Instance().RoleId())
                          .Set("token", token)
                          .Set("is_use", true);
    // The request is sent only when encryption gives a result, and the caller is not told either
    // way.
    if (std::optional<std::string> cipher = AESEncryption::TryEncrypt(mark.Dump(), config.secretKey))
        HttpUtils::Instance().PostData(HttpUtils::ApiUrl("/api/pay/updateUseStatus"), std::move(*cipher));
}

void SDKMgr::OnApplicationFocus(bool focus) {
    if (focus) {
        PyxGameSdk::API::setDuration();
        LeagueCompontent::Instance().OnGameShow();
        WinStreakComponent::Instance().OnGameShow();
    } else {
        // Saved ahead of the sync, so that the upload includes the time of leaving.
        DataUtils::SaveData(PlayerPrefsKey::LastOfflineTime, TimeUtils::GetCurTimeForString());
        DataUtils::SaveChangedToServer();
        PyxGameSdk::API::updateDuration();
        LeagueCompontent::Instance().OnGameHide();
    }
}

}  // namespace bellhop
