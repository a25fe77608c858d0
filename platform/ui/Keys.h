#pragma once
// Key codes, shift masks and mouse buttons of the window toolkit: the
// toolkit's own small numbering (F1 is 112, Enter 13), independent of any
// window system, so that the models and their tests name keys without Qt;
// the Qt binding translates its key events into them before calling
// Control::userKey.
namespace lunavex::ui::key {

inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int k0 = 48;      // '0'..'9' are 48..57
inline constexpr int kA = 65;      // 'A'..'Z' are 65..90
inline constexpr int kF1 = 112;    // F1..F12 are 112..123
inline constexpr int kF12 = 123;

// Shift state passed with key and mouse events (bit mask).
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Mouse buttons.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

} // namespace lunavex::ui::key
