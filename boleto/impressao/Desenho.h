#pragma once
// Drawing helpers of the boleto reports: framed boxes with a small caption
// and a value, in report units (pixels at 96 per inch).
#include <string>

#include "platform/report/Banda.h"

namespace Boletos {

inline constexpr double AlturaCaixa = 24;   // one boxed field
inline constexpr double TamanhoTitulo = 6;  // points: the 8-pixel box captions

// Font sizes given in pixels.
double Px(double Pixels);

Rel::TRotulo& Texto(Rel::TContainer& Banda, const std::string& Nome, const std::string& Conteudo,
                    double X, double Y, double L, double A, double Pixels = 11, bool Negrito = false,
                    Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda);
Rel::TMemo& Memo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L,
                 double A, double Pixels = 10, bool Negrito = false);
Rel::TCaixa& Moldura(Rel::TContainer& Banda, double X, double Y, double L, double A,
                     const std::string& Nome = {});
Rel::TLinha& Linha(Rel::TContainer& Banda, double X, double Y, double L);
// A framed box: its caption at the top, the value control below it.
Rel::TRotulo& Campo(Rel::TContainer& Banda, const std::string& Titulo, const std::string& Nome,
                    double X, double Y, double L, double A = AlturaCaixa, double Pixels = 11,
                    bool Negrito = false, Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda,
                    const std::string& NomeTitulo = {});
// A framed box with a wrapped text under its caption.
Rel::TMemo& CampoMemo(Rel::TContainer& Banda, const std::string& Titulo, const std::string& Nome,
                      double X, double Y, double L, double A, double Pixels = 10,
                      const std::string& NomeTitulo = {});
Rel::TImagem& Logo(Rel::TContainer& Banda, const std::string& Nome, double X, double Y, double L,
                   double A);
Rel::TCodigoBarras& Barras(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                           double L, double A);
Rel::TCodigoBarras& QrCode(Rel::TContainer& Banda, const std::string& Nome, double X, double Y,
                           double Lado);
// The dotted cut line with its scissors at the foot of a band.
void Corte(Rel::TBanda& Banda, double Largura);

}  // namespace Boletos
