// A translator that returns "[text]" for every text of one context and
// nothing for the others, to show which texts reach translation and under
// which context.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context) {}

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (m_context != context)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }

private:
    QByteArray m_context;
};
