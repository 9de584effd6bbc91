#pragma once

#include "engine/graphics/Renderer.h"

namespace qx {

/// Lines of text: a label in the world or, under a Canvas, on the screen.
class TextElement final : public Renderer {
public:
    TextElement() : Renderer("Engine/Sprite") {}

    const std::string& Text() const { return m_Text; }
    void SetText(const std::string& text) { Restyle(m_Text, text); }

    /// The height of a line in pixels, from 1 to 256.
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size);

    /// The width of a black edge in pixels, from 0 to 8.
    int Outline() const { return m_Outline; }
    void SetOutline(int width);

    /// 1 suits a canvas; a label in the world wants about 100.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels);

    /// The point of the text that lies at its object: (0, 0) is bottom left, (1, 1) top right.
    Vector2 Pivot() const { return m_Pivot; }
    void SetPivot(Vector2 pivot) { Restyle(m_Pivot, pivot); }

    Color GetColor() const { return m_Color; }
    void SetColor(Color color) { Change(m_Color, color); }

private:
    template <class T>
    void Restyle(T& member, const T& value) {
        if (member != value)
            DropTexture();
        Change(member, value);
    }

    void DropTexture();
    void Collect(std::vector<Piece>& pieces) override;
    void OnDestroy() override { DropTexture(); }

    std::string m_Text;
    int m_FontSize = 32, m_Outline = 0;
    float m_PixelsPerUnit = 1;
    Vector2 m_Pivot{0.5f};
    Color m_Color;
    Handle<Texture> m_Texture;
    Shape m_Shape;
};

} // namespace qx
