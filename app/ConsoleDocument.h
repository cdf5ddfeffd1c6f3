#pragma once

#include <QTextDocument>

// The console's text: messages carry names and paths from books, so markup
// in them must never make the document read a file (an image of /dev/zero
// is read until memory runs out) or anything else. Loads no resource at all.
class ConsoleDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ConsoleDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
