/*
 * Turns a profile into JSON text and back. Writing builds an ordered tree through one encode
 * function per record type and dumps it. Reading parses the text, then hands the tree to read
 * functions that start from default records and overwrite only what they can use, while a shared
 * Reader adds a line to the caller's problem list for each piece of damage. Pending keys are the
 * exception to this leniency: they are taken whole or not at all. Both directions expect the
 * profile's daily, energyUpdate and task records to be allocated already.
 */
#include "app/tables/PlayerDataJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/JsonReader.h"

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// ---------------------------------------------------------------------------------------------- writing

OrderedJson attackValue(double attack) {
    // Whole stats are written as integers, as the game's tables give them.
    if (std::isfinite(attack) && attack == std::trunc(attack) && std::fabs(attack) < 9.0e15)
        return static_cast<std::int64_t>(attack);
    // JSON has no NaN or infinity and the library would write null, which Reader::real reports as
    // damage; 0 reads back cleanly.
    if (!std::isfinite(attack)) return 0;
    return attack;
}

// A braced list of pairs that each begin with a string becomes a JSON object, and the ordered type
// keeps the pairs in this order. An attack of 12.0 is written as 12, one of 12.5 stays as it is.
OrderedJson encodeEquipment(const EquipmentRecord& r) {
    return {{"uuid", r.uuid},         {"id", r.id},     {"level", r.level},
            {"experience", r.experience}, {"attack", attackValue(r.attack)}, {"tag", r.tag}};
}

OrderedJson encodeLevel(const LevelRecord& r) {
    OrderedJson out = {{"star", r.star}, {"time", r.time}};
    // An unset optional is left out altogether; readLevel looks for the key first, so its absence
    // survives a round trip without being noted as damage.
    if (r.total) out["total"] = *r.total;
    if (r.state) out["state"] = *r.state;
    return out;
}

OrderedJson encodeDailyWin(const DailyWin& w) {
    return {{"num", w.num}, {"isFinish1", w.isFinish1}, {"isFinish3", w.isFinish3}};
}

OrderedJson encodeTask(const TaskProgress& t) {
    return {{"task1", t.task1},   {"task2", t.task2},   {"task3", t.task3},   {"task41", t.task41},
            {"task42", t.task42}, {"task43", t.task43}, {"task44", t.task44}, {"task45", t.task45},
            {"task51", encodeDailyWin(t.task51)}, {"task52", encodeDailyWin(t.task52)},
            {"task53", encodeDailyWin(t.task53)}};
}

template <class Record, class Encode>
OrderedJson encodeMap(const std::map<std::string, Ref<Record>>& map, Encode encode) {
    // Made an object at once, so that an empty map is written as {} and not as null.
    OrderedJson out = OrderedJson::object();
    for (const auto& [uuid, record] : map)
        if (record) out[uuid] = encode(*record);
    return out;
}

OrderedJson encodeDepotItem(const DepotItemRecord& r) { return {{"uuid", r.uuid}, {"id", r.id}}; }

OrderedJson encodePendingKeys(const PendingKeys& keys) {
    // Both are objects even when empty, because readPendingKeys drops a record that lacks either
    // one.
    OrderedJson ints = OrderedJson::object(), flags = OrderedJson::object();
    for (const auto& [key, value] : keys.ints) ints[key] = value;
    for (const auto& [key, value] : keys.flags) flags[key] = value;
    return {{"id", keys.id}, {"ints", std::move(ints)}, {"flags", std::move(flags)}};
}

// An empty slot becomes null, which Reader::object accepts without a note and readSlot turns back
// into an empty slot.
OrderedJson encodeSlot(const Ref<EquipmentRecord>& slot) { return slot ? encodeEquipment(*slot) : OrderedJson(); }

// ---------------------------------------------------------------------------------------------- reading

