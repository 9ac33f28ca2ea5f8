#include "core/app/ProportionalLayout.h"

void LayoutRun::place(const QString &name, Exact l, Exact t, Exact w, Exact h)
{
    row(name, [&](const QRect &) {
        return QRect(l.truncated(), t.truncated(), w.truncated(), h.truncated());
    });
}

void LayoutRun::move(const QString &name, Exact l, Exact t)
{
    m_moving = true;
    row(name, [&](const QRect &before) {
        return QRect(QPoint(l.truncated(), t.truncated()), before.size());
    });
    m_moving = false;
}

QRect LayoutRun::grown(const QString &name, const QRect &placed)
{
    const auto it = m_content.constFind(name);
    if (it == m_content.cend())
        return placed;
    if (m_moving)
        m_rowSizes.remove(name);
    else
        m_rowSizes.insert(name, placed.size());
    QRect r = placed;
    const QSize size = placed.size().expandedTo(it->size);
    if (it->keepRight)
        r.setLeft(placed.right() + 1 - size.width());
    else
        r.setWidth(size.width());
    r.setHeight(size.height());
    return r;
}

void LayoutRun::placeFractions(std::span<const FractionRow> rows)
{
    for (const FractionRow &r : rows)
        place(QString::fromUtf16(r.name), W * Fraction(r.left), H * Fraction(r.top),
              W * Fraction(r.width), H * Fraction(r.height));
}

QRect LayoutRun::of(const QString &name)
{
    const auto it = m_bounds.constFind(name);
    if (it == m_bounds.cend()) {
        m_readMissing = true;
        noteMissing(name);
        return {};
    }
    return *it;
}

void LayoutRun::noteMissing(const QString &name)
{
    if (!m_missing.contains(name))
        m_missing << name;
}
