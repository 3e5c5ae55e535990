#pragma once

// The Windows API for the backend's own source files; never included by a header of the layer.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <windowsx.h>

// <windows.h> spells CreateWindow as a macro for CreateWindowA or CreateWindowW; the backend
// interface has a method of that name.
#undef CreateWindow
