#pragma once
// The authority's business rules (regras/fiscal/RegrasNFe) over each note of
// a written XML, read back as any reader would: the W16-10 total, the totals
// against the items, CFOP, destination, IE indicator, ICMSUFDest, IPI
// framing, ST, the invoice and its installments. Answers the refusals, empty when the notes
// keep every rule.
#include <string>
#include <string_view>

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VEZuNFe.h"
#include "regras/fiscal/RegrasNFe.h"

namespace RegrasNFeTeste {

// The schema file Esquema in the folder of the package the first note in Xml
// is written on (a lot's, a processed note's or a note's own).
inline std::string EsquemaDoPacote(std::string_view Xml, const std::string& Esquema) {
  TVEZuNFe Componente;
  if (!Componente.Notas().CarregaXmlNFe(std::string(Xml))) return Esquema;
  return std::string(SubpastaDoPacote(PacoteDaNFe(Componente.Notas().PegaItemNFe(0).NFe))) + Esquema;
}

inline std::string ConfereRegrasNFe(std::string_view Xml) {
  TVEZuNFe Componente;
  if (!Componente.Notas().CarregaXmlNFe(std::string(Xml))) return "sem NF-e";
  std::string Falhas;
  for (size_t I = 0; I < Componente.Notas().Quantidade(); ++I) {
    const TNFe& NFe = Componente.Notas().PegaItemNFe(I).NFe;
    const auto Recusas = RecusasNFe(NFe);
    if (!Recusas.empty()) Falhas += MensagemRecusasNFe(NFe, Recusas) + "\r\n";
  }
  return Falhas;
}

}  // namespace RegrasNFeTeste
