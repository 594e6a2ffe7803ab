#include "fiscal/gnre/RetLoteGNRE.h"

#include "fiscal/core/Mensagem.h"

bool TTretLote_GNRE::LeXml() {
  return LeSemExcecao("TRetLote_GNRE", [&] {
    Leitor.AtribuiGrupo(Leitor.Arquivo);
    if (Leitor.ExtraiGrupo(1, "ns1:TRetLote_GNRE").empty()) return false;
    bool Ok;
    ambiente = ConverteTextoEmTipoAmbiente(Ok, LeTexto(Leitor, "ns1:Ambiente"));
    if (!Leitor.ExtraiGrupo(2, "ns1:situacaoRecepcao").empty()) {
      codigo = LeInteiro(Leitor, "ns1:codigo");
      descricao = LeTexto(Leitor, "ns1:descricao");
    }
    if (!Leitor.ExtraiGrupo(2, "ns1:recibo").empty()) {
      numero = LeTexto(Leitor, "ns1:numero");
      dataHoraRecibo = LeDataHora(Leitor, "ns1:dataHoraRecibo");
      tempoEstimadoProc = LeInteiro(Leitor, "ns1:tempoEstimadoProc");
    }
    return true;
  });
}
