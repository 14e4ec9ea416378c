// Choosing an item: what reaches the started program, and what the user is told when nothing starts.
#include "tests/shellext/Fixture.h"
#include "tests/support/MessageBoxes.h"
#include "tests/support/Reporter.h"

namespace {

// Another program's data object: it lists any names, in either character set.
class TFileList final : public IDataObject {
public:
    template <class Char>
    static TClickTarget Of(const std::basic_string<Char>& name) {
        const DROPFILES header{.pFiles = sizeof header, .fWide = sizeof(Char) > 1};
        auto* const list = new TFileList;
        list->FData.append(reinterpret_cast<const char*>(&header), sizeof header)
            .append(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(Char))
            .append(2 * sizeof(Char), '\0');
        return {.Data = TInterface<IDataObject>{list}};
    }

    STDMETHODIMP GetData(FORMATETC*, STGMEDIUM* medium) override {
        *medium = {.tymed = TYMED_HGLOBAL, .hGlobal = GlobalAlloc(GMEM_FIXED, FData.size())};
        FData.copy(static_cast<char*>(medium->hGlobal), FData.size());
        return S_OK;
    }

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return delete this, 0; }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    STDMETHODIMP DUnadvise(DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::string FData;
};

struct TCommandFixture : TExtensionFixture {
    TReporter Reporter;
    TMessageBoxes Boxes;

    void Choose(const std::string& parameters, const TClickTarget& target) const {
        Settings.Write(
            Items({Format("Caption=Run|Application=%s|Parameters='%s'", Reporter.Path(), parameters)}));
        const TRightClick click{FileKey, target};
        CHECK(click.Choose(click["Run"]) == S_OK);
    }

    TStrings Run(const std::string& parameters, const TClickTarget& target) {
        Choose(parameters, target);
        REQUIRE(Boxes.TakeTexts() == TStrings{});
        return Reporter.Take().Arguments;
    }

    // A file whose content is "the one", with the folders on its way.
    std::wstring NewWideFile(const std::vector<std::wstring>& names) const {
        std::wstring path = ToWide(ExtractFileDir(Folder.Path()));
        for (const std::wstring& name : names) {
            CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr);
            path += L'\\' + name;
        }
        const TKernelHandle file{
            CreateFileW((L"\\\\?\\" + path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr)};
        REQUIRE(WriteAll(file.get(), "the one"));
        return path;
    }
};

} // namespace

TEST_CASE_FIXTURE(TCommandFixture, "the application gets the selection and the show command") {
    const std::string file = NewFile("a b.txt");
    Settings.Write(Items({"Caption=Run|Application=" + Reporter.Path()}));
    const TRightClick click{FileKey, Files({file})};
    for (const int show : {SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE}) {
        CHECK(click.Choose(click["Run"], show) == S_OK);
        const TReportedStart start = Reporter.Take();
        CHECK(start.CommandLine == Format("\"%s\" \"%s\" ", Reporter.Path(), file));
        CHECK(start.Show == show);
    }
}

TEST_CASE_FIXTURE(TCommandFixture, "every selected file arrives as one whole argument") {
    const std::string a = NewFile("z & y.txt"), b = NewFile("caf\xE9 %1.txt");
    const std::pair<const char*, TStrings> cases[] = {
        {"%1", {a, b}},          {"\"%1\"", {a, b}},   {"-x \"%1\" -y", {"-x", a, b, "-y"}},
        {"%1 %1", {a, b, "%1"}}, {"-none", {"-none"}},
    };
    for (const auto& [parameters, arguments] : cases)
        CHECK(Run(parameters, Files({a, b})) == arguments);

    CHECK(Run("%1 -y", TFileList::Of<char>("C:\\")) == TStrings{"C:\\", "-y"});
    CHECK(Run("-x \"%1\"", {}) == TStrings{"-x"});
}

