#pragma once
// Colours in the platform's notation: $00BBGGRR values, and system colours
// (highest byte all ones) by index; names such as "clBlack" or "clInfoBk".
#include <cstdint>
#include <string>

using TColor = int32_t;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clSistema = static_cast<TColor>(0xFF000000);
constexpr TColor clScrollBar = clSistema | 0, clBackground = clSistema | 1, clActiveCaption = clSistema | 2,
                 clInactiveCaption = clSistema | 3, clMenu = clSistema | 4, clWindow = clSistema | 5,
                 clWindowFrame = clSistema | 6, clMenuText = clSistema | 7, clWindowText = clSistema | 8,
                 clCaptionText = clSistema | 9, clActiveBorder = clSistema | 10,
                 clInactiveBorder = clSistema | 11, clAppWorkSpace = clSistema | 12,
                 clHighlight = clSistema | 13, clHighlightText = clSistema | 14, clBtnFace = clSistema | 15,
                 clBtnShadow = clSistema | 16, clGrayText = clSistema | 17, clBtnText = clSistema | 18,
                 clInactiveCaptionText = clSistema | 19, clBtnHighlight = clSistema | 20,
                 cl3DDkShadow = clSistema | 21, cl3DLight = clSistema | 22, clInfoText = clSistema | 23,
                 clInfoBk = clSistema | 24;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// A name when the colour has one, else "$" and eight hexadecimal digits.
std::string ColorToString(TColor Cor);
// A name, a decimal number or "$" with hexadecimal digits; raises EConvertError.
TColor StringToColor(const std::string& Texto);
// Blank gives 0; otherwise the trimmed text as StringToColor reads it.
TColor TextoParaCor(const std::string& Texto);
// A system colour's current RGB value; other values above the 24-bit range give 0.
TColor ColorToRGB(TColor Cor);
