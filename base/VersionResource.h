// TVersionResource: the texts of a file's version resource, in its first translation.
#pragma once

#include <string>
#include <vector>

class TVersionResource {
public:
    explicit TVersionResource(const std::string& fileName);

    bool Found() const { return !FData.empty(); }
    bool HasTranslation() const { return !FBlock.empty(); }

    // For instance "FileVersion"; empty when there is no such text.
    std::string Text(const std::string& name) const;

private:
    std::vector<char> FData;
    std::string FBlock;
};
