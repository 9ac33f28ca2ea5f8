#pragma once

#include <QProxyStyle>

class QPainter;
class QStyleOption;

// The mark of the keyboard focus on a control the style leaves unmarked or marks too faintly to
// be found after a few Tab presses: an outline of two pixels in the palette's highlight colour
// (the colour Fusion outlines a focused edit box or button with) along the inside of
// option.rect. As the styles do, only once the keyboard has moved the focus in the window.
void DrawFocusMark(QPainter *painter, const QStyleOption &option);

// The application's style, with DrawFocusMark on scroll bars (no style marks their focus),
// sliders (Fusion only tints the groove), combo boxes and push buttons (Fusion marks a focused
// button as it marks the default one), and the menu bar's entry marked while the bar has the
// keys. Everything else is the style's.
class TFocusStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};

// Wraps the style the application runs with (the platform's, or the one chosen with -style)
// in TFocusStyle, so every window and dialog shows where the keys go.
void MarkKeyboardFocus();
