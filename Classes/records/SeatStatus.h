#pragma once

// Whether a seat has opened its point (开点).
namespace PointState {
inline constexpr int Undecided = 0;
inline constexpr int Opened = 1;
inline constexpr int Failed = 2;
inline constexpr int Natural = 3;  // The hand holds no open-point play, and opens by playing its 4s.
}  // namespace PointState

// Whether a seat has declared (宣点). The last two are also the answers to the question.
namespace DeclareState {
inline constexpr int NotAsked = 0;
inline constexpr int NotAllowed = 1;
inline constexpr int Declared = 2;
inline constexpr int Declined = 3;
}  // namespace DeclareState

// Whether a seat has revolted (革命); also the answers to the question.
namespace RevoltState {
inline constexpr int Stayed = 0;
inline constexpr int Revolted = 1;
}  // namespace RevoltState

// The place with which a revolting seat leaves the hand.
inline constexpr int RevoltPlace = 3;
