/*
 * Steps an index round a list: with a bound of 3, Next goes from 2 to 0 and Previous from 0 to 2.
 */
#include "extensions/cursor.h"

namespace homeroom {

void Cursor::SetUpperBound(int upperBound) {
    _upperBound = upperBound;
    // A zero is already stored by now, so later moves throw too.
    GuardUpperBound();
    if (Value < 0 || Value >= _upperBound) Value = _upperBound - 1;
}

void Cursor::Next() {
    GuardUpperBound();
    Value = Value + 1 < _upperBound ? Value + 1 : 0;
}

void Cursor::Previous() {
    GuardUpperBound();
    Value = Value > 0 ? Value - 1 : _upperBound - 1;
}

void Cursor::GuardUpperBound() const {
    if (_upperBound == 0) throw InvalidCursorException();
}

}  // namespace homeroom
