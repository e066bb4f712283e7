/*
 * Parses strict JSON text into a flat list of nodes and lets callers walk that list as a tree.
 * Each array or object is followed directly by its contents, and its span counts itself plus
 * everything inside, so stepping by span moves from one sibling to the next. The parser makes one
 * pass with its own stack of open containers, fills in a span when the container closes, and then
 * marks repeated keys in objects. Strings without escapes are views into the source text, which
 * must therefore outlive the tree; escaped ones are decoded into storage the tree keeps. Any error
 * refuses the whole document and leaves the tree empty.
 */
#include "engine/media/JsonTree.h"

#include <charconv>
#include <cstring>
#include <unordered_map>

namespace engine {

// Scans the direct members in order, so the cost grows with their number; the iterator hops over
// nested contents and hidden repeats. Returns null when no member matches, and also for a node
// that is not an object.
const JsonNode* JsonNode::find(std::string_view name) const {
    if (kind != JsonKind::Object) {
        return nullptr;
    }
    for (const JsonNode& member : *this) {
        if (member.key == name) {
            return &member;
        }
    }
    return nullptr;
}

// The contents start right after the node itself, and an empty container has span 1, which makes
// begin equal to end. The first member needs no hidden check, because only a member that repeats
// an earlier key is hidden.
JsonNode::Iterator JsonNode::begin() const { return Iterator(this + 1, this + span); }

JsonNode::Iterator& JsonNode::Iterator::operator++() {
    do {
        // The end test must come before the hidden test: the end may lie one past the last node of
        // the whole list, where there is nothing to read.
        m_at += m_at->span;
    } while (m_at != m_end && m_at->hidden);
    return *this;
}

namespace {

// Just the four white space characters JSON allows; any other, such as a form feed, makes the
// document fail.
bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value 0 to 15 of a hexadecimal digit in either case, or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Expects a code point already checked by the caller: no surrogate, at most U+10FFFF. The lead
// byte holds the top bits and each following byte six more, so U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Holds references to the tree's node list and decoded strings and fills them in place. After a
// failed run both may hold partial results, which the caller has to drop.
class Parser {
public:
    Parser(std::string_view text, std::vector<JsonNode>& nodes, std::deque<std::string>& decoded)
        : m_text(text), m_nodes(nodes), m_decoded(decoded) {}

    // The outer loop reads one value per turn; the inner loop then handles what follows it.
    // Nesting lives in m_open and not in recursion, so deep documents do not use up the call
    // stack.
    bool run() {
        // A leading UTF-8 byte order mark is stepped over.
        if (m_text.size() >= 3 && std::memcmp(m_text.data(), "\xEF\xBB\xBF", 3) == 0) {
            m_at = 3;
        }
        // Our skeleton files hold about one value per 20 bytes.
        m_nodes.reserve(m_text.size() / 16 + 4);
        std::string_view key;
        skipSpace();
        for (;;) {
            // A value is expected here, the member `key` of the open object (if any).
            if (m_at >= m_text.size()) {
                return false;
            }
            const char c = m_text[m_at];
            if (c == '{' || c == '[') {
                ++m_at;
                // Stored as an index, since adding nodes may reallocate the list and would
                // invalidate a pointer.
                m_open.push_back(static_cast<std::uint32_t>(m_nodes.size()));
                add(c == '{' ? JsonKind::Object : JsonKind::Array, key);
                skipSpace();
                // An empty container closes at once and is then treated like any finished value
                // below. This is the one place where a closing bracket may stand instead of a
                // value or key, so a comma before a closing bracket is refused.
                if (m_at < m_text.size() && m_text[m_at] == (c == '{' ? '}' : ']')) {
                    ++m_at;
                    close();
                } else {
                    if (c == '{' && !readKey(key)) {
                        return false;
                    }
                    continue;
                }
            } else if (c == '"') {
                std::string_view text;
                if (!readString(text)) {
                    return false;
                }
                add(JsonKind::String, key).text = text;
            } else if (c == '-' || isDigit(c)) {
                double number = 0;
                if (!readNumber(number)) {
                    return false;
                }
                add(JsonKind::Number, key).number = number;
            } else if (literal("true")) {
                add(JsonKind::Boolean, key).boolean = true;
            } else if (literal("false")) {
                add(JsonKind::Boolean, key);
            } else if (literal("null")) {
                add(JsonKind::Null, key);
            } else {
                return false;
            }
            // After a value: a separator, the end of what holds it, or the end.
            for (;;) {
                skipSpace();
                // With nothing open, the root value is complete, and anything but white space
                // after it refuses the document.
                if (m_open.empty()) {
                    return m_at == m_text.size();
                }
                if (m_at >= m_text.size()) {
                    return false;
                }
                const bool inObject = m_nodes[m_open.back()].kind == JsonKind::Object;
                const char next = m_text[m_at++];
                if (next == ',') {
                    skipSpace();
                    if (inObject && !readKey(key)) {
                        return false;
                    }
                    if (!inObject) {
                        key = {};
                    }
                    break;
                }
                if (next != (inObject ? '}' : ']')) {
                    return false;
                }
                // The container just closed is itself a finished value of its parent, so the loop
                // goes on to look for the parent's separator or end.
                close();
            }
        }
    }

private:
    // The returned reference holds only until the next add, which may move the nodes.
    JsonNode& add(JsonKind kind, std::string_view key) {
        JsonNode& node = m_nodes.emplace_back();
        node.kind = kind;
        node.key = key;
        return node;
    }

