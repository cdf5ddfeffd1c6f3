/*
 * Runs XQuery over an update description in two passes: the first finds which candidate expression
 * matches, the second serialises that candidate with the suffix added. One query object, focused
 * once on the document, serves both.
 */
#include "UpdateQuery.h"

#include <QAbstractMessageHandler>
#include <QXmlQuery>
#include <QXmlResultItems>

namespace {

class QueryMessages : public QAbstractMessageHandler
{
public:
    explicit QueryMessages(void (*note)(const QString&))
        : m_note(note)
    {}

protected:
    void handleMessage(QtMsgType, const QString& description, const QUrl&, const QSourceLocation&) override
    {
        // The callback may be null, in which case messages are dropped.
        if (m_note)
            m_note(description);
    }

private:
    void (*m_note)(const QString&);
};

} // namespace

extern "C" bool sl_queryUpdate(QIODevice* document, const QStringList& candidates, const QString& suffix,
                               QString& serialised, void (*note)(const QString& message))
{
    QueryMessages messages(note);
    QXmlQuery query;
    // Set before the focus, so that messages about a malformed document reach the callback too.
    query.setMessageHandler(&messages);
    if (!query.setFocus(document))
        return false;

    QString chosen;
    for (const QString& candidate : candidates) {
        query.setQuery(candidate);
        // A candidate that doesn't compile is passed over like one that selects nothing.
        if (!query.isValid())
            continue;
        QXmlResultItems items;
        query.evaluateTo(&items);
        // One item is enough to choose a candidate, so the rest of its result is never walked.
        if (!items.next().isNull()) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isEmpty())
        return false;

    query.setQuery(chosen + suffix);
    return query.isValid() && query.evaluateTo(&serialised);
}
