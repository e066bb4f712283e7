// A small reader of JSON text into one flat list of nodes, made for the
// engine's own asset files (skeletons). The list is filled in document order:
// a node's children follow it, and each node knows how many nodes its subtree
// takes, so walking needs no pointer per child and the whole tree is a single
// allocation that grows a few times at most. Strings without escapes point
// into the source text, which must outlive the tree; the others are decoded
// once into storage the tree keeps.
//
// It accepts what strict JSON allows (RFC 8259): one value, optional white
// space around it, an optional UTF-8 byte-order mark in front; strings must be
// well-formed UTF-8 with valid escapes. Anything else (cut short, damaged,
// trailing bytes) is refused as a whole. Objects keep their file order; a key
// repeated in an object keeps its first place and takes its last value.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class JsonKind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

struct JsonNode {
    JsonKind kind = JsonKind::Null;
    /// A member repeated later in its object: skipped when walking, found
    /// through the first one.
    bool hidden = false;
    bool boolean = false;
    /// Nodes taken by this value and everything in it (1 for a scalar).
    std::uint32_t span = 1;
    /// For a first member whose key is repeated: how far ahead the member
    /// holding the last value lies; 0 otherwise.
    std::uint32_t replacedAt = 0;
    double number = 0;
    /// The member's key when the node is a member of an object.
    std::string_view key;
    /// The decoded text of a string.
    std::string_view text;

    [[nodiscard]] bool isNull() const { return kind == JsonKind::Null; }
    [[nodiscard]] bool isNumber() const { return kind == JsonKind::Number; }
    [[nodiscard]] bool isString() const { return kind == JsonKind::String; }
    [[nodiscard]] bool isArray() const { return kind == JsonKind::Array; }
    [[nodiscard]] bool isObject() const { return kind == JsonKind::Object; }

    /// The value of member `name` of an object (its last value when repeated),
    /// or null when the node is not an object or lacks the member.
    [[nodiscard]] const JsonNode* find(std::string_view name) const;

    /// Walks the items of an array or the members of an object (each member
    /// once, at its first place, with its last value).
    class Iterator {
    public:
        Iterator(const JsonNode* at, const JsonNode* end) : m_at(at), m_end(end) {}
        const JsonNode& operator*() const { return m_at->replacedAt != 0 ? m_at[m_at->replacedAt] : *m_at; }
        const JsonNode* operator->() const { return &**this; }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        const JsonNode* m_at;
        const JsonNode* m_end;
    };
    /// The children of an array or object; none for a scalar.
    [[nodiscard]] Iterator begin() const;
    [[nodiscard]] Iterator end() const { return Iterator(this + span, this + span); }
};

class JsonTree {
public:
    /// Reads `text`; false (and an empty tree) when it is not whole JSON.
    bool parse(std::string_view text);

    /// The document's value, or null when the last parse failed.
    [[nodiscard]] const JsonNode* root() const { return m_nodes.empty() ? nullptr : m_nodes.data(); }

private:
    std::vector<JsonNode> m_nodes;
    /// Strings with escapes, decoded (a deque keeps each one in place).
    std::deque<std::string> m_decoded;
};

}  // namespace engine
