#pragma once

#include "core/captions/Captions.h"
#include "core/compare/Comparison.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QTableWidget;

// The differences between the work and a file, in a window of their own beside the editor: a
// summary line on top and a table (where, this work, the file). Activating a scene's row (a
// double-click, or Enter) shows that scene on its page. It shows the comparison it was given;
// comparing again replaces it.
class TCompareWindow : public QWidget
{
    Q_OBJECT

public:
    // Shows scene `scene` of sequence `sequence` (1 … 3) on its page; false when it cannot.
    using GotoSceneFn = std::function<bool(int sequence, int scene)>;

    // A top-level window owned by the main window: it goes when the main window goes.
    TCompareWindow(QWidget *owner, GotoSceneFn gotoScene);

    void SetComparison(const QString &fileName, const TComparison &comparison);
    void ApplyCaptions(const TCaptions &captions);

    // The scene a row names, as sequence and scene; nothing for a row of no scene.
    std::optional<std::pair<int, int>> SceneOfRow(int row) const;
    // As the user's activation of the row.
    void ActivateRow(int row);

    QLabel *lblSummary = nullptr;
    QTableWidget *tblDifferences = nullptr;

private:
    void fill();

    GotoSceneFn m_gotoScene;
    TCaptions m_captions;
    QString m_fileName;
    TComparison m_comparison;
};

class TDocument;

// The File menu's Compare: the work against a file the user picks, shown in owner's compare
// window.
void CompareWithFile(TDocument &document, QWidget *owner, const TCaptions &captions,
                     TCompareWindow::GotoSceneFn gotoScene);

// The compare window of owner, made on first use, showing comparison and brought to the front.
TCompareWindow *ShowComparison(QWidget *owner, const TCaptions &captions,
                               TCompareWindow::GotoSceneFn gotoScene, const QString &fileName,
                               const TComparison &comparison);
