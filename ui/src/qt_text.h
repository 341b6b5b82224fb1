#pragma once
// The engine's texts are UTF-8 standard strings; the controls' are QStrings.

#include <QString>
#include <string>
#include <string_view>

namespace tallyrun::ui {

inline QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Std(const QString& text) {
    return text.toStdString();
}

}  // namespace tallyrun::ui
