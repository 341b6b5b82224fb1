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

// "1 runner", "3 runners".
inline QString Plural(int count, const char* noun) {
    return QStringLiteral("%1 %2%3")
        .arg(count)
        .arg(QLatin1String(noun))
        .arg(count == 1 ? QString() : QStringLiteral("s"));
}

}  // namespace tallyrun::ui