    // Steps past the word only on a full match. A longer word such as "trueish" matches here, but
    // its next letter is then refused as a separator.
    bool literal(const char* word) {
        const size_t length = std::strlen(word);
        if (m_text.compare(m_at, length, word) != 0) {
            return false;
        }
        m_at += length;
        return true;
    }

    void skipSpace() {
        while (m_at < m_text.size() && isSpace(m_text[m_at])) {
            ++m_at;
        }
    }

    /// `"name"` then `:`, with the white space after each.
    bool readKey(std::string_view& key) {
        if (m_at >= m_text.size() || m_text[m_at] != '"' || !readString(key)) {
            return false;
        }
        skipSpace();
        if (m_at >= m_text.size() || m_text[m_at] != ':') {
            return false;
        }
        ++m_at;
        skipSpace();
        return true;
    }

    /// Ends the innermost open array or object.
    void close() {
        const std::uint32_t first = m_open.back();
        m_open.pop_back();
        const auto end = static_cast<std::uint32_t>(m_nodes.size());
        // For {"a":[1,2],"b":3} the nodes are the object at 0, the array at 1, its numbers at 2
        // and 3, and b's value at 4. The array closes with 4 nodes in the list and gets span 3;
        // the object closes with 5 and gets span 5.
        m_nodes[first].span = end - first;
        if (m_nodes[first].kind == JsonKind::Object) {
            markRepeatedKeys(first + 1, end);
        }
    }

    /// Hides each member whose key an earlier member of the same object has,
    /// and points the earlier one at the last value.
    void markRepeatedKeys(std::uint32_t from, std::uint32_t end) {
        m_members.clear();
        // Relies on inner containers having closed first, so that their spans are final.
        for (std::uint32_t at = from; at < end; at += m_nodes[at].span) {
            m_members.push_back(at);
        }
        // Called in document order for each key, so the last repeat wins: with "a" at nodes 1, 2
        // and 3, nodes 2 and 3 are hidden and node 1 ends with replacedAt 2, which leads to node
        // 3.
        const auto repeat = [this](std::uint32_t first, std::uint32_t later) {
            m_nodes[later].hidden = true;
            m_nodes[first].replacedAt = later - first;
        };
        // Few members are compared pairwise, at most 276 comparisons for 24, without building a
        // map; larger objects use the map to avoid quadratic time.
        if (m_members.size() <= 24) {
            for (size_t i = 0; i < m_members.size(); ++i) {
                // A hidden member's key was already matched against all later ones from its first
                // occurrence.
                if (m_nodes[m_members[i]].hidden) {
                    continue;
                }
                for (size_t k = i + 1; k < m_members.size(); ++k) {
                    if (m_nodes[m_members[k]].key == m_nodes[m_members[i]].key) {
                        repeat(m_members[i], m_members[k]);
                    }
                }
            }
            return;
        }
        std::unordered_map<std::string_view, std::uint32_t> firstByKey;
        firstByKey.reserve(m_members.size());
        for (const std::uint32_t at : m_members) {
            const auto [it, added] = firstByKey.emplace(m_nodes[at].key, at);
            if (!added) {
                repeat(it->second, at);
            }
        }
    }

    /// One UTF-8 sequence starting at m_at (a byte of 0x80 or more), as strict
    /// UTF-8 allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
    bool skipUtf8() {
        const auto byte = [this](size_t at) {
            // Past the end this yields 0, which fails the range checks, so a sequence cut short by
            // the end of the text is refused.
            return at < m_text.size() ? static_cast<unsigned char>(m_text[at]) : 0u;
        };
        const unsigned lead = byte(m_at);
        unsigned low = 0x80;
        unsigned high = 0xBF;
        size_t extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            // Only the second byte has narrower limits. After E0 or F0 a lower one would be an
            // overlong form, after ED a higher one a surrogate, and after F4 a higher one would
            // pass U+10FFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned next = byte(m_at + k);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return false;
            }
        }
        m_at += extra + 1;
        return true;
    }