TEST_CASE_FIXTURE(TCommandFixture, "a folder's background arrives as one argument with its backslash") {
    const std::string blank = Folder / "a b\\", ampersand = Folder / "a&b\\";
    CreateDirectoryA(blank.c_str(), nullptr);
    CreateDirectoryA(ampersand.c_str(), nullptr);
    const std::tuple<const char*, std::string, TStrings> cases[] = {
        {"%1 -y", blank, {blank, "-y"}},
        {"\"%1\" -y", blank, {blank, "-y"}},
        {"\"%1\" -y", "C:\\", {"C:\\", "-y"}},
        {"\"-in=%1\" -y", blank, {"-in=" + blank, "-y"}},
        {"\"%1new.txt\" -y", blank, {blank + "new.txt", "-y"}},
        {"\"-x\" %1new.txt", blank, {"-x", blank + "new.txt"}},
    };
    for (const auto& [parameters, folder, arguments] : cases)
        CHECK(Run(parameters, BackgroundOf(folder)) == arguments);

    for (const auto& [folder, end] : {std::pair{Folder.Path(), ' ' + Folder.Path()},
                                      std::pair{ampersand, Format(" \"%s\\\"", ampersand)}}) {
        Choose("%1", BackgroundOf(folder));
        CHECK(Reporter.Take().CommandLine.ends_with(end));
    }
}

TEST_CASE_FIXTURE(TCommandFixture, "a path that would be cut or altered goes by its short name") {
    const std::wstring lengthy(100, L'n');
    for (const auto& names :
         {std::vector<std::wstring>{L"x\xFF02 -evil \xFF02.txt"}, std::vector<std::wstring>{L"\x0416.txt"},
          std::vector{lengthy, lengthy, lengthy}}) {
        const TStrings arguments = Run("%1", TFileList::Of(NewWideFile(names)));
        REQUIRE(arguments.size() == 1);
        CHECK(arguments[0].size() < MAX_PATH);
        CHECK(ReadWholeFile(arguments[0]) == "the one");
    }

    const std::wstring inFolder = NewWideFile({L"\xFF02 -evil", L"f"});
    const TStrings arguments = Run("%1f", BackgroundOf(inFolder.substr(0, inFolder.size() - 2)));
    REQUIRE(arguments.size() == 1);
    CHECK(ReadWholeFile(arguments[0]) == "the one");
}

TEST_CASE_FIXTURE(TCommandFixture,
                  "such a path without a short name starts nothing, unless it is not needed") {
    NewFile("x.txt");
    const TClickTarget targets[] = {TFileList::Of(ToWide(Folder.Path()) + L"gone \x0416.txt"),
                                    TFileList::Of(Folder / "?.txt")};
    for (const TClickTarget& target : targets) {
        Choose("%1", target);
        const TStrings texts = Boxes.TakeTexts();
        REQUIRE(texts.size() == 1);
        CHECK(texts[0].find("no usable short name") != std::string::npos);
        CHECK(!Reporter.HasReported());
        CHECK(Run("-none", target) == TStrings{"-none"});
    }
}

