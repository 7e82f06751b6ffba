#pragma once
#include <string>
#include <string_view>

#include "state/Data.h"

namespace krugl {

// "Game.dat" holds the player record as one MS-NRBF message (the .NET
// binary serialisation format): header, library, a class record "Data"
// with the 32 member names and primitive types, the values, MessageEnd.

// Written as the library of the "Data" class; the file is 560 bytes plus
// this name's length-prefixed size.
inline constexpr std::string_view kLibraryName = "Krugl, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::string EncodeData(const Data& data);

struct DecodeResult {
    Data data;
    std::string error;    // empty on success
    std::string missing;  // the members the file lacks, comma-separated

    bool ok() const { return error.empty(); }
    bool complete() const { return ok() && missing.empty(); }
};

// Reads a message of any writer of the format: the member list comes from
// the file and values go to the members of the same name. Members the file
// lacks keep their value from `start`; unknown members of a fixed-size
// primitive type are skipped; anything else the record cannot hold fails.
// Bytes after MessageEnd are ignored. On failure `data` is `start` and
// `error` says what and at which byte.
DecodeResult DecodeData(std::string_view bytes, const Data& start);

}  // namespace krugl
