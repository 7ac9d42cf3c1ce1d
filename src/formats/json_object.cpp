/*
 * Stores an object's members in a vector that fixes their order, with an optional hash table of
 * positions beside it that only speeds up lookup. Every access by key goes through IndexOf, and
 * every insertion through Slot, which keeps the table in step with the vector. The typed getters
 * build on Find and turn an absent or mistyped field into the error made by Missing. That error
 * carries the object's Context, which GetObject extends as callers go down the tree.
 */
#include <cmath>
#include <cstdio>
#include <functional>

#include "formats/invariant_parse.h"
#include "formats/json_value.h"

namespace ZimbryCards::Core {

// Small objects are searched linearly; past this size an open-addressing table of member
// positions keeps insertion and lookup constant-time, so parsing stays linear.
namespace {
constexpr size_t IndexThreshold = 8;

// Insertion and lookup must share this hash. It decides only where a position sits in the table,
// so differing hashes between platforms never show in the member order.
size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

// Context returns a reference, so objects without extras need a string that outlives the call.
const std::string EmptyContext;
}  // namespace

// Allocated at the first need for either field, so a context may exist without a table: code must
// test whether slots is empty, not just whether Extras exists.
struct JsonObject::Extras {
    std::string context;
    std::vector<uint32_t> slots;  // member position + 1, 0 marks a free slot; empty when unindexed
};

JsonObject::JsonObject() = default;
JsonObject::JsonObject(const JsonObject& other) : _members(other._members) {
    // The table holds positions, not pointers, so a plain copy of it is right for the copied
    // members.
    if (other._extras) _extras = std::make_unique<Extras>(*other._extras);
}
// Members and table move together, so the source is not left with positions of members it no
// longer has.
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) {
    // The copy is complete before anything here is replaced. An exception while copying leaves
    // this object as it was, and `other` may even be nested inside it.
    if (this != &other) *this = JsonObject(other);
    return *this;
}
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
// Defined here because destroying the unique_ptr needs the full definition of Extras, which the
// header only declares.
JsonObject::~JsonObject() = default;

const std::string& JsonObject::Context() const { return _extras ? _extras->context : EmptyContext; }
void JsonObject::SetContext(std::string value) { MakeExtras().context = std::move(value); }

JsonObject::Extras& JsonObject::MakeExtras() {
    if (!_extras) _extras = std::make_unique<Extras>();
    return *_extras;
}

size_t JsonObject::Count() const { return _members.size(); }
void JsonObject::ShrinkToFit() {
    if (_members.capacity() > _members.size()) _members.shrink_to_fit();
}
// Iteration uses raw pointers into the vector; adding a member or shrinking the list can
// invalidate them.
const JsonObject::Member* JsonObject::begin() const { return _members.data(); }
const JsonObject::Member* JsonObject::end() const { return _members.data() + _members.size(); }

void JsonObject::Reindex() {
    if (_members.size() <= IndexThreshold) {
        if (_extras) _extras->slots.clear();
        return;
    }
    std::vector<uint32_t>& slots = MakeExtras().slots;
    // The size stays a power of two, so that masking replaces a modulo, and at least twice the
    // member count: 9 members get 32 slots, 17 get 64.
    size_t capacity = 32;
    while (capacity < _members.size() * 2) capacity *= 2;
    slots.assign(capacity, 0);
    for (size_t i = 0; i < _members.size(); ++i) {
        size_t slot = HashKey(_members[i].key) & (capacity - 1);
        while (slots[slot] != 0) slot = (slot + 1) & (capacity - 1);
        slots[slot] = static_cast<uint32_t>(i + 1);
    }
}

// Returns the member count when the key is absent; callers compare against it.
size_t JsonObject::IndexOf(std::string_view key) const {
    if (!_extras || _extras->slots.empty()) {
        for (size_t i = 0; i < _members.size(); ++i)
            if (_members[i].key == key) return i;
        return _members.size();
    }
    const std::vector<uint32_t>& slots = _extras->slots;
    const size_t mask = slots.size() - 1;
    // The loop needs no bound because at least half the slots are free. Collisions go to the next
    // slot, wrapping from the last to the first. A free slot proves the key absent, since members
    // are never removed one by one.
    for (size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        const uint32_t entry = slots[slot];
        if (entry == 0) return _members.size();
        if (_members[entry - 1].key == key) return entry - 1;
    }
}

// The value is taken by value, so it may be a copy of one of this object's own members: that copy
// exists before Slot can move the vector's storage.
void JsonObject::Set(std::string key, JsonValue value) { Slot(std::move(key)) = std::move(value); }

// The reference returned lasts only until the next new member, which may reallocate the vector.
JsonValue& JsonObject::Slot(std::string key) {
    const size_t at = IndexOf(key);
    if (at < _members.size()) return _members[at].value;
    // Most objects are small records: one allocation for the first four members.
    if (_members.capacity() == 0) _members.reserve(3);
    _members.push_back(Member{std::move(key), JsonValue()});
    if (_members.size() > IndexThreshold) {
        // True for the ninth member, when no table exists yet, and whenever the table would become
        // more than half full, as at the 17th member with 32 slots. Otherwise the new position is
        // simply added.
        if (!_extras || _extras->slots.size() < _members.size() * 2) {
            Reindex();
        } else {
            std::vector<uint32_t>& slots = _extras->slots;
            const size_t mask = slots.size() - 1;
            // The key parameter has been moved from by now, so the stored key is hashed.
            size_t slot = HashKey(_members.back().key) & mask;
            while (slots[slot] != 0) slot = (slot + 1) & mask;
            slots[slot] = static_cast<uint32_t>(_members.size());
        }
    }
    return _members.back().value;
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const size_t at = IndexOf(key);
    return at < _members.size() ? &_members[at].value : nullptr;
}

