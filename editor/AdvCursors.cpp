#include "editor/AdvCursors.h"

namespace {

HCURSOR LoadCursorOrArrow(HMODULE module, const char* name) {
    const HCURSOR cursor = LoadCursorA(module, name);
    return cursor ? cursor : CursorHandle(crArrow);
}

} // namespace

void RegisterDragCursors() {
    const HMODULE program = GetModuleHandleA(nullptr);
    RegisterCursor(crExchange, LoadCursorOrArrow(program, "EXCHANGE"));
    RegisterCursor(crCopy, LoadCursorOrArrow(program, "COPY"));
}
