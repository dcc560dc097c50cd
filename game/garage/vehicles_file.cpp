#include "game/garage/vehicles_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <variant>

#include "game/garage/crc32.h"

namespace game {

namespace {
constexpr std::string_view kMagic{"CURBVEH\x1A", 8};
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderSize = 20;
constexpr std::string_view kRootType = "VehicleInfo[]";
// Far beyond any garage, far below anything that could exhaust memory.
constexpr std::uint32_t kMaxRecords = 1024;
constexpr std::uint16_t kMaxFieldsPerRecord = 64;
constexpr std::uint16_t kMaxNameBytes = 64;
constexpr std::uint32_t kMaxStringBytes = 4096;

enum class Tag : std::uint8_t { Absent, String, Float32, Int32, Bool };
constexpr const char* kTagNames[] = {"absent", "a string", "a float32", "an int32", "a bool"};

using Member = std::variant<std::string VehicleInfo::*, float VehicleInfo::*, int VehicleInfo::*, bool VehicleInfo::*>;
struct FieldLayout {
    std::string_view name;
    Member member;
};
const std::array<FieldLayout, kVehicleInfoFields> kFields{{
    {"VehicleName", &VehicleInfo::VehicleName},
    {"AccelerationValue", &VehicleInfo::AccelerationValue},
    {"TopSpeedValue", &VehicleInfo::TopSpeedValue},
    {"BrakingValue", &VehicleInfo::BrakingValue},
    {"DownforceValue", &VehicleInfo::DownforceValue},
    {"SuspentionValue", &VehicleInfo::SuspentionValue},
    {"HandlingValue", &VehicleInfo::HandlingValue},
    {"Price", &VehicleInfo::Price},
    {"VehicleLocked", &VehicleInfo::VehicleLocked},
    {"UpgradeNo", &VehicleInfo::UpgradeNo},
    {"UpgradePrice", &VehicleInfo::UpgradePrice},
}};

Tag tagOf(const Member& m) { return static_cast<Tag>(m.index() + 1); }

class ByteWriter {
public:
    void reserve(std::size_t bytes) { out_.reserve(bytes); }
    void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void u16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void shortText(std::string_view s) {
        u16(static_cast<std::uint16_t>(s.size()));
        out_ += s;
    }
    void longText(std::string_view s) {
        u32(static_cast<std::uint32_t>(s.size()));
        out_ += s;
    }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads little-endian values; the first read past the end fails and names the offset.
class ByteReader {
public:
    ByteReader(std::string_view data, std::size_t base, std::string& problem)
        : data_(data), base_(base), problem_(problem) {}
    std::size_t left() const { return data_.size() - at_; }
    bool bytes(std::size_t n, std::string_view& out) {
        if (left() < n) return fail("truncated at byte " + std::to_string(base_ + at_));
        out = data_.substr(at_, n);
        at_ += n;
        return true;
    }
    template <class U>
    bool number(U& out) {
        std::string_view b;
        if (!bytes(sizeof(U), b)) return false;
        out = 0;
        for (std::size_t i = 0; i < sizeof(U); ++i) out |= static_cast<U>(static_cast<unsigned char>(b[i])) << (8 * i);
        return true;
    }
    bool fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
        return false;
    }

private:
    std::string_view data_;
    std::size_t at_ = 0;
    std::size_t base_;
    std::string& problem_;
};

void writeField(ByteWriter& w, const FieldLayout& layout, const VehicleInfo& info) {
    w.shortText(layout.name);
    w.u8(static_cast<std::uint8_t>(tagOf(layout.member)));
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

const FieldLayout* knownField(std::string_view name, std::size_t& index) {
    for (index = 0; index < kFields.size(); ++index)
        if (kFields[index].name == name) return &kFields[index];
    return nullptr;
}

// Reads one value of type `tag`; into `member` of `info` when given, else skipped.
bool readValue(ByteReader& r, Tag tag, const Member* member, VehicleInfo& info) {
    std::uint32_t word = 0;
    std::uint8_t byte = 0;
    std::string_view text;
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
    const FieldLayout* layout = knownField(name, index);
    if (!layout) return readValue(r, tag, nullptr, record.info);   // a newer build's field
    auto where = [&] { return "field '" + std::string(name) + "' of record " + std::to_string(recordIndex); };
    bool absentName = tag == Tag::Absent && index == 0;
    if (tag != tagOf(layout->member) && !absentName)
        return r.fail(where() + " is " + kTagNames[rawTag] + ", expected " + kTagNames[static_cast<int>(tagOf(layout->member))]);
    if (record.present[index]) return r.fail(where() + " appears twice");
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

std::uint32_t readU32(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return v;
}

bool checkHeader(std::string_view bytes, std::string& problem) {
    if (bytes.size() < kHeaderSize) problem = "too short (" + std::to_string(bytes.size()) + " bytes)";
    else if (bytes.substr(0, kMagic.size()) != kMagic) problem = "not a vehicles file (bad magic)";
    else if (readU32(bytes, 8) != kVersion) problem = "format version " + std::to_string(readU32(bytes, 8)) + " is not supported";
    else if (readU32(bytes, 12) != bytes.size() - kHeaderSize)
        problem = "length mismatch: the header says " + std::to_string(readU32(bytes, 12)) + " bytes of records, the file has " +
                  std::to_string(bytes.size() - kHeaderSize);
    else if (readU32(bytes, 16) != crc32(bytes.substr(kHeaderSize))) problem = "checksum mismatch";
    return problem.empty();
}
}  // namespace

std::string sealVehiclesPayload(std::string_view payload) {
    ByteWriter w;
    for (char c : kMagic) w.u8(static_cast<std::uint8_t>(c));
    w.u32(kVersion);
    w.u32(static_cast<std::uint32_t>(payload.size()));
    w.u32(crc32(payload));
    return w.take() + std::string(payload);
}

std::string encodeVehiclesFile(std::span<const VehicleInfo> records) {
    ByteWriter w;
    // Never more than a reader accepts: the file must always read back.
    records = records.first(std::min<std::size_t>(records.size(), kMaxRecords));
    w.shortText(kRootType);
    w.u32(static_cast<std::uint32_t>(records.size()));
    for (const VehicleInfo& info : records) {
        w.u16(static_cast<std::uint16_t>(kFields.size()));
        for (const FieldLayout& layout : kFields) writeField(w, layout, info);
    }
    return sealVehiclesPayload(w.take());
}

bool decodeVehiclesFile(std::string_view bytes, std::vector<StoredVehicle>& out, std::string& problem) {
    out.clear();
    problem.clear();
    if (!checkHeader(bytes, problem)) return false;
    ByteReader reader(bytes.substr(kHeaderSize), kHeaderSize, problem);
    if (readRecords(reader, out)) return true;
    out.clear();
    return false;
}

VehicleInfo overlay(const VehicleInfo& into, const StoredVehicle& stored) {
    VehicleInfo result = into;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (stored.present[i])
            std::visit([&](auto member) { result.*member = stored.info.*member; }, kFields[i].member);
    return result;
}

}  // namespace game