class Reader {
public:
    // Keeps a reference to the caller's list. The getters leave `out` alone when the member is
    // absent or of the wrong kind, so callers pass in a variable that already holds its default.
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void problem(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // The member, or null when it is absent (noted: every field is written, so a missing one is damage).
    const Json* field(const Json& obj, const char* key, const std::string& where) {
        const auto it = obj.find(key);
        // The pointer leads into the parsed tree and is good only while that tree lives.
        if (it != obj.end()) return &*it;
        problem(where + "." + key, "missing; the default is used");
        return nullptr;
    }

    // A whole number; a real is cut toward zero, and a value outside the int range is held at its end.
    template <class Int>
    void number(const Json& obj, const char* key, Int& out, const std::string& where) {
        const Json* it = field(obj, key, where);
        if (!it) return;
        const std::string at = where + "." + key;
        // Unsigned has to be tested first: the library also answers true to is_number_integer for
        // it, and reading a huge one as int64 would turn it negative. For a 32-bit Int, 3000000000
        // becomes 2147483647 and is noted as too large.
        if (it->is_number_unsigned()) {
            const auto v = it->get<std::uint64_t>();
            out = v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max()) ? std::numeric_limits<Int>::max()
                                                                                   : static_cast<Int>(v);
            if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) problem(at, "too large");
        } else if (it->is_number_integer()) {
            const auto v = it->get<std::int64_t>();
            out = clampTo<Int>(static_cast<long double>(v), at);
        } else if (it->is_number_float()) {
            const double v = it->get<double>();
            // An infinity or NaN has no nearest whole number to hold it at, so the default stays.
            if (!std::isfinite(v)) {
                problem(at, "not a finite number");
                return;
            }
            // A fraction is noted but still used: -2.7 is read as -2.
            if (v != std::trunc(v)) problem(at, "not a whole number");
            out = clampTo<Int>(std::trunc(static_cast<long double>(v)), at);
        } else {
            problem(at, "not a number");
        }
    }

    void real(const Json& obj, const char* key, double& out, const std::string& where) {
        const Json* it = field(obj, key, where);
        if (!it) return;
        // The kind is tested before the value is fetched, since get<double> throws on a string.
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            problem(where + "." + key, "not a finite number");
            return;
        }
        out = it->get<double>();
    }

    // true or false; 1 and 0 as older builds wrote them.
    void flag(const Json& obj, const char* key, bool& out, const std::string& where) {
        const Json* it = field(obj, key, where);
        if (!it) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else if (it->is_number_integer() && (*it == 0 || *it == 1))
            out = *it == 1;
        else
            problem(where + "." + key, "not a boolean");
    }

    void text(const Json& obj, const char* key, std::string& out, const std::string& where) {
        const Json* it = field(obj, key, where);
        if (!it) return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            problem(where + "." + key, "not a string");
    }

    // The member as an object, or nullptr (noted unless absent).
    const Json* object(const Json& obj, const char* key, const std::string& where) {
        // An absent member is noted by field(), while a null one passes silently, as it is how an
        // empty slot is written.
        const Json* it = field(obj, key, where);
        if (!it || it->is_null()) return nullptr;
        if (!it->is_object()) {
            problem(where + "." + key, "not an object");
            return nullptr;
        }
        return &*it;
    }

private:
    template <class Int>
    Int clampTo(long double v, const std::string& at) {
        constexpr auto lo = static_cast<long double>(std::numeric_limits<Int>::min());
        constexpr auto hi = static_cast<long double>(std::numeric_limits<Int>::max());
        // The comparison must precede the cast, because converting a floating value that does not
        // fit the integer type is undefined. For a 32-bit Int, -3000000000 gives -2147483648.
        if (v < lo || v > hi) {
            problem(at, "out of range");
            return v < lo ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
        }
        return static_cast<Int>(v);
    }

    std::vector<std::string>& problems_;
};

// Each field is read on its own, so one damaged field costs only itself. `where` is the path for
// the notes: with "prop.body", a bad level is reported as "prop.body.level".
EquipmentRecord readEquipment(Reader& in, const Json& j, const std::string& where) {
    EquipmentRecord r;
    in.text(j, "uuid", r.uuid, where);
    in.number(j, "id", r.id, where);
    in.number(j, "level", r.level, where);
    in.number(j, "experience", r.experience, where);
    in.real(j, "attack", r.attack, where);
    in.number(j, "tag", r.tag, where);
    return r;
}

DepotItemRecord readDepotItem(Reader& in, const Json& j, const std::string& where) {
    DepotItemRecord r;
    in.text(j, "uuid", r.uuid, where);
    in.number(j, "id", r.id, where);
    return r;
}

