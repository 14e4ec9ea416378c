// Icons, and the items that the extension draws itself.
#include "tests/shellext/Fixture.h"

namespace {

constexpr COLORREF Red = RGB(255, 0, 0), Green = RGB(0, 255, 0), Blue = RGB(0, 0, 255), White = 0xFFFFFF;

// By default the first level is left to the system; the second key has it owner-drawn too.
const std::string DrawAll = "Enabled=True\nFirstLevelDefault=False\n";

// An icon file of 16 by 16 pixels: red on the left, transparent on the right; by its mask, or with
// `alpha` by that channel alone.
std::string HalfRedIcon(bool alpha = false) {
    constexpr int size = 16;
    const WORD depth = alpha ? 32 : 24;
    // The height is doubled because an icon's header counts the colour rows and the mask rows
    // together.
    const BITMAPINFOHEADER header{sizeof header, size, 2 * size, 1, depth};
    std::string image{reinterpret_cast<const char*>(&header), sizeof header};
    // Bytes go blue, green, red, alpha, and depth / 8 takes three or four of them. A row of 16
    // pixels is then 48 or 64 bytes, a multiple of four, so it needs no padding.
    for (int pixel = 0; pixel < size * size; ++pixel)
        image.append(pixel % size < size / 2 ? "\0\0\xFF\xFF" : "\0\0\0\0", depth / 8);
    // One bit for each pixel: the first byte is the opaque left half, the second the right half,
    // and two bytes pad the row to four. With alpha the mask hides nothing, which leaves the
    // channel to decide.
    for (int row = 0; row < size; ++row)
        image += {0, alpha ? '\0' : '\xFF', 0, 0};

    // The directory header (reserved, type, count) and one entry, as eleven words. The image
    // starts at 22, right behind them. Its size is 872 or 1128 bytes, so the high word of the size
    // can be 0.
    const WORD directory[] = {0, 1, 1, MAKEWORD(size, size), 0, 1, depth, LOWORD(image.size()), 0, 22, 0};
    return std::string{reinterpret_cast<const char*>(directory), sizeof directory} + image;
}

struct TDrawingFixture : TExtensionFixture {
    // Folder belongs to the base class and so exists by now. The leading bar lets this be appended
    // to any item.
    std::string IconFile = "|IconFile=" + Folder / "half.ico";
    std::string Icon = IconFile + "|IconIndex=0";

    TDrawingFixture() { WriteWholeFile(Folder / "half.ico", HalfRedIcon()); }
};

LONG TextWidth(HGDIOBJ font, const std::string& text) {
    const TWindowDC screen;
    // The width depends on the selected font, and the old one has to be back before the DC is
    // released.
    const ScopedSelect selected{screen, font};
    SIZE size;
    GetTextExtentPoint32A(screen, text.c_str(), text.size(), &size);
    return size.cx;
}

// Wine keeps no counts, so every possible handle is asked whether it is alive.
std::vector<int> LiveHandles() {
    int gdi = 0, menus = 0, keys = 0;
    for (UINT_PTR value = 1; value <= 0xFFFF; ++value)
        gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0;
    // Menu handles are tried at even values and kernel handles at multiples of four. The last
    // count takes in any kernel handle, not just registry keys.
    for (UINT_PTR value = 2; value <= 0x1000; value += 2) {
        menus += IsMenu(reinterpret_cast<HMENU>(value));
        DWORD flags;
        keys += value % 4 == 0 && GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
    }
    return {gdi, menus, keys}; // an icon shows by its two bitmaps
}

} // namespace

