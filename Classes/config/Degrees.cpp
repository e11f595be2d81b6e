/*
 * Turns scores and percentages into levels, titles and grades by means of fixed tables. A level is
 * the number of rows in Degrees whose starting score is reached, and it leads back to its row as
 * level - 1. The three grade functions share gradeOf and differ only in their steps. All tables
 * must stay in ascending order.
 */
#include "config/Degrees.h"

#include <span>

#include "config/Lookup.h"

namespace config {
namespace {

struct Degree {
  int fromScore;
  const char* title;
};

// From level 1.
constexpr Degree Degrees[] = {
    {0, "新兵"},
    {10, "卫兵"},
    {50, "伍长"},
    {100, "什长"},
    {500, "都伯"},
    {1000, "百人将"},
    {2000, "门牙将"},
    {5000, "军司马"},
    {10'000, "骑督尉"},
    {20'000, "部校尉"},
    {50'000, "中郎将"},
    {100'000, "裨将军"},
    {150'000, "偏将军"},
    {200'000, "前将军"},
    {300'000, "卫将军"},
    {500'000, "征东将军"},
    {800'000, "镇东将军"},
    {1'200'000, "骠骑将军"},
    {1'700'000, "车骑将军"},
    {2'700'000, "辅国大将军"},
};

// The bound is exclusive: a score of 99 has grade 1, a score of 100 grade 2.
struct GradeStep {
  int below;
  int grade;
};

constexpr int TopGrade = 10;
constexpr GradeStep ScoreGrades[] = {{1, 0},    {100, 1},    {600, 2},    {1200, 3},   {2200, 4},
                                     {5400, 5}, {11'000, 6}, {22'000, 7}, {55'000, 8}, {300'000, 9}};
constexpr GradeStep WinRateGrades[] = {{1, 0}, {25, 2}, {40, 4}, {42, 6}, {45, 7}, {48, 8}, {60, 9}};
constexpr GradeStep EscapeRateGrades[] = {{1, 0}, {7, 4}, {50, 6}, {90, 8}};

int gradeOf(int figure, std::span<const GradeStep> steps) {
  // Finds the first step whose bound lies above the figure. A score of 600 passes the bound 600
  // and stops at 1200, grade 3; 300000 passes them all and gets TopGrade.
  const auto step = std::ranges::upper_bound(steps, figure, {}, &GradeStep::below);
  return step == steps.end() ? TopGrade : step->grade;
}

}  // namespace

int getDegreeLevelNum() { return std::size(Degrees); }

int getDegreeLevel(int score) { return getDegreeLevelbBylld(score); }

int getDegreeLevelbBylld(int64_t score) {
  const auto reached =
      std::ranges::count_if(Degrees, [score](const Degree& degree) { return degree.fromScore <= score; });
  // A score of 120 reaches 0, 10, 50 and 100, so level 4. A negative score reaches no row and is
  // raised to level 1.
  return std::max(1, static_cast<int>(reached));
}

int getDegreeScore(int level) { return clampedRow(Degrees, level - 1L).fromScore; }

std::string getDegreeName(int level) { return clampedRow(Degrees, level - 1L).title; }

int getCommentGradeScore(int score) { return gradeOf(score, ScoreGrades); }

int getCommentGradeWinRate(int percent) { return gradeOf(percent, WinRateGrades); }

int getCommentGradeEscapeRate(int percent) { return gradeOf(percent, EscapeRateGrades); }

}  // namespace config
