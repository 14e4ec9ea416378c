// The cursors of a drag in the menu trees.
#pragma once

#include "ui/Cursors.h"

inline constexpr auto crExchange = TCursor{2}; // to another place among its siblings
inline constexpr auto crCopy = TCursor{3};

void RegisterDragCursors();
