/*
 * Runs the cash desk's operations on one batch (lote): opening, single entries, withdrawals,
 * closing and enquiries. The batch, its movements and the running balance FSaldo are shared state,
 * loaded by Carrega and then used by the other methods. An operation first checks the user's
 * right, then appends movements in memory, which moves FSaldo at once, and finally saves the
 * datasets involved in one transaction. When the save fails, the pending rows are cancelled and
 * the balance is put back or loaded again. Closing stores the cash left on the desk's own record,
 * and the next opening reads it from there.
 */
#include "forms/balcao/OperacoesCaixa.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "Lib/controls/LibSenhaOpcional.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesData.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/balcao/CadOutrosLctosCaixa.h"
#include "forms/balcao/CadSangria.h"
#include "forms/balcao/ConCaixaAberto.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/balcao/CaixaExpresso.h"

TOperacoesCaixa::TOperacoesCaixa(TComponent& Dono, IAppServer& Modulo) : FDono(Dono), FModulo(Modulo) {
  // Each dataset paired with its server provider; the loop below binds them all to the same
  // module. A new dataset needs a row here before it can be opened.
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {{&cdsLoteMovimento, "dspLoteMovimento"},
                                                                   {&cdsMovimentoCaixa, "dspMovimentoCaixa"},
                                                                   {&cdsTipoMovtoUsuario, "dspTipoMovimentoCaixaUsuario"},
                                                                   {&cdsSangria, "dspSangriaCaixa"},
                                                                   {&cdsSangriaCheque, "dspChequesSangria"},
                                                                   {&cdsSangriaCCredito, "dspCartaoCreditoSangria"},
                                                                   {&cdsSangriaCDebito, "dspCartaoDebitoSangria"},
                                                                   {&cdsConsultaMovimentoCaixa, "dspConMovimentoCaixaAberto"},
                                                                   {&cdsAtualizaCheques, "dspAtualizaCheques"},
                                                                   {&cdsAtualizaCartao, "dspAtualizaCartao"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &FModulo;
    D->ProviderName = Provedor;
  }
  // This field exists only on the client: the withdrawal form works on this dataset, and
  // ExecutaSangria reads the amount per payment type from it.
  cdsSangria.CriaCampo("CalcValorSangria", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2);
  // "X" in this client-only field marks a cheque or card slip as part of the withdrawal; other
  // rows are skipped by ExecutaSangria.
  for (TKvClientDataSet* D : {&cdsSangriaCheque, &cdsSangriaCCredito, &cdsSangriaCDebito})
    D->CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  // The history's key comes from the database.
  cdsAtualizaCheques.AfterOpen = [](TClientDataSet& D) { D.FieldByName("PK").Required = false; };
}

namespace {

// The cheque's fields the short layout hides, and those whose text it
// enlarges; their captions are named "Lb" and the field's name.
const char* const ChequeCompletoCaixa[] = {"ECAgencia", "ECConta", "EDEmissaoCheque", "DBLCBEmitenteCheque",
                                      "EdBEmitenteCheque", "ECEmitente", "ECObservacao"};
const char* const ChequeResumidoCaixa[] = {"DbLCBBanco", "EdBBanco", "ECNumeroCheque", "EDDataParaDeposito"};

}  // namespace

// Shows or hides the cheque's extra fields by the store setting, and enlarges the remaining ones
// when they are hidden. Every control named in the two lists must exist on the form under that
// exact name, while a caption may be absent.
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

// Opens the desk's record and refuses a desk that isn't fully set up, by throwing the message to
// show. On success the result is the text that completes a window caption, such as " - Caixa: 01 -
// Loja" for code 01 and description Loja. The dataset stays open even when a check throws.
std::string TOperacoesCaixa::CarregaDadosCaixa(TKvClientDataSet& Dados, int PkCaixa) {
  const int Serie = LeSerieNota();
  Dados.Close();
  Dados.FetchParams();
  Dados.Params.ParamByName("FK_Caixa").Value = TValor::Inteiro32(PkCaixa);
  Dados.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Dados.Params.ParamByName("iPkSerieNota").Value = TValor::Inteiro32(Serie);
  Dados.Open();
  // Must come before the field checks, which need a row to read. The series is already known here
  // but is tested second, so an unselected desk is reported first.
  if (Dados.IsEmpty()) throw std::runtime_error(MensagemCaixaNaoSelecionado);
  if (Serie == 0) throw std::runtime_error(MensagemSerieCaixaIndefinida);
  if (Dados.FieldByName("Fk_ConfiguracaoFormularios").AsInteger() == 0)
    throw std::runtime_error(MensagemFormularioIndefinido);
  if (Dados.FieldByName("FK_ContaCorrenteSangria").AsInteger() == 0)
    throw std::runtime_error(MensagemContaSangriaIndefinida);
  return " - Caixa: " + Dados.FieldByName("Codigo").AsString() + " - " + Dados.FieldByName("Descricao").AsString();
}

// Carrega has already replaced the batch and the balance when this throws, so the other user's
// batch stays loaded after the exception. A desk without an open batch is accepted for anyone.
void TOperacoesCaixa::CarregaDoUsuario(int PkCaixa) {
  Carrega(PkCaixa);
  if (LoteAberto() && UsuarioDoLote() != KvAmbiente().iPkUsuario)
    throw std::runtime_error(MensagemCaixaDeOutroUsuario);
}

// Reads the desk's batch and takes the balance from it, or zero when there is none. Pending rows
// in both datasets are dropped by the reopening, which is how Abertura recovers from a failed
// save.
void TOperacoesCaixa::Carrega(int PkCaixa) {
  cdsLoteMovimento.Close();
  cdsLoteMovimento.FetchParams();
  cdsLoteMovimento.Params.ParamByName("FK_CAIXA").Value = TValor::Inteiro32(PkCaixa);
  cdsLoteMovimento.Open();
  cdsMovimentoCaixa.Close();
  cdsMovimentoCaixa.Open();
  FSaldo = LoteAberto() ? cdsLoteMovimento.FieldByName("SALDOCAIXA").AsBCD() : TDecimal();
}

// Zero stands for no open batch, so callers can pass the result on without testing first.
int TOperacoesCaixa::PkLote() const { return LoteAberto() ? cdsLoteMovimento.FieldByName("PK").AsInteger() : 0; }

int TOperacoesCaixa::UsuarioDoLote() const {
  return LoteAberto() ? cdsLoteMovimento.FieldByName("FK_USUARIOS").AsInteger() : 0;
}

// Refreshes only the balance. A separate dataset is used so that the loaded batch row, which the
// movements link to, isn't closed. If the server returns no row the balance becomes zero.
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

// The right exists when the server returns at least one row. Movement indexes count from zero and
// the database keys from one, so index 0 asks for type 1.
bool TOperacoesCaixa::TemDireitoOperacaoCaixa(int IndiceMovimento, int Usuario) {
  cdsTipoMovtoUsuario.Close();
  cdsTipoMovtoUsuario.FetchParams();
  cdsTipoMovtoUsuario.Params.ParamByName("FK_TIPOMOVIMENTO").Value = TValor::Inteiro32(IndiceMovimento + 1);
  // The server answers for the session's own user, whatever is sent.
  if (TParam* P = cdsTipoMovtoUsuario.Params.FindParam("iPkUsuario")) P->Value = TValor::Inteiro32(Usuario);
  cdsTipoMovtoUsuario.Open();
  return !cdsTipoMovtoUsuario.IsEmpty();
}

// Usuario is written only when somebody else authorises. Callers start it at 0, and a 0 that comes
// back means the current user had the right. The password dialog repeats after a user without the
// right, until one with it is given or the dialog is cancelled.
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

// Appends one movement in memory and moves the balance; nothing reaches the server until the
// caller saves. Zero in Usuario, Relacionado, TipoPagamento or Baixa leaves the matching link
// blank. Callers that must undo keep the balance from before this call.
void TOperacoesCaixa::GravaMovimentoCaixa(int IndiceMovimento, int Usuario, const std::string& Historico,
                                          const TDecimal& Valor, int Relacionado, int TipoPagamento, int Baixa) {
  cdsMovimentoCaixa.Append();
  const auto Campo = [this](const char* Nome) -> TField& { return cdsMovimentoCaixa.FieldByName(Nome); };
  Campo("PK").SetAsInteger(LeGenerator("G_MovimentoCaixa"));
  if (Usuario != 0 && Usuario != KvAmbiente().iPkUsuario) Campo("FK_USUARIOLIBERACAO").SetAsInteger(Usuario);
  if (Baixa != 0) Campo("FK_BAIXAPAGARRECEBER").SetAsInteger(Baixa);
  if (TipoPagamento != 0) Campo("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(TipoPagamento);
  Campo("FK_TIPOMOVIMENTO").SetAsInteger(IndiceMovimento + 1);
  // The batch row must already be there, with its key, which is why Abertura creates the batch
  // before its first movement.
  Campo("FK_LOTEMOVIMENTOCAIXA").SetAsInteger(cdsLoteMovimento.FieldByName("PK").AsInteger());
  if (Relacionado != 0) Campo("FK_MOVIMENTOCAIXA").SetAsInteger(Relacionado);
  Campo("VALOR").SetAsBCD(Valor.ComEscala(2));
  Campo("DATA").SetAsDateTime(Date());
  Campo("HORA").SetAsString(HoraParaTexto(Now()));
  if (!Historico.empty()) Campo("DESCRICAOHISTORICO").SetAsString(Historico);
  cdsMovimentoCaixa.Post();
  FSaldo = RegrasCaixaExpresso::SaldoAposMovimento(FSaldo, IndiceMovimento, TipoPagamento, Valor);
}

// The key is fetched now rather than on saving, because the opening movement links to it within
// the same transaction.
void TOperacoesCaixa::AbreLoteMovimento(int PkCaixa) {
  cdsLoteMovimento.Append();
  cdsLoteMovimento.FieldByName("PK").SetAsInteger(LeGenerator("G_LoteMovimentoCaixa"));
  cdsLoteMovimento.FieldByName("FK_CAIXA").SetAsInteger(PkCaixa);
  cdsLoteMovimento.FieldByName("FK_USUARIOS").SetAsInteger(KvAmbiente().iPkUsuario);
  cdsLoteMovimento.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  cdsLoteMovimento.Post();
}

// Saves the batch and its movements together, and reports a refusal or an exception to the user
// itself. After a failure the balance is zero, not its former value: the caller has to restore it,
// as LancamentoAvulso does with DesfazMovimentos and Abertura with Carrega.
bool TOperacoesCaixa::GravaLoteMovimento() {
  try {
    if (cdsLoteMovimento.GravaComTransacao({&cdsMovimentoCaixa})) return true;
    // The batch's own error is shown if it has one; otherwise the refusal came from the movements.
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

// True means the user may not go on without a withdrawal. Each accepted withdrawal is followed by
// a new test, so one that is cancelled or too small brings the question back. Over the limit and
// answering no, the result is true with SangriaObrigatoria "S" and false with any other value.
bool TOperacoesCaixa::SangriaPendente(TClientDataSet& DadosCaixa, const std::function<void()>& Sangria) {
  if (!RegrasCaixaExpresso::LimiteSangriaAtingido(DadosCaixa.FieldByName("ValorLimiteSangria").AsBCD(), FSaldo))
    return false;
  if (Mensagem(PerguntaLimiteSangria, 3) == ResultadoModal::Sim) {
    Sangria();
    return SangriaPendente(DadosCaixa, Sangria);
  }
  return DadosCaixa.FieldByName("SangriaObrigatoria").AsString() == "S";
}

namespace {

void ReabreDoLoteCaixa(TKvClientDataSet& D, const char* Parametro, int Lote) {
  D.Close();
  D.FetchParams();
  D.Params.ParamByName(Parametro).Value = TValor::Inteiro32(Lote);
  D.Open();
}

}  // namespace

// The opening movement carries the cash stored on the desk's record. A save that fails leaves the
// balance at zero and the new rows cancelled, so the desk is loaded again.
bool TOperacoesCaixa::Abertura(TClientDataSet& DadosCaixa, int PkCaixa) {
  if (!VerificaDataFaturamento()) return false;
  int Autorizante = 0;
  if (!VerificaOperacaoCaixa(RegrasCaixaExpresso::Abertura, Autorizante)) return false;
  AbreLoteMovimento(PkCaixa);
  GravaMovimentoCaixa(RegrasCaixaExpresso::Abertura, Autorizante, "",
                      DadosCaixa.FieldByName("SaldoDinheiro").AsBCD().ComEscala(2), 0, RegrasCaixaExpresso::Dinheiro,
                      0);
  if (GravaLoteMovimento()) return true;
  Carrega(PkCaixa);
  return false;
}

void TOperacoesCaixa::LancamentoAvulso(int IndiceMovimento, const std::string& Caption) {
  int Autorizante = 0;
  std::string Historico;
  TDecimal Valor;
  // The order matters: the entry form opens only after the right is confirmed, and a cancelled
  // form or a zero amount ends here with nothing appended.
  if (!VerificaOperacaoCaixa(IndiceMovimento, Autorizante) ||
      !AbreCadOutrosLctosCaixa(&FDono, Caption, Historico, Valor) || Valor.EhZero())
    return;
  const TDecimal Antes = FSaldo;
  GravaMovimentoCaixa(IndiceMovimento, Autorizante, Historico, Valor, 0, RegrasCaixaExpresso::Dinheiro, 0);
  if (!GravaLoteMovimento()) DesfazMovimentos(Antes);
}

// Loads the totals per payment type and the cheques and card slips of the current batch. Both the
// withdrawal and the closing check start from these lists.
void TOperacoesCaixa::ReabreSangria() {
  const int Lote = PkLote();
  ReabreDoLoteCaixa(cdsSangria, "IFK_LOTEMOVIMENTOCAIXA", Lote);
  ReabreDoLoteCaixa(cdsSangriaCheque, "Fk_LoteMovimentoCaixa", Lote);
  ReabreDoLoteCaixa(cdsSangriaCCredito, "FK_LOTEMOVIMENTOCAIXA", Lote);
  ReabreDoLoteCaixa(cdsSangriaCDebito, "FK_LOTEMOVIMENTOCAIXA", Lote);
}

void TOperacoesCaixa::Sangria(TDateTime DataOcorrencia) {
  int Autorizante = 0;
  if (!VerificaOperacaoCaixa(RegrasCaixaExpresso::Sangria, Autorizante)) return;
  // The form hands its result back through the datasets, as amounts and marks, so they must stay
  // open until ExecutaSangria has read them.
  ExecutaAguardandoMetodo(&FDono, TextoCarregandoSangria, [this] {
    ReabreSangria();
    AbreCadSangria(&FDono, cdsSangria, cdsSangriaCheque, cdsSangriaCDebito, cdsSangriaCCredito);
  });
  ExecutaSangria(Autorizante, DataOcorrencia);
  cdsSangria.Close();
}

// Turns the form's amounts into movements, adds an update row for each marked cheque or card slip,
// and saves all of it in one transaction.
void TOperacoesCaixa::ExecutaSangria(int Autorizante, TDateTime DataOcorrencia) {
  namespace RCE = RegrasCaixaExpresso;
  for (TKvClientDataSet* D : {&cdsAtualizaCheques, &cdsAtualizaCartao}) {
    D->Close();
    D->Open();
  }
  std::vector<RCE::TSangriaTipo> Valores;
  for (cdsSangria.First(); !cdsSangria.Eof(); cdsSangria.Next())
    Valores.push_back({cdsSangria.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(),
                       cdsSangria.FieldByName("CalcValorSangria").AsBCD()});
  // The rules decide which amounts become movements; an empty result means there is nothing to
  // save.
  const std::vector<RCE::TSangriaTipo> Movimentos = RCE::MovimentosSangria(Valores);
  const TDecimal Antes = FSaldo;
  // The marked rows of a list, each appended by Grava.
  const auto Marcados = [](TKvClientDataSet& Lista, const std::function<void(int Pk)>& Grava) {
    for (Lista.First(); !Lista.Eof(); Lista.Next())
      if (Lista.FieldByName("CalcMarcado").AsString() == "X") Grava(Lista.FieldByName("PK").AsInteger());
  };
  // Credit and debit slips share this update: a row with just the slip's key and the flag that
  // takes it out of the desk.
  const auto ForaDoCaixa = [this](int Pk) {
    cdsAtualizaCartao.Append();
    cdsAtualizaCartao.FieldByName("PK").SetAsInteger(Pk);
    cdsAtualizaCartao.FieldByName("EMCAIXA").SetAsString("N");
    cdsAtualizaCartao.Post();
  };
  // One movement per payment type, whatever the number of documents: two marked cheques give one
  // cheque movement and two rows in cdsAtualizaCheques.
  for (const RCE::TSangriaTipo& M : Movimentos) {
    GravaMovimentoCaixa(RCE::Sangria, Autorizante, "", M.Valor, 0, M.TipoPagamento, 0);
    if (M.TipoPagamento == RCE::Cheque)
      Marcados(cdsSangriaCheque, [this, DataOcorrencia](int Pk) {
        // The row's own key is left blank; Post accepts that because the AfterOpen handler set in
        // the constructor makes it optional.
        cdsAtualizaCheques.Append();
        cdsAtualizaCheques.FieldByName("FK_STATUSCHEQUE").SetAsInteger(3);
        cdsAtualizaCheques.FieldByName("FK_CONTROLECHEQUE").SetAsInteger(Pk);
        cdsAtualizaCheques.FieldByName("DATAOCORRENCIA").SetAsDateTime(DataOcorrencia);
        cdsAtualizaCheques.Post();
      });
    else if (M.TipoPagamento == RCE::CartaoCredito)
      Marcados(cdsSangriaCCredito, ForaDoCaixa);
    else if (M.TipoPagamento == RCE::CartaoDebito)
      Marcados(cdsSangriaCDebito, ForaDoCaixa);
  }
  if (!Movimentos.empty()) {
    bool Gravado = false;
    try {
      // A single transaction keeps the documents in step with the balance: no cheque or slip
      // leaves the desk without its movement.
      Gravado = cdsMovimentoCaixa.GravaComTransacao({&cdsAtualizaCheques, &cdsAtualizaCartao});
      if (!Gravado) {
        // The first dataset holding an error is the one reported; the cards are what remains when
        // the other two have none.
        const TKvClientDataSet& Recusado = !cdsMovimentoCaixa.UltimoErro().empty()  ? cdsMovimentoCaixa
                                           : !cdsAtualizaCheques.UltimoErro().empty() ? cdsAtualizaCheques
                                                                                      : cdsAtualizaCartao;
        Mensagem(MensagemGravacaoRecusada(Recusado), 1);
      }
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
    }
    if (!Gravado) {
      cdsAtualizaCheques.CancelUpdates();
      cdsAtualizaCartao.CancelUpdates();
      DesfazMovimentos(Antes);
    }
  }
  cdsAtualizaCheques.Close();
  cdsAtualizaCartao.Close();
}

// A batch can't close while cheques or card slips are still in the desk; the first list with rows
// gives the refusal. It also leaves cdsSangria open, which Fechamento reads right afterwards.
bool TOperacoesCaixa::VerificaFechamentoCaixa() {
  ReabreSangria();
  for (const auto& [Documentos, Recusa] : {std::pair{&cdsSangriaCheque, MensagemFechamentoComCheques},
                                           std::pair{&cdsSangriaCDebito, MensagemFechamentoComCartaoDebito},
                                           std::pair{&cdsSangriaCCredito, MensagemFechamentoComCartaoCredito}})
    if (!Documentos->IsEmpty()) {
      Mensagem(Recusa, 1);
      return false;
    }
  return true;
}

bool TOperacoesCaixa::Fechamento(TKvClientDataSet& DadosCaixa, int PkCaixa) {
  if (!VerificaFechamentoCaixa()) return false;
  int Autorizante = 0;
  if (!VerificaOperacaoCaixa(RegrasCaixaExpresso::Fechamento, Autorizante)) return false;
  const TDecimal Antes = FSaldo;
  // The closing movement has no value and no payment type; it only marks the end of the batch.
  GravaMovimentoCaixa(RegrasCaixaExpresso::Fechamento, Autorizante, "", TDecimal(), 0, 0, 0);
  // The money left in the desk opens its next batch.
  if (cdsSangria.Locate("FK_TIPOPAGAMENTORECEBIMENTO", {TValor::Inteiro32(RegrasCaixaExpresso::Dinheiro)}, 0)) {
    // With 150.00 in cash at closing, SaldoDinheiro becomes 150.00 and the next Abertura records
    // an opening movement of 150.00. Without a cash row the stored amount isn't touched.
    DadosCaixa.Edit();
    DadosCaixa.FieldByName("SaldoDinheiro").SetAsBCD(cdsSangria.FieldByName("VALOR").AsBCD().ComEscala(2));
    DadosCaixa.Post();
  }
  bool Gravado = false;
  try {
    // The desk's record goes in the same transaction, so the carried amount changes only if the
    // closing itself is recorded.
    Gravado = cdsMovimentoCaixa.GravaComTransacao({&DadosCaixa});
    if (!Gravado)
      Mensagem(MensagemGravacaoRecusada(cdsMovimentoCaixa.UltimoErro().empty() ? DadosCaixa : cdsMovimentoCaixa), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (!Gravado) {
    // The batch stays open as the database keeps it.
    DadosCaixa.CancelUpdates();
    DesfazMovimentos(Antes);
    return false;
  }
  // Loading again makes the batch and the balance reflect what the server now holds for the desk.
  Carrega(PkCaixa);
  return true;
}

void TOperacoesCaixa::ConsultaMovimento() {
  ExecutaAguardandoMetodo(&FDono, TextoPreparandoConsulta, [this] {
    ReabreDoLoteCaixa(cdsConsultaMovimentoCaixa, "FK_LOTEMOVIMENTOCAIXA", PkLote());
    AbreConCaixaAberto(&FDono, cdsConsultaMovimentoCaixa);
  });
}

void TOperacoesCaixa::ResumoSaldos() {
  ReabreDoLoteCaixa(cdsConsultaMovimentoCaixa, "FK_LOTEMOVIMENTOCAIXA", PkLote());
  AbreResumoRecbtoCaixa(&FDono, cdsConsultaMovimentoCaixa);
}

// The receiving form returns the amount taken, and only the balance is adjusted here: no movement
// is appended by this method.
void TOperacoesCaixa::RecebePendentes(const std::string& DescricaoCaixa) {
  const Currency Recebido = AbreConTitulosPendentesCliente(&FDono, DescricaoCaixa, PkLote(), 0, true, 0);
  SomaSaldo(TDecimal::DeCurrency(Recebido).ComEscala(2));
}
