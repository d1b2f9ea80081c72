/*
 * Turns a value into display text. Null becomes empty, and numbers with a mask get locale
 * formatting. Date-times translate the suite's mask letters into Qt's, and everything else uses
 * fixed day-first patterns or QVariant's own text.
 */
#include "formato.h"

#include <QDateTime>
#include <QLocale>

namespace data {

QString formatar(const QVariant &v, const QString &mask)
{
    if (v.isNull())
        return {};
    const int id = v.metaType().id();
    if (!mask.isEmpty() &&
        (id == QMetaType::Double || id == QMetaType::LongLong || id == QMetaType::Int)) {
        // ",0.000": thousands separators and as many decimals as zeros after the point
        const qsizetype point = mask.indexOf(u'.');
        // ",0.000" has its point at index 2 of 6 characters, giving 3 decimals; "0.00" gives 2,
        // and a mask without a point gives 0.
        const int decimals = point < 0 ? 0 : int(mask.size() - point - 1);
        QLocale locale;
        // Group separators appear only when the mask starts with a comma: 1234.5 with ",0.000"
        // gives 1,234.500 in the locale's own separators.
        if (mask.startsWith(u','))
            locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        else
            locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
        return locale.toString(v.toDouble(), 'f', decimals);
    }
    if (id == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        if (!mask.isEmpty())
            return dt.toString(QString(mask)
                                   .replace(QLatin1String("mm/"), QLatin1String("MM/"))
                                   .replace(QLatin1String("nn"), QLatin1String("mm")));
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (id == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (id == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace data
