#pragma once

namespace bellhop {

// Holds a static that is never destroyed, so that nothing depends on the order in which the process is torn down.
template <class T>
class Immortal {
public:
    Immortal() : value() {}
    ~Immortal() {}

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    union {
        T value;
    };
};

}  // namespace bellhop
