#pragma once
// Two rules of the NF-e over its written XML: the note's total vNF equals
// the sum the layout's rule W16-10 makes of the note's own totals (products
// less discount and relief, plus ST, FCP-ST, freight, insurance, other
// expenses, II, IPI, returned IPI and, on a note with services, their
// value), and the group ICMSUFDest appears only for a recipient who is not
// an ICMS contributor (indIEDest 9). Answers what fails, empty when both hold.
#include <cstdint>
#include <string>
#include <string_view>

namespace TotaisNFeTeste {

// The text of the first <Tag> inside Bloco, empty without it.
inline std::string_view Conteudo(std::string_view Bloco, std::string_view Tag) {
  const std::string Abre = "<" + std::string(Tag) + ">", Fecha = "</" + std::string(Tag) + ">";
  const size_t Inicio = Bloco.find(Abre);
  if (Inicio == std::string_view::npos) return {};
  const size_t Fim = Bloco.find(Fecha, Inicio);
  if (Fim == std::string_view::npos) return {};
  return Bloco.substr(Inicio + Abre.size(), Fim - Inicio - Abre.size());
}

// A value of the layout's decimal types ("1234.5", "12.00") in cents.
inline std::int64_t Centavos(std::string_view Valor) {
  std::int64_t Inteiro = 0, Fracao = 0;
  int Casas = 0;
  bool Ponto = false;
  for (char C : Valor) {
    if (C == '.') {
      Ponto = true;
      continue;
    }
    if (C < '0' || C > '9') continue;
    if (!Ponto)
      Inteiro = Inteiro * 10 + (C - '0');
    else if (Casas < 2) {
      Fracao = Fracao * 10 + (C - '0');
      ++Casas;
    }
  }
  for (; Casas < 2; ++Casas) Fracao *= 10;
  return Inteiro * 100 + Fracao;
}

inline std::string ConfereTotaisNFe(std::string_view Xml) {
  std::string Falhas;
  const std::string_view Total = Conteudo(Xml, "ICMSTot");
  if (Total.empty()) return "sem ICMSTot";
  const auto V = [&Total](std::string_view Tag) { return Centavos(Conteudo(Total, Tag)); };
  std::int64_t Soma = V("vProd") - V("vDesc") - V("vICMSDeson") + V("vST") + V("vFCPST") + V("vFrete") + V("vSeg") +
                      V("vOutro") + V("vII") + V("vIPI") + V("vIPIDevol");
  Soma += Centavos(Conteudo(Conteudo(Xml, "ISSQNtot"), "vServ"));
  if (V("vNF") != Soma)
    Falhas += "vNF " + std::string(Conteudo(Total, "vNF")) + " difere da soma " + std::to_string(Soma) + " centavos; ";
  const std::string_view Indicador = Conteudo(Conteudo(Xml, "dest"), "indIEDest");
  if (Xml.find("<ICMSUFDest>") != std::string_view::npos && Indicador != "9")
    Falhas += "ICMSUFDest com indIEDest " + std::string(Indicador) + "; ";
  return Falhas;
}

}  // namespace TotaisNFeTeste