    /// Four hexadecimal digits after "\u".
    bool readHex4(std::uint32_t& code) {
        if (m_text.size() - m_at < 4) {
            return false;
        }
        code = 0;
        for (size_t k = 0; k < 4; ++k) {
            const int digit = hexDigit(m_text[m_at + k]);
            if (digit < 0) {
                return false;
            }
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        m_at += 4;
        return true;
    }

    /// One escape after its backslash, appended decoded to `out`.
    bool readEscape(std::string& out) {
        if (m_at >= m_text.size()) {
            return false;
        }
        const char c = m_text[m_at++];
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out.push_back(c);
                return true;
            case 'b':
                out.push_back('\b');
                return true;
            case 'f':
                out.push_back('\f');
                return true;
            case 'n':
                out.push_back('\n');
                return true;
            case 'r':
                out.push_back('\r');
                return true;
            case 't':
                out.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        std::uint32_t code = 0;
        if (!readHex4(code)) {
            return false;
        }
        // A low half without a high half before it is no character.
        if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A pair: the high half must be followed by an escaped low half.
            std::uint32_t lowHalf = 0;
            if (m_text.compare(m_at, 2, "\\u") != 0) {
                return false;
            }
            m_at += 2;
            if (!readHex4(lowHalf) || lowHalf < 0xDC00 || lowHalf > 0xDFFF) {
                return false;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (lowHalf - 0xDC00);
        }
        appendUtf8(out, code);
        return true;
    }

    /// A string from its opening quote; the text points into the source when
    /// it has no escape.
    bool readString(std::string_view& text) {
        const size_t start = ++m_at;
        std::string* decoded = nullptr;
        // Start of the source text not yet copied to the decoded string. Plain runs are copied
        // whole, at an escape or at the closing quote.
        size_t copiedTo = start;
        while (m_at < m_text.size()) {
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            if (c == '"') {
                if (decoded == nullptr) {
                    text = m_text.substr(start, m_at - start);
                } else {
                    decoded->append(m_text.data() + copiedTo, m_at - copiedTo);
                    text = *decoded;
                }
                ++m_at;
                return true;
            }
            // Raw control characters, line breaks included, must be written as escapes.
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                if (decoded == nullptr) {
                    // Growing a deque at its end leaves its elements where they are, so views into
                    // strings decoded earlier stay valid.
                    decoded = &m_decoded.emplace_back();
                }
                decoded->append(m_text.data() + copiedTo, m_at - copiedTo);
                ++m_at;
                if (!readEscape(*decoded)) {
                    return false;
                }
                copiedTo = m_at;
            } else if (c >= 0x80) {
                if (!skipUtf8()) {
                    return false;
                }
            } else {
                ++m_at;
            }
        }
        return false;
    }

    /// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool readNumber(double& number) {
        // Expects a minus sign or a digit at m_at. The grammar is checked by hand first because
        // from_chars alone would also take forms such as "1." that JSON forbids.
        const size_t start = m_at;
        const auto digits = [this] {
            const size_t from = m_at;
            while (m_at < m_text.size() && isDigit(m_text[m_at])) {
                ++m_at;
            }
            return m_at - from;
        };
        if (m_text[m_at] == '-') {
            ++m_at;
        }
        // A leading zero ends the integer part, so "01" stops after the 0 and the 1 is then
        // refused as a separator.
        if (m_at < m_text.size() && m_text[m_at] == '0') {
            ++m_at;
        } else if (digits() == 0) {
            return false;
        }
        bool whole = true;
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            whole = false;
            if (digits() == 0) {
                return false;
            }
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            whole = false;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) {
                ++m_at;
            }
            if (digits() == 0) {
                return false;
            }
        }
        const char* first = m_text.data() + start;
        const char* last = m_text.data() + m_at;
        const auto [end, error] = std::from_chars(first, last, number);
        // The value is not set in this case, so the text decides: 1e999 refuses the document,
        // while 1e-999 reads as 0 and -1e-999 as -0.0.
        if (error == std::errc::result_out_of_range) {
            // Too large for a double refuses the document; too small reads as zero.
            const char* at = first + (*first == '-' ? 1 : 0);
            bool nonZero = false;
            for (; at != last && *at != 'e' && *at != 'E'; ++at) {
                nonZero = nonZero || (*at >= '1' && *at <= '9');
            }
            if (nonZero && (at == last || at[1] != '-')) {
                return false;
            }
            number = *first == '-' ? -0.0 : 0.0;
        } else if (error != std::errc() || end != last) {
            return false;
        }
        // Applies to integers only; "-0.0" keeps its sign.
        if (whole && number == 0) {
            number = 0;  // "-0" is the integer zero
        }
        return true;
    }

    std::string_view m_text;
    std::vector<JsonNode>& m_nodes;
    std::deque<std::string>& m_decoded;
    size_t m_at = 0;
    std::vector<std::uint32_t> m_open;
    std::vector<std::uint32_t> m_members;
};

}  // namespace

// May be called again on the same tree: earlier nodes and decoded strings are dropped first, so
// pointers and views into them end here.
bool JsonTree::parse(std::string_view text) {
    m_nodes.clear();
    m_decoded.clear();
    Parser parser(text, m_nodes, m_decoded);
    if (!parser.run()) {
        m_nodes.clear();
        m_decoded.clear();
        return false;
    }
    return true;
}

}  // namespace engine
