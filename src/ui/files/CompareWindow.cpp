#include "ui/files/CompareWindow.h"

#include "core/compare/CompareText.h"
#include "ui/common/Widgets.h"
#include "ui/files/Document.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Where a row keeps the scene it names: sequence · 1000 + scene, or nothing.
constexpr int SceneRole = Qt::UserRole;

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

TCompareWindow::TCompareWindow(QWidget *owner, GotoSceneFn gotoScene)
    : QWidget(owner, Qt::Window), m_gotoScene(std::move(gotoScene))
{
    setObjectName(QStringLiteral("CompareWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(760, 420);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    lblSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lblSummary->font();
    bold.setBold(true);
    lblSummary->setFont(bold);

    tblDifferences = new QTableWidget(0, 3, this);
    tblDifferences->setObjectName(QStringLiteral("tblDifferences"));
    tblDifferences->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblDifferences->setSelectionMode(QAbstractItemView::SingleSelection);
    tblDifferences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblDifferences->setTabKeyNavigation(false);
    tblDifferences->setWordWrap(false);
    tblDifferences->verticalHeader()->hide();
    tblDifferences->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblDifferences->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tblDifferences->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // A double-click, or Enter, on a scene's row shows the scene.
    connect(tblDifferences, &QAbstractItemView::activated, this,
            [this](const QModelIndex &index) { ActivateRow(index.row()); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(tblDifferences, 1);
    setFocusProxy(tblDifferences);
    CloseWithKeys(this);
}

void TCompareWindow::SetComparison(const QString &fileName, const TComparison &comparison)
{
    m_fileName = fileName;
    m_comparison = comparison;
    fill();
}

void TCompareWindow::ApplyCaptions(const TCaptions &captions)
{
    m_captions = captions;
    fill();
}

void TCompareWindow::fill()
{
    const TCaptions &t = m_captions;
    setWindowTitle(t.CompareTitle + QStringLiteral(" \u2013 ") + QFileInfo(m_fileName).fileName());
    tblDifferences->setHorizontalHeaderLabels(
        {t.CompareWhere, t.CompareThisWork, t.CompareTheFile});
    tblDifferences->setAccessibleName(t.CompareTitle);
    tblDifferences->setRowCount(0);

    auto addRow = [this](const QString &where, const QString &left, const QString &right) {
        const int row = tblDifferences->rowCount();
        tblDifferences->insertRow(row);
        tblDifferences->setItem(row, 0, cell(where));
        tblDifferences->setItem(row, 1, cell(left));
        tblDifferences->setItem(row, 2, cell(right));
        return row;
    };

    QString summary;
    if (m_comparison.Refusing()) {
        // Each reason in the column of the side whose export refuses.
        QStringList said;
        const std::array<const QString *, 2> refusedText{&t.CompareRefusedWork,
                                                         &t.CompareRefusedFile};
        const std::array<const QString *, 2> side{&t.CompareThisWork, &t.CompareTheFile};
        for (std::size_t i = 0; i < 2; ++i) {
            if (m_comparison.Refused[i].isEmpty())
                continue;
            said << *refusedText[i];
            for (const FileProblem &p : m_comparison.Refused[i]) {
                const QString reason = p.toString(t);
                addRow(*side[i], i == 0 ? reason : QString(), i == 1 ? reason : QString());
            }
        }
        summary = said.join(u'\n');
    } else if (m_comparison.Same()) {
        summary = t.CompareSame;
    } else {
        summary = DifferenceCount(m_comparison, t);
        const QList<TDifference> &all = m_comparison.Differences;
        const auto shown = std::min(all.size(), MostDifferenceLines);
        for (qsizetype i = 0; i < shown; ++i) {
            const TDifference &d = all.at(i);
            const TDifferenceText text = DifferenceText(d, t);
            const int row = addRow(text.Where, text.Left, text.Right);
            if (d.Kind == TDifferenceKind::Scene || d.Kind == TDifferenceKind::SceneCount)
                tblDifferences->item(row, 0)->setData(SceneRole, d.Sequence * 1000 + d.Scene);
        }
        if (all.size() > shown)
            addRow(fillIn(t.ProblemsMore, {QString::number(all.size() - shown)}), {}, {});
    }
    lblSummary->setText(summary);
    tblDifferences->setAccessibleDescription(summary);
    if (tblDifferences->rowCount() > 0)
        tblDifferences->setCurrentCell(0, 0);
}

std::optional<std::pair<int, int>> TCompareWindow::SceneOfRow(int row) const
{
    const QTableWidgetItem *item = tblDifferences->item(row, 0);
    if (!item)
        return std::nullopt;
    const QVariant place = item->data(SceneRole);
    if (!place.isValid())
        return std::nullopt;
    return std::pair{place.toInt() / 1000, place.toInt() % 1000};
}

void TCompareWindow::ActivateRow(int row)
{
    const auto scene = SceneOfRow(row);
    if (!scene || !m_gotoScene || !m_gotoScene(scene->first, scene->second))
        QApplication::beep();
}

TCompareWindow *ShowComparison(QWidget *owner, const TCaptions &captions,
                               TCompareWindow::GotoSceneFn gotoScene, const QString &fileName,
                               const TComparison &comparison)
{
    // A closed window is on its way out.
    TCompareWindow *window = nullptr;
    for (TCompareWindow *open :
         owner->findChildren<TCompareWindow *>(QString(), Qt::FindDirectChildrenOnly))
        if (open->isVisible())
            window = open;
    if (!window)
        window = new TCompareWindow(owner, std::move(gotoScene));
    window->ApplyCaptions(captions);
    window->SetComparison(fileName, comparison);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void CompareWithFile(TDocument &document, QWidget *owner, const TCaptions &captions,
                     TCompareWindow::GotoSceneFn gotoScene)
{
    const auto compared = document.compareWithFile();
    if (compared)
        ShowComparison(owner, captions, std::move(gotoScene), compared->FileName,
                       compared->Comparison);
}
