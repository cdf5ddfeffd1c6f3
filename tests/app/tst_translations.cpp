#include "TestMain.h"

#include "AboutDialog.h"
#include "AddPageDialog.h"
#include "BookMetadataDialog.h"
#include "ComicDesignView.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "GuardedXmlReader.h"
#include "ImportTips.h"
#include "KidsBookDesignView.h"
#include "KidsBookMetadataDialog.h"
#include "LocalizationUtils.h"
#include "MagFactorDialog.h"
#include "MainWindow.h"
#include "MangaDesignView.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>

namespace {

struct Message
{
    QString context;
    QString source;
    bool finished = false;
};

QList<Message> readMessages(const QString& path, QString* error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, QString(), false};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Unfinished, vanished and obsolete translations are not released.
            const bool released = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.finished = released && !xml.readElementText().isEmpty();
            messages << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// "Context: "first" | "second"", one line per context.
QString listByContext(const QList<Message>& messages)
{
    QMap<QString, QStringList> byContext;
    for (const Message& message : messages) {
        const QString oneLine = QString(message.source).replace(QLatin1Char('\n'), QLatin1String("\\n"));
        byContext[message.context] << QLatin1Char('"') + oneLine + QLatin1Char('"');
    }
    QStringList lines;
    for (auto it = byContext.cbegin(); it != byContext.cend(); ++it)
        lines << QStringLiteral("    %1: %2").arg(it.key(), it.value().join(QLatin1String(" | ")));
    return lines.join(QLatin1Char('\n'));
}

// Translates nothing; remembers every text looked up, with its context.
class RecordingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        lookedUp.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return QString();
    }
    mutable QSet<QPair<QString, QString>> lookedUp;
};

QString committedFile(const QString& code)
{
    return QStringLiteral(SL_SOURCE_DIR "/app/locale/tzra_%1.ts").arg(code);
}

} // namespace

// The translation files hold a finished translation of every text the sources
// show today. The committed files are refreshed from the sources on copies,
// with the command of the update_translations target, so a text added to the
// sources but not yet to the files counts as untranslated.
class TranslationsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_refreshed;
    QString m_lupdateErrors;

    QString refreshed(const QString& code) const
    {
        return m_refreshed->filePath(QStringLiteral("tzra_%1.ts").arg(code));
    }

private slots:
    void initTestCase()
    {
        m_refreshed = std::make_unique<QTemporaryDir>();
        QVERIFY(m_refreshed->isValid());
        QStringList files;
        for (const QString& code : LocalizationUtils::supportedLanguages) {
            if (!QFile::exists(committedFile(code)))
                continue;
            QVERIFY(QFile::copy(committedFile(code), refreshed(code)));
            files << refreshed(code);
        }
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(SL_SOURCE_DIR));
        const QStringList arguments = QString::fromUtf8(SL_LUPDATE_ARGUMENTS).split(QLatin1Char('|'));
        lupdate.start(QStringLiteral(SL_LUPDATE), arguments + QStringList{QStringLiteral("-ts")} + files);
        QVERIFY2(lupdate.waitForFinished(240000), qPrintable(lupdate.errorString()));
        m_lupdateErrors = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(QStringLiteral("lupdate failed:\n") + m_lupdateErrors));
    }

    // A text lupdate cannot place (a tr() outside a class it knows) ends up
    // under another context than the one it is looked up in at run time.
    void sourcesExtractWithoutWarnings()
    {
        QVERIFY2(m_lupdateErrors.isEmpty(), qPrintable(QStringLiteral("lupdate warned:\n") + m_lupdateErrors));
    }

    // What the windows look up at run time is what the files list: a text
    // handed to tr() through a variable, or looked up in another context than
    // its class, would never be translated.
    void everyTextShownIsListed()
    {
        QString error;
        QSet<QPair<QString, QString>> listed;
        QSet<QString> contexts;
        for (const Message& message : readMessages(refreshed(LocalizationUtils::defaultLanguage), &error)) {
            listed.insert({message.context, message.source});
            contexts.insert(message.context);
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));

        RecordingTranslator recorder;
        QCoreApplication::installTranslator(&recorder);
        {
            MainWindow window;
            ComicDesignView comic;
            KidsBookDesignView kids;
            MangaDesignView manga;
            NewComicWizard comicWizard;
            NewKidsbookWizard kidsWizard;
            BookMetadataDialog comicMetadata;
            KidsBookMetadataDialog kidsMetadata;
            AddPageDialog addPage(LayoutType::DoublePageSpread);
            DeletePageDialog deletePage;
            DeleteConfirmationBox confirmation;
            AboutDialog about;
            MagFactorDialog magnification(150);
            for (BookType type : {BookType::Comic, BookType::Kids, BookType::Manga})
                ImportTips::message(type);
            // The reasons a book's or an archive's XML is refused with.
            QDomDocument document;
            const QTemporaryDir folder;
            GuardedXmlReader::parseFile(folder.path(), document);
            GuardedXmlReader::check("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>");
            GuardedXmlReader::check(QByteArray("<a>").repeated(GuardedXmlReader::maxDepth + 1));
            GuardedXmlReader::check(QByteArray(int(GuardedXmlReader::maxBytes) + 1, ' '));
            // Every window applies its texts again, as on a change of language.
            QCoreApplication::removeTranslator(&recorder);
            QCoreApplication::installTranslator(&recorder);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        QCoreApplication::removeTranslator(&recorder);

        // The toolkit's own texts have contexts of its classes ("QShortcut").
        const QRegularExpression toolkit(QStringLiteral("^Q[A-Z]"));
        QStringList unlisted;
        for (const auto& [context, source] : qAsConst(recorder.lookedUp)) {
            const bool toolkits = !contexts.contains(context) && toolkit.match(context).hasMatch();
            if (listed.contains({context, source}) || toolkits)
                continue;
            unlisted << QStringLiteral("    %1: \"%2\"").arg(context, source);
        }
        unlisted.sort();
        QVERIFY2(unlisted.isEmpty(), qPrintable(QStringLiteral("texts the translation files do not list:\n")
                                                + unlisted.join(QLatin1Char('\n'))));
    }

    void everyTextTranslated_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LocalizationUtils::supportedLanguages)
            if (code != LocalizationUtils::defaultLanguage)
                QTest::newRow(qPrintable(code)) << code;
    }
    void everyTextTranslated()
    {
        QFETCH(QString, code);
        QVERIFY2(QFile::exists(committedFile(code)),
                 qPrintable(QStringLiteral("no translation file ") + committedFile(code)));
        QString error;
        const QList<Message> messages = readMessages(refreshed(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!messages.isEmpty());
        QList<Message> missing;
        for (const Message& message : messages)
            if (!message.finished)
                missing << message;
        if (!missing.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 of %2 texts have no finished translation in tzra_%3.ts:\n%4")
                                 .arg(missing.size())
                                 .arg(messages.size())
                                 .arg(code, listByContext(missing))));
    }
};

SL_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
