// The negative panel's film cascade and source menu.
#include "Filters/qvDialogTonaquistProfileDelete.h"
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvTonaquistProfileList.h"
#include "Widgets/qvComboBox.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include <map>

namespace {
// Serves both as a scanner id and as a visible entry, and is kept out of the sorting so that it
// can stand last.
const QString kOther = QStringLiteral("Other");
const QString kStandard = QStringLiteral("<Standard>");
// An action disguised as a vendor entry; onVendorChosen catches it before it can reach the filter
// as a name.
const QString kDelete = QStringLiteral("<Delete...>");

CqvTonaquistProfileList& profileList()
{
    return CqvSingleton<CqvTonaquistProfileList>::instance();
}

// Fills a box with the sorted list, "Other" last after a separator; a single "Other" for none.
void fillWithOtherLast(QComboBox* box, QStringList list)
{
    // The list was passed by value, so sorting leaves the caller's copy alone.
    list.sort(Qt::CaseSensitive);
    box->clear();
    if (list.isEmpty()) {
        box->addItem(kOther);
        return;
    }
    for (const QString& entry : list)
        if (entry != kOther) box->addItem(entry);
    if (list.contains(kOther)) {
        // The separator is added only when entries stand above it: "Other", "B", "A" becomes A, B,
        // separator, Other, while a lone "Other" gets none.
        if (box->count() > 0) box->insertSeparator(box->count());
        box->addItem(kOther);
    }
}

// An entry's data wins over its visible text, the same preference slotComboBoxIndexChanged has
// when it reads a choice. The result is negative when neither matches.
int findEntry(const QComboBox* box, const QString& text)
{
    const int byData = box->findData(text);
    return byData >= 0 ? byData : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
} // namespace

void CqvFilterInterfaceTonaquist::fillVendorBox()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    // The flag does two jobs: slotComboBoxIndexChanged ignores the box while it is set, and it
    // stops the recursion when selectVendor finds no entry and asks for a refill.
    if (!mFillingVendors && f && mVendorBox) {
        mFillingVendors = true;
        fillWithOtherLast(mVendorBox, profileList().getVendors(f->current().source));
        mVendorBox->addItem(kDelete);
        // Has to come before the flag is cleared, since changing the current index sends a
        // notification that would otherwise pass for a user's choice.
        selectVendor(f->current().vendor);
        mFillingVendors = false;
    }
    // Runs even if the vendor box was skipped, because the brands depend on the vendor and the
    // types in turn on the brand.
    fillBrandBox();
}

// The middle step of the cascade, with its own flag, so the vendor box can be left untouched when
// only the brand list is out of date.
void CqvFilterInterfaceTonaquist::fillBrandBox()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!mFillingBrands && f && mBrandBox) {
        mFillingBrands = true;
        fillWithOtherLast(mBrandBox, profileList().getBrands(f->current().source, f->current().vendor));
        selectBrand(f->current().brand);
        mFillingBrands = false;
    }
    fillTypeBox();
}

void CqvFilterInterfaceTonaquist::fillTypeBox()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    // The last step of the cascade; no further box depends on it, so it can simply return.
    if (mFillingTypes || !f || !mTypeBox) return;
    mFillingTypes = true;
    const SqvTonaquistValues& v = f->current();
    QStringList types = profileList().getTypes(v.source, v.vendor, v.brand);
    types.sort(Qt::CaseSensitive);
    mTypeBox->clear();
    if (types.isEmpty()) {
        mTypeBox->addItem(kStandard);
    } else {
        for (const QString& type : types) {
            // Sorting alone would not put this entry first: digits sort before "<", so a type
            // "100" would precede it.
            if (type == kStandard)
                mTypeBox->insertItem(0, type);
            else
                mTypeBox->addItem(type);
        }
    }
    selectType(v.type);
    mFillingTypes = false;
}

namespace {
// Makes the entry current; refills once when it is missing, and keeps the selection when it
// stays missing.
template<class Refill>
void selectEntry(QComboBox* box, const QString& text, const Refill& refill)
{
    if (!box) return;
    int index = findEntry(box, text);
    if (index < 0) {
        // Called from outside a fill, this rebuilds the box from the filter's values. Called from
        // within one, the fill flag keeps the box from being rebuilt again, so the search below
        // ends the matter.
        refill();
        index = findEntry(box, text);
    }
    if (index >= 0) box->setCurrentIndex(index);
}
} // namespace

