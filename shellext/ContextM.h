// TQuillonMenu: the context-menu handler. Explorer creates one for each class key of a click, and
// uses it on one thread.
#pragma once

#include "model/CustDraw.h"
#include "shellext/Arguments.h"
#include "shellext/ComServer.h"
#include "shellext/XMenu.h"

namespace shellext {

class TQuillonMenu final : public TComObject<IContextMenu3, IShellExtInit> {
public:
    explicit TQuillonMenu(IUnknown* controller);

    // IShellExtInit
    STDMETHODIMP Initialize(LPCITEMIDLIST folder, IDataObject* data, HKEY classKey) override;

    // IContextMenu, IContextMenu2 and IContextMenu3
    STDMETHODIMP QueryContextMenu(HMENU menu, UINT position, UINT firstId, UINT lastId, UINT flags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* info) override;
    STDMETHODIMP GetCommandString(UINT_PTR offset, UINT type, UINT*, char* buffer, UINT size) override;
    STDMETHODIMP HandleMenuMsg(UINT message, WPARAM wParam, LPARAM lParam) override;
    STDMETHODIMP HandleMenuMsg2(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    ~TQuillonMenu() override;
    IUnknown* FindInterface(REFIID id) override;

    HRESULT SEIInitialize(LPCITEMIDLIST folder, IDataObject* data, HKEY classKey);
    HRESULT BuildMenu(HMENU menu, UINT position, UINT firstId, UINT lastId, UINT flags);
    bool IsCommand(UINT_PTR offset) const { return offset < FidMaxCmd; }

    HRESULT DescribeCommand(UINT_PTR offset, UINT type, char* buffer, UINT size);
    HRESULT GetHelpText(UINT_PTR offset, bool wide, char* buffer, UINT size);

    HRESULT Invoke(const CMINVOKECOMMANDINFO& info);
    void Execute(const TXItemData& item, const TArgumentList& arguments, HWND owner, WORD show);
    DWORD ProcessExecute(const std::string& application, std::string commandLine, WORD show);

    template <class Item, class Action>
    HRESULT HandleItemMsg(const char* message, Item* item, Action action);

    TFileDebug FDebug;
    TIniFile FIni;
    TCustomDrawnMenuInfo FMenuInfo;
    bool FInitFailed = false;
    std::optional<TSelection> FSelection; // empty only while it is being replaced
    std::string FXMenuKind;               // the clicked class key
    TXMenuTree FXMenu{FDebug};
    UINT FidFirstCmd = 0;
    UINT FidMaxCmd = 0; // the number of ids in use
};

} // namespace shellext
