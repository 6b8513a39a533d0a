/*
 * Names the tables, keys and value patterns from which analytics events are built; it holds
 * constants only. A simple event takes a table, a key and a value, while the patterns with commas
 * and colons become several pairs of one event. Some patterns are filled by plain replacement of
 * "{0}" in DataCollectMgr.cpp, others by Format in GameEvents.cpp, so the numbers in the braces
 * must match the order of the arguments there. A constant's name and its text can differ, so read
 * the text itself when looking for an event.
 */
#pragma once

#include <string_view>

// The texts of the analytics events. The back end knows them as they are spelt here.
namespace bellhop::DataCollectKey {

// Tables.
inline constexpr std::string_view ErrKey = "ErrData";
// The general table, which takes the start-up steps, windows, videos, spent diamonds and the time
// of the first purchase.
inline constexpr std::string_view ChangGuiGongNeng = "ChangGuiDaDian";
inline constexpr std::string_view BattlePass = "BattlePass";
inline constexpr std::string_view LeagueData = "LeagueData";
// Filled with the kind of level event, which gives tables such as "LevelData_ShiBaiYuanYin".
inline constexpr std::string_view LevelData = "LevelData_{0}";
inline constexpr std::string_view SheBeiDengJi = "SheBeiDengJi";
inline constexpr std::string_view WinStreaking = "WinStreaking";

// Keys of the general table.
inline constexpr std::string_view QiDong = "QiDong";
inline constexpr std::string_view YinDao = "YinDao";
// Its value is a window's display name set into one of the window statuses below.
inline constexpr std::string_view WinShow = "ChuangKouKaiGuan";
// Its value is the place of the video set into Click or Success.
inline constexpr std::string_view WatchAd = "KanGuangGao";
inline constexpr std::string_view ZuanSiXiaoHao = "ZuanShiXiaoHao";
inline constexpr std::string_view RenWuLinQu = "{0}_RenWuLinQu";
inline constexpr std::string_view ChengJiu = "ChengJiu";
inline constexpr std::string_view RiChang = "RiChang";
inline constexpr std::string_view DuiHuanMaLingQu = "DuiHuanMa";
inline constexpr std::string_view LianShengLingQuCiShu = "LianSheng";
inline constexpr std::string_view JiuDianShouYiLingQu = "JiuDianShouYi";
inline constexpr std::string_view QianDao = "QinDao";
// Its value is a number of hours in steps of 12, from "12" to "48".
inline constexpr std::string_view ChongZhiShiJian = "ChongZhiShiJian";
inline constexpr std::string_view PigPay = "PigPay";

// Steps of the start-up.
inline constexpr std::string_view ChuSiHuaSDK = "初始化SDK";
inline constexpr std::string_view ZiYuanJiaZhai = "资源加载";
// DataCollectMgr compares the value with this text: the first time this step is sent, it also
// reports the activation and the registration.
inline constexpr std::string_view DengLu = "账号登录";
inline constexpr std::string_view TongBuShuJu = "同步数据";
inline constexpr std::string_view JinRuGuanQia = "进入第一关";

// What happened to a window.
inline constexpr std::string_view SelfOpen = "{0}_主动打开";
// Filled with the display name, so "StoreWin" gives "商城_自动打开".
inline constexpr std::string_view AutoOpen = "{0}_自动打开";
inline constexpr std::string_view SelfClose = "{0}_主动关闭";
inline constexpr std::string_view TotalOpen = "{0}_总打开次数";

// What happened to a video.
inline constexpr std::string_view Click = "{0}_点击";
// Sent only once the reward is granted, whereas Click is sent when the video is asked for.
inline constexpr std::string_view Success = "{0}_成功";

// Stages of the saving pot.
inline constexpr std::string_view PigMan = "一阶段";
inline constexpr std::string_view PigWeiMan = "二阶段";

// The pairs of level events.
inline constexpr std::string_view FuHuoFangShi = "stageId:{0},stageName:{1},FuHuoFangShi:{2},FuHuoYuanYin:{3}";
// The text is cut at commas and colons after it is filled, so a value that contains either would
// change the pairs. Both {0} and {1} receive the level id.
inline constexpr std::string_view ShiBaiYuanYin = "stageId:{0},stageName:{1},ShiBaiYuanYin:{2}";
// {2} is the way the level ended and {3} the level's FailNum.
inline constexpr std::string_view JieShuLeiXing = "stageId:{0},stageName:{1},JieShuLeiXing:{2},FuHuoCiShu:{3}";
// {2} is the description in the store row.
inline constexpr std::string_view FirstPay = "stageId:{0},stageName:{1},name:{2}";
// {2} is the chapter number followed by the installation's name, not its numeric id.
inline constexpr std::string_view SheBeiDengJiData = "stageId:{0},stageName:{1},shebei_id:{2},shebei_lv:{3}";

// Why a level was lost.
inline constexpr std::string_view CuoGuoDingDan = "错过订单";
inline constexpr std::string_view DiuQiWuPin = "丢弃";
inline constexpr std::string_view WeiRuZhu = "未入住";
inline constexpr std::string_view XiaoLian = "笑脸";
// From here to the end of the group, and with XiaoLian above, the texts name a level's target, not
// an event. They are used when the guests or the time run out.
inline constexpr std::string_view RuZhuShu = "钥匙数量";
inline constexpr std::string_view PiPeiFangJian = "匹配钥匙";
inline constexpr std::string_view JinBi = "金币";
inline constexpr std::string_view DianZan = "点赞";

// Why a revive was needed.
inline constexpr std::string_view CuoGuoDingDanFuHuo = "错过订单复活";
// These differ from the texts of a loss: Throw is sent as "丢弃" when the level is lost and as
// "丢弃物品复活" when it is revived.
inline constexpr std::string_view DiuQiWuPinFuHuo = "丢弃物品复活";
inline constexpr std::string_view WeiRuZhuFuHuo = "未入住复活";
inline constexpr std::string_view ShiJianFuHuo = "时间结束复活";
// The end of the guests has a text of its own only for a revive; a loss for that reason is sent
// under the level's target.
inline constexpr std::string_view RenZouWanFuHuo = "人走完复活";

// Keys of the battle pass.
inline constexpr std::string_view BattlePassScore = "LevelAdScore";
// The one battle pass key whose value is not sent as given: the seconds are first put into a
// bucket.
inline constexpr std::string_view BattlePassWaitTime = "WinWaitTime";
inline constexpr std::string_view BattlePassLv = "Lv";
inline constexpr std::string_view BattlePassJiHuoLv = "JiHuoLv";
inline constexpr std::string_view BattlePassWeiJiHuoBuyLv = "WeiJiHuoBuyLv";
inline constexpr std::string_view BattlePassJiHuoBuyLv = "JiHuoBuyLv";

// Pairs during a win streak.
inline constexpr std::string_view WinStreakPay = "Pay:{0}";
inline constexpr std::string_view WinStreakItemBuy = "ItemBuy:{0}";
// The part before the colon becomes the key and the item's name the value.
inline constexpr std::string_view WinStreakItemUse = "ItemUse:{0}";

// Keys of the league.
inline constexpr std::string_view LeagueMenPiao = "MenPiao";
inline constexpr std::string_view LeagueDuanWei = "DuanWei";
inline constexpr std::string_view LeaguePaiHang = "PaiMing";

// Kinds of error.
inline constexpr std::string_view LevelTargetBug = "LevelTargetBug";
inline constexpr std::string_view DataSaveBug = "DataSaveBug";
inline constexpr std::string_view OtherErr = "OtherErr";

// Kinds of report in the maker's own analytics.
inline constexpr std::string_view PYXSDKEvtAppointDataReport = "evtAppointDataReport";
inline constexpr std::string_view PYXSDKevtCustomizeDataReport = "evtCustomizeDataReport";
inline constexpr std::string_view PYXSDKevtLevelStartReport = "evtLevelStartReport";
inline constexpr std::string_view PYXSDKevtLevelEndReport = "evtLevelEndReport";
inline constexpr std::string_view PYXSDKevtevtLevelRewardReport = "evtLevelRewardReport";

}  // namespace bellhop::DataCollectKey
