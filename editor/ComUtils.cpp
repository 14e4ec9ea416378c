#include "editor/ComUtils.h"

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "base/VersionResource.h"
#include "model/ComDecl.h"
#include "ui/Application.h"
#include "ui/Buttons.h"
#include "ui/ComboBox.h"
#include "ui/Edit.h"

#include <shellapi.h>

#include <algorithm>

namespace {

// The system's text for the failure, or nothing.
std::optional<std::string> ShellFailure(const char* verb, const std::string& file) {
    const auto result = reinterpret_cast<UINT_PTR>(
        ShellExecuteA(Application.Handle(), verb, file.c_str(), nullptr, nullptr, SW_SHOW));
    return result <= 32 ? std::optional{SysErrorMessage(result)} : std::nullopt;
}

void ResetValue(TControl& control, bool enabled) {
    if (auto* comboBox = dynamic_cast<TCustomComboBox*>(&control))
        comboBox->SetItemIndex(enabled ? 0 : -1);
    if (enabled)
        return;
    if (dynamic_cast<TCustomEdit*>(&control))
        control.SetText("");
    else if (auto* checkBox = dynamic_cast<TCheckBox*>(&control))
        checkBox->SetChecked(false);
}

} // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, UINT flags) {
    return Application.ShowMessage(text, caption, flags);
}

int ShowMessageBox(const std::string& text, UINT flags) {
    return ShowMessageBox(text, Application.Title(), flags);
}

std::string ExtractFileBaseName(std::string_view fileName) {
    const std::string name = ExtractFileName(fileName);
    return name.substr(0, name.rfind('.'));
}

std::string ExtractCommandExe(std::string_view commandLine) {
    std::string program;
    bool quoted = false;
    for (const char c : commandLine) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted || (c != ' ' && c != '\t'))
            program += c;
        else if (!program.empty())
            break;
    }
    return program;
}

int IndexOfText(std::span<const std::string_view> strings, std::string_view text) {
    const auto found =
        std::ranges::find_if(strings, [&](std::string_view any) { return SameText(any, text); });
    return found == strings.end() ? -1 : found - strings.begin();
}

int LastCharPos(char character, std::string_view text) {
    const size_t at = FindLastOf(text, {&character, 1});
    return at == text.npos ? -1 : at + 1;
}

void OpenLink(const std::string& link) {
    const ScopedHourglass hourglass;
    const bool mail = link.find('@') != link.npos;
    SetCurrentDirectoryA(ExtractFilePath(ProgramPath).c_str());
    if (const auto failure = ShellFailure("open", mail ? "mailto:" + link + "?subject=Quillon 2001" : link))
        throw Exception{Format("Error redirecting to link (%s)", *failure)};
}

void ExploreFolder(const std::string& folder) {
    if (const auto failure = ShellFailure("explore", folder))
        throw Exception{*failure};
}

TFileVersionStrings GetFileVersionStrings(const std::string& fileName) {
    const TVersionResource version{fileName};
    return {version.Found(), version.Text("FileDescription"), version.Text("FileVersion")};
}

void EnableControlTree(TControl& control, bool enabled, bool keepValues) {
    control.SetEnabled(enabled);
    if (!keepValues)
        ResetValue(control, enabled);
    if (const auto* window = dynamic_cast<TWinControl*>(&control))
        for (TControl* child : window->Children())
            EnableControlTree(*child, enabled, keepValues);
}

TTreeNode MoveTreeNodeTo(TTreeNode node, int index) {
    return node.Index() == index ? node : node.TreeView().Move(node, index);
}
