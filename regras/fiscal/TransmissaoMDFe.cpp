#include "regras/fiscal/TransmissaoMDFe.h"

#include "platform/base/DataHora.h"
#include "regras/fiscal/EmissaoNFe.h"

std::string MontaLogStatusServicoMDFe(const TRespostaStatusNFe& Resposta) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) +
         LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo) +
         LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Resposta.Recebimento)) +
         RotuloObservacao + Resposta.Observacao;
}
