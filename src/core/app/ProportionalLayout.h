#pragma once

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <utility>

// Bounds (left, top, width, height) of a page's controls, keyed by their object names.
using ControlBounds = QHash<QString, QRect>;

// An exact rational number: a layout's sums and products are truncated only at the end, and
// decimal fractions such as 0.2 must not turn 800 × 0.2 into 159.
class Exact
{
public:
    constexpr Exact(int64_t numerator = 0, int64_t denominator = 1)
        : m_num(numerator), m_den(denominator)
    {
    }
    friend constexpr Exact operator+(Exact a, Exact b)
    {
        return {a.m_num * b.m_den + b.m_num * a.m_den, a.m_den * b.m_den};
    }
    friend constexpr Exact operator*(Exact a, Exact b)
    {
        return {a.m_num * b.m_num, a.m_den * b.m_den};
    }
    friend constexpr Exact operator/(Exact a, Exact b)
    {
        return {a.m_num * b.m_den, a.m_den * b.m_num};
    }
    // C++ integer division truncates toward zero.
    constexpr int truncated() const { return int(m_num / m_den); }

private:
    int64_t m_num;
    int64_t m_den;
};

// A decimal fraction given in ten-thousandths: Fraction(333) is 0.0333.
constexpr Exact Fraction(int tenThousandths)
{
    return {tenThousandths, 10000};
}

// A row whose four bounds are fractions of W and H, in ten-thousandths.
struct FractionRow
{
    const char16_t *name;
    int left, top, width, height;
};

// What a control's own content needs (a label's text in its font): a row that sets such a
// control's size gives its least size, and the control grows to its content from there, at
// once, so the rows after it read the grown size. keepRight: a right-aligned text grows to
// the left, so its right edge stays where the row put it.
struct ContentSize
{
    QSize size;
    bool keepRight = false;
};
using ContentSizes = QHash<QString, ContentSize>;

// One run of a page's layout table over the bounds its controls have now. W and H are the
// main window's outer size (frame, title bar and menu bar included). Rows run in the order
// they are given; a row reads the bounds as they stand at that moment, so it sees the rows
// above it from this run and those below it from the previous one. A row whose control, or a
// control it reads, is not in the bounds changes nothing, and the name is kept in missing():
// a table that names a control the page lacks says so instead of passing it over.
class LayoutRun
{
public:
    LayoutRun(int outerWidth, int outerHeight, const ControlBounds &current,
              ContentSizes content = {})
        : W(outerWidth), H(outerHeight), m_bounds(current), m_content(std::move(content))
    {
    }

    const int W;
    const int H;

    int left(const QString &name) { return of(name).left(); }
    int top(const QString &name) { return of(name).top(); }
    int width(const QString &name) { return of(name).width(); }
    int height(const QString &name) { return of(name).height(); }

    // compute gets the control's bounds before the row and returns them after it. Reads made
    // while the row's arguments were evaluated count for the row too.
    template <typename Compute> void row(const QString &name, Compute compute)
    {
        const auto it = m_bounds.constFind(name);
        if (it == m_bounds.cend()) {
            noteMissing(name);
        } else {
            const QRect placed = compute(*it);
            if (!m_readMissing)
                m_bounds.insert(name, grown(name, placed));
        }
        m_readMissing = false;
    }

    // A row with all four bounds, truncated after they are computed.
    void place(const QString &name, Exact l, Exact t, Exact w, Exact h);
    // A row with the left and the top only: the control keeps its size.
    void move(const QString &name, Exact l, Exact t);
    void placeFractions(std::span<const FractionRow> rows);

    const ControlBounds &bounds() const { return m_bounds; }
    // Every name a row placed or read that was not in the bounds, once, in the rows' order.
    const QStringList &missing() const { return m_missing; }
    // The sizes the rows gave the controls with a content size, before they grew: their least
    // sizes until the next run. A control whose row only moves it has none.
    const QHash<QString, QSize> &rowSizes() const { return m_rowSizes; }

private:
    QRect of(const QString &name);
    QRect grown(const QString &name, const QRect &placed);
    void noteMissing(const QString &name);

    ControlBounds m_bounds;
    ContentSizes m_content;
    QHash<QString, QSize> m_rowSizes;
    QStringList m_missing;
    bool m_readMissing = false;
    bool m_moving = false; // the row gives no size
};
