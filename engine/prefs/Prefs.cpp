/*
 * Keeps all preferences in one static Store and writes changes to the database in batches. Setters
 * and DeleteKey change the map and queue the entry through MarkDirty; CommitFrame turns the queue
 * into one Write and, once that succeeds, SettleChanges marks the entries saved. Getters look only
 * at the map. Open and OpenInMemory first close the current store, which saves it, and then fill
 * an emptied one through Load.
 */
#include "engine/prefs/Prefs.h"

#include <bit>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.sqlite";

// A deleted key stays in the map without a value until its delete is saved, so readers must check
// value as well as the key's presence.
struct Entry {
    std::optional<PrefValue> value;  // empty: deleted, the delete not yet saved
    bool dirty = false;
};

using EntryMap = std::map<std::string, Entry, std::less<>>;

// An entry's dirty flag is set exactly while its iterator is in the dirty list. The list may hold
// iterators because std::map keeps them valid when other entries are inserted or erased.
struct Store {
    EntryMap entries;
    // Changed entries in the order of their first change this frame; reserved once so a frame
    // of writes to known keys allocates nothing.
    std::vector<EntryMap::iterator> dirty;
    // Refilled by each commit; its value pointers lead into entries, so they are good only until
    // those entries change.
    std::vector<PrefsDatabase::Change> batch;
    bool clearPending = false;
    bool open = false;
    bool warnedClosed = false;
    std::unique_ptr<PrefsDatabase> database;
    uint64_t commits = 0;
    std::string lastFailure;
};

Store& TheStore() {
    static Store store;
    return store;
}

void Reset(Store& store) {
    store.database.reset();
    store.entries.clear();
    store.dirty.clear();
    store.clearPending = false;
    store.open = false;
    store.warnedClosed = false;
    store.commits = 0;
    store.lastFailure.clear();
}

// Loaded entries start clean, so opening a store causes no write. The open flag is set even
// without a database, which limits Put's warning to writes made before an open or after Close.
void Load(Store& store, std::vector<PrefEntry> stored) {
    for (PrefEntry& entry : stored) {
        store.entries.emplace(std::move(entry.key), Entry{std::move(entry.value), false});
    }
    store.dirty.reserve(256);
    store.batch.reserve(256);
    store.open = true;
}

// Null for a key that is absent, deleted or of another type. The pointer leads into the map, so
// callers copy the value at once.
template <typename T>
[[nodiscard]] const T* Find(std::string_view key) {
    const Store& store = TheStore();
    const auto it = store.entries.find(key);
    if (it == store.entries.end() || !it->second.value) {
        return nullptr;
    }
    return std::get_if<T>(&*it->second.value);
}

// Queues an entry at most once. Setting a key and deleting it in the same frame sends one change,
// the delete, since the commit reads the final value.
void MarkDirty(Store& store, EntryMap::iterator it) {
    if (!it->second.dirty) {
        it->second.dirty = true;
        store.dirty.push_back(it);
    }
}

// Bitwise for floats, so -0 and NaN are stored as given.
template <typename T, typename V>
[[nodiscard]] bool SameValue(const T& stored, const V& value) {
    // With == a NaN would differ from itself and be saved again on each set, while 0 written over
    // -0 would be dropped as unchanged.
    if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<uint32_t>(stored) == std::bit_cast<uint32_t>(value);
    } else {
        return stored == value;
    }
}

template <typename T, typename V>
void Put(std::string_view key, const V& value) {
    Store& store = TheStore();
    if (!store.open && !store.warnedClosed) {
        store.warnedClosed = true;
        Log::Warn("Prefs: \"{}\" written while no store is open; it will not be saved", key);
    }
    auto it = store.entries.find(key);
    if (it == store.entries.end()) {
        it = store.entries.emplace(std::string(key), Entry{}).first;
    }
    std::optional<PrefValue>& slot = it->second.value;
    // Writing the same value of the same type queues nothing, so code may set a key every frame
    // without causing commits. Int 1 over float 1 does count as a change.
    if (slot && std::holds_alternative<T>(*slot) && SameValue(std::get<T>(*slot), value)) {
        return;
    }
    slot.emplace(std::in_place_type<T>, value);
    MarkDirty(store, it);
}

// The frame's changes are in the database (or there is none to hold them).
void SettleChanges(Store& store) {
    for (const EntryMap::iterator it : store.dirty) {
        if (it->second.value) {
            it->second.dirty = false;
        } else {
            // Erasing invalidates only this iterator, and the list holds each entry once, so the
            // rest of the loop is unaffected.
            store.entries.erase(it);
        }
    }
    store.dirty.clear();
    store.clearPending = false;
}

