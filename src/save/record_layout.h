// A save record described once: its fields in order, each with its name, how it is written and how
// it is read back. The writer and the reader walk the same table, so a field is read from the
// position it was written at, and every value read is checked against its range beside its name.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "save/record_fields.h"

namespace record {

// The range of a stored integer. A value outside it is brought to the nearer end, or, for a field
// that names something that must exist (a cell, an entry of a list), refuses the record.
struct IntRange {
  int lo;
  int hi;
  bool refuse = false;
};

// Counters and totals that the game counts on from a stored value: far enough from the edge of an
// int that no game adds its way past it.
inline constexpr int kCounterLimit = 1'000'000;
inline constexpr IntRange kCount{0, kCounterLimit};
inline constexpr IntRange kSignedCount{-kCounterLimit, kCounterLimit};
// Tallies that only ever grow by a few at a time and enter no formula: kills, damage, food eaten.
inline constexpr IntRange kTally{0, 1'000'000'000};

// `value` brought into the range; false when it lies outside a range that refuses.
inline bool FitInRange(int& value, const IntRange& range) {
  if (value >= range.lo && value <= range.hi) return true;
  if (range.refuse) return false;
  value = std::clamp(value, range.lo, range.hi);
  return true;
}

// A value's range as a reason for refusing its record.
inline std::string OutOfRange(std::string_view record, std::string_view field) {
  return fmt::format("{} holds a {} out of its range", record, field);
}

// For records that need nothing beside their own text.
struct NoContext {};

// What a reader of one field is handed.
template <class Context>
struct FieldText {
  std::string_view text;
  const Context& context;
  std::string& reason;  // set when the field refuses its record
};

template <class T, class Context = NoContext>
struct Field {
  std::string_view name;
  std::function<std::string(const T&, const Context&)> write;
  // Sets the field from its text; false to refuse the record (with a reason, or the record's own).
  std::function<bool(T&, const FieldText<Context>&)> read;
};

template <class T, class Context = NoContext>
class Layout {
 public:
  // `what` names one such record in a reason ("a survivor record"); the first `required` fields
  // are in every record, the others only in records written after they were added.
  Layout(std::string_view what, std::size_t required, std::vector<Field<T, Context>> fields,
         char separator = ';')
      : what_(what), required_(required), fields_(std::move(fields)), separator_(separator) {}

  std::size_t Size() const { return fields_.size(); }
  std::size_t Required() const { return required_; }

  // The position of the field of this name; the number of fields for a name that is not there.
  std::size_t IndexOf(std::string_view name) const {
    const auto it = std::find_if(fields_.begin(), fields_.end(),
                                 [name](const Field<T, Context>& f) { return f.name == name; });
    return static_cast<std::size_t>(it - fields_.begin());
  }

  std::string Write(const T& value, const Context& context = {}) const {
    std::string text;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      if (i > 0) text += separator_;
      text += fields_[i].write(value, context);
    }
    return text;
  }

  // Reads the fields the record holds into `into`; false, with the reason, for a record cut short
  // before its required fields, or a field that refuses it.
  bool Read(std::span<const std::string_view> texts, T& into, const Context& context,
            std::string& reason) const {
    if (texts.size() < required_) {
      reason = fmt::format("{} is cut short", what_);
      return false;
    }
    const std::size_t n = std::min(texts.size(), fields_.size());
    for (std::size_t i = 0; i < n; ++i) {
      reason.clear();
      if (!fields_[i].read(into, FieldText<Context>{texts[i], context, reason})) {
        if (reason.empty()) reason = OutOfRange(what_, fields_[i].name);
        return false;
      }
    }
    reason.clear();
    return true;
  }

  bool Read(std::string_view text, T& into, const Context& context, std::string& reason) const {
    const auto texts = Split(text, separator_);
    return Read(std::span<const std::string_view>(texts), into, context, reason);
  }

 private:
  std::string_view what_;
  std::size_t required_;
  std::vector<Field<T, Context>> fields_;
  char separator_;
};

// An int member: written in decimal, read when it parses (kept otherwise), then fitted to its range.
template <class T, class Context = NoContext>
Field<T, Context> IntField(std::string_view name, int T::*member, IntRange range) {
  return {name, [member](const T& v, const Context&) { return fmt::format("{}", v.*member); },
          [member, range](T& v, const FieldText<Context>& f) {
            auto value = ParseInt(f.text);
            if (!value) return true;
            if (!FitInRange(*value, range)) return false;
            v.*member = *value;
            return true;
          }};
}

// A bool member: "True" or "False"; anything but "True" reads as false.
template <class T, class Context = NoContext>
Field<T, Context> BoolField(std::string_view name, bool T::*member) {
  return {name, [member](const T& v, const Context&) { return std::string(Bool(v.*member)); },
          [member](T& v, const FieldText<Context>& f) {
            v.*member = ParseBool(f.text);
            return true;
          }};
}

// A float member: read when it is a finite number (kept otherwise), then brought into its range.
template <class T, class Context = NoContext>
Field<T, Context> RealField(std::string_view name, float T::*member, float lo, float hi) {
  return {name, [member](const T& v, const Context&) { return Real(v.*member); },
          [member, lo, hi](T& v, const FieldText<Context>& f) {
            if (const auto value = ParseReal(f.text)) v.*member = std::clamp(*value, lo, hi);
            return true;
          }};
}

// A text member, as it stands.
template <class T, class Context = NoContext>
Field<T, Context> TextField(std::string_view name, std::string T::*member) {
  return {name, [member](const T& v, const Context&) { return v.*member; },
          [member](T& v, const FieldText<Context>& f) {
            v.*member = std::string(f.text);
            return true;
          }};
}

}  // namespace record
