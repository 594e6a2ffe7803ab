#pragma once
// The Barueri layout of one note: the fixed-width remittance file "PMB002"
// of an RPS or of a cancellation, and the return file or NFS-e XML of the
// municipality read back.
#include <string>
#include <vector>

#include "nfse/core/NFSeEscritorLeitor.h"

namespace NFSe {

// Columns Inicio to Fim of a line of the files, counted from 1, trimmed.
std::string ColunaBarueri(const std::string& Linha, size_t Inicio, size_t Fim);
// "YYYYMMDD" with "HHMMSS" added when given; none for blanks, year "0000"
// or a date that does not exist.
TDateTime DataBarueri(const std::string& Data, const std::string& Hora = {});

class TNFSeW_ISSBarueri : public TNFSeWClass {
public:
  using TNFSeWClass::TNFSeWClass;
  std::string NomeClasse() const override { return "TNFSeW_ISSBarueri"; }
  // The lines of the file in TextoSaida, each ended by CR LF.
  bool GeraXml() override;

private:
  void GeraRegistroCabecalho();
  void GeraRegistroDetalhe();
  void GeraRegistrosRetencao();
  void GeraRegistroRodape();
  // IR, PIS, COFINS and CSLL, withheld or not.
  double TotalRetencoes() const;
};

class TNFSeR_ISSBarueri : public TNFSeRClass {
public:
  using TNFSeRClass::TNFSeRClass;
  std::string NomeClasse() const override { return "TNFSeR_ISSBarueri"; }
  // Everything this reader loads is an NFS-e.
  bool EhNFSe(const std::string&) const override { return true; }
  bool LeXml() override;

private:
  void LeXmlNota();
  void LeInfNfe(TElementoXml No);
  void LeArquivoRetorno();
  void LeDetalheRetorno(const std::string& Linha);
  void LeItemServicoRetorno(const std::string& Linha);
  void LeValorRetorno(const std::string& Linha);
};

}  // namespace NFSe
