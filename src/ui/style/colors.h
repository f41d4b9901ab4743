/*
 * Names the colours and opacities shared by the interface. Each is a compile-time constant, so a
 * header can define it for all its users.
 */
#pragma once

#include "platform/math/color.h"

/// The colours that code gives to texts and pictures.
namespace homeroom::LVTColors {

inline constexpr Color Red = Color::FromRgb(0xFF0000);
// The same red at 170 / 255, about 0.67 opacity. The F suffix matters, since dividing two integers
// would give 0.
inline constexpr Color RedSemi = Color::FromRgb(0xFF0000).WithAlpha(170 / 255.0F);
inline constexpr Color Green = Color::FromRgb(0x00FF00);
inline constexpr Color DarkGreen = Color::FromRgb(0x008C08);
inline constexpr Color Black = Color::FromRgb(0x000000);
inline constexpr Color Orange = Color::FromRgb(0xFFAE00);
inline constexpr Color MissionOrange = Color::FromRgb(0xF08D23);
inline constexpr Color DarkOrange = Color::FromRgb(0xD2712D);
inline constexpr Color NavyBlue = Color::FromRgb(0x152534);
inline constexpr Color White = Color::FromRgb(0xFFFFFF);
inline constexpr Color ExamsGoodResult = Color::FromRgb(0x49DF55);
inline constexpr Color ExamsBadResult = Color::FromRgb(0xDA0B0B);
inline constexpr Color NotActiveStatisticsTab = Color::FromRgb(0x84A7FF);
inline constexpr Color NewDay = Color::FromRgb(0xFFE365);
inline constexpr Color Purple = Color::FromRgb(0x8F008E);
inline constexpr Color BlueStats = Color::FromRgb(0x03235F);
inline constexpr Color YellowStats = Color::FromRgb(0xFFD651);
inline constexpr Color BlueNotBought = Color::FromRgb(0x0F2F68);
inline constexpr Color BlueOwned = Color::FromRgb(0x78ACFC);

// A bare opacity from 0 to 1, to be combined with a colour or picture by the user.
inline constexpr float LockedBuildingAlpha = 0.6F;
inline constexpr float UpcomingDailyRewardAlpha = 0.64F;

}  // namespace homeroom::LVTColors

namespace homeroom::TextColor {

// Given as fractions and not as hex: times 255 they are about 244, 248 and 118, which is 0xF4F876.
inline constexpr Color TileCanBuyColor{0.9568F, 0.9725F, 0.4627F};

}  // namespace homeroom::TextColor
