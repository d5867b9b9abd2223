#pragma once

#include <QString>
#include <array>

// What a file chooser asks for; each kind remembers the folder it was last chosen in.
enum class FileKind { Table, WorkingDir, Palette, Settings, Sprite, Picture };
inline constexpr std::size_t FileKindCount = 6;

// ChooserFolders: where the choosers start. A chooser starts in the folder of what it
// chooses, else in the folder last chosen in for its kind, else where its caller says.
class ChooserFolders {
public:
    // current names what is being chosen (a file, or a folder for a folder chooser); its
    // folder counts when it exists. fallback is taken as it is.
    QString Start(FileKind kind, const QString& current, const QString& fallback) const;
    // chosen is a chosen file, or a chosen folder when folder is true.
    void Remember(FileKind kind, const QString& chosen, bool folder);

private:
    std::array<QString, FileKindCount> last_;
};
