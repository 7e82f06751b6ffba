#pragma once

namespace krugl {

// Told each time the data folder's files were written through: the save's
// last flush of the folder, a store's committed transaction. The browser
// build keeps the folder in memory and copies it to IndexedDB then;
// elsewhere nobody listens.
void SetStoredListener(void (*listener)());
void NoteStored();

}  // namespace krugl
