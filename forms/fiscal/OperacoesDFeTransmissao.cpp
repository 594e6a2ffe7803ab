#include "forms/fiscal/OperacoesDFe.h"

#include <stdexcept>
#include <vector>

#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/interacao/LibMsgBox.h"

namespace {

bool MarcadoS(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsString() == "S"; }

TItemConferenciaNFe ItemConferencia(const TClientDataSet& Itens) {
  return {.ControlaEstoque = MarcadoS(Itens, "ControlaEstoque"),
          .FkEstoqueLcto1 = Itens.FieldByName("FK_EstoqueLcto1").AsInteger(),
          .ControlaNumeroSerie = MarcadoS(Itens, "ControlaNumeroSerie"),
          .QuantidadeNumeroSerie = Itens.FieldByName("QuantidadeNumeroSerie").AsFloat(),
          .ControlaLoteProduto = MarcadoS(Itens, "ControlaLoteProduto"),
          .QuantidadeLoteProduto = Itens.FieldByName("QuantidadeLoteProduto").AsFloat(),
          .QuantidadeItem = Itens.FieldByName("QuantidadeItem").AsFloat()};
}

}  // namespace

bool TOperacoesDFe::ConfereLotesESeries() {
  std::vector<TItemConferenciaNFe> Itens;
  for (cdsItensNF.First(); !cdsItensNF.Eof(); cdsItensNF.Next()) Itens.push_back(ItemConferencia(cdsItensNF));
  cdsItensNF.First();
  const std::string Falta = ConfereLotesESeriesNFe(Itens);
  if (Falta.empty()) return true;
  Mensagem(Falta, 1);
  return false;
}

bool TOperacoesDFe::ServicoEmOperacao(TdfTipoEmissao FormaEmissao) {
  try {
    return ConsultaStatusServico(FormaEmissao);
  } catch (const EVEZuDFeException&) {
    return false;
  }
}

void TOperacoesDFe::GravaEmitirFormularioSeguranca(const char* Valor) {
  cdsConfigNFe.Edit();
  cdsConfigNFe.FieldByName("EmitirNFeFormularioSeguranca").SetAsString(Valor);
  cdsConfigNFe.Post();
  if (!cdsConfigNFe.GravaComTransacao()) throw std::runtime_error(cdsConfigNFe.UltimoErro());
}

void TOperacoesDFe::SaiDoFormularioSeguranca(bool ServidorEstadual) {
  if (!MarcadoS(cdsConfigNFe, "EmitirNFeFormularioSeguranca")) return;
  Mensagem(AvisoTrocaFormularioSeguranca(ServidorEstadual), 2);
  GravaEmitirFormularioSeguranca("N");
}

void TOperacoesDFe::DefineFormaEmissao(TAcaoEmissaoNFe& Acao, TdfTipoEmissao& FormaEmissao) {
  do {
    Acao = TAcaoEmissaoNFe::Cancela;
    cdsConfigNFe.Reabre();
    if (ServicoEmOperacao(teNormal) &&
        (FormaEmissao == teNormal || FormaEmissao == teSVCAN ||
         Mensagem(PerguntaRetornoServidorEstadual(FormaEmissao), 3, bmSim) == ResultadoModal::Sim)) {
      SaiDoFormularioSeguranca(true);
      FormaEmissao = teNormal;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    const bool SVCAN = MarcadoS(cdsConfigNFe, "ContingenciaFederalScan");
    const TdfTipoEmissao Federal = SVCAN ? teSVCAN : teDPEC;
    if (ServicoEmOperacao(Federal) && Mensagem(PerguntaContingenciaFederal(SVCAN), 3, bmNao) == ResultadoModal::Sim) {
      SaiDoFormularioSeguranca(false);
      FormaEmissao = Federal;
      Acao = TAcaoEmissaoNFe::Envia;
      return;
    }
    const int Formulario = cdsConfigNFe.FieldByName("FormularioSegurancaNFe").AsInteger();
    const std::optional<TdfTipoEmissao> Papel = FormaFormularioSeguranca(Formulario);
    if (MarcadoS(cdsConfigNFe, "EmitirNFeFormularioSeguranca")) {
      Acao = Papel ? TAcaoEmissaoNFe::FormularioSeguranca : TAcaoEmissaoNFe::SemFormularioSeguranca;
      if (Papel) FormaEmissao = *Papel;
      return;
    }
    std::vector<std::string> Botoes{BotaoRetentar, BotaoCancela};
    if (Formulario != 1) Botoes.emplace_back(BotaoEmitirFS);
    switch (MensagemOpcoes(MsgFalhaComunicacaoNFe, 2, Botoes)) {
      case 0: Acao = TAcaoEmissaoNFe::Retentar; break;
      case 2:
        Acao = TAcaoEmissaoNFe::FormularioSeguranca;
        if (Papel) FormaEmissao = *Papel;
        GravaEmitirFormularioSeguranca("S");
        break;
      default: break;
    }
  } while (Acao == TAcaoEmissaoNFe::Retentar);
}
