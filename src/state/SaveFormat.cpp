/*
 * Encodes the player record as a .NET binary-formatter message and decodes such a message back.
 * Writing lays down a header, a library record, one class record with names, types and values, and
 * an end mark; Decoder takes these apart record by record through the bounds-checked Reader.
 * Values are matched to members by name, so a message may list them in another order, lack some or
 * carry extra primitive ones. The encoder and Decoder::Class must agree on the layout, so a change
 * to one needs the same change in the other.
 */
#include "state/SaveFormat.h"

#include "state/DataMembers.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstdint>
#include <iterator>
#include <vector>

namespace krugl {

namespace {

// RecordTypeEnumeration values used here.
constexpr std::uint8_t kSerializedStreamHeader = 0;
// This record has the same layout as the next one except that no library id follows its types,
// hence the withLibrary flag in the decoder.
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;

constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::uint8_t kPrimitiveSingle = 11;

// Value sizes by PrimitiveTypeEnumeration; 0 where the size is not fixed
// (Char, Decimal, Null, String) or the code is unused.
constexpr std::uint8_t kPrimitiveSize[] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8, 0, 0};

// The header names the root by this id and the class record repeats it; the decoder refuses a
// class whose id differs from the header's.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::string_view kClassName = "Data";

using Member = DataMember;
constexpr const auto& kMembers = kDataMembers;
// A member added to Data needs its row in kDataMembers.
static_assert(sizeof(Data) == std::size(kDataMembers) * 4);

// Gives null for a name that is not in the table, which the decoder takes as a member to skip, not
// as an error.
const Member* FindMember(std::string_view name) {
    const auto* found = std::find_if(std::begin(kMembers), std::end(kMembers),
                                     [name](const Member& m) { return m.name == name; });
    return found == std::end(kMembers) ? nullptr : found;
}

class Writer {
public:
    explicit Writer(std::size_t expected) { out_.reserve(expected); }

    void Byte(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }
    // Shifting puts the low byte first whatever the host's byte order: 1 goes out as 01 00 00 00.
    void UInt32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(value >> shift));
    }
    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }
    void Single(float value) { UInt32(std::bit_cast<std::uint32_t>(value)); }
    // LengthPrefixedString: the UTF-8 length seven bits a byte, low first.
    void String(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits, and the top one set means that more bytes follow. A
        // length of 300 goes out as 0xAC 0x02: 300 & 0x7F is 0x2C, and 300 >> 7 is 2.
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        out_.append(text);
    }
    // Moves the buffer out, so this is the last call on a Writer.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Bounds-checked reads from the message. A false return ends the decoding,
// so where a failed read leaves the position does not matter.
class Reader {
public:
    // Only a view is held, so the bytes must outlive the reader. Copying a Reader copies its
    // position, which Decoder::Class uses as a bookmark.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return pos_; }
    std::size_t Left() const { return bytes_.size() - pos_; }

    bool Take(std::size_t size, std::string_view& out) {
        // Comparing with what is left, not adding size to pos_, cannot overflow however large a
        // length the message claims. pos_ never passes the end, so Left does not wrap either.
        if (size > Left()) return false;
        out = bytes_.substr(pos_, size);
        pos_ += size;
        return true;
    }
    bool Skip(std::size_t size) {
        std::string_view skipped;
        return Take(size, skipped);
    }
    bool Byte(std::uint8_t& out) {
        std::string_view b;
        if (!Take(1, b)) return false;
        out = static_cast<std::uint8_t>(b[0]);
        return true;
    }
    bool UInt32(std::uint32_t& out) {
        std::string_view b;
        if (!Take(4, b)) return false;
        out = 0;
        // Goes from the last byte to the first, since the low byte is stored first. The cast to
        // unsigned stops a byte above 0x7F from spreading its sign over the higher bits.
        for (int i = 3; i >= 0; --i) out = (out << 8) | static_cast<std::uint8_t>(b[std::size_t(i)]);
        return true;
    }
    bool Int32(std::int32_t& out) {
        std::uint32_t bits = 0;
        if (!UInt32(bits)) return false;
        out = static_cast<std::int32_t>(bits);
        return true;
    }
    // The fifth length byte may carry only the top three bits, so a length
    // ends within five bytes and stays below 2^31, as the format has it.
    bool String(std::string_view& out) {
        std::uint32_t length = 0;
        std::uint8_t b = 0;
        int shift = 0;
        do {
            if (!Byte(b) || (shift == 28 && b > 0x07)) return false;
            // For 0xAC 0x02 this gives 0x2C, then adds 2 << 7, making 300.
            length |= std::uint32_t(b & 0x7f) << shift;
            shift += 7;
        } while (b & 0x80);
        return Take(length, out);
    }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// Names from the file may be anything; a log line shows only their start.
std::string Shown(std::string_view name) {
    constexpr std::size_t kMaxShown = 40;
    std::string shown = "\"";
    shown.append(name.substr(0, kMaxShown));
    if (name.size() > kMaxShown) shown += "…";
    return shown + "\"";
}

class Decoder {
public:
    // The record begins as a copy of start, so members that the message lacks keep the values they
    // have there.
    Decoder(std::string_view bytes, const Data& start) : in_(bytes), record_(start) {}

