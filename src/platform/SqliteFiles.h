#pragma once
#include <string>

namespace krugl {

// What the SQLite stores of the data folder share about their files.

// Whether a result code says the file itself is wrong (not a database, a
// damaged one, a foreign table), as opposed to a file that cannot be
// reached right now (locked, read-only, a missing folder).
bool IsSqliteDamage(int code);

// False only when the path surely holds nothing: a file that cannot even
// be looked at is never taken as absent.
bool MayExist(const std::string& path);

// Where a damaged file goes aside: path.bad, else path.bad-2, -3, ... so
// that an earlier damaged file is never written over.
std::string FreeAsideName(const std::string& path);

}  // namespace krugl
