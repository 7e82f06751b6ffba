// libFuzzer target for the save file reader. Besides not crashing, whatever
// it accepts must survive a save and a load unchanged, bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "state/SaveFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const krugl::DecodeResult decoded = krugl::DecodeData(file, krugl::Data{});
    if (!decoded.ok()) return 0;
    const krugl::DecodeResult again = krugl::DecodeData(krugl::EncodeData(decoded.data), krugl::Data{});
    if (!again.ok() || std::memcmp(&again.data, &decoded.data, sizeof decoded.data) != 0) __builtin_trap();
    return 0;
}
