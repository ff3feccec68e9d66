/*
 * Converts the registry between its in-memory form and a line-based text. After a header line, a K
 * line opens a key and the V lines after it add values to that key, with tabs between fields.
 * Escaping keeps tabs and line breaks out of paths, names and strings, so Parse can split first
 * and unescape afterwards. Parse is all or nothing: one malformed line rejects the whole text.
 * Serialise must write only what Parse accepts, so a change to one needs the matching change in
 * the other.
 */
#include "platform/core/RegistryFormat.hpp"

#include "platform/core/Text.hpp"

namespace platform::registry::format {
namespace {

constexpr std::string_view kHeader = "LumivarRegistry 1";
constexpr char kHex[] = "0123456789abcdef";

// Both cases are read, though Serialise writes lower case; -1 marks any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The percent sign is escaped too, or a stored "%41" would read back as "A". A tab becomes "%09".
// Bytes from 0x80 up pass unchanged, which leaves UTF-8 text readable in the file.
void AppendEscaped(std::string& out, std::string_view field) {
    for (const char c : field) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte == '%' || byte < 0x20 || byte == 0x7F) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
}

std::optional<std::string> Unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const auto byte = static_cast<uint8_t>(field[i]);
        if (byte < 0x20 || byte == 0x7F) return std::nullopt;  // raw control bytes never appear
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        // An escape needs three characters counting the percent sign, so a field ending in "%4" is
        // rejected before the reads below could pass its end.
        if (field.size() - i < 3) return std::nullopt;
        const int high = HexDigit(field[i + 1]);
        const int low = HexDigit(field[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop steps over the percent sign. "%41" thus adds one byte, 4
        // * 16 + 1 = 65.
        i += 2;
    }
    return out;
}

std::optional<std::vector<uint8_t>> ParseHexBytes(std::string_view hex) {
    // Two digits make one byte, so an odd count means a damaged field. An empty field is a valid
    // block of no bytes.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return bytes;
}

std::optional<uint32_t> ParseDword(std::string_view hex) {
    // Exactly eight digits fill 32 bits, so the sum below cannot overflow.
    if (hex.size() != 8) return std::nullopt;
    uint32_t value = 0;
    for (const char c : hex) {
        const int digit = HexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

// There is at least one field, even for an empty line, which lets Parse read fields[0] unchecked.
// A tab at the end yields an empty last field; an empty string value depends on this to keep its
// four fields. The views point into the line and live no longer than its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// A path listed twice, in whatever case, continues the first record instead of making a second one
// that lookups would never reach. The reference holds until another key is added.
Key& FindOrAddKey(Contents& contents, const std::string& path) {
    for (Key& key : contents.keys)
        if (text::EqualsNoCaseUtf8(key.path, path)) return key;
    contents.keys.push_back(Key{path, {}});
    return contents.keys.back();
}

// When a key lists a name twice, the later value wins but the first spelling stays.
void PutValue(Key& key, Value value) {
    for (Value& existing : key.values) {
        if (text::EqualsNoCaseUtf8(existing.name, value.name)) {
            value.name = std::move(existing.name);
            existing = std::move(value);
            return;
        }
    }
    key.values.push_back(std::move(value));
}

std::optional<Value> ParseValue(const std::vector<std::string_view>& fields) {
    // The fields are the V mark, name, kind letter and data. The length test on the kind also
    // protects the [0] in the switch below from an empty field.
    if (fields.size() != 4 || fields[2].size() != 1) return std::nullopt;
    std::optional<std::string> name = Unescape(fields[1]);
    if (!name) return std::nullopt;
    Value value;
    value.name = std::move(*name);
    switch (fields[2][0]) {
        case 'S': {
            std::optional<std::string> text = Unescape(fields[3]);
            if (!text) return std::nullopt;
            value.kind = Kind::String;
            value.text = std::move(*text);
            return value;
        }
        case 'D': {
            const std::optional<uint32_t> dword = ParseDword(fields[3]);
            if (!dword) return std::nullopt;
            value.kind = Kind::Dword;
            value.dword = *dword;
            return value;
        }
        case 'B': {
            std::optional<std::vector<uint8_t>> bytes = ParseHexBytes(fields[3]);
            if (!bytes) return std::nullopt;
            value.kind = Kind::Binary;
            value.bytes = std::move(*bytes);
            return value;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

// Drops empty components, so leading, trailing and doubled separators make no difference: "\A\\B"
// becomes "A\B". Letter case is kept. A path of separators alone gives an empty string, which
// callers treat as no key.
std::string NormalisePath(std::string_view path) {
    std::string out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) {
            if (!out.empty()) out += '\\';
            out += path.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

std::optional<Contents> Parse(std::string_view fileText) {
    Contents contents;
    // Points into contents.keys. Adding a key may move the vector's elements, so it is set anew at
    // each K line and stays valid for the V lines up to the next one.
    Key* current = nullptr;
    bool sawHeader = false;
    size_t start = 0;
    while (start < fileText.size()) {
        size_t end = fileText.find('\n', start);
        if (end == std::string_view::npos) end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        start = end + 1;
        // Accepts files saved with CRLF line ends. No data is lost, since a carriage return within
        // a field is written as "%0d".
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!sawHeader) {
            // The header must be the very first line; not even a blank line or a comment may
            // precede it.
            if (line != kHeader) return std::nullopt;
            sawHeader = true;
            continue;
        }
        if (line.empty() || line.front() == '#') continue;
        const std::vector<std::string_view> fields = SplitTabs(line);
        if (fields[0] == "K" && fields.size() == 2) {
            std::optional<std::string> path = Unescape(fields[1]);
            if (!path) return std::nullopt;
            const std::string normalised = NormalisePath(*path);
            if (normalised.empty()) return std::nullopt;
            current = &FindOrAddKey(contents, normalised);
        } else if (fields[0] == "V" && current != nullptr) {
            std::optional<Value> value = ParseValue(fields);
            if (!value) return std::nullopt;
            PutValue(*current, std::move(*value));
        } else {
            return std::nullopt;
        }
    }
    return contents;  // an empty file is an empty registry
}

// Keys and values keep their order in memory. Lines that Parse skips, blank ones and those
// starting with '#', are not held in Contents and so vanish at the next save.
std::string Serialise(const Contents& contents) {
    std::string out(kHeader);
    out += '\n';
    for (const Key& key : contents.keys) {
        out += "K\t";
        AppendEscaped(out, key.path);
        out += '\n';
        for (const Value& value : key.values) {
            out += "V\t";
            AppendEscaped(out, value.name);
            switch (value.kind) {
                case Kind::String:
                    out += "\tS\t";
                    AppendEscaped(out, value.text);
                    break;
                case Kind::Dword:
                    out += "\tD\t";
                    // Goes from the top four bits down and keeps leading zeros, giving the eight
                    // digits ParseDword insists on: 255 is written as "000000ff".
                    for (int shift = 28; shift >= 0; shift -= 4)
                        out += kHex[(value.dword >> shift) & 0xF];
                    break;
                case Kind::Binary:
                    out += "\tB\t";
                    for (const uint8_t byte : value.bytes) {
                        out += kHex[byte >> 4];
                        out += kHex[byte & 0xF];
                    }
                    break;
            }
            out += '\n';
        }
    }
    return out;
}

}  // namespace platform::registry::format
