/*
 * Tests the binary file that stores VehicleInfo records, from encoding through decoding to laying
 * the result over scene values. Good input comes from encoding sample records. Bad input is either
 * encoded bytes that were altered, which mostly exercises the 20-byte header, or a hand-built
 * Payload passed through sealVehiclesPayload, which gets past the header so that the record
 * parsing has to refuse it. Decoding gives StoredVehicle entries holding the values and a mark for
 * each field present, and overlay relies on those marks.
 */
#include <bit>
#include <cmath>

#include "garage_fixture.h"

#include "game/garage/vehicles_file.h"

namespace {
using namespace game;
using testing_support::Payload;

std::vector<VehicleInfo> sampleRecords() {
    VehicleInfo a{"Hatchback", 40, 55, 60, 20, 30, 70, 0, false, 0, 5};
    // The name mixes a two-byte UTF-8 letter with quotes. The hex escape ends at the p because p
    // is not a hex digit; a letter from a to f there would be taken into the escape.
    VehicleInfo b{"Pick\xC3\xBCp \"XL\"", 62.5f, 70.25f, 45, 35, 80, 50, 500, true, 4, 10};
    // Edge values together: an empty name, negative numbers, a tiny float and the largest 32-bit
    // int.
    VehicleInfo c{"", -1.5f, 1e-7f, 100, 0, 0, 0, -7, true, -1, 2147483647};
    return {a, b, c};
}

TEST(VehiclesFileTest, RecordsReadBackUnchangedWithEveryFieldPresent) {
    std::vector<VehicleInfo> records = sampleRecords();
    std::string bytes = encodeVehiclesFile(records);
    std::vector<StoredVehicle> back;
    std::string problem;
    ASSERT_TRUE(decodeVehiclesFile(bytes, back, problem)) << problem;
    ASSERT_EQ(back.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(back[i].info, records[i]) << i;
        EXPECT_TRUE(back[i].present.all()) << i;
    }
}

TEST(VehiclesFileTest, AnEmptyGarageIsAValidFile) {
    std::vector<StoredVehicle> back;
    std::string problem;
    EXPECT_TRUE(decodeVehiclesFile(encodeVehiclesFile({}), back, problem)) << problem;
    EXPECT_TRUE(back.empty());
}

TEST(VehiclesFileTest, TheLayoutIsLittleEndianWithMagicVersionLengthAndChecksum) {
    std::string bytes = encodeVehiclesFile(sampleRecords());
    EXPECT_EQ(bytes.substr(0, 8), std::string("CURBVEH\x1A", 8));
    // The explicit length matters: built from the literal alone, the string would stop at the
    // first zero byte and hold one byte instead of four.
    EXPECT_EQ(bytes.substr(8, 4), std::string("\x01\x00\x00\x00", 4));
    std::uint32_t length = 0;
    // Built by shifts, so the result does not depend on the host's byte order. The cast to
    // unsigned char comes first because a signed char of 0x80 or more would spread its sign over
    // the upper bits.
    for (int i = 0; i < 4; ++i) length |= std::uint32_t(static_cast<unsigned char>(bytes[12 + i])) << (8 * i);
    EXPECT_EQ(length, bytes.size() - 20);
    EXPECT_NE(bytes.find("VehicleInfo[]"), std::string::npos);
    EXPECT_NE(bytes.find("SuspentionValue"), std::string::npos) << "fields are stored by their names";
}

// Every damaged form reads as damaged, never as records, and names its problem.
TEST(VehiclesFileTest, DamagedFilesAreRefusedWithAReason) {
    std::string good = encodeVehiclesFile(sampleRecords());
    std::string flipped = good;
    // The middle of the file lies past the 20-byte header, so the length still matches and only
    // the checksum can tell.
    flipped[good.size() / 2] ^= 0x40;
    std::string newer = good;
    newer[8] = 2;
    std::string longer = good + "x";
    // 48 bytes is longer than the header, so the case fails on its magic and not for being too
    // short.
    std::string png(48, '\0');
    png.replace(0, 8, "\x89PNG\r\n\x1a\n", 8);
    std::string badMagic = good;
    badMagic[0] = 'X';
    Payload huge;
    huge.root(0xFFFFFFFFu);
    Payload longString;
    // The string claims 0x7FFFFFFF bytes and none follow.
    longString.root(1).u16(1).name("VehicleName").u8(1).u32(0x7FFFFFFF);
    Payload priceAsText;
    priceAsText.root(1).u16(1).textField("Price", "500");
    Payload lockedAsInt;
    lockedAsInt.root(1).u16(1).intField("VehicleLocked", 1);
    Payload otherKind;
    otherKind.root(1, "LevelInfo[]").u16(0);
    Payload boolTwo;
    boolTwo.root(1).u16(1).boolField("VehicleLocked", 2);
    Payload twice;
    twice.root(1).u16(2).intField("Price", 1).intField("Price", 2);
    Payload trailing;
    trailing.root(0).raw("junk");
    Payload unknownType;
    unknownType.root(1).u16(1).name("Price").u8(9).u32(1);
    Payload manyFields;
    manyFields.root(1).u16(60000);
    Payload emptyName;
    emptyName.root(1).u16(1).name("").u8(3).u32(1);
    Payload countBeyondData;
    // Three records are promised, but the two bytes of a single field count are all that follows.
    countBeyondData.root(3).u16(0);
    Payload fieldMissing;
    // Two fields are promised and one is written, so reading runs off the end after a good field.
    fieldMissing.root(1).u16(2).intField("Price", 1);
    struct Case {
        const char* what;
        std::string bytes;
        const char* problem;   // part of the reason
    };
    const Case kCases[] = {
        {"empty", "", "too short"},
        {"one byte", "C", "too short"},
        {"header only", good.substr(0, 20), "length mismatch"},
        {"bad magic", badMagic, "bad magic"},
        {"a PNG", png, "bad magic"},
        {"a text file", "[{\"VehicleName\": \"Hatchback\"}]", "bad magic"},
        {"newer format", newer, "version 2"},
        {"bad checksum", flipped, "checksum"},
        {"a byte more", longer, "length mismatch"},
        {"huge record count", sealVehiclesPayload(huge.bytes()), "record count"},
        {"huge string", sealVehiclesPayload(longString.bytes()), "a string of"},
        {"price as text", sealVehiclesPayload(priceAsText.bytes()), "'Price' of record 0 is a string, expected an int32"},
        {"lock as int", sealVehiclesPayload(lockedAsInt.bytes()), "'VehicleLocked' of record 0 is an int32"},
        {"another kind of array", sealVehiclesPayload(otherKind.bytes()), "not an array of VehicleInfo"},
        {"bool of 2", sealVehiclesPayload(boolTwo.bytes()), "a bool stored as 2"},
        {"field twice", sealVehiclesPayload(twice.bytes()), "appears twice"},
        {"trailing bytes", sealVehiclesPayload(trailing.bytes()), "unexpected bytes"},
        {"unknown value type", sealVehiclesPayload(unknownType.bytes()), "unknown value type"},
        {"too many fields", sealVehiclesPayload(manyFields.bytes()), "fields"},
        {"empty field name", sealVehiclesPayload(emptyName.bytes()), "field name of 0"},
        {"records missing", sealVehiclesPayload(countBeyondData.bytes()), "record count of 3"},
        {"a field missing", sealVehiclesPayload(fieldMissing.bytes()), "truncated at byte"},
    };
    // Checking that out stays empty matters for cases such as the missing field, where part of a
    // record reads well before the failure.
    for (const Case& c : kCases) {
        std::vector<StoredVehicle> out;
        std::string problem;
        EXPECT_FALSE(decodeVehiclesFile(c.bytes, out, problem)) << c.what;
        EXPECT_TRUE(out.empty()) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(VehiclesFileTest, EveryTruncationIsRefused) {
    std::string good = encodeVehiclesFile(sampleRecords());
    // Lengths below 20 cut the header and the rest cut the payload. The full length is left out
    // because it is valid.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<StoredVehicle> out;
        std::string problem;
        EXPECT_FALSE(decodeVehiclesFile(std::string_view(good).substr(0, n), out, problem)) << n;
    }
}

TEST(VehiclesFileTest, AResealedTruncationInsideTheRecordsIsRefusedToo) {
    // Dropping the 20 header bytes leaves the payload. Each shortened piece is sealed afresh, so
    // length and checksum agree and the refusal has to come from reading the records.
    std::string payload = encodeVehiclesFile(sampleRecords()).substr(20);
    for (std::size_t n = 0; n < payload.size(); ++n) {
        std::vector<StoredVehicle> out;
        std::string problem;
        EXPECT_FALSE(decodeVehiclesFile(sealVehiclesPayload(payload.substr(0, n)), out, problem)) << n;
    }
}

TEST(VehiclesFileTest, MissingFieldsKeepTheSceneValueAndUnknownOnesAreSkipped) {
    Payload p;
    // The two unknown fields sit between known ones, so skipping the wrong number of bytes would
    // spoil UpgradeNo. Colour has a string value and Turbo a four-byte one.
    p.root(1).u16(4).boolField("VehicleLocked", 0).textField("Colour", "red").name("Turbo").u8(2).u32(0).intField(
        "UpgradeNo", 2);
    std::vector<StoredVehicle> out;
    std::string problem;
    ASSERT_TRUE(decodeVehiclesFile(sealVehiclesPayload(p.bytes()), out, problem)) << problem;
    VehicleInfo scene{"Pickup", 62.5f, 70, 45, 35, 80, 50, 500, true, 0, 10};
    VehicleInfo merged = overlay(scene, out[0]);
    VehicleInfo expected = scene;
    // A stored false still replaces the scene's true: presence decides, not whether the value is
    // zero.
    expected.VehicleLocked = false;
    expected.UpgradeNo = 2;
    EXPECT_EQ(merged, expected);
}

TEST(VehiclesFileTest, AnAbsentNameReadsAsEmpty) {
    Payload p;
    // The name field is present, but its type byte is 0 and no value follows. Unlike a missing
    // field, this replaces the scene's name with an empty one.
    p.root(1).u16(1).name("VehicleName").u8(0);
    std::vector<StoredVehicle> out;
    std::string problem;
    ASSERT_TRUE(decodeVehiclesFile(sealVehiclesPayload(p.bytes()), out, problem)) << problem;
    EXPECT_EQ(overlay(VehicleInfo{"Scene name"}, out[0]).VehicleName, "");
}

TEST(VehiclesFileTest, OverlongNamesAreCutSoTheFileAlwaysReadsBack) {
    std::vector<VehicleInfo> records{VehicleInfo{std::string(10000, 'n')}};
    std::vector<StoredVehicle> out;
    std::string problem;
    ASSERT_TRUE(decodeVehiclesFile(encodeVehiclesFile(records), out, problem)) << problem;
    // The 10000 characters come back as 4096: a long name is shortened instead of making the whole
    // file unreadable.
    EXPECT_EQ(out[0].info.VehicleName.size(), 4096u);
}

TEST(VehiclesFileTest, NotANumberRatingsSurviveBitForBit) {
    VehicleInfo odd;
    odd.HandlingValue = std::nanf("");
    odd.TopSpeedValue = -0.0f;
    std::vector<StoredVehicle> out;
    std::string problem;
    ASSERT_TRUE(decodeVehiclesFile(encodeVehiclesFile(std::vector{odd}), out, problem));
    // NaN differs from itself, so comparing whole records would fail here even after a perfect
    // round trip.
    EXPECT_TRUE(std::isnan(out[0].info.HandlingValue));
    // -0.0f equals 0.0f in a float comparison, so the bits are compared; 0x80000000 is the sign
    // bit alone.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(out[0].info.TopSpeedValue), 0x80000000u);
}

}  // namespace
