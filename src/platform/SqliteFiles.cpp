/*
 * Tells file damage from other SQLite failures and probes the disk for an unused name to move a
 * damaged file to.
 */
#include "platform/SqliteFiles.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace krugl {

bool IsSqliteDamage(int code) {
    // The low byte is the primary code, so extended 267 (SQLITE_CORRUPT_VTAB) counts as 11,
    // SQLITE_CORRUPT.
    switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:  // our fixed statements fail so only on a foreign table
        return true;
    default:
        return false;
    }
}

bool MayExist(const std::string& path) {
    std::error_code error;
    return std::filesystem::status(path, error).type() != std::filesystem::file_type::not_found;
}

std::string FreeAsideName(const std::string& path) {
    std::string aside = path + ".bad";
    // Nothing is reserved: calls repeat the same name until a file takes it.
    for (int n = 2; MayExist(aside); ++n) aside = path + ".bad-" + std::to_string(n);
    return aside;
}

}  // namespace krugl
