// Facts about the running system, worded for the about box.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

struct TOSDescription {
    std::string Name = "unknown";
    std::string Version = "unknown";
};

// The record's size field tells whether it is the extended one or the plain one of older systems.
TOSDescription DescribeOS(const OSVERSIONINFOEXA& version);
TOSDescription DetectOS();

// In bytes.
std::uint64_t PhysicalMemory();
// Such as "523,760 KB", with the user's thousands separator.
std::string FormatKilobytes(std::uint64_t bytes);
