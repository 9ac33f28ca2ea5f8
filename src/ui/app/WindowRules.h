#pragma once

#include <QSize>

// The main window's outer size: height kept within 600…768, width always 800.
inline QSize ResizeRule(QSize outer)
{
    int height = outer.height();
    if (height < 600)
        height = 600;
    if (height > 768)
        height = 768;
    return {800, height};
}
