#include "forms/fiscal/OperacoesDFe.h"

#include "Lib/core/LibServidor.h"
#include "fiscal/nfe/NFeWebServices.h"
#include "forms/fiscal/ConfiguracaoNFe.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/interacao/LibMensagem.h"

bool TOperacoesDFe::ConsultaStatusServico(TdfTipoEmissao FormaEmissao) {
  ConfiguraNFe(NFe, Empresa(), FormaEmissao, true, Relogio);
  TNFeStatusServico& Status = NFe.Servicos().StatusServico;
  const bool EmOperacao = Status.Executa();
  mmDFe->SetText(MontaLogStatusServico(FormaEmissao, {.Ambiente = Status.tpAmb,
                                                      .VersaoAplicativo = Status.verAplic,
                                                      .cStat = Status.cStat,
                                                      .xMotivo = Status.xMotivo,
                                                      .Recebimento = Status.dhRecbto,
                                                      .Observacao = Status.xObs}));
  return EmOperacao;
}

std::string TOperacoesDFe::PedeJustificativaContingencia() {
  std::string Justificativa = JustificativaContingenciaInicial;
  for (;;) {
    const std::optional<std::string> Resposta = PerguntaTexto("Contingência", "Justificativa", Justificativa);
    if (!Resposta) continue;
    Justificativa = *Resposta;
    if (JustificativaContingenciaValida(Justificativa)) return Justificativa;
    Mensagem(MsgJustificativaContingenciaCurta, 1);
  }
}

void TOperacoesDFe::RegistraEntradaContingencia(TDateTime Data, TDateTime Hora) {
  if (!cdsContingenciaNFe.IsEmpty()) return;
  const std::string Justificativa = PedeJustificativaContingencia();
  cdsContingenciaNFe.Append();
  cdsContingenciaNFe.FieldByName("PK").SetAsInteger(LeGenerator("G_CONTINGENCIANFE"));
  cdsContingenciaNFe.FieldByName("DataEntrada").SetAsDateTime(Data);
  cdsContingenciaNFe.FieldByName("HoraEntrada").SetAsDateTime(Hora);
  cdsContingenciaNFe.FieldByName("Justificativa").SetAsString(Justificativa);
  cdsContingenciaNFe.Post();
}