    // Takes one record per turn, told apart by its leading type byte, until the end mark. A
    // library record must come before the class that refers to it, and exactly one class record is
    // accepted. Bytes after the end mark are not read.
    bool Run() {
        if (!Header()) return false;
        bool haveClass = false;
        for (;;) {
            std::uint8_t type = 0;
            if (!in_.Byte(type)) return Fail("нет записи конца сообщения");
            switch (type) {
                case kBinaryLibrary:
                    if (!Library()) return false;
                    break;
                case kClassWithMembersAndTypes:
                case kSystemClassWithMembersAndTypes:
                    if (haveClass) return Fail("второй объект в сообщении");
                    if (!Class(type == kClassWithMembersAndTypes)) return false;
                    haveClass = true;
                    break;
                case kMessageEnd:
                    return haveClass || Fail("в сообщении нет объекта Data");
                default:
                    return Fail("неподдерживаемая запись " + std::to_string(type));
            }
        }
    }

    const Data& Record() const { return record_; }
    const std::string& Error() const { return error_; }
    // Lists absent members in table order, separated by commas; empty when the message held them
    // all. It means something only after Run has succeeded.
    std::string Missing() const {
        std::string names;
        for (std::size_t i = 0; i < std::size(kMembers); ++i)
            if (!found_[i]) names += (names.empty() ? "" : ", ") + std::string(kMembers[i].name);
        return names;
    }

private:
    // Returns false so that callers can write "return Fail(...)" or "ok || Fail(...)". The offset
    // is where reading stopped; a Take that did not fit has not moved it.
    bool Fail(const std::string& what) {
        error_ = what + " (байт " + std::to_string(in_.Offset()) + ")";
        return false;
    }

    bool Header() {
        std::uint8_t type = 0;
        std::int32_t headerId = 0, major = 0, minor = 0;
        // The short-circuit matters here: type is compared only after Byte has filled it.
        if (!in_.Byte(type) || type != kSerializedStreamHeader) return Fail("нет заголовка сообщения");
        if (!in_.Int32(rootId_) || !in_.Int32(headerId) || !in_.Int32(major) || !in_.Int32(minor))
            return Fail("заголовок оборван");
        if (major != 1 || minor != 0)
            return Fail("версия формата " + std::to_string(major) + "." + std::to_string(minor));
        return true;
    }

    bool Library() {
        std::int32_t id = 0;
        std::string_view name;
        if (!in_.Int32(id) || !in_.String(name)) return Fail("запись библиотеки оборвана");
        // The id is kept for KnownLibrary; the name is read only to get past it.
        libraries_.push_back(id);
        return true;
    }

    bool Class(bool withLibrary) {
        std::int32_t objectId = 0, count = 0;
        std::string_view name;
        if (!in_.Int32(objectId) || !in_.String(name) || !in_.Int32(count)) return Fail("запись класса оборвана");
        if (name != kClassName) return Fail("класс " + Shown(name) + " вместо Data");
        if (objectId != rootId_) return Fail("объект Data не корневой");
        // Every member takes at least a byte, so a larger count cannot be true.
        if (count < 0 || std::size_t(count) > in_.Left()) return Fail("неверное число членов " + std::to_string(count));
        // Names come first in the class record but their types and values follow later. This copy
        // marks where the names start; the loop below checks that they are complete and moves in_
        // past them, and Values then reads them again from the copy.
        const Reader names = in_;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string_view member;
            if (!in_.String(member)) return Fail("имена членов оборваны");
        }
        std::string_view binaryTypes, primitiveTypes;
        if (!in_.Take(std::size_t(count), binaryTypes)) return Fail("типы членов оборваны");
        // Other kinds of member have additional info of another size, so the one-byte-per-member
        // read below holds only when each type byte is primitive.
        if (binaryTypes.find_first_not_of(char(kBinaryTypePrimitive)) != std::string_view::npos)
            return Fail("член не простого типа");
        // A primitive member's additional info is its one-byte primitive type.
        if (!in_.Take(std::size_t(count), primitiveTypes)) return Fail("типы членов оборваны");
        // The library id stands between the types and the values, so it must be consumed here or
        // each value would be read four bytes early.
        if (withLibrary && !KnownLibrary()) return false;
        return Values(names, primitiveTypes);
    }

