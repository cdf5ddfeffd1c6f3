/*
 * Shows the tree's current page in three fields and turns edits into signals that the tree's slots
 * carry out. Values flow in through updatePageSelection and out through the change slots, so the
 * toolbar never alters a page itself. The property box reports changes made by code as well as by
 * the user, which is why it is filled and set with its signals blocked. A skip flag keeps the
 * refresh caused by a number edit from running in the middle of that edit.
 */
#include "PageToolbar.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "FileBrowserTree.h"
#include "Page.h"
#include "SharedTypes.h"

#include <QComboBox>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

VL_CLASS_LOGGER(log, "PageToolbar")

// The property box's item for a page's flags: the first match in this order.
int propertyIndex(int flags)
{
    // This order must match the items of fillPropertyBox from row 1 on. PageSpreadLeft alone is
    // found at i = 2 and gives row 3; flags with none of the four give row 0, the default page.
    const int order[] = {FacingPageLeft, FacingPageRight, PageSpreadLeft, PageSpreadRight};
    for (int i = 0; i < 4; ++i) {
        if (flags & order[i])
            return i + 1;
    }
    return 0;
}

} // namespace

PageToolbar::PageToolbar(QWidget* parent)
    : QToolBar(parent)
{
    setObjectName(QStringLiteral("PageToolbar"));
    m_nameLabel = new QLabel(this);
    m_pageName = new QLineEdit(this);
    m_pageName->setObjectName(QStringLiteral("pageName"));
    m_pageName->setMaxLength(20);
    m_pageName->setMaximumWidth(90);
    m_pageName->setEnabled(false);
    m_pageLabel = new QLabel(this);
    m_pageNumber = new QLineEdit(this);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_pageNumber->setMaxLength(5);
    m_pageNumber->setMaximumWidth(40);
    m_pageNumber->setEnabled(false);
    // With a validator, Enter is reported only for acceptable text, so an empty field sends no
    // number.
    m_pageNumber->setValidator(new QIntValidator(0, 9999, m_pageNumber));
    m_propertyLabel = new QLabel(this);
    m_pageProperty = new QComboBox(this);
    m_pageProperty->setObjectName(QStringLiteral("pageProperty"));
    m_pageProperty->setEnabled(false);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_nameLabel, m_pageName, m_pageLabel, m_pageNumber,
                                                           m_propertyLabel, m_pageProperty})
        addWidget(widget);

    retranslateUi();
    fillPropertyBox();
    // Name and number go out on Enter only; text that is merely typed changes no page.
    connect(m_pageName, &QLineEdit::returnPressed, this, &PageToolbar::changePageName);
    connect(m_pageNumber, &QLineEdit::returnPressed, this, &PageToolbar::changePageNumber);
    connect(m_pageProperty, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PageToolbar::changePageProperty);
    m_skipNextUpdate = false;
}

void PageToolbar::retranslateUi()
{
    setWindowTitle(tr("Page Toolbar"));
    m_nameLabel->setText(tr("Name"));
    m_pageLabel->setText(tr("Page"));
    m_propertyLabel->setText(tr("Page Property"));
    m_pageName->setToolTip(tr("Edit to change page name in NCX"));
    m_pageNumber->setToolTip(tr("Edit to change page order"));
    m_pageProperty->setToolTip(tr("Select to change page properties in Spine"));
}

void PageToolbar::fillPropertyBox()
{
    // Filling is not a choice of the user: nothing may reach the page.
    const QSignalBlocker blocker(m_pageProperty);
    // Clearing loses the selected row, so it is remembered by index, which holds because the items
    // keep their order in every language. On the first fill it is -1 and the box stays on the row
    // 0 it selects by itself.
    const int current = m_pageProperty->currentIndex();
    m_pageProperty->clear();
    m_pageProperty->addItem(tr("Default Page"), 0);
    m_pageProperty->addItem(tr("Facing Page Left"), int(FacingPageLeft));
    m_pageProperty->addItem(tr("Facing Page Right"), int(FacingPageRight));
    m_pageProperty->addItem(tr("Double Page Spread - Left"), int(PageSpreadLeft));
    m_pageProperty->addItem(tr("Double Page Spread - Right"), int(PageSpreadRight));
    if (current >= 0)
        m_pageProperty->setCurrentIndex(current);
}

