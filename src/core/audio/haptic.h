// Short vibrations of four strengths, while the player has them switched on.
#pragma once

namespace wf::Haptic {

inline constexpr char HapticKey[] = "UserHaptic";

/// Reads the switch from the settings.
void Initialize();
bool Using();
void SetUsing(bool on);

/// Clicks, picking a box up, a cat jumping in.
void Weak();
void Soft();
void Medium();
void Hard();

} // namespace wf::Haptic
