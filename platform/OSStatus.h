#pragma once

#include <cstdint>

// Status codes shared by the operating-system service stand-ins.
using OSStatus = int32_t;

constexpr OSStatus noErr = 0;
constexpr OSStatus paramErr = -50;
