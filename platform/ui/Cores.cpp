/*
 * Converts colours between their value, their written form and plain RGB, using two constant
 * tables and no other state. ColorToString and StringToColor scan the same name table in opposite
 * directions, so a named colour survives the round trip, and numbers cover the rest. TextoParaCor
 * puts a blank check in front of StringToColor. ColorToRGB works apart from the names and looks
 * system colours up by index in the second table.
 */
#include "platform/ui/Cores.h"

#include <cstdio>

#include "platform/base/Erros.h"
#include "platform/base/Texto.h"

namespace {

struct TNomeCor {
  TColor Cor;
  const char* Nome;
};

// Values and names are each unique here, so the first match in either direction is the only one.
constexpr TNomeCor Nomes[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"}, {clNone, "clNone"}, {clDefault, "clDefault"},
};

// The classic desktop scheme, $00BBGGRR, by system colour index.
constexpr TColor CoresSistema[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF,
};

}  // namespace

std::string ColorToString(TColor Cor) {
  for (const auto& N : Nomes)
    if (N.Cor == Cor) return N.Nome;
  char Texto[16];
  // The text needs ten bytes with its terminator: 0x123456 gives "$00123456".
  std::snprintf(Texto, sizeof Texto, "$%08X", static_cast<uint32_t>(Cor));
  return Texto;
}

TColor StringToColor(const std::string& Texto) {
  for (const auto& N : Nomes)
    if (Utf8::IguaisSemCaixa(N.Nome, Texto)) return N.Cor;
  const std::string T = Utf8::Apara(Texto);
  const bool Hexa = !T.empty() && T[0] == '$';
  const bool Negativo = !Hexa && !T.empty() && T[0] == '-';
  const size_t Inicio = Hexa || Negativo ? 1 : 0;
  // Empty text and a lone "$" or "-" have no digits; without this test they would pass the loop
  // and read as 0.
  if (T.size() <= Inicio) throw EConvertError("'" + Texto + "' não é uma cor válida");
  uint64_t Valor = 0;
  for (size_t I = Inicio; I < T.size(); ++I) {
    const char C = T[I];
    int Digito;
    if (C >= '0' && C <= '9') Digito = C - '0';
    else if (Hexa && C >= 'a' && C <= 'f') Digito = C - 'a' + 10;
    else if (Hexa && C >= 'A' && C <= 'F') Digito = C - 'A' + 10;
    else throw EConvertError("'" + Texto + "' não é uma cor válida");
    Valor = Valor * (Hexa ? 16 : 10) + Digito;
    // Tested at each digit, so Valor fits 32 bits before the next multiplication and the 64-bit
    // sum cannot wrap, however long the text is.
    if (Valor > 0xFFFFFFFFull) throw EConvertError("'" + Texto + "' não é uma cor válida");
  }
  const auto Resultado = static_cast<TColor>(static_cast<uint32_t>(Valor));
  // "-16777201" becomes 0xFF00000F, the same value as "$FF00000F" or clBtnFace.
  return Negativo ? -Resultado : Resultado;
}

TColor TextoParaCor(const std::string& Texto) {
  const std::string T = Utf8::Apara(Texto);
  return T.empty() ? 0 : StringToColor(T);
}

TColor ColorToRGB(TColor Cor) {
  const auto Valor = static_cast<uint32_t>(Cor);
  // clBtnFace, 0xFF00000F, takes index 15 and gives 0xF0F0F0; an index of 25 or more gives 0.
  if ((Valor & 0xFF000000u) == 0xFF000000u) {
    const uint32_t Indice = Valor & 0xFF;
    return Indice < std::size(CoresSistema) ? CoresSistema[Indice] : 0;
  }
  // clNone and clDefault lie above the range, so both come out as 0, which is black.
  return Valor > 0xFFFFFFu ? 0 : Cor;
}
