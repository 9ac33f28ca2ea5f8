#pragma once

#include <QImage>

// The program's pictures besides the luminaire bitmap.
QImage SplashPicture();                   // "Startupbild", 586 x 440
QImage MakerLogo(int width, int height);  // the maker's logo on a transparent ground
QImage TimerDiagram(bool german = false); // 862 x 509
QImage ProgramIcon(int size = 256);       // 256 x 256, transparent ground

// The round emblem of the maker's logo, in the square (x, y, size, size).
void DrawEmblem(QPainter &p, double x, double y, double size);
