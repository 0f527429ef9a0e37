#include "shared/ui/GlowEffect.h"

#include <algorithm>

namespace {
// The glow's colour, gold.
constexpr QRgb Gold = 0xFFFFD700;
// How far the glow spreads around the field, in pixels, at softness 1.
constexpr qreal SpreadAtFullSoftness = 24;
}  // namespace

TGlowEffect::TGlowEffect(QObject *parent) : QGraphicsDropShadowEffect(parent)
{
    setOffset(0, 0);
    apply();
}

void TGlowEffect::setOpacity(qreal opacity)
{
    m_opacity = opacity;
    apply();
}

void TGlowEffect::setSoftness(qreal softness)
{
    m_softness = softness;
    apply();
}

void TGlowEffect::light()
{
    m_opacity = LitOpacity;
    m_softness = LitSoftness;
    apply();
}

void TGlowEffect::dim()
{
    m_opacity = 0;
    m_softness = 0;
    apply();
}

QString TGlowEffect::nameFor(const QString &fieldName)
{
    const QString stem = fieldName.startsWith(QLatin1StringView("txt")) ? fieldName.mid(3) : fieldName;
    return QStringLiteral("eff") + stem;
}

void TGlowEffect::apply()
{
    QColor colour = QColor::fromRgb(Gold);
    colour.setAlphaF(std::clamp<qreal>(m_opacity, 0, 1));
    setColor(colour);
    setBlurRadius(m_softness * SpreadAtFullSoftness);
    // An unlit glow is switched off, so the field is painted directly rather
    // than through the effect's off-screen picture.
    setEnabled(m_opacity > 0);
}