LevelRecord readLevel(Reader& in, const Json& j, const std::string& where) {
    LevelRecord r;
    in.number(j, "star", r.star, where);
    in.number(j, "time", r.time, where);
    // Looked up first because a level without a total is normal, and number() would note it as
    // missing. A total of the wrong kind is stored as 0, which the later profile check drops as no
    // count of wins.
    if (j.contains("total")) {
        int total = 0;
        in.number(j, "total", total, where);
        r.total = total;
    }
    // Optional in the same way; a state that is present but unreadable is stored as false.
    if (j.contains("state")) {
        bool state = false;
        in.flag(j, "state", state, where);
        r.state = state;
    }
    return r;
}

// Level number (1-based) of a key written as decimal digits, or 0.
int levelNumberOfKey(const std::string& key) {
    int n = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    // The whole key has to be digits: "12" gives 12, but "12a" and "" give 0. A key such as "-3"
    // does parse, and is then refused by the range test in readLevels.
    return ec == std::errc() && end == key.data() + key.size() ? n : 0;
}

void readLevels(Reader& in, const Json& root, PlayerData& data) {
    const Json* it = in.field(root, "levels", "profile");
    if (!it || it->is_null()) return;
    // Shared by both file shapes. The range test comes before anything else, so a stray number
    // such as 100000 cannot make the list grow past kLevelCount.
    auto place = [&](int number, const Json& value) {
        const std::string where = "levels[" + std::to_string(number) + "]";
        if (number < 1 || number > kLevelCount) {
            in.problem(where, "no such level");
            return;
        }
        if (value.is_null()) return;
        if (!value.is_object()) {
            in.problem(where, "not a level record");
            return;
        }
        // Grows the list just far enough and leaves the gaps null: if level 5 comes first, entries
        // 1 to 4 stay empty until they are read themselves.
        if (static_cast<int>(data.levels.size()) < number) data.levels.resize(number);
        data.levels[number - 1] = std::make_shared<LevelRecord>(readLevel(in, value, where));
    };
    if (it->is_array()) {
        int number = 0;
        // The number advances over null entries too, since the position in the array is the level
        // number.
        for (const auto& value : *it) place(++number, value);
    } else if (it->is_object()) {
        // Written by a build that kept the levels as a table keyed by level number.
        for (const auto& [key, value] : it->items()) place(levelNumberOfKey(key), value);
    } else {
        in.problem("levels", "not a list");
    }
    while (!data.levels.empty() && !data.levels.back()) data.levels.pop_back();
}

// Reads a depot map; an empty array stands for an empty map, as some writers give it.
template <class Record, class ReadOne>
void readMap(Reader& in, const Json& depot, const char* key, std::map<std::string, Ref<Record>>& out,
             ReadOne readOne) {
    const Json* it = in.field(depot, key, "depot");
    if (!it || it->is_null()) return;
    const std::string where = std::string("depot.") + key;
    // Takes one record into `out`. A doubled uuid is dropped only within the same map; one shared
    // between maps, or with an equipped slot, is left for the profile check to rename.
    auto keep = [&](const std::string& mapKey, const Json& value) {
        const std::string at = where + "[" + mapKey + "]";
        if (!value.is_object()) {
            in.problem(at, "not a record");
            return;
        }
        Record record = readOne(in, value, at);
        // A record without its own uuid falls back to the key it was stored under. Records from an
        // array have no key, so those are lost if the uuid is missing.
        if (record.uuid.empty()) record.uuid = mapKey;
        if (record.uuid.empty()) {
            in.problem(at, "record without uuid");
            return;
        }
        // The record's uuid wins over the key: key "a" holding uuid "b" is kept under "b", with a
        // note.
        if (record.uuid != mapKey && !mapKey.empty()) in.problem(at, "kept under its own uuid " + record.uuid);
        // The first record visited stays, whatever the later one holds.
        if (out.count(record.uuid)) {
            in.problem(at, "uuid listed twice; the later record dropped");
            return;
        }
        // Copied beforehand because the next line moves the record away, and its uuid with it,
        // before emplace reads the key.
        const std::string uuid = record.uuid;
        out.emplace(uuid, std::make_shared<Record>(std::move(record)));
    };
    if (it->is_object()) {
        for (const auto& [mapKey, value] : it->items()) keep(mapKey, value);
    } else if (it->is_array()) {
        for (const auto& value : *it) keep("", value);
    } else {
        in.problem(where, "not a map");
    }
}

