/*
 * Turns the garage's records into a sealed byte payload and back. Encoding walks
 * kVehicleInfoFields and writes each field as name, type tag and value. Decoding checks the seal
 * first, then goes down from readRecords to readField to readValue, all sharing one ByteReader
 * that moves on with each read. Each step returns false at the first problem and its caller passes
 * that straight up, so decodeVehiclesFile can empty its output. overlay then merges a decoded
 * record into one the garage already holds, using the present bits to tell which fields the record
 * carried.
 */
#include "game/garage/vehicles_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <variant>

#include "game/garage/byte_reader.h"
#include "game/garage/byte_writer.h"
#include "game/garage/sealed_file.h"

namespace game {

namespace {
constexpr SealedKind kKind{{"CURBVEH\x1A", 8}, 1, "a vehicles file"};
constexpr std::string_view kRootType = "VehicleInfo[]";
// Far beyond any garage, far below anything that could exhaust memory.
constexpr std::uint32_t kMaxRecords = 1024;
constexpr std::uint16_t kMaxFieldsPerRecord = 64;
constexpr std::uint16_t kMaxNameBytes = 64;
constexpr std::uint32_t kMaxStringBytes = 4096;

// The numbers are stored in files, so existing entries must keep their values. A new type goes at
// the end, with its name in kTagNames, and the upper bound in readField moves with it.
enum class Tag : std::uint8_t { Absent, String, Float32, Int32, Bool };
constexpr const char* kTagNames[] = {"absent", "a string", "a float32", "an int32", "a bool"};


// Relies on the alternatives of VehicleInfoMember standing in the order string, float, int, bool:
// index 0 gives 1, String, and index 3 gives 4, Bool.
Tag tagOf(const VehicleInfoMember& m) { return static_cast<Tag>(m.index() + 1); }

void writeField(ByteWriter& w, const VehicleInfoField& layout, const VehicleInfo& info) {
    w.shortText(layout.name);
    w.u8(static_cast<std::uint8_t>(tagOf(layout.member)));
    // Numbers go out as their 32-bit pattern, so they come back exactly: an int of -1 is stored as
    // 4294967295 and cast back to -1. A long string is cut to the limit readValue accepts, since
    // one over it would make the whole file unreadable.
    std::visit(
        [&](auto member) {
            const auto& v = info.*member;
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) w.longText(std::string_view(v).substr(0, kMaxStringBytes));
            else if constexpr (std::is_same_v<V, float>) w.u32(std::bit_cast<std::uint32_t>(v));
            else if constexpr (std::is_same_v<V, int>) w.u32(static_cast<std::uint32_t>(v));
            else w.u8(v ? 1 : 0);
        },
        layout.member);
}

// On a miss index is left equal to the number of fields, so it may be used only when the result is
// not null.
const VehicleInfoField* knownField(std::string_view name, std::size_t& index) {
    for (index = 0; index < kVehicleInfoFields.size(); ++index)
        if (kVehicleInfoFields[index].name == name) return &kVehicleInfoFields[index];
    return nullptr;
}

// Reads one value of type `tag`; into `member` of `info` when given, else skipped.
bool readValue(ByteReader& r, Tag tag, const VehicleInfoMember* member, VehicleInfo& info) {
    std::uint32_t word = 0;
    std::uint8_t byte = 0;
    std::string_view text;
    // With a null member the value's bytes are still consumed, which leaves the reader at the
    // start of the next field. std::get throws on a member of another type, so readField compares
    // the tags before it passes a member.
    switch (tag) {
        case Tag::Absent:
            if (member) info.*std::get<std::string VehicleInfo::*>(*member) = {};
            return true;
        case Tag::String:
            if (!r.number(word)) return false;
            if (word > kMaxStringBytes) return r.fail("a string of " + std::to_string(word) + " bytes");
            if (!r.bytes(word, text)) return false;
            if (member) info.*std::get<std::string VehicleInfo::*>(*member) = std::string(text);
            return true;
        case Tag::Float32:
            if (!r.number(word)) return false;
            if (member) info.*std::get<float VehicleInfo::*>(*member) = std::bit_cast<float>(word);
            return true;
        case Tag::Int32:
            if (!r.number(word)) return false;
            if (member) info.*std::get<int VehicleInfo::*>(*member) = static_cast<int>(word);
            return true;
        case Tag::Bool:
            if (!r.number(byte)) return false;
            if (byte > 1) return r.fail("a bool stored as " + std::to_string(byte));
            if (member) info.*std::get<bool VehicleInfo::*>(*member) = byte == 1;
            return true;
    }
    return r.fail("unknown value type " + std::to_string(static_cast<int>(tag)));
}

bool readField(ByteReader& r, StoredVehicle& record, std::size_t recordIndex) {
    std::uint16_t nameLength = 0;
    std::string_view name;
    std::uint8_t rawTag = 0;
    if (!r.number(nameLength)) return false;
    if (nameLength == 0 || nameLength > kMaxNameBytes) return r.fail("a field name of " + std::to_string(nameLength) + " bytes");
    if (!r.bytes(nameLength, name) || !r.number(rawTag)) return false;
    if (rawTag > static_cast<std::uint8_t>(Tag::Bool)) return r.fail("unknown value type " + std::to_string(rawTag));
    auto tag = static_cast<Tag>(rawTag);
    std::size_t index = 0;
    const VehicleInfoField* layout = knownField(name, index);
    if (!layout) return readValue(r, tag, nullptr, record.info);   // a newer build's field
    auto where = [&] { return "field '" + std::string(name) + "' of record " + std::to_string(recordIndex); };
    // The first field may be stored as absent, which readValue turns into an empty string; this
    // needs the first field to stay a string member.
    bool absentName = tag == Tag::Absent && index == 0;
    if (tag != tagOf(layout->member) && !absentName)
        return r.fail(where() + " is " + kTagNames[rawTag] + ", expected " + kTagNames[static_cast<int>(tagOf(layout->member))]);
    if (record.present[index]) return r.fail(where() + " appears twice");
    // An absent name is marked too, so overlay empties the name instead of keeping the garage's.
    record.present[index] = true;
    return readValue(r, tag, &layout->member, record.info);
}

bool readRecords(ByteReader& r, std::vector<StoredVehicle>& out) {
    std::uint16_t typeLength = 0;
    std::string_view type;
    std::uint32_t count = 0;
    if (!r.number(typeLength) || !r.bytes(typeLength, type)) return false;
    if (type != kRootType) return r.fail("holds '" + std::string(type.substr(0, 40)) + "', not an array of VehicleInfo records");
    if (!r.number(count)) return false;
    // Each record takes at least the two bytes of its field count, so 10 bytes left can hold five
    // records at most. Checking this before the resize keeps a false count from allocating records
    // the file cannot hold.
    if (count > kMaxRecords || count > r.left() / 2) return r.fail("a record count of " + std::to_string(count));
    out.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint16_t fields = 0;
        if (!r.number(fields)) return false;
        if (fields > kMaxFieldsPerRecord) return r.fail("record " + std::to_string(i) + " with " + std::to_string(fields) + " fields");
        for (std::uint16_t f = 0; f < fields; ++f)
            if (!readField(r, out[i], i)) return false;
    }
    if (r.left() != 0) return r.fail(std::to_string(r.left()) + " unexpected bytes after the records");
    return true;
}

}  // namespace

