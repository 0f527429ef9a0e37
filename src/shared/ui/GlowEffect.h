#pragma once

#include <QGraphicsDropShadowEffect>

// The gold glow that lights a text field while it has the focus. Opacity 1
// and softness 0.5 while lit, 0 and 0 otherwise; an unlit glow draws nothing.
// It is named "eff" and the field's name without "txt" (effMarca for
// txtMarca).
class TGlowEffect : public QGraphicsDropShadowEffect {
    Q_OBJECT
    Q_PROPERTY(qreal opacity READ opacity WRITE setOpacity)
    Q_PROPERTY(qreal softness READ softness WRITE setSoftness)

public:
    static constexpr qreal LitOpacity = 1.0;
    static constexpr qreal LitSoftness = 0.5;

    explicit TGlowEffect(QObject *parent = nullptr);

    qreal opacity() const { return m_opacity; }
    void setOpacity(qreal opacity);
    qreal softness() const { return m_softness; }
    void setSoftness(qreal softness);

    void light();
    void dim();
    bool isLit() const { return m_opacity > 0; }

    // "effMarca" for "txtMarca"; other names just get "eff" in front.
    static QString nameFor(const QString &fieldName);

private:
    void apply();

    qreal m_opacity = 0;
    qreal m_softness = 0;
};
