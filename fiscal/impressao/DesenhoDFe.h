#pragma once
// Small builders of the objects the fiscal printouts place on their bands.
#include <string>
#include <vector>

#include "platform/report/Objetos.h"

namespace DesenhoDFe {

// A one-line text; Pontos is the font size in points.
Rel::TRotulo& Texto(Rel::TContainer& Dono, std::string Nome, double X, double Y, double L, double A,
                    std::string Conteudo, double Pontos = 8, bool Negrito = false,
                    Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda);
// Wrapped text, one line per line break.
Rel::TMemo& Memo(Rel::TContainer& Dono, std::string Nome, double X, double Y, double L, double A,
                 std::string Conteudo, double Pontos = 8, bool Negrito = false,
                 Rel::TAlinhamento Alinhamento = Rel::TAlinhamento::Esquerda);
Rel::TCaixa& Caixa(Rel::TContainer& Dono, double X, double Y, double L, double A);

// The lines of a memo, a line break between each two.
std::string JuntaLinhas(const std::vector<std::string>& Linhas);
// "dd/mm/yyyy hh:nn:ss".
std::string DataHora(TDateTime Data);

}  // namespace DesenhoDFe