void CqvFilterInterfaceTonaquist::selectVendor(const QString& text)
{
    selectEntry(mVendorBox, text, [&] { fillVendorBox(); });
}

void CqvFilterInterfaceTonaquist::selectBrand(const QString& text)
{
    selectEntry(mBrandBox, text, [&] { fillBrandBox(); });
}

void CqvFilterInterfaceTonaquist::selectType(const QString& text)
{
    selectEntry(mTypeBox, text, [&] { fillTypeBox(); });
}

void CqvFilterInterfaceTonaquist::showSourceName(const QString& scanner)
{
    if (mSourceButton) mSourceButton->setText(profileList().getScannerName(scanner));
}

void CqvFilterInterfaceTonaquist::buildSourceMenu()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!mBuildingSourceMenu && f) {
        // Keeps a nested call from rebuilding the menu, and makes slotSourceActionTriggered ignore
        // actions meanwhile.
        mBuildingSourceMenu = true;
        QStringList scanners = profileList().getScannersWithProfiles();
        scanners.sort(Qt::CaseSensitive);
        if (mSourceButton) {
            QMenu* menu = mSourceButton->menu();
            if (menu) {
                // An existing menu is emptied and used again, so the two connections below are
                // made once per menu and a choice is not handled twice.
                menu->clear();
            } else {
                menu = new QMenu(mSourceButton);
                // A QMenu also reports the actions of its submenus through triggered, so one
                // connection covers the whole tree. aboutToShow is sent by each menu for itself,
                // which is why the submenus are connected separately below.
                connect(menu, &QMenu::triggered, this, &CqvFilterInterfaceTonaquist::slotSourceActionTriggered);
                connect(menu, &QMenu::aboutToShow, this,
                    &CqvFilterInterfaceTonaquist::slotHighlightCurrentSourceMenuAction);
            }
            struct Group
            {
                QMenu* submenu = nullptr;
                QAction* entry = nullptr;
            };
            std::map<QString, Group> groups;
            bool withOther = false;
            for (const QString& id : scanners) {
                if (id == kOther) {
                    withOther = true;
                    continue;
                }
                const QString name = profileList().getScannerName(id);
                // The name is split at its first blank: "Acme Scan 5" goes into the group "Acme"
                // with the title "Scan 5". A name without a blank supplies both group and title.
                const int blank = name.indexOf(QLatin1Char(' '));
                const QString word = blank < 0 ? name : name.left(blank);
                const QString rest = blank < 0 ? QString() : name.mid(blank + 1);
                const QString title = rest.isEmpty() ? word : rest;
                auto it = groups.find(word);
                QAction* action = nullptr;
                if (it == groups.end()) {
                    auto* submenu = new QMenu(word, menu);
                    QAction* before = nullptr;
                    // The ids were sorted, not the names, so the place of a new group is found by
                    // comparing with the texts already in the menu.
                    for (QAction* a : menu->actions())
                        if (a->menu() && a->text() > word) {
                            before = a;
                            break;
                        }
                    QAction* entry = before ? menu->insertMenu(before, submenu) : menu->addMenu(submenu);
                    action = submenu->addAction(title);
                    connect(submenu, &QMenu::aboutToShow, this,
                        &CqvFilterInterfaceTonaquist::slotHighlightCurrentSourceMenuAction);
                    it = groups.emplace(word, Group {submenu, entry}).first;
                } else {
                    QAction* before = nullptr;
                    for (QAction* a : it->second.submenu->actions())
                        if (a->text() > title) {
                            before = a;
                            break;
                        }
                    action = new QAction(title, it->second.submenu);
                    // When no later title was found, before is null and insertAction appends at
                    // the end.
                    it->second.submenu->insertAction(before, action);
                }
                // The data is handed out as a copy, so the extended list has to be written back to
                // the entry.
                QVariantList ids = it->second.entry->data().toList();
                ids << id;
                it->second.entry->setData(ids);
                // A scanner's action holds a string, a group's entry a list. The slots tell a
                // choice from a group by this difference.
                action->setData(id);
            }
            // Placed directly in the top menu after the groups, with its own text as the id.
            if (withOther) menu->addAction(kOther)->setData(kOther);
            mSourceButton->setMenu(menu);
        }
        showSourceName(f->current().source);
        mBuildingSourceMenu = false;
    }
    // Also runs when the menu was not rebuilt, so the three film boxes are brought up to date in
    // either case.
    fillVendorBox();
}

