#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
    MessageBoxA(nullptr, "", "Quillon 2001", MB_OK);
    return 0;
}
