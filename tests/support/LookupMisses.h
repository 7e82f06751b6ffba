#pragma once
#include <string>
#include <vector>

// The names that scene lookups missed since the test began (or since the
// last call), taken out of what fails the test at its end: for a test
// that misses on purpose and checks that it was told.
std::vector<std::string> TakeLookupMisses();
