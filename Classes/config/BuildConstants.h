#pragma once

// What this build is. What differs between deployments is in Settings.h.

inline constexpr const char* CLIENT_VERSION = "2.15.13";
// Sent to the servers.
inline constexpr const char* LOGIC_VERSION = CLIENT_VERSION;
// The version of the interface that the attached games' scripts see.
inline constexpr const char* ATTACHED_GAME_ENV_VERSION = "1.2.0";

inline constexpr int LUMEO_GAME_ID = 5;
inline constexpr const char* LUMEO_GAME_TITLE_ALIAS = "gouji";
inline constexpr const char* LUMEO_GAME_TITLE_CHS = "够级";
inline constexpr const char* ONLINE_PARAMS_TYPE = "android";
