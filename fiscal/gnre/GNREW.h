#pragma once
// The XML writer of a GNRE guide ("TDadosGNRE") in layout 1.00 or 2.00.
// Every broken rule becomes an alert; the XML is written in any case.
#include <string>
#include <string_view>

#include "fiscal/core/Gerador.h"
#include "fiscal/gnre/GNRE.h"

class TGNREW {
public:
  explicit TGNREW(TGNRE& GNRE) : FGNRE(GNRE) {}

  TGerador Gerador;
  TVersaoGNRE Versao = ve100;

  // The layout of Versao; true when no alert was recorded.
  bool GeraXml();
  bool GeraXmlVersao100();
  bool GeraXmlVersao200();

private:
  // The CNPJ (Tipo 1) or CPF of a party, checked; Papel names it in alerts.
  void GravaIdentificacao(int Tipo, const std::string& Documento, std::string_view Papel);
  bool TemReferencia() const;
  // Layout 1.00 writes the month as a number, 2.00 as text and its other
  // fields as optional.
  void GravaReferencia(std::string_view Grupo, bool Versao100);
  void GravaValor(std::string_view Tipo, Currency Valor);
  Currency CalculaValorGNRE() const;

  TGNRE& FGNRE;
};
