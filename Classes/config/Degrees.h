#pragma once

#include <cstdint>
#include <string>

namespace config {

// The titles that a player earns by score, from level 1. A level outside them counts as the nearest.
int getDegreeLevelNum();
int getDegreeLevel(int score);
int getDegreeLevelbBylld(int64_t score);
// The score at which a level begins.
int getDegreeScore(int level);
std::string getDegreeName(int level);

// The grades, from 0 to 10, of the figures in a player's profile.
int getCommentGradeScore(int score);
int getCommentGradeWinRate(int percent);
int getCommentGradeEscapeRate(int percent);

}  // namespace config