void PageToolbar::setTree(FileBrowserTree* tree)
{
    m_tree = tree;
    if (!tree)
        return;
    connect(this, &PageToolbar::pageNumberChanged, tree, &FileBrowserTree::changePageIndex);
    connect(this, &PageToolbar::pageNameChanged, tree, &FileBrowserTree::changePageName);
    connect(this, &PageToolbar::pagePropertyChanged, tree, &FileBrowserTree::changePageProperty);
}

// The property box is only disabled and keeps its row, so no property change is sent.
void PageToolbar::clearFields()
{
    m_pageName->setEnabled(false);
    m_pageNumber->setEnabled(false);
    m_pageProperty->setEnabled(false);
    m_pageName->clear();
    m_pageNumber->clear();
}

void PageToolbar::updatePageSelection()
{
    Pellix::Page* page = m_tree ? m_tree->currentPage() : nullptr;
    const bool kidsPage = page && page->book() && page->book()->bookType() == int(BookType::Kids);
    if (!m_pageName->isEnabled() && page && !kidsPage)
        m_pageName->setEnabled(true);
    // Comes before the skip check, so the number field is enabled even when the rest of the
    // refresh is skipped. Without a page, clearFields disables it again.
    if (!m_pageNumber->isEnabled())
        m_pageNumber->setEnabled(true);
    if (m_skipNextUpdate) {
        m_skipNextUpdate = false;
        return;
    }
    if (!page || m_tree->currentColumn() == 2) {
        log().debug(QStringLiteral("Null page"));
        clearFields();
        return;
    }
    m_pageName->setText(page->displayName());
    // Indexes count from 0, the field from 1: index 4 shows as 5.
    m_pageNumber->setText(QString::number(page->index() + 1));
    // Showing the page's property is not choosing one.
    const QSignalBlocker blocker(m_pageProperty);
    // A page without a book or in a book with locked orientation shows the default row and offers
    // no choice, whatever its flags are.
    if (!page->book() || page->book()->metadata().orientationLock() != OrientationLock::None) {
        m_pageProperty->setCurrentIndex(0);
        m_pageProperty->setEnabled(false);
        return;
    }
    m_pageProperty->setEnabled(true);
    m_pageProperty->setCurrentIndex(propertyIndex(page->spreadFlags()));
}

void PageToolbar::changePageName()
{
    emit pageNameChanged(m_pageName->text());
}

void PageToolbar::changePageNumber()
{
    // Must be set before the signal, since a directly connected tree moves the page, and may
    // refresh this toolbar, before emit returns.
    m_skipNextUpdate = true;
    emit pageNumberChanged(m_pageNumber->text());
    // A number that moved nothing triggered no refresh to take the flag.
    m_skipNextUpdate = false;
    Pellix::Page* page = m_tree ? m_tree->currentPage() : nullptr;
    if (!page)
        return;
    // Shows what the page holds after the attempt, so a number that moved nothing gives way to the
    // real one.
    m_pageName->setText(page->displayName());
    m_pageNumber->setText(QString::number(page->index() + 1));
}

void PageToolbar::changePageProperty()
{
    const int index = m_pageProperty->currentIndex();
    // Sends the flag stored with the row, not the row number: row 3 sends PageSpreadLeft. No
    // selection counts as 0, the default page.
    emit pagePropertyChanged(index < 0 ? 0 : m_pageProperty->itemData(index).toInt());
}

void PageToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The item texts are translated when added, so a new language needs the box filled again;
        // the selected row survives.
        fillPropertyBox();
    }
    QToolBar::changeEvent(event);
}
