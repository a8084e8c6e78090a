// An ordered list of removable things (places) that keeps each one at its address while others
// come and go, and hands out handles that can tell when their thing has been removed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

template <class T>
class StableList {
  struct Entry {
    std::uint32_t id;
    std::unique_ptr<T> value;
  };

 public:
  struct Handle {
    std::uint32_t id = 0;  // 0 is none
    bool IsNone() const { return id == 0; }
    friend bool operator==(Handle, Handle) = default;
  };

  template <class Inner>
  class Iterator {
   public:
    using difference_type = std::ptrdiff_t;
    using value_type = T;
    Iterator() = default;
    explicit Iterator(Inner it) : it_(it) {}
    auto& operator*() const { return *it_->value; }
    auto* operator->() const { return it_->value.get(); }
    Iterator& operator++() {
      ++it_;
      return *this;
    }
    Iterator operator++(int) { return Iterator(it_++); }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    Inner it_{};
  };

  StableList() = default;
  StableList(const StableList&) = delete;
  StableList& operator=(const StableList&) = delete;
  StableList(StableList&&) noexcept = default;
  StableList& operator=(StableList&&) noexcept = default;

  // Appends a thing at the end of the list.
  T& Add(T value = T{}) {
    entries_.push_back({nextId_++, std::make_unique<T>(std::move(value))});
    return *entries_.back().value;
  }

  // Removes a thing; the others keep their order and addresses. Nothing happens for a stranger.
  void Remove(const T& value) {
    std::erase_if(entries_, [&value](const Entry& e) { return e.value.get() == &value; });
  }

  Handle HandleOf(const T& value) const {
    const auto it = FindEntry(value);
    return it == entries_.end() ? Handle{} : Handle{it->id};
  }

  // The thing of a handle, or none once it has been removed.
  T* Find(Handle handle) const {
    if (handle.IsNone()) return nullptr;
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [handle](const Entry& e) { return e.id == handle.id; });
    return it == entries_.end() ? nullptr : it->value.get();
  }

  // A thing's position in the list, as records store it; -1 for a stranger.
  int IndexOf(const T& value) const {
    const auto it = FindEntry(value);
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  T& operator[](std::size_t i) { return *entries_[i].value; }
  const T& operator[](std::size_t i) const { return *entries_[i].value; }
  T* At(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < entries_.size()
               ? entries_[static_cast<std::size_t>(i)].value.get()
               : nullptr;
  }

  auto begin() { return Iterator<typename std::vector<Entry>::iterator>(entries_.begin()); }
  auto end() { return Iterator<typename std::vector<Entry>::iterator>(entries_.end()); }
  auto begin() const { return Iterator<typename std::vector<Entry>::const_iterator>(entries_.begin()); }
  auto end() const { return Iterator<typename std::vector<Entry>::const_iterator>(entries_.end()); }

 private:
  auto FindEntry(const T& value) const {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&value](const Entry& e) { return e.value.get() == &value; });
  }

  std::vector<Entry> entries_;
  std::uint32_t nextId_ = 1;
};
