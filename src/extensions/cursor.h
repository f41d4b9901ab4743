#pragma once

#include "platform/base/errors.h"

namespace homeroom {

struct InvalidCursorException : Exception {
    InvalidCursorException() : Exception("UpperBound can't be 0, please initialize the Cursor properly.") {}
};

/// An index that wraps around at both ends of a list. It cannot move until it has a bound other than zero.
class Cursor {
public:
    int Value = 0;

    /// An index outside the new bound moves to the last item.
    void SetUpperBound(int upperBound);
    void Next();
    void Previous();

private:
    void GuardUpperBound() const;

    int _upperBound = 0;
};

}  // namespace homeroom
