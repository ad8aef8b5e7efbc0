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

}  // namespace korvo::gui
