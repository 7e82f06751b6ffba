/*
 * Holds one plain function pointer; setting another replaces it, and null silences it.
 */
#include "platform/StoredListener.h"

namespace krugl {
namespace {

void (*storedListener)() = nullptr;

}  // namespace

void SetStoredListener(void (*listener)()) { storedListener = listener; }

void NoteStored() {
    if (storedListener) storedListener();
}

}  // namespace krugl
