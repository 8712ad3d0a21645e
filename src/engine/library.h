// Libraries loaded while the program runs, rather than at its start.
#pragma once

#include <dlfcn.h>

#include <utility>

namespace sprout {

// Fills in each function that the library has; says whether it has them all.
template <class... Function>
bool findAll(void* library, std::pair<Function*, const char*>... wanted) {
  return ((*wanted.first = reinterpret_cast<Function>(dlsym(library, wanted.second))) && ...);
}

}  // namespace sprout
