/*
 * Turns an NF-e situation answer into the CR-separated report shown to the user, and its outcome
 * into one of three states. The reports are joined from LinhaLogDFe lines, each ended by CR, so
 * they can be appended to one another. No state is kept between calls.
 */
#include "regras/fiscal/SituacaoNFe.h"

#include "regras/fiscal/EmissaoNFe.h"
#include "regras/fiscal/TransmissaoNFe.h"

std::string MontaLogSituacaoNFe(const TRespostaSituacaoNFe& Resposta) {
  std::string Log = LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
                    LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo);
  // A cancelled note shows two protocols, the cancellation record's and the reported one; for any
  // other status ProtocoloInformado is left out.
  if (StatusCancelado(Resposta.cStat))
    Log += LinhaLogDFe(RotuloProtocoloNFe, Resposta.ProtocoloCancelamento) +
           LinhaLogDFe(RotuloProtocoloCanc, Resposta.ProtocoloInformado);
  else
    Log += LinhaLogDFe(RotuloProtocoloNFe, Resposta.ProtocoloAutorizacao);
  Log += LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo);
  if (Resposta.RecebimentoInformado != 0)
    Log += LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Resposta.RecebimentoInformado));
  return Log;
}

std::string MontaLogConsumoIndevido(const TRespostaSituacaoNFe& Resposta) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) +
         "\r*** CONSUMO INDEVIDO ***\r"
         "\rEsta situação ocorre por problemas nos servidores da SEFAZ.\r"
         "\rAguarde de 10 a 15 minutos e tente retransmitir esta a nota.\r"
         "\rOutras notas podem ser transmitidas normalmente.";
}

std::string MontaLogEventosNFe(const std::vector<TEventoLogNFe>& Eventos) {
  std::string Log;
  // With no events the text is empty. The leading CR follows a line already ended by CR, which
  // makes the empty line.
  for (const TEventoLogNFe& E : Eventos)
    Log += "\r" + LinhaLogDFe(RotuloEvento, E.Descricao) + LinhaLogDFe(RotuloSequencia, std::to_string(E.Sequencia)) +
           LinhaLogDFe(RotuloProtocolo, E.Protocolo) +
           LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", E.Data));
  return Log;
}

bool ChaveDesconhecidaNFe(int cStat) { return cStat == 217; }

TRespostaChaveNFe RespostaChaveNFe(bool Sucesso, int cStat) {
  // Success wins over the status: cStat is read only after a failure, where 217 gives
  // NaoEncontrada and 656 gives Falhou.
  if (Sucesso) return TRespostaChaveNFe::Encontrada;
  return ChaveDesconhecidaNFe(cStat) ? TRespostaChaveNFe::NaoEncontrada : TRespostaChaveNFe::Falhou;
}
