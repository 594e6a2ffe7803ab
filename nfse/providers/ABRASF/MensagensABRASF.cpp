/*
 * Builds two request fragments by chaining calls on the message writer; both functions close every
 * group they open, so a caller can place them inside its own groups.
 */
#include "nfse/providers/ABRASF/MensagensABRASF.h"

namespace NFSe {

void GravaLoteRps(TMensagemXml& M, const TNFSeParamsResponse& Params, const std::string& Numero,
                  const std::string& Emitente, size_t Quantidade) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  // The three attribute strings are joined as they stand, so any space between them must already
  // be inside them.
  M.Abre(p, "LoteRps", Params.NameSpace2 + Params.IdAttr + Params.Versao)
      .Campo(t, "NumeroLote", Numero)
      .Pronto(Emitente)
      .Campo(t, "QuantidadeRps", std::to_string(Quantidade))
      .Abre(t, "ListaRps")
      .Pronto(Params.Xml)
      .Fecha(t, "ListaRps")
      .Fecha(p, "LoteRps");
}

void GravaIdentificacaoRps(TMensagemXml& M, const TNFSeParamsResponse& Params,
                           const TNFSeConsultaNFSeporRpsResponse& Resposta) {
  const std::string& p = Params.Prefixo;
  const std::string& t = Params.Prefixo2;
  M.Abre(p, "IdentificacaoRps")
      .Campo(t, "Numero", Resposta.NumeroRps)
      .Campo(t, "Serie", Resposta.SerieRps)
      .Campo(t, "Tipo", Resposta.TipoRps)
      .Fecha(p, "IdentificacaoRps");
}

}  // namespace NFSe