// When the object is absent, null or of the wrong kind, `out` keeps all its defaults.
void readDailyWin(Reader& in, const Json& task, const char* key, DailyWin& out) {
    const Json* j = in.object(task, key, "task");
    if (!j) return;
    const std::string where = std::string("task.") + key;
    in.number(*j, "num", out.num, where);
    in.flag(*j, "isFinish1", out.isFinish1, where);
    in.flag(*j, "isFinish3", out.isFinish3, where);
}

// Fills the task record in place, so a task object that is absent leaves the progress at its
// defaults, and a damaged counter affects no other.
void readTask(Reader& in, const Json& root, TaskProgress& t) {
    const Json* j = in.object(root, "task", "profile");
    if (!j) return;
    in.number(*j, "task1", t.task1, "task");
    in.number(*j, "task2", t.task2, "task");
    in.number(*j, "task3", t.task3, "task");
    in.number(*j, "task41", t.task41, "task");
    in.number(*j, "task42", t.task42, "task");
    in.number(*j, "task43", t.task43, "task");
    in.number(*j, "task44", t.task44, "task");
    in.number(*j, "task45", t.task45, "task");
    readDailyWin(in, *j, "task51", t.task51);
    readDailyWin(in, *j, "task52", t.task52);
    readDailyWin(in, *j, "task53", t.task53);
}

// Writes through data.daily and data.energyUpdate, which must not be null. Either stamp can be
// absent without touching the other.
void readStamps(Reader& in, const Json& root, PlayerData& data) {
    if (const Json* d = in.object(root, "daily", "profile")) {
        in.number(*d, "year", data.daily->year, "daily");
        in.number(*d, "month", data.daily->month, "daily");
        in.number(*d, "day", data.daily->day, "daily");
    }
    if (const Json* e = in.object(root, "energyUpdate", "profile")) {
        TimeStamp& s = *data.energyUpdate;
        in.number(*e, "year", s.year, "energyUpdate");
        in.number(*e, "month", s.month, "energyUpdate");
        in.number(*e, "day", s.day, "energyUpdate");
        in.number(*e, "hour", s.hour, "energyUpdate");
        in.number(*e, "min", s.min, "energyUpdate");
        in.number(*e, "sec", s.sec, "energyUpdate");
    }
}

Ref<EquipmentRecord> readSlot(Reader& in, const Json* prop, const char* key) {
    // `prop` is null when the whole group could not be read; that was noted once by the caller and
    // is not repeated for each slot.
    if (!prop) return nullptr;
    const Json* j = in.object(*prop, key, "prop");
    if (!j) return nullptr;
    return std::make_shared<EquipmentRecord>(readEquipment(in, *j, std::string("prop.") + key));
}

// Only a record that can be applied whole is kept: any damage drops it all (noted), since applying part of
// a booking's keys is what it exists to prevent.
std::optional<PendingKeys> readPendingKeys(Reader& in, const Json& root) {
    // Searched directly and not through Reader::field, because having no pending keys is the
    // normal case and no damage.
    const auto it = root.find("pendingKeys");
    if (it == root.end() || it->is_null()) return std::nullopt;
    auto dropped = [&](const char* why) {
        in.problem("pendingKeys", std::string(why) + "; the record is dropped");
        return std::nullopt;
    };
    const Json& j = *it;
    // The tests run in this order because indexing a const object with a key it lacks is
    // undefined. An unsigned id above the int64 range turns negative when fetched, so it fails the
    // test against 1 as well.
    if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer() || j["id"].get<std::int64_t>() < 1)
        return dropped("no record with an id");
    const auto ints = j.find("ints"), flags = j.find("flags");
    if (ints == j.end() || !ints->is_object() || flags == j.end() || !flags->is_object())
        return dropped("no ints or flags");
    PendingKeys keys;
    keys.id = j["id"].get<std::int64_t>();
    for (const auto& [key, value] : ints->items()) {
        // Unlike the id, a value may be negative, so an unsigned number too large for int64 has to
        // be caught by its own comparison before it is fetched.
        if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX))
            return dropped("a value that is no whole number");
        keys.ints[key] = value.get<std::int64_t>();
    }
    for (const auto& [key, value] : flags->items()) {
        // Stricter than Reader::flag: 1 and 0 are not accepted here, and a single bad flag drops
        // the whole record.
        if (!value.is_boolean()) return dropped("a flag that is no boolean");
        keys.flags[key] = value.get<bool>();
    }
    return keys;
}

}  // namespace