JsonValue* JsonObject::Find(std::string_view key) {
    const size_t at = IndexOf(key);
    return at < _members.size() ? &_members[at].value : nullptr;
}

// Values compare with their stored type: an int32_t 1 differs from the double 1.0, so a tree built
// with integers is not equal to the same tree read back from text.
bool JsonObject::operator==(const JsonObject& other) const { return _members == other._members; }

// With context "deck", key "name" and type "texte" the message is "JSON (deck) : champ « name »
// texte manquant ou invalide."
FormatError JsonObject::Missing(std::string_view key, std::string_view type) const {
    std::string message = "JSON";
    const std::string& context = Context();
    if (!context.empty()) message += " (" + context + ")";
    message += " : champ « ";
    message += key;
    message += " » ";
    message += type;
    message += " manquant ou invalide.";
    return FormatError(message);
}

bool JsonObject::Has(std::string_view key) const {
    const JsonValue* v = Find(key);
    return v != nullptr && !v->IsNull();
}

const std::string& JsonObject::GetString(std::string_view key) const {
    const JsonValue* v = Find(key);
    if (v == nullptr || !v->IsString()) throw Missing(key, "texte");
    return *v->AsString();
}

std::string JsonObject::GetString(std::string_view key, std::string_view fallback) const {
    // Only an absent or null field takes the fallback; a value of another type still raises the
    // error.
    if (!Has(key)) return std::string(fallback);
    return GetString(key);
}

int32_t JsonObject::GetInt(std::string_view key) const {
    const JsonValue* v = Find(key);
    if (v == nullptr || !v->IsNumber()) throw Missing(key, "entier");
    const double d = v->NumberValue();
    // NaN fails both comparisons; -2147483648 is refused on purpose (symmetric range).
    if (!(d == std::floor(d)) || !(std::fabs(d) <= 2147483647.0)) throw Missing(key, "entier");
    return static_cast<int32_t>(d);
}

int32_t JsonObject::GetInt(std::string_view key, int32_t fallback) const {
    if (!Has(key)) return fallback;
    return GetInt(key);
}

bool JsonObject::GetBool(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    // Has has just found the key, so Find cannot return nullptr here.
    const bool* b = Find(key)->AsBool();
    if (b == nullptr) throw Missing(key, "booléen");
    return *b;
}

UtcTime JsonObject::GetDate(std::string_view key) const {
    const JsonValue* v = Find(key);
    if (v == nullptr || !v->IsString()) throw Missing(key, "date");
    const std::optional<UtcTime> date = ParseInvariantDate(*v->AsString());
    // A text that is not a date raises the same error as a missing field.
    if (!date) throw Missing(key, "date");
    return *date;
}

const JsonArray& JsonObject::GetList(std::string_view key) const {
    const JsonValue* v = Find(key);
    if (v == nullptr || !v->IsArray()) throw Missing(key, "tableau");
    return *v->AsArray();
}

std::span<const JsonValue> JsonObject::GetList(std::string_view key, std::span<const JsonValue> fallback) const {
    // The span only refers to the fallback's elements, so the caller must keep them alive.
    if (!Has(key)) return fallback;
    return GetList(key);
}

JsonArray& JsonObject::GetList(std::string_view key) {
    JsonValue* v = Find(key);
    JsonArray* list = v == nullptr ? nullptr : v->AsArray();
    if (list == nullptr) throw Missing(key, "tableau");
    return *list;
}

std::span<JsonValue> JsonObject::GetList(std::string_view key, std::span<JsonValue> fallback) {
    if (!Has(key)) return fallback;
    return GetList(key);
}

JsonObject& JsonObject::GetObject(std::string_view key) {
    JsonValue* v = Find(key);
    JsonObject* child = v == nullptr ? nullptr : v->AsObject();
    if (child == nullptr) throw Missing(key, "objet");
    // The name is given once, on first access, and kept. Under "deck", key "stats" becomes "deck >
    // stats". A parent named later does not rename its children, so set the root's Context before
    // going down.
    if (child->Context().empty()) {
        const std::string& context = Context();
        child->SetContext(context.empty() ? std::string(key) : context + " > " + std::string(key));
    }
    return *child;
}

std::string JsonObject::FormatDate(UtcTime date) {
    const CivilDateTime c = date.ToCivil();
    // Integer division drops the rest: a fraction of .1239999 is written as .123.
    const int millisecond = static_cast<int>(c.subSecondTicks / Duration::TicksPerMillisecond);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, millisecond);
    return buffer;
}

double JsonValue::NumberValue() const {
    if (const double* d = std::get_if<double>(&_v)) return *d;
    if (const int32_t* i = std::get_if<int32_t>(&_v)) return *i;
    // Above 2^53 the conversion may round: 9007199254740993 becomes 9007199254740992.
    if (const int64_t* l = std::get_if<int64_t>(&_v)) return static_cast<double>(*l);
    // This 0 looks like a real zero, so callers test IsNumber first, as GetInt does.
    return 0;
}

}  // namespace ZimbryCards::Core
