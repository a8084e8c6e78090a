// The key-value store of the user's data folder: typed values addressed by a file name and a tag,
// held in memory and kept in readable text files. Each save or delete changes memory and hands the
// whole file to the background writer at once, so a kill a moment later loses nothing that was
// handed over; a batch does the same at its commit. A write that failed is tried again, at most
// once per retry interval. A tag that is missing, unreadable or of another type loads as nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/store_format.h"
#include "engine/store/store_value.h"
#include "engine/time/clock.h"

namespace engine {

class FileWriter;
class StoreBatch;

class Store {
 public:
  // `folder` is the user's data folder (the platform's preference path, or a test's own folder).
  explicit Store(std::filesystem::path folder, Seconds retryInterval = Seconds{2});
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store();  // writes every changed file

  const std::filesystem::path& Folder() const { return folder_; }

  // Whether the file holds the tag, of any type.
  bool Exists(std::string_view file, std::string_view tag);
  // Whether the file holds any tag.
  bool HasFile(std::string_view file);
  // Every tag of the file that begins with `prefix`, in order.
  std::vector<std::string> TagsStartingWith(std::string_view file, std::string_view prefix);

  std::optional<bool> LoadBool(std::string_view file, std::string_view tag);
  std::optional<int> LoadInt(std::string_view file, std::string_view tag);
  std::optional<float> LoadFloat(std::string_view file, std::string_view tag);
  std::optional<std::string> LoadString(std::string_view file, std::string_view tag);

  void SaveBool(std::string_view file, std::string_view tag, bool value);
  void SaveInt(std::string_view file, std::string_view tag, int value);
  void SaveFloat(std::string_view file, std::string_view tag, float value);
  void SaveString(std::string_view file, std::string_view tag, std::string_view value);

  void DeleteTag(std::string_view file, std::string_view tag);
  // Empties the file in memory and removes it from the disk.
  void DeleteFile(std::string_view file);

  // Many writes and deletes of one file that change it together on Commit, or not at all.
  StoreBatch Batch(std::string_view file);

  // Writes the file now, if it has changed; false when writing failed.
  bool Commit(std::string_view file);
  // Writes every changed file now and waits for the background writes; false when one failed.
  bool Flush();
  // Once a frame: hands a file whose write failed to the writer again when the interval has passed.
  void Update(Seconds now);
  // Waits until the background writes asked for so far are on the disk.
  void WaitForWrites();

 private:
  friend class StoreBatch;
  struct File {
    StoreTable table;
    bool changed = false;
    std::uint64_t ticket = 0;  // the file's last write or delete
  };
  std::uint64_t Write(const std::string& name, File& file);
  // The file by its name, read from the disk on first use; null for a name that is not a plain
  // file name. `name` receives the key that the file is held under.
  File* Open(std::string_view file, const std::string** name = nullptr);
  const StoreValue* Find(std::string_view file, std::string_view tag);
  // Changes memory only; true when the value differs from what was held.
  bool Put(File& file, std::string_view tag, StoreValue value);
  bool Erase(File& file, std::string_view tag);
  // Changes the file and hands it to the writer.
  void Change(std::string_view file, std::string_view tag, std::optional<StoreValue> value);

  std::filesystem::path folder_;
  Seconds retryInterval_;
  Seconds lastRetry_{0};
  std::map<std::string, File, std::less<>> files_;
  std::unique_ptr<FileWriter> writer_;
};

class StoreBatch {
 public:
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;
  StoreBatch(StoreBatch&&) = default;

  void SaveBool(std::string_view tag, bool value) { Add(tag, StoreValue{value}); }
  void SaveInt(std::string_view tag, int value) { Add(tag, StoreValue{value}); }
  void SaveFloat(std::string_view tag, float value) { Add(tag, StoreValue{value}); }
  void SaveString(std::string_view tag, std::string_view value) { Add(tag, StoreValue{std::string(value)}); }
  void DeleteTag(std::string_view tag) { changes_.emplace_back(std::string(tag), std::nullopt); }

  // Applies every change and writes the file; false when writing failed (memory holds the changes).
  bool Commit();

 private:
  friend class Store;
  StoreBatch(Store& store, std::string_view file) : store_(&store), file_(file) {}
  void Add(std::string_view tag, StoreValue value) {
    changes_.emplace_back(std::string(tag), std::move(value));
  }

  Store* store_;
  std::string file_;
  std::vector<std::pair<std::string, std::optional<StoreValue>>> changes_;
};

}  // namespace engine
