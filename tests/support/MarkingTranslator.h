#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

// Translates every text of the given contexts by marking it: "Zoom" becomes
// "[Zoom]". Installed, it shows which texts follow the interface language.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const QStringList& contexts)
        : m_contexts(contexts)
    {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return m_contexts.contains(QString::fromUtf8(context))
                   ? QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText))
                   : QString();
    }

    // Installs or removes the translator and lets every widget hear of it.
    void install()
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void remove()
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    QStringList m_contexts;
};
