#include "ui/Clipboard.h"

#include "base/Exception.h"
#include "ui/Application.h"

#include <cstring>

namespace {

using TGlobalMemory = TOwnedHandle<HGLOBAL, GlobalFree>;

TGlobalMemory GlobalCopy(const std::string& text) {
    TGlobalMemory memory{GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)};
    if (!memory)
        throw Exception{SysErrorMessage(ERROR_NOT_ENOUGH_MEMORY)};
    std::memcpy(GlobalLock(memory.get()), text.c_str(), text.size() + 1);
    GlobalUnlock(memory.get());
    return memory;
}

} // namespace

void SetClipboardText(const std::string& text) {
    TGlobalMemory memory = GlobalCopy(text);
    if (!OpenClipboard(Application.Handle()))
        throw Exception{"Cannot open the clipboard"};
    const Finally close{[] { CloseClipboard(); }};
    if (!EmptyClipboard() || !SetClipboardData(CF_TEXT, memory.get()))
        throw Exception{SysErrorMessage(GetLastError())};
    memory.release(); // the clipboard's now
}