TEST_CASE_FIXTURE(TDrawingFixture, "an item that the system draws shows its icon over white") {
    WriteWholeFile(Folder / "alpha.ico", HalfRedIcon(true));
    // S is a submenu and "a" lies within it, so both kinds of entry are covered. The last four
    // items each lack something an icon needs: the index, an icon of that index, the file's name,
    // or the file itself.
    Settings.Write(
        Items({"Caption=S" + Icon, "Caption=a|Parent=1" + Icon,
               "Caption=alpha|IconIndex=0|IconFile=" + Folder / "alpha.ico", "Caption=no index" + IconFile,
               "Caption=no such icon|IconIndex=7" + IconFile, "Caption=no file|IconIndex=0",
               "Caption=missing file|IconFile=C:\\none.ico|IconIndex=0"}));
    const TRightClick click{FileKey};
    for (const char* caption : {"S", "a", "alpha"}) {
        const TPicture icon = TPicture::Of(click[caption].Icon);
        CHECK(icon.Size.cx == GetSystemMetrics(SM_CXMENUCHECK));
        // The icon may be scaled to the menu's check mark size, so the pixels tested lie well
        // inside the red half and the transparent half.
        CHECK(icon.At(1, 5) == Red);
        CHECK(icon.At(icon.Size.cx - 2, 5) == White);
    }
    for (const char* caption : {"no index", "no such icon", "no file", "missing file"})
        CHECK_MESSAGE(!click[caption].Icon, std::string{caption});
}

TEST_CASE_FIXTURE(TDrawingFixture, "the settings decide which entries are owner-drawn") {
    // "?" marks an owner-drawn entry. In a folder's background, the submenu T below the first
    // level stays with the system unless BackgroundFix is off. A separator prints as "-" whoever
    // draws it.
    const std::tuple<std::string, const char*, std::string> cases[] = {
        {"FirstLevelDefault=False", FileKey, "S(T(a), -, b), c"},
        {"Enabled=True", FileKey, "S(?(?), -, ?), c"},
        {DrawAll, FileKey, "?(?(?), -, ?), ?"},
        {DrawAll, BackgroundKey, "S(T(?), -, ?), ?"},
        {DrawAll + "BackgroundFix=False", BackgroundKey, "?(?(?), -, ?), ?"},
    };
    for (const auto& [look, classKey, outline] : cases) {
        TStrings items{"Caption=S",          "Caption=T|Parent=1",
                       "Caption=a|Parent=2", "IsSeparator=1|Parent=1",
                       "Caption=b|Parent=1", "Caption=c"};
        // Naming the type here keeps Items() from adding FileKey, which would hide the items from
        // the background's menu.
        for (std::string& item : items)
            item += Format("|FileType=%s", classKey);
        Settings.Write(CustomDrawn(look) + Items(items));
        CHECK(TRightClick{classKey}.Outline() == outline);
    }
}

