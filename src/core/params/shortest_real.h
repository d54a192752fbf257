#pragma once
// The shortest text that reads back to exactly a double, in the form std::to_chars gives
// it ("0.1", "1e+20", "-2.5e-07"): results files carry their numbers this way. Some
// standard libraries (the browser build's among them) have no floating-point to_chars;
// they take the portable way, which gives the same text.
#include <string>

namespace mirelto {

// Empty for a value that is not finite.
std::string shortestRealText(double value);
// The portable way alone, whatever the library has (for tests that hold it to to_chars).
std::string shortestRealPortable(double value);

} // namespace mirelto
