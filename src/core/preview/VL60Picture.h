#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

// The picture of the VL60 luminaire seen from below, on which a scene's colours are painted:
// three strips of upper colour bars, three strips of lower colour bars and 74 white LED dots.
// Each painting operation draws the outlines of its strips or dots in the given colour and
// fills them from their seed points, so the image keeps every other pixel as it was.
//
// Colours are packed as red + 256 * green + 65536 * blue, each part 0 ... 255; the parts are
// used as they are (254 paints 254). Bits above the blue part are ignored.
class TVL60Picture
{
public:
    // The resource the luminaire bitmap is loaded from.
    static inline const QString BitmapResource = QStringLiteral(":/VL60Bild.bmp");

    // A new picture: the luminaire bitmap with green upper bars, blue lower bars and black dots.
    TVL60Picture();
    // Paints on the given bitmap as it is, with no first painting.
    explicit TVL60Picture(const QImage &bitmap);

    void SetUpperColour(uint32_t colour);
    void SetLowerColour(uint32_t colour);
    void SetWhiteColour(uint32_t colour);

    // Always Format_RGB32 and 287 x 188; a bitmap of another size is cut or padded with black.
    const QImage &Image() const { return image_; }

    static constexpr uint32_t Packed(int red, int green, int blue)
    {
        return uint32_t(red & 0xff) | uint32_t(green & 0xff) << 8 | uint32_t(blue & 0xff) << 16;
    }
    static constexpr QRgb ToRgb(uint32_t packed)
    {
        return qRgb(int(packed & 0xff), int(packed >> 8 & 0xff), int(packed >> 16 & 0xff));
    }

    // The luminaire bitmap from the program's resources, as Format_RGB32.
    static QImage LoadBitmap();

private:
    QImage image_;
};
