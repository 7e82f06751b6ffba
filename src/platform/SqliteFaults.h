#pragma once

namespace krugl {

// The SQLite file layer the preference store opens its files through: the
// system's own layer, passed through, except that it fails every write the
// way a full disk does while Files::InjectDiskFull is on (for tests and the
// driver's fault commands, since a full disk cannot be had on demand).

// The name to pass to sqlite3_open_v2; the layer is registered on first use.
const char* FaultsVfsName();

// How many times SQLite has slept in the layer, which it does only while
// waiting, e.g. for a lock held by another connection.
long SleepsSoFar();

}  // namespace krugl