TEST_CASE_FIXTURE(TDrawingFixture,
                  "an item measures its indent and its caption without the access key's mark") {
    const std::string items = Items({"Caption=&Cut && paste", "Caption=&Cut && paste|Parent=1"});
    // A negative height asks for the size of the characters rather than of the cell: 18 points at
    // 96 dots per inch give -24.
    const TFontHandle large{CreateFontA(-MulDiv(18, GetDeviceCaps(TWindowDC{}, LOGPIXELSY), 72), 0, 0, 0,
                                        FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma")};
    // Without a face name the stock font is used, and the size of 18 has no effect.
    const std::pair<std::string, HGDIOBJ> cases[] = {{"", GetStockObject(ANSI_VAR_FONT)},
                                                     {"Tahoma", large.get()}};
    for (const auto& [face, font] : cases) {
        Settings.Write(CustomDrawn(DrawAll + "TextIndent=21\nTextFontSize=18\nTextFontFace=" + face) + items);
        const TRightClick click{FileKey};
        const TMenuEntry submenu = click.Entries().at(0);
        const LONG text = TextWidth(font, "Cut & paste");
        // A submenu is 10 pixels wider than a plain item with the same caption.
        CHECK(click.Measure(submenu).cx == 21 + text + 10);
        CHECK(click.Measure(submenu.Entries.at(0)).cx == 21 + text);
        CHECK(click.Measure(submenu).cy == GetSystemMetrics(SM_CYMENUSIZE));
        // Id 7 lies below the first id handed out. The call succeeds, but the size stays at the
        // zeros that Measure() put there.
        CHECK(click.Measure({.Id = 7}).cy == 0);
    }
}

TEST_CASE_FIXTURE(TDrawingFixture, "an item is drawn in its colours, with its icon in a column of its own") {
    // Colours are written as blue, green, red, so $FF0000 is blue and $FF is red. A high byte of
    // FF selects a system colour by its index: $10 is 16, COLOR_BTNSHADOW.
    Settings.Write(CustomDrawn(DrawAll + "TextIndent=40\nNormalTextColor=$FF0000\nNormalBackColor=$FF00\n"
                                         "NormalIconBackColor=$FF000010\nSelectedIconBackColor=$FF") +
                   Items({"Caption=Hill" + Icon, "Caption=Hill", "Caption=&Hill"}));
    const TRightClick click{FileKey};
    const auto entries = click.Entries();
    // `column` is the first pixel to the right of the icon's column.
    const int column = GetSystemMetrics(SM_CXMENUSIZE) - 1, middle = GetSystemMetrics(SM_CYMENUSIZE) / 2;

    const TPicture normal = click.Draw(entries.at(0));
    CHECK(normal.At(column - 1, 0) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(normal.At(column, 0) == Green);
    // The icon is centred: three pixels left of the middle is its red half, three to the right its
    // transparent half, where the column's own colour shows.
    CHECK(normal.At(column / 2 - 3, middle) == Red);
    CHECK(normal.At(column / 2 + 3, middle) == GetSysColor(COLOR_BTNSHADOW));
    // The last pixel before the indent of 40, so still free of text.
    CHECK(normal.At(39, middle) == Green);
    CHECK(std::ranges::count(normal.Pixels, Blue) > 0);

    const TPicture selected = click.Draw(entries.at(0), ODS_SELECTED);
    CHECK(selected.At(0, 0) == Red);
    // No colours for a selected item's text or background are set, so the system's are expected.
    CHECK(selected.At(column, 0) == GetSysColor(COLOR_HIGHLIGHT));
    CHECK(std::ranges::count(selected.Pixels, GetSysColor(COLOR_HIGHLIGHTTEXT)) > 0);

    const TPicture plain = click.Draw(entries.at(1)), underlined = click.Draw(entries.at(2));
    // Without an icon there is no column, and the normal background starts at the left edge.
    CHECK(plain.At(0, 0) == Green);
    CHECK(underlined.Size.cx == plain.Size.cx);
    // The captions differ just in the access key, so the additional blue is its underline.
    CHECK(std::ranges::count(underlined.Pixels, Blue) > std::ranges::count(plain.Pixels, Blue));

    // Starts at a value that is not MNC_IGNORE, to show that the handler wrote it.
    LRESULT action = -1;
    CHECK(click.Handler()->HandleMenuMsg2(WM_MENUCHAR, 'h', 0, &action) == S_OK);
    CHECK(action == MNC_IGNORE);
    CHECK(click.Handler()->HandleMenuMsg2(WM_MENUCHAR, 'h', 0, nullptr) == S_OK);
}

TEST_CASE_FIXTURE(TDrawingFixture, "hundreds of clicks leave nothing behind") {
    Settings.Write(CustomDrawn("Enabled=True\nTextFontFace=Tahoma") +
                   Items({"Caption=S" + Icon, "Caption=a|Parent=1|IconFile=shell32.dll|IconIndex=3"}));
    const TClickTarget target = Files({NewFile("a.txt")});
    const auto rightClick = [&] {
        const TRightClick click{FileKey, target};
        click.Draw(click["S"].Entries.at(0), ODS_SELECTED);
        // Again, into what is no menu: the submenu has no owner then.
        click.Handler().Initialize(FileKey, target);
        // By now the handler has been initialized twice, so what it held for the first menu must
        // be released as well.
        click.Handler()->QueryContextMenu(reinterpret_cast<HMENU>(0xFFF0), 0, 1, 99, CMF_NORMAL);
    };
    // One click goes uncounted, since the first use may load things that stay for the life of the
    // process.
    rightClick();
    const auto before = LiveHandles();
    for (int i = 0; i < 200; ++i)
        rightClick();
    CHECK(LiveHandles() == before);

    // Each count can rise.
    const TRightClick open{FileKey};
    const TRegistry key = TRegistry{HKEY_CLASSES_ROOT}.OpenKey(FileKey);
    // Compares count by count. The open click holds menus and bitmaps, and the open key raises the
    // last count; without both, a count that never moves would pass unnoticed.
    CHECK(std::ranges::equal(LiveHandles(), before, std::greater{}));
}
