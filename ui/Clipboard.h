// The system's clipboard.
#pragma once

#include <string>

// Replaces its contents by plain text; raises when that fails, as while another program holds it open.
void SetClipboardText(const std::string& text);
