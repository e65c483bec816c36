#pragma once
// Each puzzle's .cpp binds its clip classes to their art symbols in one
// `void registerName(rt::ClassRegistry& puzzles)`, listed once in registry.cpp.

#include "runtime/class_registry.h"
