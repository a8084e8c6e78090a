/*
 * Translates between a table of typed values and its text form, one line for each tag with tabs
 * between tag, type and value. Encoding escapes tags and strings, so that no tab or line break
 * inside them can be mistaken for a separator. Decoding splits each line at its tabs, undoes the
 * escapes and parses the value by its type word. A line that does not parse is counted and passed
 * over, and the rest is still read.
 */
#include "engine/store/store_format.h"

#include <charconv>
#include <optional>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kHeader = "# Stragglers data: tag, type and value on each line\n";

void AppendEscaped(std::string& out, std::string_view text) {
  constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        // Byte 0x1b becomes \x1b. The test is on the unsigned byte, so bytes from 0x80 up, as in
        // UTF-8 text, pass through unchanged and stay readable.
        if (byte < 0x20 || byte == 0x7f) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += c;
        }
    }
  }
}

// Strict: an unknown escape, or a backslash at the very end, makes the whole text unreadable
// instead of being guessed at.
std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        unsigned value = 0;
        // i stands on the x and both digits must follow. In \x1b, four characters long, i is 1 and
        // the last digit is at 3, which just fits.
        if (i + 2 >= text.size()) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // The check of the end rejects a pair like 1g, where parsing stops after one digit.
        if (error != std::errc{} || end != text.data() + i + 3) return std::nullopt;
        out += static_cast<char>(value);
        i += 2;
        break;
      }
      default: return std::nullopt;
    }
  }
  return out;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: 12abc, a leading space and an int out of range all give
  // nothing.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

template <class Number>
void AppendNumber(std::string& out, Number value) {
  char buffer[64];
  // to_chars ignores the locale and writes the shortest digits that read back as the same float,
  // so 0.1f is stored as 0.1.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, error == std::errc{} ? end : buffer);
}

// The type words written here must match those that ParseValue tests for, or the saved values
// would no longer load.
struct AppendValue {
  std::string& out;
  void operator()(bool value) const { out += value ? "bool\ttrue" : "bool\tfalse"; }
  void operator()(int value) const {
    out += "int\t";
    AppendNumber(out, value);
  }
  void operator()(float value) const {
    out += "float\t";
    AppendNumber(out, value);
  }
  void operator()(const std::string& value) const {
    out += "string\t";
    AppendEscaped(out, value);
  }
};

std::optional<StoreValue> ParseValue(std::string_view type, std::string_view text) {
  if (type == "bool") {
    if (text == "true") return StoreValue{true};
    if (text == "false") return StoreValue{false};
  } else if (type == "int") {
    if (auto value = ParseNumber<int>(text)) return StoreValue{*value};
  } else if (type == "float") {
    if (auto value = ParseNumber<float>(text)) return StoreValue{*value};
  } else if (type == "string") {
    if (auto value = Unescaped(text)) return StoreValue{std::move(*value)};
  }
  return std::nullopt;
}

}  // namespace

// The table is sorted, so equal tables give the same text.
std::string EncodeStoreFile(const StoreTable& table) {
  std::string out(kHeader);
  for (const auto& [tag, value] : table) {
    AppendEscaped(out, tag);
    out += '\t';
    std::visit(AppendValue{out}, value);
    out += '\n';
  }
  return out;
}

StoreTable DecodeStoreFile(std::string_view text, int* unreadable) {
  StoreTable table;
  int bad = 0;
  while (!text.empty()) {
    const std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    // A last line without a line break is still read, and leaves the text empty to end the loop.
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    // The encoder escapes carriage returns, so a bare one here comes from an editor's line
    // endings, not from a value.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t first = line.find('\t');
    // In volume, float, 0.5 the tabs are at 6 and 12, so the type is the 5 characters from 7 and
    // the value starts at 13. Any later tab belongs to the value.
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos) {
      ++bad;
      continue;
    }
    auto tag = Unescaped(line.substr(0, first));
    auto value = ParseValue(line.substr(first + 1, second - first - 1), line.substr(second + 1));
    if (!tag || !value) {
      ++bad;
      continue;
    }
    // When a tag appears twice, the later line wins.
    table.insert_or_assign(std::move(*tag), std::move(*value));
  }
  if (unreadable) *unreadable = bad;
  return table;
}

}  // namespace engine
