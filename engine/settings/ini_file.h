#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Our INI store. Section lines are "[name]", key lines "key=value", lines beginning with
// ";" are comments; section and key names compare without regard to case (ASCII). Lines
// may end in CR LF, LF or CR. When a section or a key appears twice, the first one counts.
// Every line is kept as read, so writing one key leaves every other line as it was.
class IniFile {
public:
    // An empty store; Write creates what it needs.
    IniFile() = default;
    // Parses a whole file's bytes; never fails (lines that are none of the above are kept
    // but mean nothing).
    static IniFile Parse(std::string_view bytes);

    // The text after "=" when the section lists the key (even with an empty value).
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    bool HasSection(std::string_view section) const;
    // The section's key names as written, in file order.
    std::vector<std::string> SectionKeys(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
    bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

    // Sets key=value: replaces the key's line, or adds it after the section's last key, or
    // appends the section. CR and LF are dropped from the three texts so a value can never
    // spill into lines of its own.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as it would be written.
    std::string Bytes() const;

private:
    enum class LineKind { Other, Section, Key };
    struct Line {
        std::string Text; // without its line end
        std::string End;  // "\r\n", "\n", "\r" or "" for a last line without one
        LineKind Kind = LineKind::Other;
        std::string Name;  // section or key name, trimmed
        std::string Value; // text after "=" for a key
    };

    // A section's header line and its key lines, so a lookup costs the keys of one section
    // rather than every line of the file.
    struct SectionIndex {
        size_t Header = 0;
        std::vector<size_t> Keys;
    };

    static Line Classify(std::string text, std::string end);
    void Reindex();
    // The first section of that name, or null.
    const SectionIndex* FindSection(std::string_view section) const;
    // Index of the section's first line for key, or npos.
    size_t FindKey(const SectionIndex& section, std::string_view key) const;
    // Index one past the section's last key line (or its header).
    static size_t InsertionPoint(const SectionIndex& section);
    void InsertLine(size_t index, std::string text);
    std::string LineEnd() const;

    std::vector<Line> lines_;
    std::vector<SectionIndex> sections_;
    bool byteOrderMark_ = false;
};
