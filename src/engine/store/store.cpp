/*
 * Keeps each file's table in memory and passes changes on to the background writer. Open reads a
 * file at its first use and keeps the entry, and every load, save and batch goes through it.
 * Single saves and deletes go through Change, which queues the encoded table without waiting,
 * while Commit and Flush wait for the outcome. Each File remembers its last ticket, by which
 * Commit and Update learn of a failure and mark the file as changed, to be written again.
 */
#include "engine/store/store.h"

#include "engine/log/log.h"
#include "engine/store/file_writer.h"

namespace engine {

namespace {

// File names come from the game, never from the player; still, a name stays inside the folder.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// There is no conversion between types: an int read as a float gives nothing.
template <class T>
std::optional<T> As(const StoreValue* value) {
  if (!value) return std::nullopt;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  return std::nullopt;
}

}  // namespace

Store::Store(std::filesystem::path folder, Seconds retryInterval)
    : folder_(std::move(folder)), retryInterval_(retryInterval), writer_(std::make_unique<FileWriter>()) {}

// Runs while writer_ still exists, as members are destroyed only after this body.
Store::~Store() { Flush(); }

// The returned pointers stay good while other files are opened, because a map does not move its
// entries.
Store::File* Store::Open(std::string_view file, const std::string** name) {
  if (!IsPlainFileName(file)) {
    log::Error("Not a file name for the store: \"{}\"", file);
    return nullptr;
  }
  if (auto found = files_.find(file); found != files_.end()) {
    if (name) *name = &found->first;
    return &found->second;
  }
  // Added before reading, so a file that is missing also gets an entry, with an empty table, and
  // the disk is not asked again.
  const auto [entry, added] = files_.try_emplace(std::string(file));
  if (name) *name = &entry->first;
  File& opened = entry->second;
  if (const auto text = ReadRegularFile(folder_ / file)) {
    int unreadable = 0;
    opened.table = DecodeStoreFile(*text, &unreadable);
    if (unreadable > 0) log::Warning("{} lines of {} could not be read", unreadable, file);
  }
  return &opened;
}

const StoreValue* Store::Find(std::string_view file, std::string_view tag) {
  File* opened = Open(file);
  if (!opened) return nullptr;
  const auto found = opened->table.find(tag);
  return found == opened->table.end() ? nullptr : &found->second;
}

bool Store::Put(File& file, std::string_view tag, StoreValue value) {
  if (auto found = file.table.find(tag); found != file.table.end()) {
    // Equal means the same type and value, so saving what is already held costs no write, while an
    // int 1 replaced by a float 1 does count as a change.
    if (found->second == value) return false;
    found->second = std::move(value);
  } else {
    file.table.emplace(std::string(tag), std::move(value));
  }
  return true;
}

bool Store::Erase(File& file, std::string_view tag) {
  const auto found = file.table.find(tag);
  if (found == file.table.end()) return false;
  file.table.erase(found);
  return true;
}

void Store::Change(std::string_view file, std::string_view tag, std::optional<StoreValue> value) {
  const std::string* name = nullptr;
  File* opened = Open(file, &name);
  if (!opened) return;
  if (value ? Put(*opened, tag, std::move(*value)) : Erase(*opened, tag)) Write(*name, *opened);
}

bool Store::Exists(std::string_view file, std::string_view tag) { return Find(file, tag) != nullptr; }

std::vector<std::string> Store::TagsStartingWith(std::string_view file, std::string_view prefix) {
  std::vector<std::string> tags;
  const File* opened = Open(file);
  if (!opened) return tags;
  // The table is sorted, so the matching tags stand side by side from lower_bound on, and the
  // first mismatch ends the search. An empty prefix gives every tag.
  for (auto it = opened->table.lower_bound(prefix);
       it != opened->table.end() && it->first.starts_with(prefix); ++it)
    tags.push_back(it->first);
  return tags;
}

// Answers from memory, so a file counts as soon as a tag is saved, and one without tags does not
// count even if it is on the disk.
bool Store::HasFile(std::string_view file) {
  const File* opened = Open(file);
  return opened && !opened->table.empty();
}

std::optional<bool> Store::LoadBool(std::string_view file, std::string_view tag) {
  return As<bool>(Find(file, tag));
}
std::optional<int> Store::LoadInt(std::string_view file, std::string_view tag) {
  return As<int>(Find(file, tag));
}
std::optional<float> Store::LoadFloat(std::string_view file, std::string_view tag) {
  return As<float>(Find(file, tag));
}
std::optional<std::string> Store::LoadString(std::string_view file, std::string_view tag) {
  return As<std::string>(Find(file, tag));
}

void Store::SaveBool(std::string_view file, std::string_view tag, bool value) { Change(file, tag, value); }
void Store::SaveInt(std::string_view file, std::string_view tag, int value) { Change(file, tag, value); }
void Store::SaveFloat(std::string_view file, std::string_view tag, float value) { Change(file, tag, value); }
void Store::SaveString(std::string_view file, std::string_view tag, std::string_view value) {
  Change(file, tag, std::string(value));
}

void Store::DeleteTag(std::string_view file, std::string_view tag) { Change(file, tag, std::nullopt); }

void Store::DeleteFile(std::string_view file) {
  File* opened = Open(file);
  if (!opened) return;
  opened->table.clear();
  opened->changed = false;
  opened->ticket = writer_->Queue(folder_ / file, std::nullopt);
}

// The table is encoded here, on the caller's thread, so the writer gets its own text and never
// touches a table that may change meanwhile. The changed flag is cleared at handing over, before
// the outcome is known.
std::uint64_t Store::Write(const std::string& name, File& file) {
  file.changed = false;
  file.ticket = writer_->Queue(folder_ / name, EncodeStoreFile(file.table));
  return file.ticket;
}

StoreBatch Store::Batch(std::string_view file) { return StoreBatch(*this, file); }

bool Store::Commit(std::string_view file) {
  const std::string* name = nullptr;
  File* opened = Open(file, &name);
  if (!opened) return false;
  // Unchanged since its last write, perhaps in the background: report how that went.
  const std::uint64_t ticket = opened->changed ? Write(*name, *opened) : opened->ticket;
  // Ticket 0 means that nothing has been written or deleted since the file was opened, so there is
  // nothing to wait for.
  const bool ok = ticket == 0 || writer_->Wait(ticket);
  if (!ok) opened->changed = true;  // tried again at the next flush
  return ok;
}

bool Store::Flush() {
  bool ok = true;
  // Commit stands before ok, so that a failure does not keep the remaining files from being
  // written.
  for (const auto& entry : files_) ok = Commit(entry.first) && ok;
  writer_->WaitForAll();
  return ok;
}

void Store::Update(Seconds now) {
  if (now - lastRetry_ < retryInterval_) return;
  lastRetry_ = now;
  for (auto& [name, file] : files_) {
    // A job still in the queue gives an empty optional, which is not equal to false, so it is left
    // alone.
    if (file.ticket != 0 && writer_->Result(file.ticket) == false) file.changed = true;  // failed: again
    if (file.changed) Write(name, file);
  }
}

void Store::WaitForWrites() { writer_->WaitForAll(); }

// Changes apply in the order they were added, so the last one for a tag wins. The file is marked
// as changed even if no value differs, so this writes it and waits for the disk. After success the
// batch is empty and can be filled again.
bool StoreBatch::Commit() {
  Store::File* opened = store_->Open(file_);
  if (!opened) return false;
  for (auto& [tag, value] : changes_) {
    if (value) {
      store_->Put(*opened, tag, std::move(*value));
    } else {
      store_->Erase(*opened, tag);
    }
  }
  changes_.clear();
  opened->changed = true;
  return store_->Commit(file_);
}

}  // namespace engine
