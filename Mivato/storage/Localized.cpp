#include "storage/Localized.h"

namespace mivato::Localized {
QString string(const char* english)
{
    return QString::fromUtf8(english);
}

QString string(const char* english, std::initializer_list<LocalizedArgument> arguments)
{
    QString text = QString::fromUtf8(english);
    QString out;
    auto next = arguments.begin();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && next != arguments.end()) {
            if (text.mid(i, 2) == QStringLiteral("%@") && std::holds_alternative<QString>(*next)) {
                out += std::get<QString>(*next++);
                ++i;
                continue;
            }
            if (text.mid(i, 4) == QStringLiteral("%lld") && std::holds_alternative<long long>(*next)) {
                out += QString::number(std::get<long long>(*next++));
                i += 3;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
} // namespace mivato::Localized
