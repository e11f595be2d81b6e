#pragma once

#include <string>

// A built-in face. The server stores the avatar name of the one that a player chooses.
struct FACE_AVATAR {
  static constexpr int None = -1;

  int id = None;
  std::string file;
  std::string avatarName;
};

// An id without a face gives the nearest face of its level.
namespace config {

// Who may wear a face.
enum FaceLevel : int { CommonFace = 0, MonthMemberFace = 1, YearMemberFace = 2 };
inline constexpr int FirstMonthFace = 50;
inline constexpr int FirstYearFace = 80;

int getCommonFaceTotal();
int getMonthVIPFaceTotal();
int getYearVIPFaceTotal();

FaceLevel getFaceLevel(int id);
std::string getFaceFilename(int id);
std::string getFaceAvatarName(int id);

// The same within one level. A face's "name" is its picture.
std::string getCommonFaceName(int id);
std::string getCommonAvatarName(int id);
std::string getMonthVIPFaceName(int id);
std::string getMonthVIPAvatarName(int id);
std::string getYearVIPFaceName(int id);
std::string getYearVIPAvatarName(int id);

// The id is FACE_AVATAR::None for any other name, such as that of an uploaded picture.
FACE_AVATAR getFaceInfoByAvatarName(const std::string& name);
int getFaceIdByAvatarName(const std::string& name);
bool isHaveAvatarName(const std::string& name);

}  // namespace config