TEST_CASE_FIXTURE(TCommandFixture, "a failed start is reported, and what is no command is refused") {
    const std::string file = NewFile("a.txt");
    Settings.Write(Items({"Caption=S|Application=" + Reporter.Path(), "Caption=Empty|Parent=1",
                          "Caption=On the path|Application=notepad.exe"}));
    const TRightClick click{FileKey, Files({file})};

    CHECK(click.Choose(click["On the path"]) == S_OK);
    const auto boxes = Boxes.Take();
    REQUIRE(boxes.size() == 1);
    CHECK(boxes[0].Caption == "Quillon");
    CHECK(boxes[0].Text == Format("Error executing application: %s (2)\r\nInvoking: \"%s\" \r\n",
                                  SysErrorMessage(ERROR_FILE_NOT_FOUND), file));
    CHECK(click.Choose(click["Empty"]) == S_OK);
    CHECK(Boxes.Take().size() == 1);

    // A sixth file is listed rather than counted; from the seventh on, the box counts the rest.
    TStrings files;
    std::string listed;
    for (const auto& [count, rest] : {std::pair{6, ""}, {7, "and 2 more files"}}) {
        while (files.size() < size_t(count)) {
            files.push_back(NewFile(Format("%u.txt", files.size())));
            if (files.size() <= 5)
                listed += Format("\"%s\" ", files.back());
        }
        const TRightClick many{FileKey, Files(files)};
        CHECK(many.Choose(many["On the path"]) == S_OK);
        CHECK(Boxes.TakeTexts() ==
              TStrings{Format("Error executing application: %s (2)\r\nInvoking: %s%s\r\n",
                              SysErrorMessage(ERROR_FILE_NOT_FOUND),
                              count == 6 ? listed + Format("\"%s\" ", files.back()) : listed, rest)});
    }

    CMINVOKECOMMANDINFO verb{.cbSize = sizeof verb, .lpVerb = "open"};
    CHECK(click.Handler()->InvokeCommand(&verb) == E_FAIL);
    CHECK(click.Choose(click["S"]) == E_FAIL);
    CHECK(click.Choose({.Id = TRightClick::FirstId + 3}) == E_FAIL);
    CHECK(Boxes.Take().empty());
    CHECK(!Reporter.HasReported());
}

TEST_CASE_FIXTURE(TCommandFixture, "a selection that no command line can carry starts nothing") {
    // Files that, quoted, take up nearly all of the longest command line; a padding argument after
    // them fills it to the character.
    constexpr size_t longest = 32766;
    size_t length = Format("\"%s\" ", Reporter.Path()).size();
    TStrings files;
    std::string listed;
    while (length < longest - 1500) {
        files.push_back(NewFile(std::to_string(100 + files.size()) + std::string(190, 'n') + ".txt"));
        length += files.back().size() + 3;
        if (files.size() <= 5)
            listed += Format("\"%s\" ", files.back());
    }
    const TClickTarget selection = Files(files);

    const std::string filling(longest - length, 'p');
    Choose("%1" + filling, selection);
    const TReportedStart start = Reporter.Take();
    CHECK(start.CommandLine.size() == longest);
    TStrings arguments = files;
    arguments.push_back(filling);
    CHECK(start.Arguments == arguments);

    Choose("%1p" + filling, selection);
    CHECK(!Reporter.HasReported());
    CHECK(Boxes.TakeTexts() ==
          TStrings{Format("Error executing application: %s (%u)\r\nInvoking: %sand %u more files\r\n",
                          SysErrorMessage(ERROR_FILENAME_EXCED_RANGE), ERROR_FILENAME_EXCED_RANGE, listed,
                          files.size() - 5)});
}

TEST_CASE_FIXTURE(TCommandFixture, "a program that never gets ready does not hold Explorer up for ever") {
    CHECK(Run("--stall", {}) == TStrings{"--stall"});
}

TEST_CASE_FIXTURE(TCommandFixture, "the handler survives being released while its error box is open") {
    Settings.Write(Items({"Caption=Empty"}));
    static std::optional<TRightClick> click;
    static HRESULT unloadable;
    static const auto canUnload = [] {
        return FindExport<HRESULT WINAPI()>(GetModuleHandleA("QLShlExt.dll"), "DllCanUnloadNow")();
    };
    const auto release = [](int, WPARAM, LPARAM) CALLBACK -> LRESULT {
        click.reset();
        unloadable = canUnload();
        return 0;
    };

    IContextMenu* const handler = click.emplace(FileKey).Handler().operator->();
    const TOwnedHandle<HHOOK, UnhookWindowsHookEx> inTheBox{
        SetWindowsHookExA(WH_CBT, release, nullptr, GetCurrentThreadId())};
    CMINVOKECOMMANDINFO command{sizeof command};
    CHECK(handler->InvokeCommand(&command) == S_OK);
    CHECK(unloadable == S_FALSE);
    CHECK(canUnload() == S_OK);
}
