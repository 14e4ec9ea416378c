// Only one editor may run, or two would overwrite each other's saves.
#pragma once

#include "base/Handles.h"

class TSingleInstance : NonCopyable {
public:
    // Becomes the first instance, or asks that one to come to the front. Failures are shown, and
    // the program then runs unguarded.
    TSingleInstance();
    ~TSingleInstance();

    bool IsFirst() const { return FFirst; }

private:
    TKernelHandle FMutex;
    bool FFirst;
};