// The result depends only on the profile, and the order of the entries below is the order in the
// file. daily, energyUpdate and task are dereferenced without a test.
std::string encodePlayerData(const PlayerData& data) {
    OrderedJson levels = OrderedJson::array();
    // A level never started still takes up a place as null, so that the ones after it keep their
    // numbers when read back.
    for (const auto& level : data.levels) levels.push_back(level ? encodeLevel(*level) : OrderedJson());
    OrderedJson out = {
        {"energy", data.energy},
        {"diamond", data.diamond},
        {"boomNum", data.boomNum},
        {"protectNum", data.protectNum},
        {"depotCapacity", data.depotCapacity},
        {"isFirstPass", data.isFirstPass},
        {"levels", std::move(levels)},
        {"daily", {{"year", data.daily->year}, {"month", data.daily->month}, {"day", data.daily->day}}},
        {"energyUpdate",
         {{"year", data.energyUpdate->year},
          {"month", data.energyUpdate->month},
          {"day", data.energyUpdate->day},
          {"hour", data.energyUpdate->hour},
          {"min", data.energyUpdate->min},
          {"sec", data.energyUpdate->sec}}},
        {"task", encodeTask(*data.task)},
        {"prop",
         {{"body", encodeSlot(data.prop.body)},
          {"armor", encodeSlot(data.prop.armor)},
          {"wingman", encodeSlot(data.prop.wingman)},
          {"weapon", encodeSlot(data.prop.weapon)}}},
        {"depot",
         {{"equipment", encodeMap(data.depot.equipment, encodeEquipment)},
          {"resource", encodeMap(data.depot.resource, encodeDepotItem)},
          {"material", encodeMap(data.depot.material, encodeDepotItem)}}},
    };
    // Written only when a booking is pending; readPendingKeys takes a missing key to mean none.
    if (data.pendingKeys) out["pendingKeys"] = encodePendingKeys(*data.pendingKeys);
    // Names typed by the player never get here, but a bad byte must not stop a save.
    return out.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

// Gives up only when the text yields no JSON object at all; any other damage ends as a note beside
// a usable profile. Ranges of game values and catalogue ids are not judged here, only the kind of
// each value and whether it fits its type.
std::optional<PlayerData> decodePlayerData(std::string_view text, std::vector<std::string>& problems) {
    engine::JsonReadResult read = engine::readJson(text);
    if (!read.value || !read.value->is_object()) {
        problems.push_back(read.value ? "the file holds no object" : read.error);
        return std::nullopt;
    }
    // A reference into `read`, as are the pointers the Reader hands out, so `read` has to stay
    // alive until the profile is complete.
    const Json& root = *read.value;
    Reader in(problems);
    // Repeated keys and underflowed numbers can be seen only while the text is parsed, so the
    // parser's lists are passed on here, ahead of the notes on single fields.
    for (const std::string& key : read.duplicates) in.problem(key, "given twice; the later value is used");
    for (const std::string& key : read.underflows) in.problem(key, "a number too small to hold, read as 0");
    PlayerData data;
    in.number(root, "energy", data.energy, "profile");
    in.number(root, "diamond", data.diamond, "profile");
    in.number(root, "boomNum", data.boomNum, "profile");
    in.number(root, "protectNum", data.protectNum, "profile");
    in.number(root, "depotCapacity", data.depotCapacity, "profile");
    in.flag(root, "isFirstPass", data.isFirstPass, "profile");
    readLevels(in, root, data);
    readStamps(in, root, data);
    readTask(in, root, *data.task);
    const Json* prop = in.object(root, "prop", "profile");
    // A slot that cannot be read is left null rather than given a default item; filling it takes
    // the item tables and a uuid source, which this code does not use.
    data.prop.body = readSlot(in, prop, "body");
    data.prop.armor = readSlot(in, prop, "armor");
    data.prop.wingman = readSlot(in, prop, "wingman");
    data.prop.weapon = readSlot(in, prop, "weapon");
    if (const Json* depot = in.object(root, "depot", "profile")) {
        readMap(in, *depot, "equipment", data.depot.equipment, readEquipment);
        readMap(in, *depot, "resource", data.depot.resource, readDepotItem);
        readMap(in, *depot, "material", data.depot.material, readDepotItem);
    }
    data.pendingKeys = readPendingKeys(in, root);
    return data;
}
