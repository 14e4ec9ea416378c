// Small things that the rest of the extension stands on.
#pragma once

#include "base/Strings.h"

namespace shellext {

// The caption of every error box.
inline constexpr char ErrorCaption[] = "Quillon";

using TStringList = TStrings;

std::string StringListJoin(const TStringList& list, std::string_view separator);

// Values as the debug log shows them.
std::string CmfFlagsToText(UINT flags);
std::string GcsTypeToText(UINT value);
std::string TymedToText(DWORD value);

// Below HKEY_CLASSES_ROOT: the subkey of the extension's class id that names the library.
std::string ServerKey();

// The folder of the registered library, with a trailing backslash; empty when that is unknown.
std::string GetServerDirectory();

} // namespace shellext
