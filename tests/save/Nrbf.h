/*
 * Writes records by chained calls that append to one string, so the order of the calls is the
 * order in the message. The builder checks nothing: a caller can leave out, repeat or malform a
 * record and take the bytes at any point. Members bring their type and value already encoded, and
 * the builder only arranges them.
 */
#pragma once
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// MS-NRBF messages built byte by byte, as another program could write
// them, for the reader's tests.

struct NrbfMember {
    std::string name;
    std::uint8_t binaryType = 0;  // Primitive
    std::string additionalInfo;   // a primitive's type byte
    std::string value;
};

// Lowest byte first: 0x01020304 in 4 bytes gives 04 03 02 01. `bytes` must not exceed 8, since a
// shift by 64 is undefined.
inline std::string LittleEndian(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
    return out;
}

inline NrbfMember PrimitiveMember(std::string name, std::uint8_t type, std::string value) {
    return {std::move(name), 0, std::string(1, static_cast<char>(type)), std::move(value)};
}
inline NrbfMember Int32Member(std::string name, std::int32_t value) {
    return PrimitiveMember(std::move(name), 8, LittleEndian(static_cast<std::uint32_t>(value), 4));
}
inline NrbfMember SingleMember(std::string name, float value) {
    return PrimitiveMember(std::move(name), 11, LittleEndian(std::bit_cast<std::uint32_t>(value), 4));
}

class NrbfBuilder {
public:
    NrbfBuilder& Byte(std::uint8_t value) { return Raw(std::string(1, static_cast<char>(value))); }
    NrbfBuilder& Int32(std::int32_t value) { return Raw(LittleEndian(static_cast<std::uint32_t>(value), 4)); }
    // A literal passed here ends at its first zero byte, so bytes with zeros inside need a
    // std::string of explicit length. The returned reference dies with a temporary builder: copy
    // `bytes` out within the same expression.
    NrbfBuilder& Raw(std::string_view raw) {
        bytes.append(raw);
        return *this;
    }
    NrbfBuilder& String(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits per byte, low bits first, with the high bit set while more follow: 300 is
        // written as AC 02. The length counts bytes, not letters.
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        return Raw(text);
    }

    NrbfBuilder& Header(std::int32_t rootId = 1, std::int32_t major = 1, std::int32_t minor = 0) {
        return Byte(0).Int32(rootId).Int32(-1).Int32(major).Int32(minor);
    }
    NrbfBuilder& Library(std::int32_t id, std::string_view name) { return Byte(12).Int32(id).String(name); }
    // ClassWithMembersAndTypes.
    NrbfBuilder& Class(const std::vector<NrbfMember>& members, std::int32_t libraryId = 2,
                       std::string_view name = "Data", std::int32_t objectId = 1) {
        Byte(5).ClassBody(members, name, objectId, &libraryId);
        return Values(members);
    }
    // SystemClassWithMembersAndTypes: no library.
    NrbfBuilder& SystemClass(const std::vector<NrbfMember>& members) {
        Byte(4).ClassBody(members, "Data", 1, nullptr);
        return Values(members);
    }
    NrbfBuilder& End() { return Byte(11); }

    std::string bytes;

private:
    NrbfBuilder& ClassBody(const std::vector<NrbfMember>& members, std::string_view name, std::int32_t objectId,
                           const std::int32_t* libraryId) {
        Int32(objectId).String(name).Int32(static_cast<std::int32_t>(members.size()));
        // Stored by column, not by member: names, then types, then type details. A member with
        // empty details adds nothing to the third column.
        for (const NrbfMember& m : members) String(m.name);
        for (const NrbfMember& m : members) Byte(m.binaryType);
        for (const NrbfMember& m : members) Raw(m.additionalInfo);
        if (libraryId != nullptr) Int32(*libraryId);
        return *this;
    }
    NrbfBuilder& Values(const std::vector<NrbfMember>& members) {
        for (const NrbfMember& m : members) Raw(m.value);
        return *this;
    }
};