void ReportFailure(Store& store, const std::string& failure) {
    // Every frame retries; one line per distinct failure keeps the log readable.
    if (failure == store.lastFailure) {
        return;
    }
    store.lastFailure = failure;
    Log::Error(
        "Prefs: cannot save {} change(s) to {}: {}; keeping them in memory and retrying "
        "every frame",
        store.dirty.size(), store.database->Name(), failure);
}

}  // namespace

bool Prefs::Open(const std::filesystem::path& dir) {
    // Must come before loading: it saves the old store's changes and empties the map, where
    // emplace would otherwise keep old values over loaded ones.
    Close();
    Store& store = TheStore();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        Log::Error("Prefs: cannot create the data folder {}: {}; progress will not be saved",
                   dir.string(), error.message());
        Load(store, {});
        return false;
    }
    std::vector<PrefEntry> stored;
    store.database = PrefsDatabase::OpenFile(dir / kFileName, stored);
    if (store.database) {
        Log::Debug("Prefs: opened {} ({} keys)", store.database->Name(), stored.size());
    }
    Load(store, std::move(stored));
    return store.database != nullptr;
}

bool Prefs::Exists(const std::filesystem::path& dir) {
    std::error_code error;
    return std::filesystem::exists(dir / kFileName, error);
}

void Prefs::OpenInMemory() {
    Close();
    Store& store = TheStore();
    store.database = PrefsDatabase::OpenInMemory();
    Load(store, {});
}

void Prefs::Close() {
    Store& store = TheStore();
    // Saving has to precede Reset, which drops the database and the queue together. Changes that
    // still fail here are lost with the map.
    if (store.database && !Save()) {
        Log::Error("Prefs: closing {} with {} unsaved change(s)", store.database->Name(),
                   store.dirty.size());
    }
    Reset(store);
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* value = Find<int32_t>(key);
    return value != nullptr ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(defaultValue);
}

bool Prefs::HasKey(std::string_view key) {
    const Store& store = TheStore();
    const auto it = store.entries.find(key);
    return it != store.entries.end() && it->second.value.has_value();
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    Put<int32_t>(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Put<float>(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put<std::string>(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = TheStore();
    const auto it = store.entries.find(key);
    if (it == store.entries.end() || !it->second.value) {
        return;
    }
    // Only the value goes; the entry stays so that the commit still has the key to delete.
    // SettleChanges erases it afterwards.
    it->second.value.reset();
    MarkDirty(store, it);
}

void Prefs::DeleteAll() {
    Store& store = TheStore();
    store.entries.clear();
    // The queued iterators died with the map's entries, so the list must be emptied too. Setting
    // one key after this leaves a batch of that key alone, sent with the clear flag.
    store.dirty.clear();
    // Always sent: it also clears stored rows that were ignored at load.
    store.clearPending = true;
}

bool Prefs::Save() {
    CommitFrame();
    const Store& store = TheStore();
    return store.database && store.dirty.empty() && !store.clearPending;
}

void Prefs::CommitFrame() {
    Store& store = TheStore();
    if (store.dirty.empty() && !store.clearPending) {
        return;
    }
    if (!store.database) {
        // Without a database the changes are settled as if saved; otherwise the queue would keep
        // growing and deleted entries would never leave the map.
        SettleChanges(store);
        return;
    }
    store.batch.clear();
    for (const EntryMap::iterator it : store.dirty) {
        const std::optional<PrefValue>& value = it->second.value;
        // A null value pointer stands for a delete.
        store.batch.push_back({it->first, value ? &*value : nullptr});
    }
    if (const auto failure = store.database->Write(store.clearPending, store.batch)) {
        ReportFailure(store, *failure);
        // Returning before SettleChanges keeps the queue, the deleted entries and the clear flag
        // for the next try. Two changes that failed and one to another key go out next time as a
        // batch of three.
        return;
    }
    ++store.commits;
    if (!store.lastFailure.empty()) {
        store.lastFailure.clear();
        Log::Info("Prefs: saving to {} works again", store.database->Name());
    }
    SettleChanges(store);
}

std::vector<PrefEntry> Prefs::Entries() {
    std::vector<PrefEntry> entries;
    for (const auto& [key, entry] : TheStore().entries) {
        if (entry.value) {
            entries.push_back({key, *entry.value});
        }
    }
    return entries;
}

uint64_t Prefs::CommitCount() {
    return TheStore().commits;
}

}  // namespace engine
