#pragma once
// The objects the graphic hosts place on a band, positions and sizes in
// millimetres. Justification "D" right, "C" centred, any other left.
#include <string>
#include <string_view>

#include "platform/report/Objetos.h"

namespace Rel {
class TBanda;
}

// A width of 0 takes the width of the text; any other cuts it.
Rel::TRotulo& PoeTexto(Rel::TBanda& Banda, const std::string& Nome, const Rel::TFonte& Fonte,
                       const std::string& Justificacao, double Rotacao, double Esquerda, double Topo, double Largura,
                       double Altura, const std::string& Texto);
// Cut to its box; the band does not grow with it.
Rel::TMemo& PoeMemo(Rel::TBanda& Banda, const std::string& Nome, const Rel::TFonte& Fonte,
                    const std::string& Justificacao, double Esquerda, double Topo, double Largura, double Altura,
                    const std::string& Texto);
// Bars of LarguraBarra millimetres and no text; the justification tells
// which side of the code Esquerda stands on, within LarguraBanda; Rotacao 90,
// 180 or 270 turns the code about its centre, other values leave it as is.
Rel::TCodigoBarras& PoeCodigoBarras(Rel::TBanda& Banda, double LarguraBanda, int Rotacao, Rel::TTipoCodigoBarras Tipo,
                                    const std::string& Justificacao, const std::string& Nome, double Esquerda,
                                    double Topo, double Altura, double LarguraBarra, const std::string& Valor);
// Horizontal when Altura is 0, vertical when Largura is 0, else from the
// top-left to the bottom-right corner.
Rel::TLinha& PoeLinha(Rel::TBanda& Banda, const std::string& Nome, Rel::TCor Cor, double LarguraLinha,
                      double Esquerda, double Topo, double Largura, double Altura);
Rel::TCaixa& PoeCaixa(Rel::TBanda& Banda, const std::string& Nome, Rel::TCor Cor, Rel::TCor CorFundo,
                      double LarguraLinha, double Esquerda, double Topo, double Largura, double Altura, bool Elipse);
// The bytes of a PNG, JPEG or BMP picture, stretched over the box.
Rel::TImagem& PoeImagem(Rel::TBanda& Banda, const std::string& Nome, std::string_view Imagem, double Esquerda,
                        double Topo, double Largura, double Altura);
