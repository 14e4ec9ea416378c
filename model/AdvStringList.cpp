#include "model/AdvStringList.h"

#include <algorithm>

void TAdvStringList::Sort() {
    std::ranges::stable_sort(*this, [](const auto& a, const auto& b) { return AnsiCompareText(a, b) < 0; });
}

std::string TAdvStringList::GetSeparatedText() const {
    std::string text;
    for (const std::string& string : *this)
        text.append(&string == &front() ? "" : Separator).append(string);
    return text;
}
