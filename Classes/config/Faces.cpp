/*
 * Maps face ids to picture files and avatar names, and avatar names back to faces. Three constant
 * tables, one for each FaceLevel, hold the data. Lookups by id go through nearestFace, which
 * replaces an id outside its table with the closest one, so they always find a face. Lookups by
 * name go through faceNamed, which can find none.
 */
#include "config/Faces.h"

#include <span>
#include <string_view>

#include "config/Lookup.h"

namespace config {
namespace {

struct Face {
  int id;
  const char* file;
  const char* avatarName;
};

// The ids in each table must run without gaps, because nearestFace computes the row from the id
// and does not search for it.
constexpr Face CommonFaces[] = {
    {0, "face/face0.jpg", "0f9bc33f9b26310b00320ddbbf8b467a"},
    {1, "face/face1.jpg", "a5b2120c3863603720cabc27abc93d58"},
    {2, "face/face2.jpg", "639a430bb811e2aee10c09c6e46b0346"},
    {3, "face/face3.jpg", "d67027644b5e68fcefa03c8f7b9b1af2"},
    {4, "face/face4.jpg", "b532095bf348518acbcf9c6bfd67fae5"},
    {5, "face/face5.jpg", "ecf281c49ca48858949fd4883947cdd4"},
    {6, "face/face6.jpg", "3f213d722b22840b1bb88a185b232850"},
    {7, "face/face7.jpg", "c325270012e9ff226289a1b6b647cce1"},
    {8, "face/face8.jpg", "83b48e95ae9ef9e1c4eeae0565dba22a"},
    {9, "face/face9.jpg", "5a1fba767b3dc85b9684681e8a6f5035"},
    {10, "face/face10.jpg", "754c4ae8557d4878e4abf1890c3614a4"},
    {11, "face/face11.jpg", "627de2e4b56414200f2ba644764065e9"},
    {12, "face/face12.jpg", "f491fd801afaac1b4ab52f76727b14d7"},
    {13, "face/face13.jpg", "aae25d6f3a8b883801f3ccf42f1b8066"},
    {14, "face/face14.jpg", "ed3587351a0ba98f1c304b63b4c74787"},
};
constexpr Face MonthFaces[] = {
    {50, "face/face_moth_0.jpg", "6ee3bb6c660a694bb26e8e21b22baf9a"},
    {51, "face/face_moth_1.jpg", "f5a2b5c72539d77c6506db9cdbe10a68"},
    {52, "face/face_moth_2.jpg", "fa3d4e049fe15b8eaa6bf28e706868cf"},
    {53, "face/face_moth_3.jpg", "ba87e0ede8eb244934424dc4667a9c0f"},
    {54, "face/face_moth_4.jpg", "38d846b5f476079ca9314b9490624c2a"},
    {55, "face/face_moth_5.jpg", "f8d615a3e0eb54a6f8fa44487d96baaf"},
    {56, "face/face_moth_6.jpg", "4bfc07baed9ae507f669c3c54bb71c84"},
    {57, "face/face_moth_7.jpg", "5d4cf2a31f2b6a1502fc4eeec9e9d1f8"},
    {58, "face/face_moth_8.jpg", "b4b5b2198b4dac468bf72858d9529aaa"},
    {59, "face/face_moth_9.jpg", "bdd51caac329c6854bb2a2af78404158"},
};
constexpr Face YearFaces[] = {
    {80, "face/face_year_0.jpg", "30e8a867f09e78c84e1257655cf9be64"},
    {81, "face/face_year_1.jpg", "7547e8acf26513b04dd022cb159771c6"},
    {82, "face/face_year_2.jpg", "67515873ecf2bde6910f94351b21a4fc"},
    {83, "face/face_year_3.jpg", "f207ec929688ab033804b58c33e2e47f"},
    {84, "face/face_year_4.jpg", "b919c6e6885a0a58d69de63dc57d0aae"},
};

// By FaceLevel.
constexpr std::span<const Face> FacesOfLevel[] = {CommonFaces, MonthFaces, YearFaces};

// The row is the distance from the table's first id. In the month table id 53 is row 3; id 70
// would be row 20 and becomes the last row, id 59, while id 7 becomes the first.
const Face& nearestFace(FaceLevel level, int id) {
  const std::span<const Face> faces = FacesOfLevel[level];
  return clampedRow(faces, long{id} - faces.front().id);
}

// Compares the whole name, case included, across all three tables. The result points into constant
// data and stays valid; it is null for an unknown name.
const Face* faceNamed(std::string_view name) {
  for (const std::span<const Face> faces : FacesOfLevel) {
    for (const Face& face : faces) {
      if (name == face.avatarName) return &face;
    }
  }
  return nullptr;
}

}  // namespace

// The totals come from the table sizes, so an added row is counted without further change.
int getCommonFaceTotal() { return std::size(CommonFaces); }

int getMonthVIPFaceTotal() { return std::size(MonthFaces); }

int getYearVIPFaceTotal() { return std::size(YearFaces); }

FaceLevel getFaceLevel(int id) {
  constexpr int EndOfYearFaces = 100;
  // Ids outside the member ranges, negative ones included, count as common. Id 100 therefore ends
  // at the last common face, 14, and id -1 at face 0.
  if (id < FirstMonthFace || id >= EndOfYearFaces) return CommonFace;
  return id < FirstYearFace ? MonthMemberFace : YearMemberFace;
}

// Chooses the table from the id itself. The functions below for a given level skip that choice and
// force the id into their own table.
std::string getFaceFilename(int id) { return nearestFace(getFaceLevel(id), id).file; }

std::string getFaceAvatarName(int id) { return nearestFace(getFaceLevel(id), id).avatarName; }

// A member face's id is also clamped here: 53 gives the picture of common face 14.
std::string getCommonFaceName(int id) { return nearestFace(CommonFace, id).file; }

std::string getCommonAvatarName(int id) { return nearestFace(CommonFace, id).avatarName; }

// An id below the month range, such as 0, gives the first month face, 50.
std::string getMonthVIPFaceName(int id) { return nearestFace(MonthMemberFace, id).file; }

std::string getMonthVIPAvatarName(int id) { return nearestFace(MonthMemberFace, id).avatarName; }

// Ids from 84 upwards all give the last year face.
std::string getYearVIPFaceName(int id) { return nearestFace(YearMemberFace, id).file; }

std::string getYearVIPAvatarName(int id) { return nearestFace(YearMemberFace, id).avatarName; }

FACE_AVATAR getFaceInfoByAvatarName(const std::string& name) {
  const Face* face = faceNamed(name);
  // An unknown name yields a default record, so callers have to look at its id to tell whether a
  // face was found.
  return face ? FACE_AVATAR{face->id, face->file, face->avatarName} : FACE_AVATAR{};
}

// For an unknown name this is the id of the default record.
int getFaceIdByAvatarName(const std::string& name) { return getFaceInfoByAvatarName(name).id; }

// Asked for every seat at each hand's start: the name is looked for without making the face's record.
bool isHaveAvatarName(const std::string& name) {
  const Face* face = faceNamed(name);
  // A match in the tables is not enough: a face whose id equals None counts as absent, as it would
  // for a caller who compares the id from getFaceIdByAvatarName with None.
  return face && face->id != FACE_AVATAR::None;
}

}  // namespace config