void CqvFilterInterfaceTonaquist::applySource(const QString& scanner)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    bool changed = false;
    editFilter([&] { changed = f->setSource(scanner); });
    // When the filter reports no change, the boxes, the curve points and the image are left as
    // they are.
    if (!changed) return;
    showSourceName(scanner);
    // Follows setSource because the cascade reads the new source from the filter; the vendors,
    // brands and types offered all depend on it.
    fillVendorBox();
    pushPoints();
    showPipValues();
    apply();
}

void CqvFilterInterfaceTonaquist::onVendorChosen(const QString& value)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // Tested before setFilmVendor so that the entry's text never becomes a vendor. The refill
    // afterwards drops vendors that are no longer listed and takes the selection off this entry,
    // back to the filter's vendor.
    if (value == kDelete) {
        showDeleteProfilesDialog(mTopWidget);
        fillVendorBox();
        updateFromFilter();
        return;
    }
    bool changed = false;
    editFilter([&] { changed = f->setFilmVendor(value); });
    if (!changed) return;
    // Refills brands and types for the new vendor. The vendor list depends on the source alone and
    // can stay.
    fillBrandBox();
    pushPoints();
    showPipValues();
    apply();
}

void CqvFilterInterfaceTonaquist::onBrandChosen(const QString& value)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    bool changed = false;
    editFilter([&] { changed = f->setFilmBrand(value); });
    if (!changed) return;
    // Only the types depend on the brand, so the cascade is entered at its last step.
    fillTypeBox();
    pushPoints();
    showPipValues();
    apply();
}

void CqvFilterInterfaceTonaquist::onTypeChosen(const QString& value)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    bool changed = false;
    editFilter([&] { changed = f->setFilmType(value); });
    if (!changed) return;
    pushPoints();
    showPipValues();
    apply();
}

void CqvFilterInterfaceTonaquist::slotComboBoxIndexChanged(QString text)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    // One slot serves the three boxes and finds the right one through sender(), so a direct call
    // outside a signal returns without effect.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!f || !box) return;
    const QVariant data = box->currentData();
    // Data attached to the entry takes precedence over the text the signal brought.
    const QString value = data.isValid() ? data.toString() : text;
    // Notifications of the boxes' own refills and of an update from the filter are no choice.
    if (mUpdating || (box == mVendorBox && mFillingVendors) || (box == mBrandBox && mFillingBrands)
        || (box == mTypeBox && mFillingTypes))
        return;
    // Placed after the tests for refills, so that these take no snapshot, and before the choice
    // changes the filter.
    takeSnapshot();
    if (box == mVendorBox)
        onVendorChosen(value);
    else if (box == mBrandBox)
        onBrandChosen(value);
    else if (box == mTypeBox)
        onTypeChosen(value);
    // In neutralize mode an analysis step is requested instead, and slotEditEnded is not called
    // from here.
    if (f->isNeutralizeMode())
        requestAnalysisStep();
    else
        slotEditEnded();
}

void CqvFilterInterfaceTonaquist::slotSourceActionTriggered(QAction* action)
{
    if (!tonaquistFilter() || !action || !action->data().isValid() || mBuildingSourceMenu || mUpdating) return;
    // The submenus' entries carry their lists and are not choices.
    if (action->data().type() != QVariant::String) return;
    // Snapshot, change and end of edit form one bracket, so the snapshot must precede applySource.
    takeSnapshot();
    applySource(action->data().toString());
    slotEditEnded();
}

void CqvFilterInterfaceTonaquist::slotHighlightCurrentSourceMenuAction()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    // The sender is whichever menu is about to open, so the same code marks the group in the top
    // menu and the scanner inside its submenu.
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!f || !menu) return;
    const QString source = f->current().source;
    for (QAction* a : menu->actions()) {
        const QVariant data = a->data();
        // For a source "b" in a group holding "a" and "b", the top menu matches by the list and
        // the submenu by the string. The first match is highlighted and ends the search.
        if ((data.type() == QVariant::String && data.toString() == source)
            || (data.type() == QVariant::List && data.toList().contains(source))) {
            menu->setActiveAction(a);
            return;
        }
    }
}
