#pragma once
// The standard library's part of the precompiled header, read before Qt's headers pull it
// in. Clang reports libstdc++ 12's own call of a function that library marks deprecated
// (the buffer behind std::stable_sort) wherever a sort is instantiated: a notice about the
// library, not about this code, silenced for these headers alone.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#endif
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#ifdef __clang__
#pragma clang diagnostic pop
#endif