    bool KnownLibrary() {
        std::int32_t id = 0;
        if (!in_.Int32(id)) return Fail("запись класса оборвана");
        if (std::find(libraries_.begin(), libraries_.end(), id) == libraries_.end())
            return Fail("неизвестная библиотека " + std::to_string(id));
        return true;
    }

    // `names` stands at the member names, already checked to be complete.
    bool Values(Reader names, std::string_view primitiveTypes) {
        // Name, type and value of a member share one position in their lists, so both readers
        // advance in step: names through the bookmark, values through in_.
        for (const char type : primitiveTypes) {
            std::string_view name;
            names.String(name);
            if (!Value(name, static_cast<std::uint8_t>(type))) return false;
        }
        return true;
    }

    bool Value(std::string_view name, std::uint8_t type) {
        // Codes past the end of the table count as size 0, like the unsized types in it, and are
        // refused: without a size, the start of the next value is unknown.
        const std::size_t size = type < std::size(kPrimitiveSize) ? kPrimitiveSize[type] : 0;
        if (size == 0) return Fail("член " + Shown(name) + " неподдерживаемого типа " + std::to_string(type));
        const Member* member = FindMember(name);
        // An unknown member still takes up its bytes. One of type 6, for example, skips 8, so that
        // the next value is read from the right place.
        if (member == nullptr) return in_.Skip(size) || Fail("значения оборваны");
        // The bit index is the member's row in kMembers, as Missing expects. If a name occurs
        // twice, the later value wins.
        found_[std::size_t(member - std::begin(kMembers))] = true;
        const std::uint8_t wanted = member->asInt != nullptr ? kPrimitiveInt32 : kPrimitiveSingle;
        // No conversion between int and float is tried; the four bytes would mean something else
        // under the other type.
        if (type != wanted) return Fail("член " + Shown(name) + " типа " + std::to_string(type));
        std::uint32_t bits = 0;
        if (!in_.UInt32(bits)) return Fail("значения оборваны");
        if (member->asInt != nullptr) {
            record_.*member->asInt = static_cast<std::int32_t>(bits);
        } else {
            record_.*member->asFloat = std::bit_cast<float>(bits);
        }
        return true;
    }

    Reader in_;
    Data record_;
    std::bitset<std::size(kMembers)> found_;
    std::string error_;
    std::int32_t rootId_ = 0;
    std::vector<std::int32_t> libraries_;
};

}  // namespace

// Writes in columns, as the class record demands: all names, all type bytes, all primitive codes,
// the library id, then all values. Nothing in the values says whose they are, so each loop must
// walk kMembers in the same order.
std::string EncodeData(const Data& data) {
    // Only a size estimate that spares reallocations; the buffer grows if the message is longer.
    Writer out(600 + kLibraryName.size());
    out.Byte(kSerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);  // HeaderId
    out.Int32(1);   // MajorVersion
    out.Int32(0);   // MinorVersion

    out.Byte(kBinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);

    out.Byte(kClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(kClassName);
    out.Int32(std::int32_t(std::size(kMembers)));
    for (const Member& m : kMembers) out.String(m.name);
    for (std::size_t i = 0; i < std::size(kMembers); ++i) out.Byte(kBinaryTypePrimitive);
    for (const Member& m : kMembers) out.Byte(m.asInt != nullptr ? kPrimitiveInt32 : kPrimitiveSingle);
    // Must equal the id in the library record above, or KnownLibrary refuses the message.
    out.Int32(kLibraryId);
    for (const Member& m : kMembers) {
        if (m.asInt != nullptr) {
            out.Int32(data.*m.asInt);
        } else {
            out.Single(data.*m.asFloat);
        }
    }

    out.Byte(kMessageEnd);
    return out.Take();
}

DecodeResult DecodeData(std::string_view bytes, const Data& start) {
    Decoder decoder(bytes, start);
    // The decoder may have overwritten some members before it failed, so the untouched start is
    // returned, not its half-filled record.
    if (!decoder.Run()) return {start, decoder.Error(), ""};
    return {decoder.Record(), "", decoder.Missing()};
}

}  // namespace krugl
