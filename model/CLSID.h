// The class id of the shell extension's context-menu handler.
#pragma once

#include <guiddef.h>

#include <string>

inline constexpr GUID CLSID_QuillonMenu = {
    0x5E2A7C41, 0x9D3B, 0x4F86, {0xA1, 0xC7, 0x2B, 0x8E, 0x6D, 0x0F, 0x4A, 0x93}};

// As it is written in the registry.
inline constexpr char QuillonMenuClassId[] = "{5E2A7C41-9D3B-4F86-A1C7-2B8E6D0F4A93}";

// Below HKEY_CLASSES_ROOT.
inline std::string ClassIdKey() {
    return std::string{"CLSID\\"} + QuillonMenuClassId;
}
