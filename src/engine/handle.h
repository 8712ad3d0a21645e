// Ownership of the objects of C libraries.
#pragma once

#include <memory>

namespace sprout {

// Holds the library's release function as a value, so that a header needs only the object's name.
template <class T>
class Handle : public std::unique_ptr<T, void (*)(T*)> {
 public:
  Handle(T* object = nullptr, void (*release)(T*) = nullptr)
      : std::unique_ptr<T, void (*)(T*)>(object, release) {}
};

}  // namespace sprout