std::string sealVehiclesPayload(std::string_view payload) { return seal(kKind, payload); }

std::string encodeVehiclesFile(std::span<const VehicleInfo> records) {
    ByteWriter w;
    // Never more than a reader accepts: the file must always read back.
    records = records.first(std::min<std::size_t>(records.size(), kMaxRecords));
    w.shortText(kRootType);
    w.u32(static_cast<std::uint32_t>(records.size()));
    for (const VehicleInfo& info : records) {
        w.u16(static_cast<std::uint16_t>(kVehicleInfoFields.size()));
        for (const VehicleInfoField& layout : kVehicleInfoFields) writeField(w, layout, info);
    }
    return sealVehiclesPayload(w.take());
}

bool decodeVehiclesFile(std::string_view bytes, std::vector<StoredVehicle>& out, std::string& problem) {
    out.clear();
    problem.clear();
    std::string_view payload;
    if (!unseal(kKind, bytes, payload, problem)) return false;
    ByteReader reader(payload, kSealedHeaderSize, problem);
    if (readRecords(reader, out)) return true;
    // readRecords may have filled some records before it failed.
    out.clear();
    return false;
}

VehicleInfo overlay(const VehicleInfo& into, const StoredVehicle& stored) {
    VehicleInfo result = into;
    for (std::size_t i = 0; i < kVehicleInfoFields.size(); ++i)
        if (stored.present[i])
            std::visit([&](auto member) { result.*member = stored.info.*member; }, kVehicleInfoFields[i].member);
    return result;
}

}  // namespace game
