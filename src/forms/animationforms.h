// The ids of the animation form and of its controls; the form itself is the AnimationForms
// family (animationforms.cpp).
#pragma once

namespace halden {

inline constexpr int IDD_ANIMATION = 183;

inline constexpr int IDC_ANIMATION_FILES = 1294;
inline constexpr int IDC_ANIMATION_BROWSE = 1016;

} // namespace halden
