#include "shellext/ContextM.h"

#include "base/Exception.h"
#include "model/ComDecl.h"
#include "shellext/ClassKeys.h"
#include "shellext/OwnerDraw.h"
#include "shellext/XMenuInserter.h"

#include <algorithm>

namespace shellext {

namespace {

// How long Explorer's thread waits for a started program to get ready for input.
constexpr DWORD StartTimeout = 3000;

// CreateProcess takes a command line of at most this many characters with its terminating zero,
// counted as the ANSI function hands them on, in UTF-16. A longer one fails or, on some systems,
// arrives cut.
constexpr size_t MaxCommandLine = 32767;

// The start of `text` that has at most `size` bytes and ends with a whole character.
std::string CutToBytes(const std::string& text, size_t size) {
    const char* const start = text.c_str();
    return text.size() <= size ? text : std::string(start, CharPrevA(start, start + size + 1) - start);
}

} // namespace

TQuillonMenu::TQuillonMenu(IUnknown* controller)
    : TComObject{controller}, FIni{SettingsFileName, ReadIniContent(SettingsFileName)},
      FMenuInfo{FIni.FileName(), FIni.Content()}, FSelection{std::in_place, FDebug, nullptr, nullptr} {
    if (IniTextToBool(FIni.Section("Debug Options").ReadString("DebugLogging", "False")))
        FDebug.Open(GetServerDirectory() + "QLShlExt.log");
}

TQuillonMenu::~TQuillonMenu() {
    FDebug.LogFmt("TQuillonMenu.Destroy called");
}

IUnknown* TQuillonMenu::FindInterface(REFIID id) {
    if (id == IID_IContextMenu || id == IID_IContextMenu2 || id == IID_IContextMenu3)
        return static_cast<IContextMenu3*>(this);
    return id == IID_IShellExtInit ? static_cast<IShellExtInit*>(this) : nullptr;
}

// The selection and its class key

STDMETHODIMP TQuillonMenu::Initialize(LPCITEMIDLIST folder, IDataObject* data, HKEY classKey) {
    TTrace trace{FDebug, "Call to SEIInitialize(pidlFolder=%p, lpobj=%p, hKeyProgID=%u)", folder, data,
                 classKey};
    FInitFailed = true;
    const HRESULT result = ComCall([&] { return SEIInitialize(folder, data, classKey); });
    FInitFailed = FAILED(result);
    return trace.Exit(result);
}

HRESULT TQuillonMenu::SEIInitialize(LPCITEMIDLIST folder, IDataObject* data, HKEY classKey) {
    FSelection.emplace(FDebug, folder, data);

    FIni.Reload();
    const TStringList names = ReadClassKeys(FIni);
    FDebug.LogFmt("SEIInitialize: classes enumerated: keys=\"%s\"",
                  [&] { return StringListJoin(names, ";"); });

    const TClassKeyProbe probe{classKey};
    if (!probe)
        return E_INVALIDARG;
    const auto clicked = std::ranges::find_if(names, [&](const auto& name) { return probe.IsClicked(name); });
    if (clicked != names.end()) {
        FXMenuKind = *clicked;
        FDebug.LogFmt("SEIInitialize: class key detected: key=\"%s\"", FXMenuKind);
    } else {
        FXMenuKind = '*';
        FDebug.LogFmt("SEIInitialize: class key NOT detected, used *");
    }
    return S_OK;
}

// The menu

STDMETHODIMP TQuillonMenu::QueryContextMenu(HMENU menu, UINT position, UINT firstId, UINT lastId,
                                            UINT flags) {
    TTrace trace(FDebug,
                 "Call to QueryContextMenu(Menu=%u, indexMenu=%u, idCmdFirst=%u, idCmdLast=%u, uFlags=%s)",
                 menu, position, firstId, lastId, [&] { return CmfFlagsToText(flags); });
    return trace.Exit(ComCall([&] { return BuildMenu(menu, position, firstId, lastId, flags); }));
}

HRESULT TQuillonMenu::BuildMenu(HMENU menu, UINT position, UINT firstId, UINT lastId, UINT flags) {
    if (FInitFailed)
        return E_FAIL;
    if (flags & (CMF_DEFAULTONLY | CMF_VERBSONLY))
        return S_OK;
    if (!menu)
        return E_INVALIDARG;

    FIni.Reload();
    FXMenu.CreateXMenu(FIni, FXMenuKind);
    FDebug.LogFmt("QueryContextMenu: ready to insert menu items");
    TXMenuInserter inserter{FDebug, FMenuInfo.Settings(), FXMenuKind, firstId, lastId};
    inserter.InsertXItems(menu, FXMenu.Items(), position);

    FidFirstCmd = firstId;
    FidMaxCmd = inserter.NextId() - firstId;
    return MAKE_HRESULT(SEVERITY_SUCCESS, FACILITY_NULL, FidMaxCmd);
}

// Help texts

STDMETHODIMP TQuillonMenu::GetCommandString(UINT_PTR offset, UINT type, UINT*, char* buffer, UINT size) {
    TTrace trace(
        FDebug, "Call to GetCommandString(idCmd=%u, uType=%s, pwReserved, var pszName, cchMax=%u)", offset,
        [&] { return GcsTypeToText(type); }, size);
    return trace.Exit(ComCall([&] { return DescribeCommand(offset, type, buffer, size); }));
}

HRESULT TQuillonMenu::DescribeCommand(UINT_PTR offset, UINT type, char* buffer, UINT size) {
    if (FInitFailed)
        return E_FAIL;
    switch (type) {
    case GCS_HELPTEXTA:
    case GCS_HELPTEXTW:
        return GetHelpText(offset, type == GCS_HELPTEXTW, buffer, size);
    case GCS_VALIDATEA:
    case GCS_VALIDATEW:
        return IsCommand(offset) ? S_OK : S_FALSE;
    default:
        return E_NOTIMPL; // the items have no verbs
    }
}

HRESULT TQuillonMenu::GetHelpText(UINT_PTR offset, bool wide, char* buffer, UINT size) {
    if (!IsCommand(offset) || !buffer || size == 0)
        return E_INVALIDARG;

    const TXMenu* const node = FXMenu.GetXItemForID(FidFirstCmd + offset);
    std::string hint{node ? node->Data.MenuHint : ""};
    if (wide) {
        const std::wstring text = ToWide(hint).substr(0, size - 1);
        std::copy_n(text.c_str(), text.size() + 1, reinterpret_cast<wchar_t*>(buffer));
        hint = FromWide(text);
    } else {
        hint = CutToBytes(hint, size - 1);
        std::copy_n(hint.c_str(), hint.size() + 1, buffer);
    }
    FDebug.LogFmt("GetCommandString: returning help string, p=%p, pszName=\"%s\"", node, hint);
    return S_OK;
}

// Commands

STDMETHODIMP TQuillonMenu::InvokeCommand(CMINVOKECOMMANDINFO* info) {
    // The error box dispatches the host's messages, and in one of them the host may release us.
    AddRef();
    const Finally release{[this] { Release(); }};

    TTrace trace{FDebug, "Call to InvokeCommand(lpici=%p)", info};
    return trace.Exit(ComCall([&] { return info ? Invoke(*info) : E_INVALIDARG; }));
}

HRESULT TQuillonMenu::Invoke(const CMINVOKECOMMANDINFO& info) {
    if (FInitFailed)
        return E_FAIL;

    const bool isVerb = !IS_INTRESOURCE(info.lpVerb);
    FDebug.LogFmt("InvokeCommand: are we called by an application: (HiWord(Integer(lpici.lpVerb)) <> 0)=%s",
                  BoolToText(isVerb));
    if (isVerb)
        return E_FAIL;

    const UINT offset = LOWORD(info.lpVerb);
    FDebug.LogFmt("InvokeCommand: idCmd=%u, FidFirstCmd=%u, FidMaxCmd=%u, (idCmd in [0..FidMaxCmd-1])=%s",
                  offset, FidFirstCmd, FidMaxCmd, BoolToText(IsCommand(offset)));
    if (!IsCommand(offset))
        return E_FAIL;

    const TArgumentList arguments{*FSelection};
    FDebug.LogFmt("InvokeCommand: arguments list built, cnt=%u, FArgumentList=\"%s\"", arguments.Count(),
                  arguments.Text());

    const TXMenu* const node = FXMenu.GetXItemForID(FidFirstCmd + offset);
    if (!node || !node->Children.empty())
        return E_FAIL;
    Execute(node->Data, arguments, info.hwnd, info.nShow);
    return S_OK;
}

// The host may have the tree rebuilt during any wait, so `item` is read only before the first.
void TQuillonMenu::Execute(const TXItemData& item, const TArgumentList& arguments, HWND owner, WORD show) {
    const std::string application{item.FilePath};
    try {
        const std::string line = arguments.BuildArgLine(item.FileArgs);
        FDebug.LogFmt("BuildArgLine(ArgFmt=\"%s\", Args=\"%s\") returns Result=\"%s\"", item.FileArgs,
                      arguments.Text(), line);
        if (const DWORD error = ProcessExecute(application, Format("\"%s\" %s", application, line), show))
            throw Exception{Format("%s (%u)", SysErrorMessage(error), error)};
    } catch (const Exception& error) {
        const std::string text =
            Format("Error executing application: %s\r\nInvoking: %s\r\n", error.what(), arguments.Summary());
        FDebug.LogFmt("InvokeCommand: displaying error box, errorStr=\"%s\"", text);
        MessageBoxA(owner, text.c_str(), ErrorCaption, MB_ICONERROR);
    }
}

DWORD TQuillonMenu::ProcessExecute(const std::string& application, std::string commandLine, WORD show) {
    TTrace trace{FDebug, "Call to ProcessExecute(CommandLine=\"%s\", Arguments=\"%s\", cShow=%u)",
                 application, commandLine, show};
    if (ToWide(commandLine).size() >= MaxCommandLine)
        return trace.Exit(DWORD{ERROR_FILENAME_EXCED_RANGE});
    STARTUPINFOA startup{
        .cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, .wShowWindow = show};
    PROCESS_INFORMATION started;
    if (!CreateProcessA(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &started))
        return trace.Exit(GetLastError());

    const TKernelHandle process{started.hProcess};
    const TKernelHandle thread{started.hThread};
    WaitForInputIdle(process.get(), StartTimeout);
    return trace.Exit(ERROR_SUCCESS);
}

// Owner-drawn items

template <class Item, class Action>
HRESULT TQuillonMenu::HandleItemMsg(const char* message, Item* item, Action action) {
    if (!item)
        return E_INVALIDARG;
    if (const TXMenu* const node = FXMenu.GetXItemForID(item->itemID)) {
        FDebug.LogFmt("HandleMenuMsg: %s: XItem.Name=\"%s\"", message, node->Name);
        action(*node, FMenuInfo.Settings(), *item);
    } else {
        FDebug.LogFmt("HandleMenuMsg: %s: item not found, itemID=%d", message, item->itemID);
    }
    return S_OK;
}

STDMETHODIMP TQuillonMenu::HandleMenuMsg(UINT message, WPARAM wParam, LPARAM lParam) {
    TTrace trace{FDebug, "Call to HandleMenuMsg(uMsg=%u, wParam=%d, lParam=%d), IContextMenu2 recognized",
                 message, wParam, lParam};
    return trace.Exit(ComCall([&] {
        switch (message) {
        case WM_MEASUREITEM:
            return HandleItemMsg("WM_MEASUREITEM", reinterpret_cast<MEASUREITEMSTRUCT*>(lParam),
                                 MeasureXItem);
        case WM_DRAWITEM:
            return HandleItemMsg("WM_DRAWITEM", reinterpret_cast<DRAWITEMSTRUCT*>(lParam), DrawXItem);
        default:
            return S_OK;
        }
    }));
}

STDMETHODIMP TQuillonMenu::HandleMenuMsg2(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    TTrace trace{
        FDebug,
        "Call to HandleMenuMsg2(uMsg=%u, wParam=%d, lParam=%d, var lpResult), IContextMenu3 recognized",
        message, wParam, lParam};
    if (message == WM_MEASUREITEM || message == WM_DRAWITEM || message == WM_INITMENUPOPUP)
        return trace.Exit(HandleMenuMsg(message, wParam, lParam));
    if (message == WM_MENUCHAR && result)
        *result = MAKELRESULT(0, MNC_IGNORE);
    return trace.Exit(S_OK);
}

} // namespace shellext
