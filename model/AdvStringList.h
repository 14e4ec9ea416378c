// TAdvStringList: a list of strings that can be read as one text.
#pragma once

#include "base/Strings.h"

class TAdvStringList : public TStrings {
public:
    TAdvStringList(TStrings strings = {}) : TStrings{std::move(strings)} {}

    std::string Separator = ";";

    // In the locale's order, without regard to case.
    void Sort();
    std::string GetSeparatedText() const;
};
