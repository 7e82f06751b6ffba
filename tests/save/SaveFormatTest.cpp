/*
 * Tests the save format from both sides: EncodeData's output against a table of offsets, and
 * DecodeData against its own files, files as other writers might build them, and broken ones.
 * DecodeData takes the bytes and a starting record; members the file lacks keep the starting
 * value, and a refused file must give the starting record back unchanged. The small builders below
 * share one opening, so each case spells out only what is special about it. Records are compared
 * through BitsOf, never as floats.
 */
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Nrbf.h"
#include "Records.h"
#include "state/SaveFormat.h"

namespace krugl {
namespace {

// The library name fits in one length byte, so it takes n = 1 + its size.
constexpr std::size_t kNameSize = 1 + kLibraryName.size();
// From 128 bytes on, the length would take a second byte, and kNameSize with each offset built on
// it would be wrong.
static_assert(kLibraryName.size() < 128);
// The 17 bytes of the header, then the library's record byte and 4-byte id make 22; the name with
// its length byte follows, and the class record starts here.
constexpr std::size_t kClassAt = 22 + kNameSize;  // C

// Takes ints so that values such as 0xFF can be listed without a narrowing error.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out.push_back(static_cast<char>(v));
    return out;
}

TEST(SaveFormat, EveryMemberRoundTripsBitForBit) {
    std::vector<Data> records;
    for (std::int32_t k = 0; k < 200; ++k) records.push_back(Record(k));
    Data readable;
    readable.debaf = 0.95f;
    // Equal to 0.0f under ==, so only the comparison of bits would notice a lost sign.
    readable.remainingHP = -0.0f;
    // Exponent bits all set, quiet bit clear. Passing the value through float arithmetic could set
    // that bit, so this checks that the bits are carried over untouched.
    readable.damageDealt = std::bit_cast<float>(0x7FA00001u);  // a signalling NaN with a payload
    readable.damageReceived = std::numeric_limits<float>::infinity();
    readable.croogls = -5;
    readable.mana = std::numeric_limits<std::int32_t>::min();
    records.push_back(readable);

    for (const Data& record : records) {
        const DecodeResult decoded = DecodeData(EncodeData(record), Data{});
        ASSERT_TRUE(decoded.ok()) << decoded.error;
        // Compared as bits because a NaN is not equal even to itself, and many of the records hold
        // one.
        EXPECT_EQ(BitsOf(decoded.data), BitsOf(record));
    }
}

TEST(SaveFormat, LaysTheRecordOutAtItsOffsets) {
    const Data record = Record(42);
    const std::string file = EncodeData(record);
    // Asserted, not just expected: substr below throws if an offset lies past the end of a file
    // that is too short.
    ASSERT_EQ(file.size(), 560 + kNameSize);

    std::string names, types;
    for (std::size_t i = 0; i < kMemberNames.size(); ++i) {
        names += static_cast<char>(kMemberNames[i].size()) + kMemberNames[i];
        types += static_cast<char>(IsSingle(i) ? 11 : 8);
    }
    // 295 letters and 32 length bytes. The sum ties the names to the offsets below: the types
    // start at c + 14 + 327 = c + 341, and the end byte at c + 537 makes the file 560 + kNameSize
    // bytes long.
    ASSERT_EQ(names.size(), 327u);
    std::string values;
    for (std::uint32_t bits : BitsOf(record)) values += LittleEndian(bits, 4);

    const std::size_t c = kClassAt;
    const struct {
        std::size_t offset;
        std::string bytes;
        const char* what;
    } fields[] = {
        {0, Bytes({0}), "SerializedStreamHeader"},
        {1, Bytes({1, 0, 0, 0}), "RootId"},
        {5, Bytes({0xFF, 0xFF, 0xFF, 0xFF}), "HeaderId"},
        {9, Bytes({1, 0, 0, 0, 0, 0, 0, 0}), "version 1.0"},
        {17, Bytes({12, 2, 0, 0, 0}), "BinaryLibrary 2"},
        {22, static_cast<char>(kLibraryName.size()) + std::string(kLibraryName), "library name"},
        {c, Bytes({5, 1, 0, 0, 0}), "ClassWithMembersAndTypes, object 1"},
        {c + 5, Bytes({4}) + "Data", "class name"},
        {c + 10, Bytes({32, 0, 0, 0}), "member count"},
        {c + 14, names, "member names"},
        {c + 341, std::string(32, '\0'), "binary types: Primitive"},
        {c + 373, types, "primitive types"},
        {c + 405, Bytes({2, 0, 0, 0}), "library of the class"},
        {c + 409, values, "values"},
        {c + 537, Bytes({11}), "MessageEnd"},
    };
    for (const auto& f : fields) EXPECT_EQ(file.substr(f.offset, f.bytes.size()), f.bytes) << f.what;
}

// Header and library, ready for a class record.
NrbfBuilder Opening() {
    NrbfBuilder b;
    // Id 2 is the library that NrbfBuilder::Class refers to by default; a case that declares
    // another id must pass it on.
    b.Header().Library(2, "L");
    return b;
}

std::string Good() { return Opening().Class(MembersOf(Record(3))).End().bytes; }

// A message with a "Data" class without members whose name has the given
// length bytes.
std::string EmptyDataWithLength(const std::string& length) {
    // Written by hand because String always picks the shortest length. If the given bytes are read
    // as 4, the rest is a whole, valid message, so the length alone decides the result.
    return Opening().Byte(5).Int32(1).Raw(length).Raw("Data").Int32(0).Int32(2).End().bytes;
}

// A class record "Data" up to its member count.
NrbfBuilder DataClass() {
    NrbfBuilder b = Opening();
    // Stops before the count so that a case can give a false one.
    b.Byte(5).Int32(1).String("Data");
    return b;
}

std::string WithMember(const NrbfMember& member) { return Opening().Class({member}).End().bytes; }

// Another writer: another library name, its own member order, members the
// game does not know, members it lacks, other records around the class.
TEST(SaveFormat, ReadsOtherWritersByMemberName) {
    const Data start = Record(7);
    // Two different records, so that a member taken from the file can be told from one left at its
    // starting value.
    const Data saved = Record(3);
    std::vector<NrbfMember> reversed = MembersOf(saved);
    std::reverse(reversed.begin(), reversed.end());

    const struct {
        std::uint8_t type;
        std::size_t size;
    } fixedSize[] = {{1, 1}, {2, 1}, {6, 8}, {7, 2}, {8, 4}, {9, 8}, {10, 1},
                     {11, 4}, {12, 8}, {13, 8}, {14, 2}, {15, 4}, {16, 8}};
    std::vector<NrbfMember> withUnknown;
    for (const NrbfMember& m : MembersOf(saved)) {
        withUnknown.push_back(m);
        // The size is odd here, 1, 3, 5 and so on up to 63. Taken modulo the 13 types, steps of
        // two reach each index within the first 13 members, so the 32 members use every type at
        // least twice.
        const auto& t = fixedSize[withUnknown.size() % std::size(fixedSize)];
        // A reader that skips the wrong number of bytes for an unknown type would read the next
        // known value out of place, and the comparison with `saved` would fail.
        withUnknown.push_back(PrimitiveMember("extra" + m.name, t.type, std::string(t.size, '\x7f')));
    }

    std::vector<NrbfMember> lacking;
    for (const NrbfMember& m : MembersOf(saved))
        if (m.name != "croogls" && m.name != "debaf") lacking.push_back(m);
    Data lackingExpected = saved;
    lackingExpected.croogls = start.croogls;
    lackingExpected.debaf = start.debaf;
    // Its file holds an unknown member and `luck`, so all the rest must come from `start`.
    Data luckOnly = start;
    luckOnly.luck = -3;

    // The length 84 80 00 is 4 + (0 << 7) + (0 << 14) = 4: longer than needed, but still a valid
    // way to write it, so the file must be read.
    const struct {
        const char* what;
        std::string file;
        Data expected;
    } cases[] = {
        {"reversed order, other library",
         NrbfBuilder().Header().Library(2, "Assembly-CSharp, Version=0.0.0.0").Class(reversed).End().bytes, saved},
        {"unknown members of every fixed-size type", Opening().Class(withUnknown).End().bytes, saved},
        {"missing members keep their value", Opening().Class(lacking).End().bytes, lackingExpected},
        {"an extra unknown Int32 member", Opening().Class({Int32Member("level2", 9), Int32Member("luck", -3)}).End().bytes,
         luckOnly},
        {"two libraries, the class in the second",
         NrbfBuilder().Header().Library(2, "A").Library(7, "B").Class(MembersOf(saved), 7).End().bytes, saved},
        {"a library between the class and the end",
         NrbfBuilder().Header().Library(2, "A").Class(MembersOf(saved)).Library(3, "B").End().bytes, saved},
        {"SystemClassWithMembersAndTypes", NrbfBuilder().Header().SystemClass(MembersOf(saved)).End().bytes, saved},
        {"bytes after MessageEnd", EncodeData(saved) + EncodeData(start) + std::string(300, '\xff'), saved},
        {"a class without members", Opening().Class({}).End().bytes, start},
        {"a length written in more bytes than needed", EmptyDataWithLength(std::string("\x84\x80\x00", 3)), start},
        {"a long library name", NrbfBuilder().Header().Library(2, std::string(300, 'L')).Class(reversed).End().bytes,
         saved},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = DecodeData(c.file, start);
        ASSERT_TRUE(decoded.ok()) << c.what << ": " << decoded.error;
        EXPECT_EQ(BitsOf(decoded.data), BitsOf(c.expected)) << c.what;
    }
    // The absent names are reported, while the decoding itself still succeeds.
    EXPECT_EQ(DecodeData(Opening().Class(lacking).End().bytes, start).missing, "croogls, debaf");
    // Unknown members do not make a record incomplete; only absent known ones do.
    EXPECT_TRUE(DecodeData(Opening().Class(withUnknown).End().bytes, start).complete());
}

TEST(SaveFormat, RefusesWhatTheRecordCannotHold) {
    const Data start = Record(7);
    // The odd lengths, worked out: FF FF FF FF 07 is 2^31 - 1, allowed as a length but far past
    // the end of the message. 84 80 80 80 10 is 4 + (16 << 28) = 2^32 + 4, which cut to 32 bits
    // would be 4. 84 80 80 80 80 00 is 4 too, but takes six bytes.
    const struct {
        const char* what;
        std::string file;
        std::string error;  // a part of the message
    } cases[] = {
        {"empty", "", "нет заголовка"},
        {"library first", NrbfBuilder().Library(2, "L").bytes + Good(), "нет заголовка"},
        {"short header", Good().substr(0, 9), "заголовок оборван"},
        {"version 2.0", NrbfBuilder().Header(1, 2, 0).Library(2, "L").Class(MembersOf(Record(3))).End().bytes,
         "версия формата 2.0"},
        {"no MessageEnd", Opening().Class(MembersOf(Record(3))).bytes, "нет записи конца"},
        {"no class", Opening().End().bytes, "нет объекта Data"},
        {"another class", Opening().Class(MembersOf(Record(3)), 2, "Player").End().bytes, "\"Player\" вместо Data"},
        {"Data not the root", Opening().Class(MembersOf(Record(3)), 2, "Data", 5).End().bytes, "не корневой"},
        {"two objects", Opening().Class({}).Class({}).End().bytes, "второй объект"},
        {"undeclared library", Opening().Class(MembersOf(Record(3)), 9).End().bytes, "неизвестная библиотека 9"},
        {"ClassWithMembers", Opening().Byte(3).bytes, "неподдерживаемая запись 3"},
        {"unknown record", Opening().Byte(99).bytes, "неподдерживаемая запись 99"},
        {"sex as Single", WithMember(SingleMember("sex", 1)), "\"sex\" типа 11"},
        {"debaf as Int32", WithMember(Int32Member("debaf", 1)), "\"debaf\" типа 8"},
        {"sex as Int64", WithMember(PrimitiveMember("sex", 9, std::string(8, '\0'))), "\"sex\" типа 9"},
        {"unknown Char member", WithMember(PrimitiveMember("c", 3, "a")), "неподдерживаемого типа 3"},
        {"unknown Decimal member", WithMember(PrimitiveMember("m", 5, "\x01" "1")), "неподдерживаемого типа 5"},
        {"unknown String primitive", WithMember(PrimitiveMember("s", 18, "\x01" "s")), "неподдерживаемого типа 18"},
        {"primitive code out of range", WithMember(PrimitiveMember("x", 200, "")), "неподдерживаемого типа 200"},
        {"String member", WithMember({"name", 1, "", NrbfBuilder().Byte(6).Int32(3).String("Ада").bytes}),
         "не простого типа"},
        {"negative member count", DataClass().Int32(-1).bytes, "неверное число членов -1"},
        {"huge member count", DataClass().Int32(0x7FFFFFFF).End().bytes, "неверное число членов 2147483647"},
        {"count beyond the names", DataClass().Int32(3).String("sex").End().bytes, "имена членов оборваны"},
        {"name length 2^31 - 1", Opening().Byte(5).Int32(1).Raw("\xFF\xFF\xFF\xFF\x07").bytes, "запись класса оборвана"},
        // Read carelessly, these two lengths come out as 4 and name "Data".
        {"length past 2^31 - 1", EmptyDataWithLength("\x84\x80\x80\x80\x10"), "запись класса оборвана"},
        {"six length bytes", EmptyDataWithLength(std::string("\x84\x80\x80\x80\x80\x00", 6)),
         "запись класса оборвана"},
        {"huge library name", NrbfBuilder().Header().Byte(12).Int32(2).Raw("\xFF\xFF\xFF\x7F").bytes,
         "запись библиотеки оборвана"},
    };
    for (const auto& c : cases) {
        const DecodeResult decoded = DecodeData(c.file, start);
        EXPECT_FALSE(decoded.ok()) << c.what;
        // Matching a part of the message shows that the file was refused for the intended reason,
        // not for some other fault in it.
        EXPECT_NE(decoded.error.find(c.error), std::string::npos) << c.what << ": " << decoded.error;
        // Some files fail only after their values, as the one without MessageEnd does, so a
        // decoder that filled the caller's record as it read would be caught here.
        EXPECT_EQ(BitsOf(decoded.data), BitsOf(start)) << c.what;
    }
}

TEST(SaveFormat, RefusesEveryTruncation) {
    const Data start = Record(7);
    for (const std::string& file : {EncodeData(Record(1)), Good()}) {
        // Stops one short of the full size, as the whole file is valid. The longest cut lacks just
        // the MessageEnd byte, and even that must be refused though all the values are there.
        for (std::size_t length = 0; length < file.size(); ++length) {
            const DecodeResult decoded = DecodeData(file.substr(0, length), start);
            EXPECT_FALSE(decoded.ok()) << "length " << length;
            EXPECT_EQ(BitsOf(decoded.data), BitsOf(start)) << "length " << length;
        }
    }
}

TEST(SaveFormat, RefusesRandomBytes) {
    const Data start = Record(7);
    const std::string valid = EncodeData(Record(1));
    // Random bytes alone, and behind a valid header or header and library,
    // to reach the deeper records.
    const std::size_t prefixes[] = {0, 17, kClassAt};
    // A fixed seed, so a failing case number leads to the same bytes on the next run with the same
    // standard library.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 700);
    for (int i = 0; i < 3000; ++i) {
        // The three prefixes take turns, 1000 cases each.
        std::string file = valid.substr(0, prefixes[std::size_t(i) % std::size(prefixes)]);
        // The length is drawn once, before the loop. It can be 0, which leaves the bare prefix,
        // and that must be refused as well.
        for (std::size_t n = length(random); n > 0; --n) file.push_back(static_cast<char>(byte(random)));
        const DecodeResult decoded = DecodeData(file, start);
        ASSERT_FALSE(decoded.ok()) << "case " << i;
        ASSERT_EQ(BitsOf(decoded.data), BitsOf(start)) << "case " << i;
    }
}

}  // namespace
}  // namespace krugl
