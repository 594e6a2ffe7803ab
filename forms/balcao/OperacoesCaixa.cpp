#include "forms/balcao/OperacoesCaixa.h"

#include <stdexcept>

#include "Lib/controls/LibSenhaOpcional.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/balcao/CaixaExpresso.h"

TOperacoesCaixa::TOperacoesCaixa(TComponent& Dono, IAppServer& Modulo) : FDono(Dono), FModulo(Modulo) {
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {{&cdsLoteMovimento, "dspLoteMovimento"},
                                                                   {&cdsMovimentoCaixa, "dspMovimentoCaixa"},
                                                                   {&cdsTipoMovtoUsuario, "dspTipoMovimentoCaixaUsuario"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &FModulo;
    D->ProviderName = Provedor;
  }
}

namespace {

// The cheque's fields the short layout hides, and those whose text it
// enlarges; their captions are named "Lb" and the field's name.
const char* const ChequeCompletoCaixa[] = {"ECAgencia", "ECConta", "EDEmissaoCheque", "DBLCBEmitenteCheque",
                                      "EdBEmitenteCheque", "ECEmitente", "ECObservacao"};
const char* const ChequeResumidoCaixa[] = {"DbLCBBanco", "EdBBanco", "ECNumeroCheque", "EDDataParaDeposito"};

}  // namespace

void AjustaLayoutChequeCaixa(TComponent& Form) {
  const bool Completo = CampoConfiguracaoLoja("DadosCompletosChequeCaixa").AsString() == "S";
  for (const char* Campo : ChequeCompletoCaixa) {
    dynamic_cast<TControl&>(*Form.FindComponent(Campo)).SetVisible(Completo);
    if (auto* L = dynamic_cast<TLabel*>(Form.FindComponent(std::string("Lb") + Campo))) L->SetVisible(Completo);
  }
  if (Completo) return;
  // The captions keep their size: they sit in the columns laid out for it.
  for (const char* Campo : ChequeResumidoCaixa) dynamic_cast<TControl&>(*Form.FindComponent(Campo)).Font()->SetSize(12);
}

std::string TOperacoesCaixa::CarregaDadosCaixa(TKvClientDataSet& Dados, int PkCaixa) {
  const int Serie = LeSerieNota();
  Dados.Close();
  Dados.FetchParams();
  Dados.Params.ParamByName("FK_Caixa").Value = TValor::Inteiro32(PkCaixa);
  Dados.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Dados.Params.ParamByName("iPkSerieNota").Value = TValor::Inteiro32(Serie);
  Dados.Open();
  if (Dados.IsEmpty()) throw std::runtime_error(MensagemCaixaNaoSelecionado);
  if (Serie == 0) throw std::runtime_error(MensagemSerieCaixaIndefinida);
  if (Dados.FieldByName("Fk_ConfiguracaoFormularios").AsInteger() == 0)
    throw std::runtime_error(MensagemFormularioIndefinido);
  if (Dados.FieldByName("FK_ContaCorrenteSangria").AsInteger() == 0)
    throw std::runtime_error(MensagemContaSangriaIndefinida);
  return " - Caixa: " + Dados.FieldByName("Codigo").AsString() + " - " + Dados.FieldByName("Descricao").AsString();
}

void TOperacoesCaixa::CarregaDoUsuario(int PkCaixa) {
  Carrega(PkCaixa);
  if (LoteAberto() && UsuarioDoLote() != KvAmbiente().iPkUsuario)
    throw std::runtime_error(MensagemCaixaDeOutroUsuario);
}

void TOperacoesCaixa::Carrega(int PkCaixa) {
  cdsLoteMovimento.Close();
  cdsLoteMovimento.FetchParams();
  cdsLoteMovimento.Params.ParamByName("FK_CAIXA").Value = TValor::Inteiro32(PkCaixa);
  cdsLoteMovimento.Open();
  cdsMovimentoCaixa.Close();
  cdsMovimentoCaixa.Open();
  FSaldo = LoteAberto() ? cdsLoteMovimento.FieldByName("SALDOCAIXA").AsBCD() : TDecimal();
}

int TOperacoesCaixa::PkLote() const { return LoteAberto() ? cdsLoteMovimento.FieldByName("PK").AsInteger() : 0; }

int TOperacoesCaixa::UsuarioDoLote() const {
  return LoteAberto() ? cdsLoteMovimento.FieldByName("FK_USUARIOS").AsInteger() : 0;
}

void TOperacoesCaixa::ReleSaldo() {
  if (!LoteAberto()) return;
  TKvClientDataSet Lote;
  Lote.RemoteServer = &FModulo;
  Lote.ProviderName = "dspLoteMovimento";
  Lote.FetchParams();
  Lote.Params.ParamByName("FK_CAIXA").Value = TValor::Inteiro32(cdsLoteMovimento.FieldByName("FK_CAIXA").AsInteger());
  Lote.Open();
  FSaldo = Lote.IsEmpty() ? TDecimal() : Lote.FieldByName("SALDOCAIXA").AsBCD();
}

bool TOperacoesCaixa::TemDireitoOperacaoCaixa(int IndiceMovimento, int Usuario) {
  cdsTipoMovtoUsuario.Close();
  cdsTipoMovtoUsuario.FetchParams();
  cdsTipoMovtoUsuario.Params.ParamByName("FK_TIPOMOVIMENTO").Value = TValor::Inteiro32(IndiceMovimento + 1);
  // The server answers for the session's own user, whatever is sent.
  if (TParam* P = cdsTipoMovtoUsuario.Params.FindParam("iPkUsuario")) P->Value = TValor::Inteiro32(Usuario);
  cdsTipoMovtoUsuario.Open();
  return !cdsTipoMovtoUsuario.IsEmpty();
}

bool TOperacoesCaixa::VerificaOperacaoCaixa(int IndiceMovimento, int& Usuario) {
  if (TemDireitoOperacaoCaixa(IndiceMovimento, KvAmbiente().iPkUsuario)) return true;
  const TProvedorAutorizante Autorizante{
      .Servidor = &FModulo,
      .Provedor = "dspAutorizanteTipoMovimento",
      .Parametros = {{"FK_TIPOMOVIMENTO", TValor::Inteiro32(IndiceMovimento + 1)}}};
  for (;;) {
    TAutorizacao Autorizacao;
    if (!AbreLibSenhaOpcional(&FDono, Autorizante, Autorizacao)) {
      Mensagem(MensagemTransacaoNaoRealizada, 1);
      return false;
    }
    if (Autorizacao.Direito) {
      Usuario = Autorizacao.PkUsuario;
      return true;
    }
    Mensagem(MensagemUsuarioNaoAutoriza, 1);
  }
}

void TOperacoesCaixa::GravaMovimentoCaixa(int IndiceMovimento, int Usuario, const std::string& Historico,
                                          const TDecimal& Valor, int Relacionado, int TipoPagamento, int Baixa) {
  cdsMovimentoCaixa.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsMovimentoCaixa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(LeGenerator("G_MovimentoCaixa"));
  if (Usuario != 0 && Usuario != KvAmbiente().iPkUsuario) Campo("FK_USUARIOLIBERACAO").SetAsInteger(Usuario);
  if (Baixa != 0) Campo("FK_BAIXAPAGARRECEBER").SetAsInteger(Baixa);
  if (TipoPagamento != 0) Campo("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(TipoPagamento);
  Campo("FK_TIPOMOVIMENTO").SetAsInteger(IndiceMovimento + 1);
  Campo("FK_LOTEMOVIMENTOCAIXA").SetAsInteger(cdsLoteMovimento.FieldByName("PK").AsInteger());
  if (Relacionado != 0) Campo("FK_MOVIMENTOCAIXA").SetAsInteger(Relacionado);
  Campo("VALOR").SetAsBCD(Valor.ComEscala(2));
  Campo("DATA").SetAsDateTime(Date());
  Campo("HORA").SetAsString(HoraParaTexto(Now()));
  if (!Historico.empty()) Campo("DESCRICAOHISTORICO").SetAsString(Historico);
  cdsMovimentoCaixa.Post();
  FSaldo = RegrasCaixaExpresso::SaldoAposMovimento(FSaldo, IndiceMovimento, TipoPagamento, Valor);
}

void TOperacoesCaixa::AbreLoteMovimento(int PkCaixa) {
  cdsLoteMovimento.Append();
  cdsLoteMovimento.FieldByName("PK").SetAsInteger(LeGenerator("G_LoteMovimentoCaixa"));
  cdsLoteMovimento.FieldByName("FK_CAIXA").SetAsInteger(PkCaixa);
  cdsLoteMovimento.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  cdsLoteMovimento.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  cdsLoteMovimento.Post();
}

bool TOperacoesCaixa::GravaLoteMovimento() {
  try {
    if (cdsLoteMovimento.GravaComTransacao({&cdsMovimentoCaixa})) return true;
    Mensagem(MensagemGravacaoRecusada(cdsLoteMovimento.UltimoErro().empty() ? cdsMovimentoCaixa : cdsLoteMovimento),
             1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  cdsLoteMovimento.CancelUpdates();
  cdsMovimentoCaixa.CancelUpdates();
  FSaldo = TDecimal();
  return false;
}

void TOperacoesCaixa::DesfazMovimentos(const TDecimal& Saldo) {
  cdsMovimentoCaixa.CancelUpdates();
  FSaldo = Saldo;
}

bool TOperacoesCaixa::SangriaPendente(TClientDataSet& DadosCaixa, const std::function<void()>& Sangria) {
  if (!RegrasCaixaExpresso::LimiteSangriaAtingido(DadosCaixa.FieldByName("ValorLimiteSangria").AsBCD(), FSaldo))
    return false;
  if (Mensagem(PerguntaLimiteSangria, 3) == ResultadoModal::Sim) {
    Sangria();
    return SangriaPendente(DadosCaixa, Sangria);
  }
  return DadosCaixa.FieldByName("SangriaObrigatoria").AsString() == "S";
}
