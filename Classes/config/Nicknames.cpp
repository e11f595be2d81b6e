/*
 * Makes the names of computer players by pairing a surname with a given name, so that two short
 * lists yield over a thousand names. An index always gives the same name as long as the lists keep
 * their order and length.
 */
#include "config/Nicknames.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace config {
namespace {

// There are 97 surnames and 89 given names, which share no factor, so pairs repeat only after 8633
// steps. Lists of equal length would repeat after one pass.
constexpr std::array Surnames{
    "王", "李", "张",   "刘",   "陈", "杨", "欧阳", "赵",   "黄", "周", "吴", "徐",   "孙", "胡", "朱", "高",   "林",
    "何", "郭", "司马", "马",   "罗", "梁", "宋",   "郑",   "谢", "韩", "唐", "冯",   "于", "董", "萧", "诸葛", "程",
    "曹", "袁", "邓",   "许",   "傅", "沈", "曾",   "彭",   "吕", "苏", "卢", "上官", "蒋", "蔡", "贾", "丁",   "魏",
    "薛", "叶", "阎",   "余",   "潘", "杜", "戴",   "东方", "夏", "钟", "汪", "田",   "任", "姜", "范", "方",   "石",
    "姚", "谭", "廖",   "慕容", "邹", "熊", "金",   "陆",   "郝", "孔", "白", "崔",   "康", "毛", "邱", "秦",   "夏侯",
    "江", "史", "顾",   "侯",   "邵", "孟", "龙",   "万",   "段", "雷", "钱", "汤"};
constexpr std::array GivenNames{
    "春生", "雨桐", "晓",   "明远", "海",   "子涵", "思源", "静",   "志强", "秀兰", "浩然", "磊",   "欣怡",
    "建国", "婷",   "文博", "玉梅", "嘉宁", "涛",   "诗琪", "俊杰", "敏",   "天佑", "桂芳", "宇轩", "峰",
    "雅楠", "德福", "洁",   "梦瑶", "永康", "丽华", "鹏",   "若曦", "振东", "娟",   "书瑶", "宏伟", "晓燕",
    "斌",   "佳音", "立新", "雪",   "可馨", "长青", "美玲", "辉",   "语嫣", "国栋", "琳",   "心悦", "学文",
    "海燕", "刚",   "清扬", "晨曦", "颖",   "家豪", "淑珍", "一鸣", "超",   "紫薇", "金山", "慧",   "安然",
    "云飞", "月华", "勇",   "乐天", "翠萍", "岚",   "正阳", "小满", "宝林", "凯",   "知秋", "红霞", "瑶",
    "景行", "冬梅", "大川", "悦",   "星辰", "兴旺", "念慈", "松",   "青禾", "鸿运", "芷若"};

// Stepping through both lists at once then meets no pair twice, and neighbours share neither name.
static_assert(std::lcm(Surnames.size(), GivenNames.size()) >= getTotalSysNames());

}  // namespace

std::string getSysName(int index) {
  // Clamping comes before the conversion to size_t, which would turn a negative index into a huge
  // one. Index 97 gives surname 0 and given name 8, 王志强.
  const size_t row = std::clamp(index, 0, getTotalSysNames() - 1);
  return std::string(Surnames[row % Surnames.size()]) + GivenNames[row % GivenNames.size()];
}

}  // namespace config
