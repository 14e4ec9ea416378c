// What a form remembers from one run to the next, in an INI file: its position and its recent-items lists.
#pragma once

#include "base/IniFile.h"
#include "ui/Form.h"
#include "ui/Menus.h"

class TMRUManager;

class TFormStorage : NonCopyable {
public:
    TFormStorage(TForm& form, std::string iniFileName, std::string iniSection)
        : IniFileName{std::move(iniFileName)}, IniSection{std::move(iniSection)}, FForm{form} {}

    // A position that is no longer on any screen is ignored.
    void RestorePlacement();
    void SavePlacement() const;

    const std::string IniFileName;
    const std::string IniSection;

private:
    friend class TMRUManager;

    TForm& FForm;
    std::vector<TMRUManager*> FLists;
};

// A list of recently used items, newest first, which keeps a submenu filled with them.
class TMRUManager : NonCopyable {
public:
    struct TEntry {
        std::string Text;
        int UserData;
    };

    // `name` follows the storage's section in that of the list. The submenu gets a line after every
    // `separatorSize` entries, and the caption that `captionOf` makes of each text.
    TMRUManager(TFormStorage& storage, const std::string& name, size_t capacity, TMenuItem& subMenu,
                size_t separatorSize, std::function<std::string(std::string_view)> captionOf);

    const std::vector<TEntry>& Entries() const { return FEntries; }
    // To the top of the list, from wherever the text is already.
    void Add(const std::string& text, int userData);
    void Remove(const std::string& text);

    TEvent<const TEntry&> OnClick;
    TNotifyEvent OnChange;

private:
    friend class TFormStorage;

    void Load(const TIniFile& ini);
    void Save(const TIniFile& ini) const;
    void Changed();

    std::string FSection;
    size_t FCapacity;
    TMenuItem& FSubMenu;
    size_t FSeparatorSize;
    std::function<std::string(std::string_view)> FCaptionOf;
    std::vector<TEntry> FEntries;
};
