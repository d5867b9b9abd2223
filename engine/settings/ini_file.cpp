/*
 * Keeps every line of a settings file with its own line end, classed as section header, key or
 * other, plus a per-section list of key line numbers. Parse splits and classifies, then Reindex
 * builds the index; lookups scan sections, then keys, in file order, so the first duplicate wins.
 * Write edits lines in place and rebuilds the index after any insertion, because inserted lines
 * shift the stored numbers. Bytes joins the lines back verbatim.
 */
#include "engine/settings/ini_file.h"

#include "base/ascii_case.h"
#include "engine/document/parse.h"

#include <algorithm>

namespace {

constexpr size_t npos = std::string::npos;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string clean(text);
    std::erase_if(clean, [](char c) { return c == '\r' || c == '\n'; });
    return clean;
}

} // namespace

IniFile::Line IniFile::Classify(std::string text, std::string end) {
    Line line;
    line.Text = std::move(text);
    line.End = std::move(end);
    std::string_view body = Trim(line.Text);
    // Blank lines, and lines starting with ';' after leading blanks, stay Other.
    if (body.empty() || body.front() == ';') return line;
    if (body.front() == '[') {
        body.remove_prefix(1);
        line.Kind = LineKind::Section;
        // Without a closing ']', find gives npos and substr keeps the rest of the line, so "[Main"
        // names section Main.
        line.Name = Trim(body.substr(0, body.find(']')));
        return line;
    }
    // The search runs on the untrimmed text and the value keeps its spaces, so " a = b " yields
    // name a and value " b ".
    size_t equals = line.Text.find('=');
    if (equals == npos) return line;
    std::string_view name = Trim(std::string_view(line.Text).substr(0, equals));
    // A line such as "=x" has no name and is ignored.
    if (name.empty()) return line;
    line.Kind = LineKind::Key;
    line.Name = name;
    line.Value = line.Text.substr(equals + 1);
    return line;
}

IniFile IniFile::Parse(std::string_view bytes) {
    IniFile file;
    // Editors on Windows may put a UTF-8 mark before the first section; it is kept on writing.
    if (bytes.starts_with(ByteOrderMark)) {
        file.byteOrderMark_ = true;
        bytes.remove_prefix(ByteOrderMark.size());
    }
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == npos) stop = bytes.size();
        size_t next = stop;
        // CR followed by LF is one line end, and a lone CR or LF is one too, so "a\r\rb" gives an
        // empty line between a and b.
        if (next < bytes.size()) next += bytes.compare(stop, 2, "\r\n") == 0 ? 2 : 1;
        file.lines_.push_back(Classify(std::string(bytes.substr(start, stop - start)),
                                       std::string(bytes.substr(stop, next - stop))));
        start = next;
    }
    file.Reindex();
    return file;
}

void IniFile::Reindex() {
    sections_.clear();
    for (size_t i = 0; i < lines_.size(); ++i) {
        // Keys before the first section header belong to no section and are never found.
        if (lines_[i].Kind == LineKind::Section)
            sections_.push_back({i, {}});
        else if (lines_[i].Kind == LineKind::Key && !sections_.empty())
            sections_.back().Keys.push_back(i);
    }
}

const IniFile::SectionIndex* IniFile::FindSection(std::string_view section) const {
    for (const auto& entry : sections_)
        if (EqualNoCase(lines_[entry.Header].Name, section)) return &entry;
    return nullptr;
}

size_t IniFile::FindKey(const SectionIndex& section, std::string_view key) const {
    for (size_t line : section.Keys)
        if (EqualNoCase(lines_[line].Name, key)) return line;
    return npos;
}

size_t IniFile::InsertionPoint(const SectionIndex& section) {
    // New keys go right after the last key, ahead of any comments or blank lines that end the
    // section.
    return section.Keys.empty() ? section.Header + 1 : section.Keys.back() + 1;
}

std::optional<std::string> IniFile::Value(std::string_view section, std::string_view key) const {
    const SectionIndex* header = FindSection(section);
    if (!header) return std::nullopt;
    size_t line = FindKey(*header, key);
    if (line == npos) return std::nullopt;
    return lines_[line].Value;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
    return Value(section, key).has_value();
}

bool IniFile::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::vector<std::string> IniFile::SectionKeys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const SectionIndex* header = FindSection(section))
        for (size_t line : header->Keys)
            keys.push_back(lines_[line].Name);
    return keys;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    auto value = Value(section, key);
    return value ? *value : std::string(fallback);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t fallback) const {
    auto value = Value(section, key);
    return value ? IniInteger(*value, fallback) : fallback;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
    // Goes through ReadInteger with the fallback as 1 or 0, so any nonzero number reads true.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

std::string IniFile::LineEnd() const {
    // The first line end found is copied, so added lines match the file's style; a file with no
    // line end at all gets CR LF.
    for (const auto& line : lines_)
        if (!line.End.empty()) return line.End;
    return "\r\n";
}

void IniFile::InsertLine(size_t index, std::string text) {
    std::string end = LineEnd();
    // A last line without a line end gets one; the new line becomes the last.
    if (index > 0 && lines_[index - 1].End.empty()) std::swap(end, lines_[index - 1].End);
    lines_.insert(lines_.begin() + long(index), Classify(std::move(text), std::move(end)));
}

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    // The key is trimmed so FindKey compares it the way Classify stores names.
    std::string name = WithoutLineBreaks(Trim(key));
    std::string text = name + "=" + WithoutLineBreaks(value);
    const SectionIndex* header = FindSection(section);
    if (!header) {
        InsertLine(lines_.size(), "[" + WithoutLineBreaks(Trim(section)) + "]");
        InsertLine(lines_.size(), text);
    } else if (size_t line = FindKey(*header, name); line == npos) {
        InsertLine(InsertionPoint(*header), text);
    } else {
        // The line stays a key line of the same name: the index still holds.
        lines_[line] = Classify(std::move(text), lines_[line].End);
        return;
    }
    // Insertions shift later line numbers, so the index is rebuilt.
    Reindex();
}

std::string IniFile::Bytes() const {
    std::string bytes(byteOrderMark_ ? ByteOrderMark : "");
    for (const auto& line : lines_)
        bytes += line.Text + line.End;
    return bytes;
}
