/*
 * Builds the reports of the MDF-e operations and decides when a manifest's stored key may be
 * cleared. The reports reuse the NF-e line, header and protocol builders, so a change to those
 * shows here too. ManifestoEmContingencia is the guard that LimpaChaveMDFeNaConsulta relies on.
 */
#include "regras/fiscal/TransmissaoMDFe.h"

#include "platform/base/DataHora.h"
#include "regras/fiscal/EmissaoNFe.h"

std::string MontaLogStatusServicoMDFe(const TRespostaStatusNFe& Resposta) {
  // Every line but the observation ends in CR; the observation closes the report without one.
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Resposta.Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, Resposta.VersaoAplicativo) +
         LinhaLogDFe(RotuloStatus, std::to_string(Resposta.cStat) + " - " + Resposta.xMotivo) +
         LinhaLogDFe(RotuloRecebimento, FormatDateTime("dd/mm/yyyy hh:nn:ss", Resposta.Recebimento)) +
         RotuloObservacao + Resposta.Observacao;
}

std::string MontaLogTransmissaoMDFe(const TRespostaLoteNFe& Resposta) {
  return CabecalhoLogLote(Resposta) + MontaLogProtocoloNFe(Resposta.Protocolos);
}

std::string MontaLogContingenciaMDFe(TdfTipoAmbiente Ambiente) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Ambiente)) +
         LinhaLogDFe(RotuloStatus, "DAMDFE Impresso em Contingência.") +
         "\rImportante: Manifesto emitido em Continência. Posteriormente deve ser transmitido para os Servidores da "
         "MDF-e.";
}

std::string MontaLogRespostaMDFe(TdfTipoAmbiente Ambiente, const std::string& VersaoAplicativo, int cStat,
                                 const std::string& xMotivo) {
  return LinhaLogDFe(RotuloAmbiente, DescricaoAmbiente(Ambiente)) +
         LinhaLogDFe(RotuloVersaoAplicativo, VersaoAplicativo) +
         LinhaLogDFe(RotuloStatus, std::to_string(cStat) + " - " + xMotivo);
}

bool ManifestoEmContingencia(int FormaEmissao, const std::string& Status) {
  // FormaEmissao holds the enum's value plus one, so the enum cannot be compared with it directly.
  constexpr int FormaContingencia = teContingencia + 1;
  return FormaEmissao == FormaContingencia && Status == "N";
}

bool LimpaChaveMDFeNaConsulta(int cStat, int FormaEmissao, const std::string& Status) {
  // Status 217 with form 2 and status "N" keeps the key, since such a manifest is not yet sent and
  // the authority cannot know it; 217 with form 1 clears it.
  return cStat == 217 && !ManifestoEmContingencia(FormaEmissao, Status);
}

std::string MsgFalhaPastaMDFe(const std::string& Arquivo, const std::string& De, const std::string& Para) {
  return "Falha na criação do Diretório para Arquivos de MDF-e Gerados.\rNecessário mover manualmente o arquivo: \r" +
         Arquivo + "\rde: " + De + "\rpara: " + Para;
}

std::string MontaLogEventoMDFe(TdfTipoAmbiente Ambiente, const std::string& VersaoAplicativo, int cStat,
                               const std::string& xMotivo) {
  std::string Log = MontaLogRespostaMDFe(Ambiente, VersaoAplicativo, cStat, xMotivo);
  // Removing one character is valid because LinhaLogDFe ends even an empty value with CR, so the
  // log is never empty here. It relies on MontaLogRespostaMDFe keeping the status line last.
  Log.pop_back();
  return Log;
}
