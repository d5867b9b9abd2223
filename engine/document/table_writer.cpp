#include "engine/document/table_writer.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "graphics/file_bytes.h"

namespace {

constexpr std::string_view LineEnd = "\r\n";

void AppendSize(std::string& out, const TablePart& part, uint8_t size) {
    if (size == 0 && !part.Used)
        out += "-1";
    else
        out += std::to_string(size);
}

void AppendRow(std::string& out, int row, const TableRow& values) {
    out += RowName(row);
    for (const TablePart& part : values.Parts) {
        for (int32_t edge : {part.Left, part.Right, part.Top, part.Bottom}) {
            out += '\t';
            out += std::to_string(edge);
        }
        out += '\t';
        AppendSize(out, part, part.Width);
        out += '\t';
        AppendSize(out, part, part.Height);
    }
    out += LineEnd;
}

void AppendSeparator(std::string& out) {
    out += RowNames[ClassicRowCount];
    out.append(ValuesPerRow, '\t');
    out += LineEnd;
}

namespace fs = std::filesystem;

// Opening for update changes nothing in the file but fails where this user may not write it.
bool CanOpenForUpdate(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    if (!file) return errno != EACCES && errno != EPERM && errno != EROFS;
    std::fclose(file);
    return true;
}

// A rename replaces a file whatever its permissions, so write protection is checked first.
bool IsWriteProtected(const std::string& path) {
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return false;
    constexpr auto anyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return !fs::is_regular_file(status) || (status.permissions() & anyWrite) == fs::perms::none ||
           !CanOpenForUpdate(path);
}

} // namespace

std::string TableHeaderLine(bool classic) {
    const auto& names = classic ? ColumnNamesClassic : ColumnNamesExpansion;
    std::string line(names[0]);
    for (size_t i = 1; i < names.size(); ++i) {
        line += '\t';
        line += names[i];
    }
    return line;
}

std::vector<uint8_t> ComposeTable(const InventoryTable& table) {
    std::string out = TableHeaderLine(table.Classic);
    out += LineEnd;
    int rows = table.Classic ? ClassicRowCount : RowCount;
    for (int row = 0; row < rows; ++row) {
        if (row == ClassicRowCount) AppendSeparator(out);
        AppendRow(out, row, table.Rows[row]);
    }
    return {out.begin(), out.end()};
}

bool WriteTableBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (IsWriteProtected(path)) return false;
    try {
        WriteFileAtomic(path, bytes);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool WriteTableFile(const std::string& path, const InventoryTable& table) {
    return WriteTableBytes(path, ComposeTable(table));
}
