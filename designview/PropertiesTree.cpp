/*
 * Keeps two versions of each row: the visible text and, under the user role, the name and value
 * last exchanged with the page. dataHandler rebuilds both from a report. A committed edit reaches
 * dataModified, which compares the two, emits the difference and then records the new text. Adding
 * and deleting use the same path, with an empty old or an empty new side. dataModified works on
 * the current item, so that must be the edited row.
 */
#include "PropertiesTree.h"

#include "PropertiesItemDelegate.h"

namespace {

QString recordedText(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::UserRole).toString();
}

} // namespace

PropertiesTree::PropertiesTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_delegate(new PropertiesItemDelegate(this))
{
    resetItems();
    setItemDelegate(m_delegate);
    // After the view's own connection: the edit is in the model by then.
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &PropertiesTree::dataModified);
}

int PropertiesTree::itemType(const QTreeWidgetItem* item)
{
    if (!item || !item->parent())
        return UNKNOWN_TYPE;
    // Headings carry their kind as an Int while rows record strings, so an item whose parent is no
    // heading comes out as UNKNOWN_TYPE.
    const QVariant data = item->parent()->data(0, Qt::UserRole);
    return data.type() == QVariant::Int ? data.toInt() : int(UNKNOWN_TYPE);
}

void PropertiesTree::resetItems()
{
    // Deletes the headings too, so item pointers taken earlier, including m_classes and m_styles,
    // are dead until both are made anew.
    QTreeWidget::clear();
    m_classes = new QTreeWidgetItem(this, QStringList{tr("Classes")});
    m_classes->setData(0, Qt::UserRole, int(CLASS));
    m_styles = new QTreeWidgetItem(this, QStringList{tr("Styles")});
    m_styles->setData(0, Qt::UserRole, int(STYLE));
    m_classes->setExpanded(true);
    m_styles->setExpanded(true);
}

QTreeWidgetItem* PropertiesTree::addRow(QTreeWidgetItem* heading, const QString& name, const QString& value,
                                        const QString& recordedName, const QString& recordedValue)
{
    auto* item = new QTreeWidgetItem(heading);
    item->setData(0, Qt::UserRole, recordedName);
    item->setData(1, Qt::UserRole, recordedValue);
    item->setText(0, name);
    item->setText(1, value);
    // Set on rows alone; headings keep the default flags, which do not allow editing.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    // A class has no value: its name takes the whole row.
    if (heading == m_classes)
        item->setFirstColumnSpanned(true);
    return item;
}

void PropertiesTree::dataHandler(const QVariantMap& data)
{
    resetItems();
    // The keys "1" and "2" are the CLASS and STYLE values as text.
    if (data.contains(QStringLiteral("1"))) {
        for (const QVariant& entry : data.value(QStringLiteral("1")).toList()) {
            const QString name = entry.toString();
            // The editor's own classes are no business of the author's.
            if (name.contains(QLatin1String("crvx-vl-"), Qt::CaseInsensitive))
                continue;
            addRow(m_classes, name, QString(), name, QString());
        }
    }
    if (data.contains(QStringLiteral("2"))) {
        const QVariantMap styles = data.value(QStringLiteral("2")).toMap();
        // A QVariantMap iterates by key, so the styles are listed in name order and not in that of
        // the page's style text.
        for (auto style = styles.cbegin(); style != styles.cend(); ++style) {
            const QString value = style.value().toString();
            addRow(m_styles, style.key(), value, style.key(), value);
        }
    }
}

void PropertiesTree::addNewRow(QTreeWidgetItem* heading, const QString& name, const QString& value)
{
    // Nothing is recorded yet, so committing even the unchanged placeholder differs from the empty
    // old name and is reported as an addition. A cancelled editor commits nothing and leaves the
    // row unreported.
    QTreeWidgetItem* item = addRow(heading, name, value, QString(), QString());
    setCurrentItem(item, 0);
    editItem(item, 0);
}

void PropertiesTree::newClassItem()
{
    addNewRow(m_classes, tr("New Class"), QString());
}

void PropertiesTree::newStyleItem()
{
    addNewRow(m_styles, tr("New Style"), tr("Value"));
}

void PropertiesTree::dataModified(QWidget* editor)
{
    Q_UNUSED(editor)
    QTreeWidgetItem* item = currentItem();
    // A heading has nothing the page knows of.
    if (!item || !item->parent())
        return;
    const QString oldName = recordedText(item, 0);
    const QString oldValue = recordedText(item, 1);
    const QString newName = item->text(0);
    const QString newValue = item->text(1);
    // Differences in outer spaces do not count as a change, though what is emitted below is
    // untrimmed.
    if (newName.trimmed() == oldName.trimmed() && newValue.trimmed() == oldValue.trimmed())
        return;
    // Changing the value of "color" from "red" to "blue" sends item type 2, old "color" and "red",
    // new "color" and "blue".
    emit valueChanged(QVariantMap{{QStringLiteral("itemType"), itemType(item)},
                                  {QStringLiteral("oldPropertyName"), oldName},
                                  {QStringLiteral("oldPropertyValue"), oldValue},
                                  {QStringLiteral("newPropertyName"), newName},
                                  {QStringLiteral("newPropertyValue"), newValue}});
    // Recorded after the report, so the next edit is compared with what the page was just told.
    item->setData(0, Qt::UserRole, newName);
    item->setData(1, Qt::UserRole, newValue);
}

void PropertiesTree::deleteCurrentItem()
{
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->parent())
        return;
    // Blank new texts make dataModified report a removal. A row never reported has blank old texts
    // as well, so it goes without a signal. The item must live until that call is done.
    item->setText(0, QString());
    item->setText(1, QString());
    dataModified(nullptr);
    delete item;
}
