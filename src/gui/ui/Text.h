#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace korvo::gui {

// The game keeps its texts as UTF-8 bytes; the screens show them as Qt strings.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toStdString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// A name for a window's caption, which has no tooltip: at most 60 characters, cut with "…".
// The window's own fields show the name whole.
inline QString titleName(const QString& name) {
    constexpr qsizetype kMostCharacters = 60;
    return name.size() <= kMostCharacters ? name : name.left(kMostCharacters - 1) + QChar(0x2026);
}

}  // namespace korvo::gui
