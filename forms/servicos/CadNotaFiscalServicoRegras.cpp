/*
 * Runs the rules behind the service invoice form as free functions that take the generic form,
 * cast it to the service invoice and work on its datasets and controls. IniciaNota and NovaNota
 * prepare an invoice, the choice rules fill it, ConfereGravacao checks it, and AntesDoCommit and
 * NotaGravada complete the save. A refusal interrupts the process of the button concerned. State
 * kept between calls lives in the form: OperacaoTributada, ProdutoTributado and
 * SituacaoIssAoEntrar hold the last key handled, so a repeated choice does not overwrite typed
 * values, and ConfiguracaoFormularioSerie passes from the save check to NotaGravada.
 */
#include "forms/servicos/CadNotaFiscalServicoRegras.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/printing/FuncoesImpressaoFormulario.h"
#include "forms/faturamento/RotinasNotaFiscal.h"
#include "forms/servicos/CadNotaFiscalServico.h"
#include "forms/servicos/FiltroNFServico.h"
#include "forms/vendas/ConLimiteCredito.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/faturamento/NotaFiscalSaida.h"
#include "regras/vendas/ConferenciaPedido.h"

namespace RegrasCadNotaFiscalServico {

namespace {

// The cast is to a reference, so a form of another type raises std::bad_cast instead of giving a
// null to test.
TCadNotaFiscalServico& NotaServico(TTelaGenerica& Tela) { return dynamic_cast<TCadNotaFiscalServico&>(Tela); }

// A row of the named query of the invoice module by one key; empty for key 0.
std::unique_ptr<TKvClientDataSet> LinhaServico(const std::string& Nome, const char* Parametro, int Chave) {
  // The caller owns the returned dataset and must finish reading its fields before the pointer
  // goes out of scope. A key without a row still gives an open dataset, so callers test IsEmpty
  // first.
  auto Q = ConsultaTela(Nome);
  Q->Params.ParamByName(Parametro).Value = TValor::Inteiro32(Chave);
  Q->Abre();
  return Q;
}

// A template because the item bar's buttons and the main bar's are handled through different
// types; both offer InterrompeProcesso. With a null button the message is still shown, but nothing
// is interrupted.
template <class TBotao>
void RecusaServico(TBotao* Botao, const std::string& Texto) {
  Mensagem(Texto, 1);
  if (Botao) Botao->InterrompeProcesso();
}

// The form must already have its "ItensNota" detail with a bar, since both are dereferenced
// directly.
TKvToolBarDetalhe& BarraItens(TCadNotaFiscalServico& T) { return *T.Detalhe("ItensNota")->Barra; }

}  // namespace

void AplicaConfiguracoes(TTelaGenerica& Tela) {
  // Exactly "S" opens the controls; an empty or different setting closes them. The same test is
  // used for the settings below.
  const bool Datas = CampoConfiguracaoLoja("EditaDataEmissaoNF").AsString() == "S";
  for (const char* Campo : {"DATAEMISSAO", "DATAEMISSAORPS", "HORAEMISSAORPS"}) HabilitaEdicao(Tela.ControleDoCampo(Campo), Datas);
  HabilitaEdicao(Tela.ControleDoCampo("DATAREFERENCIA"), CampoConfiguracaoLoja("UsaMesReferenciaNFS").AsString() == "S");
  HabilitaEdicao(dynamic_cast<TControl*>(Tela.FindComponent("DbENQuantidadeItem")),
                 CampoConfiguracaoLoja("EditaQuantidadeItem").AsString() == "S");
  HabilitaEdicao(dynamic_cast<TControl*>(Tela.FindComponent("DbLCBUnidade")),
                 CampoConfiguracaoLoja("EditaUnidadeItem").AsString() == "S");
  AplicaCasasDecimaisSaida(Tela, {.EditsQuantidade = {"DbENQuantidadeItem"},
                                  .EditsValor = {"DbENValorUnitario"},
                                  .Campos = {{.DataSet = &NotaServico(Tela).cdsItensNotaFiscalSaida(),
                                              .Quantidades = {"QUANTIDADEITEM"},
                                              .Valores = {"VALORUNITARIO"}}}});
  if (auto* Itens = dynamic_cast<TKvDbGrid*>(Tela.FindComponent("GrdItensNota"))) AjustaColunasGradeItens(*Itens);
}

void AtribuiParametros(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TParams& P = T.DataSet().Params;
  const bool Ativo = T.FiltroAtivo();
  // Ativo is read once, so both filter parameters agree: with the filter off, iUltimosDias and
  // iPkSerieNF both go as 0, whatever values are stored for the company.
  const auto Filtro = [Ativo](const char* Chave) {
    return TValor::Inteiro32(Ativo ? LeFiltroEmpresa(NomeFiltroNFServico, Chave) : 0);
  };
  P.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("cNotaServico").Value = TValor::Texto("S");
  P.ParamByName("iUltimosDias").Value = Filtro("iUltimosDias");
  P.ParamByName("iPkSerieNF").Value = Filtro("iPkSerieNF");
  if (auto* Botao = dynamic_cast<TBtnFiltro*>(T.Barra().BotaoFiltro())) Botao->AtualizaIndicadorFiltro();
}

void NovaNota(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TKvClientDataSet& N = T.DataSet();
  N.FieldByName("FK_EMPRESAS").SetAsInteger(KvAmbiente().PkEmpresa());
  N.FieldByName("INIBELCTOESTOQUE").SetAsString("S");
  N.FieldByName("ENTRADASAIDA").SetAsString("S");
  N.FieldByName("STATUSNOTA").SetAsString("N");
  N.FieldByName("NOTASERVICO").SetAsString("S");
  N.FieldByName("FK_FINALIDADEEMISSAONF").SetAsInteger(1);
  N.FieldByName("SERVICONOMUNICIPIO").SetAsString("S");
  // Read once and used twice, so the invoice and its RPS start with the same date.
  const TDateTime Faturamento = DataFaturamentoAtual();
  N.FieldByName("DATAEMISSAO").SetAsDateTime(Faturamento);
  N.FieldByName("DATAEMISSAORPS").SetAsDateTime(Faturamento);
  // A default that is null or 0 is not copied, which leaves the invoice's field as it was instead
  // of writing a key 0 that points to no row.
  const auto Chave = [&N](const char* Campo, const char* Configuracao) {
    const TField& C = CampoConfiguracaoLoja(Configuracao);
    if (!C.IsNull() && C.AsInteger() != 0) N.FieldByName(Campo).SetAsInteger(C.AsInteger());
  };
  Chave("FK_SERIENOTA", "FK_SerieNotaServico");
  // Cleared before the default operation is written. OperacaoEscolhida compares against this key:
  // with 0 here a default of 7 counts as new and its ISS data is copied, while a 7 left from the
  // previous invoice would make it return early.
  T.OperacaoTributada = 0;
  Chave("FK_OPNOTAFISCAL", "FK_OpNotaFiscalServico");
  Chave("FK_TIPOCALCULOICMS", "FK_TipoCalculoIcmsDefault");
  // Subtracting the current date from the current moment leaves the time of day alone, which is
  // what the field receives.
  if (T.ModeloSerie() == "999" && T.MunicipioEmpresa() == 3505708)
    N.FieldByName("HORAEMISSAORPS").SetAsDateTime(Now() - Date());
  // Closing it makes the next totals read the client's earlier invoices again, because
  // RetencoesAnterioresServico reuses the rows only while this dataset is open.
  T.cdsRetencoesAnterioresNFS.Close();
}

void SerieEscolhida(TTelaGenerica& Tela) {
  if (Tela.DataSet().EmEdicao()) NotaServico(Tela).AjustaNumeracao();
}

void SaiSerie(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TKvClientDataSet& N = T.DataSet();
  const int Serie = N.FieldByName("FK_SERIENOTA").AsInteger();
  // Leaving the control while browsing, or with no series chosen, checks nothing and lets the
  // focus go.
  if (!N.EmEdicao() || Serie == 0) return;
  // The print form is tested before the number, so a series without one keeps the focus and the
  // duplicate test is not reached.
  if (T.ModeloSerie() == "999" && LeFormularioDaSerie(&T, Serie) == 0) {
    Mensagem("Configuração do formulário de Nota Fiscal não definida para esta Série de Nota.", 1);
    return T.MantemFoco();
  }
  if (T.NumeroNotaDuplicado(N.FieldByName("CODIGONOTA").AsInteger(), Serie)) T.MantemFoco();
}

// The first failing test is the one reported: operation, then client, then the item limit. Where
// RpsDeUmItem holds, the first item passes because the dataset is still empty, and a second is
// refused.
void IniciaItem(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TKvClientDataSet& N = T.DataSet();
  TKvCustomButtonDetalhe* Botao = BarraItens(T).BotaoInclue();
  if (N.FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0) return RecusaServico(Botao, "Tipo de Nota não definido.");
  if (N.FieldByName("FK_ENTIDADES").AsInteger() == 0) return RecusaServico(Botao, "Cliente não definido.");
  if (T.RpsDeUmItem() && !T.cdsItensNotaFiscalSaida().IsEmpty())
    RecusaServico(Botao, "Apenas um item permitido.");
}

void NovoItem(TTelaGenerica& Tela) {
  TKvClientDataSet& I = NotaServico(Tela).cdsItensNotaFiscalSaida();
  I.FieldByName("FK_TIPOPRODUTO").SetAsInteger(10);
  // An invoice made from orders gets no default here, so the quantity of its item is not replaced
  // by 1.
  if (!NotaServico(Tela).NotaGeradaDePedido) I.FieldByName("QUANTIDADEITEM").SetAsInteger(1);
  I.FieldByName("INCORPORANOTOTAL").SetAsString("S");
  I.FieldByName("TRIBUTADOINSS").SetAsString("N");
  // No product has been taxed yet for the new row, so the first service chosen differs from 0 and
  // ServicoEscolhido loads its data.
  NotaServico(Tela).ProdutoTributado = 0;
}

void ItemMostrado(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  // Remembering the product on display lets ServicoEscolhido tell a real change from the same
  // choice repeated. With 12 shown and 12 chosen again, the item's description and taxes stay as
  // they are.
  T.ProdutoTributado = T.cdsItensNotaFiscalSaida().FieldByName("FK_GRADEPRODUTOS").AsInteger();
}

void ServicoEscolhido(TTelaGenerica& Tela) {
  TKvClientDataSet& I = NotaServico(Tela).cdsItensNotaFiscalSaida();
  if (I.State() != TDataSetState::dsEdit && I.State() != TDataSetState::dsInsert) return;
  if (I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == NotaServico(Tela).ProdutoTributado) return;
  // The combo's current row must be the one of the product just stored in the item. If it is empty
  // or stands on another key, the code and description would come from the wrong service, so
  // nothing is copied and ProdutoTributado stays unchanged.
  auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DbLCBCodProduto"));
  if (!Combo || I.FieldByName("FK_GRADEPRODUTOS").AsInteger() == 0 || Combo->Dados().IsEmpty() ||
      Combo->Dados().FieldByName("PK").AsInteger() != I.FieldByName("FK_GRADEPRODUTOS").AsInteger())
    return;
  I.FieldByName("CODIGOPRODUTO").SetAsString(Combo->Dados().FieldByName("CODIGOPRODUTO").AsString());
  I.FieldByName("DESCRICAOPRODUTO").SetAsString(Combo->Dados().FieldByName("DESCRICAOALTERNATIVA").AsString());
  NotaServico(Tela).CarregaTributacaoProduto(true);
  // Recorded last: if loading the taxes throws, the product still counts as not handled and
  // choosing it again repeats the load.
  NotaServico(Tela).ProdutoTributado = I.FieldByName("FK_GRADEPRODUTOS").AsInteger();
}

void Recalcula(TTelaGenerica& Tela) { NotaServico(Tela).RecalculaTotais(); }

void ClienteEscolhido(TTelaGenerica& Tela) {
  // The client's rule goes before the totals because RecalculaTotais reads the client's person
  // type, country and earlier invoices.
  NotaServico(Tela).ClienteEscolhido();
  Recalcula(Tela);
}

void AjustaServicoNoMunicipio(TTelaGenerica& Tela) {
  TKvClientDataSet& N = Tela.DataSet();
  TWinControl* Grupo = Tela.ControleDoCampo("SERVICONOMUNICIPIO");
  if (!Grupo || (N.State() != TDataSetState::dsEdit && N.State() != TDataSetState::dsInsert)) return;
  const int Operacao = N.FieldByName("FK_OPNOTAFISCAL").AsInteger();
  // Stays false without an operation, without its row, or with RETEMISS other than "S"; in these
  // three cases the group is closed.
  bool Retem = false;
  if (Operacao != 0) {
    auto Op = LinhaServico("Faturamento.OperacaoDaNota", "PK", Operacao);
    Retem = !Op->IsEmpty() && Op->FieldByName("RETEMISS").AsString() == "S";
  }
  Grupo->SetEnabled(Retem);
}

void OperacaoEscolhida(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TKvClientDataSet& N = T.DataSet();
  if (N.State() != TDataSetState::dsEdit && N.State() != TDataSetState::dsInsert) return;
  // These two adjustments come before the comparison with OperacaoTributada, so they run even when
  // the operation is the same as before.
  AjustaServicoNoMunicipio(Tela);
  T.AjustaFinanceiroOperacao();
  const int Operacao = N.FieldByName("FK_OPNOTAFISCAL").AsInteger();
  // The same operation stops here, which keeps an ISS rate typed by the user and the taxes already
  // in the items.
  if (Operacao == T.OperacaoTributada) return;
  // Set before the fields and items are written, so a second call for the same operation during
  // those writes ends at the comparison above.
  T.OperacaoTributada = Operacao;
  if (Operacao != 0) {
    auto Op = LinhaServico("Faturamento.OperacaoDaNota", "PK", Operacao);
    if (!Op->IsEmpty()) {
      N.FieldByName("PERCENTUALISS").SetAsBCD(Op->FieldByName("PERCENTUALISS").AsBCD());
      // An operation without a situation of its own leaves the invoice's current one in place,
      // while the rate is copied in either case.
      if (!Op->FieldByName("FK_SITUACAOTRIBUTARIAISS").IsNull())
        N.FieldByName("FK_SITUACAOTRIBUTARIAISS").SetAsInteger(Op->FieldByName("FK_SITUACAOTRIBUTARIAISS").AsInteger());
    }
  }
  // Every item taxed again for the new operation.
  TKvClientDataSet& I = T.cdsItensNotaFiscalSaida();
  // Settles an item still being edited before the loop moves to other rows.
  I.CheckBrowseMode();
  // Record numbers start at 1. With three items and the second current, the loop visits 1, 2 and 3
  // and then returns to 2; the controls are disabled meanwhile so the grid does not follow the
  // moves. Without items there is no position to restore.
  const int Atual = I.RecNo();
  I.DisableControls();
  for (int K = 1; K <= I.RecordCount(); ++K) {
    I.SetRecNo(K);
    I.Edit();
    T.CarregaTributacaoProduto(true);
    I.Post();
  }
  if (Atual > 0) I.SetRecNo(Atual);
  I.EnableControls();
  // The totals come after the loop because they are computed from the rates just loaded into the
  // items.
  T.RecalculaTotais();
}

void QuantidadeDigitada(TTelaGenerica& Tela) { NotaServico(Tela).CalculaItem(); }

void PrecoDigitado(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  if (!T.cdsItensNotaFiscalSaida().EmEdicao()) return;
  // The item's values are worked out from the new price first, so the taxation that follows starts
  // from the current total.
  T.CalculaItem();
  T.TributacaoItem(false);
}

void TributacaoDoItem(TTelaGenerica& Tela) { NotaServico(Tela).TributacaoItem(true); }

void MunicipioEscolhido(TTelaGenerica& Tela) {
  TKvClientDataSet& N = Tela.DataSet();
  if (!N.EmEdicao()) return;
  // Only "N" opens the rate for typing. The rate itself is not changed here, just the control that
  // edits it.
  if (TWinControl* Iss = Tela.ControleDoCampo("PERCENTUALISS"))
    Iss->SetEnabled(N.FieldByName("SERVICONOMUNICIPIO").AsString() == "N");
  NotaServico(Tela).RecalculaTotais();
}

namespace {

// The combo's row when it shows the value of the field of the row being edited.
const TKvClientDataSet* LinhaDoComboServico(TTelaGenerica& Tela, TKvClientDataSet& D, const char* Combo,
                                            const char* Campo) {
  // Null covers several cases: row not in edit, no combo, no key, or a combo closed, empty or
  // standing on another row. The tests run in this order so that the combo's fields are read only
  // once it is open and has rows. The pointer returned belongs to the combo and is valid for
  // immediate reading, not for keeping.
  auto* L = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent(Combo));
  const int Chave = D.FieldByName(Campo).AsInteger();
  if (!D.EmEdicao() || !L || Chave == 0 || !L->Dados().Active() || L->Dados().IsEmpty() ||
      L->Dados().FieldByName("PK").AsInteger() != Chave)
    return nullptr;
  return &L->Dados();
}

}  // namespace

void EntraSituacaoIss(TTelaGenerica& Tela) {
  // The key on entry is the baseline for SaiSituacaoIss, so passing through the control without a
  // change keeps a typed rate.
  NotaServico(Tela).SituacaoIssAoEntrar = Tela.DataSet().FieldByName("FK_SITUACAOTRIBUTARIAISS").AsInteger();
}

void SaiSituacaoIss(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TKvClientDataSet& N = T.DataSet();
  const int Situacao = N.FieldByName("FK_SITUACAOTRIBUTARIAISS").AsInteger();
  if (!N.EmEdicao() || Situacao == T.SituacaoIssAoEntrar) return;
  // The baseline moves to the new key, so leaving again without another change does not reset the
  // rate.
  T.SituacaoIssAoEntrar = Situacao;
  const TKvClientDataSet* Linha = LinhaDoComboServico(Tela, N, "DBLCBSituacaoTributariaIss", "FK_SITUACAOTRIBUTARIAISS");
  // When the combo does not show the chosen row its code is unknown, and the situation is treated
  // as not taxed.
  const bool Tributada = Linha && Linha->FieldByName("CODIGO").AsInteger() == 1;
  // Keeps its initial value unless the situation has code 1 and the operation has a row. With an
  // operation at 5, code 1 gives 5 and code 2 gives 0.
  TDecimal Percentual;
  if (Tributada && N.FieldByName("FK_OPNOTAFISCAL").AsInteger() != 0) {
    auto Op = LinhaServico("Faturamento.OperacaoDaNota", "PK", N.FieldByName("FK_OPNOTAFISCAL").AsInteger());
    if (!Op->IsEmpty()) Percentual = Op->FieldByName("PERCENTUALISS").AsBCD();
  }
  if (TWinControl* Iss = T.ControleDoCampo("PERCENTUALISS")) Iss->SetEnabled(Tributada);
  // Written before the totals, which take the ISS rate from this field.
  N.FieldByName("PERCENTUALISS").SetAsBCD(Percentual);
  T.RecalculaTotais();
}

void NaturezaEscolhida(TTelaGenerica& Tela) {
  TKvClientDataSet& I = NotaServico(Tela).cdsItensNotaFiscalSaida();
  const TKvClientDataSet* Natureza = LinhaDoComboServico(Tela, I, "DBLCBNatureza", "FK_NATUREZAFISCAL");
  if (!Natureza) return;
  // FATURAMENTO is among the flags the totals read from the item. No recalculation happens here,
  // so its effect reaches the header the next time the totals run.
  for (const char* Coluna : {"GERAFINANCEIRO", "FATURAMENTO"})
    I.FieldByName(Coluna).SetAsString(Natureza->FieldByName(Coluna).AsString());
}

void UnidadeEscolhida(TTelaGenerica& Tela) {
  TKvClientDataSet& I = NotaServico(Tela).cdsItensNotaFiscalSaida();
  if (!I.EmEdicao()) return;
  const int Unidade = I.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  // A cleared unit writes an empty value without a lookup, so the code of the previous unit does
  // not remain beside key 0.
  I.FieldByName("CODIGOUNIDADE").SetValue(Unidade == 0 ? TValor() : ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", Unidade));
}

void NovoEndereco(TTelaGenerica& Tela, const char* Linha, int Tipo) {
  TTelaGenerica::TLinha* Endereco = Tela.Linha(Linha);
  if (!Endereco) return;
  // The address row is tied to the invoice by its key, so the invoice must have its key before
  // this runs. An address line the form does not have is ignored.
  Endereco->DataSet.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Tela.DataSet().Pk());
  Endereco->DataSet.FieldByName("FK_TIPOENDERECO").SetAsInteger(Tipo);
}

void ItemGravado(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  // Done before the interruption below, so the totals include the saved item on one-item invoices
  // too.
  T.RecalculaTotais();
  if (T.RpsDeUmItem()) BarraItens(T).BotaoGrava()->InterrompeProcesso();
}

void ItemExcluido(TTelaGenerica& Tela) { NotaServico(Tela).RecalculaTotais(); }

namespace {

// A transmitted invoice, or one with an installment no longer open, is
// neither changed nor deleted.
void ConfereMudanca(TCadNotaFiscalServico& T, TCustomButton* Botao) {
  TKvClientDataSet& N = T.DataSet();
  // The status is tested first and returns, so a transmitted invoice gives one message and its
  // installments are not examined.
  if (N.FieldByName("STATUSNOTA").AsString() == "T") return RecusaServico(Botao, "Nota Fiscal de Serviço transmitida.");
  if (T.ExistemParcelasNaoAbertas()) RecusaServico(Botao, "Existem Parcelas que não se encontram Em Aberto.");
}

}  // namespace

void ConfereAlteracao(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  ConfereMudanca(T, T.Barra().BotaoAltera());
  // ConfereMudanca returns nothing; its refusal is read back from the button it interrupted. The
  // orders are listed only when the change may go on.
  if (!T.Barra().BotaoAltera()->ProcessoInterrompido()) T.ListaPedidosNota(true);
}

void ConfereExclusao(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  ConfereMudanca(T, T.Barra().BotaoExclue());
  if (!T.Barra().BotaoExclue()->ProcessoInterrompido()) T.ListaPedidosNota(true);
}

namespace {

// The client's credit left, when the store blocks invoices above it, against the total.
std::optional<std::string> RecusaCreditoServico(TCadNotaFiscalServico& T) {
  TKvClientDataSet& N = T.DataSet();
  const int Cliente = N.FieldByName("FK_ENTIDADES").AsInteger();
  // Only the fields known so far are filled. The limit and the credit available are added below,
  // once the cheaper tests show they are needed.
  RegrasConferenciaPedido::TCreditoPedido Credito{
      .Bloqueia = CampoConfiguracaoLoja("BloqueiaNotaSemLimiteCredito").AsString() == "S",
      .ClientePadrao = Cliente == CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger(),
      .TotalLiquido = N.FieldByName("TOTALNOTASAIDA").AsBCD()};
  // With the block off or no client chosen, neither the limit query nor the credit form is
  // reached.
  if (!Credito.Bloqueia || Cliente == 0) return std::nullopt;
  auto Limite = LinhaServico("Faturamento.LimiteCreditoDoCliente", "PK", Cliente);
  if (!Limite->IsEmpty()) Credito.LimiteCredito = Limite->FieldByName("LIMITECREDITO").AsBCD();
  // A limit of zero, or a client without a row, means there is no limit to enforce rather than no
  // credit at all. The store's default sales client is exempt too.
  if (Credito.LimiteCredito.EhZero() || Credito.ClientePadrao) return std::nullopt;
  // A bar mode other than 1 counts as an alteration, and the total the invoice had when the change
  // began, TotalAoAlterar, takes part in working out the credit available.
  const bool Alteracao = T.Barra().Modo() != 1;
  Credito.Disponivel = RegrasConferenciaPedido::CreditoDisponivel(
      TDecimal::DeReal(AbreConLimiteCredito(&T, Cliente, false), 2), Alteracao, T.TotalAoAlterar);
  return RegrasConferenciaPedido::RecusaCredito(Credito);
}

}  // namespace

std::string RecusaCredito(TTelaGenerica& Tela) { return RecusaCreditoServico(NotaServico(Tela)).value_or(""); }

void ConfereGravacao(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  TCustomButton* Botao = T.Barra().BotaoGrava();
  // The checks run in order and the first refusal ends the rule: credit, items, appropriations of
  // the title, then the series' print form.
  if (const auto Recusa = RecusaCreditoServico(T)) return RecusaServico(Botao, *Recusa);
  if (T.cdsItensNotaFiscalSaida().IsEmpty()) return RecusaServico(Botao, "Não existem itens para a Nota.");
  // No message is given here, only the interruption.
  if (!T.TituloReceber.ConfereApropriacoes()) {
    if (Botao) Botao->InterrompeProcesso();
    return;
  }
  T.ListaPedidosNota(false);
  // Kept in the form because NotaGravada uses the same configuration for the split after the save;
  // 0 means none is defined and refuses the save.
  T.ConfiguracaoFormularioSerie = LeFormularioDaSerie(&T, T.DataSet().FieldByName("FK_SERIENOTA").AsInteger());
  if (T.ConfiguracaoFormularioSerie == 0)
    return RecusaServico(Botao, "Configuração de formulário de\rNota Fiscal de Saída não definida\rpara esta Série de Nota.");
  TKvClientDataSet& N = T.DataSet();
  // Reached only when no check refused, so a refused save leaves the messages alone. A filled text
  // gains a space at its end and an empty one stays empty.
  for (const char* Campo : {"MENSAGEMADICIONAL", "MENSAGEMFISCAL"})
    if (!N.FieldByName(Campo).AsString().empty()) N.FieldByName(Campo).SetAsString(N.FieldByName(Campo).AsString() + " ");
}

void IniciaNota(TTelaGenerica& Tela) {
  // These values belong to one invoice. Left over, the old order list would reach
  // MudaStatusPedidos, and NotaGeradaDePedido would stop NovoItem from setting the quantity to 1.
  NotaServico(Tela).PedidosDaNota.clear();
  NotaServico(Tela).MensagensAplicadas.clear();
  NotaServico(Tela).NotaGeradaDePedido = false;
}

void MudaStatusPedidos(TTelaGenerica& Tela) {
  TKvClientDataSet& M = NotaServico(Tela).cdsMudaStatusPedido;
  // The parameter has to be in place before the opening, which is the step that runs the command
  // on the server. No row is read here, so the dataset is closed straight away.
  M.Close();
  M.FetchParams();
  M.Params.ParamByName("CFK_PEDIDOS").Value = TValor::Texto(NotaServico(Tela).PedidosDaNota);
  M.Open();
  M.Close();
}

// The sellers' item rows re-linked to the saved items, the sellers to the title.
void AntesDoCommit(TTelaGenerica& Tela) {
  MudaStatusPedidos(Tela);
  // With no seller rows to link again the command is skipped, so it never receives an empty list.
  if (const std::string Lista = NotaServico(Tela).VendedoresNota.ListaItensVendedor(); !Lista.empty()) {
    TKvClientDataSet& Ajusta = NotaServico(Tela).cdsAjustaItensVendedorNota;
    Ajusta.FetchParams();
    Ajusta.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
    Ajusta.Execute();
  }
  TKvClientDataSet& Seta = NotaServico(Tela).cdsSetaTituloVendedorNF;
  Seta.Close();
  Seta.FetchParams();
  Seta.Params.ParamByName("iFk_Nota").Value = TValor::Inteiro32(Tela.DataSet().Pk());
  Seta.Open();
  // ApplyUpdates(0) tolerates no error and returns how many occurred. The exception carries a
  // failure out to the save's transaction instead of letting it pass unnoticed.
  if (Seta.ApplyUpdates(0) != 0) throw std::runtime_error("Vendedores da nota não ligados ao título.");
  Seta.Close();
}

void NotaGravada(TTelaGenerica& Tela) {
  TCadNotaFiscalServico& T = NotaServico(Tela);
  const int Nota = T.DataSet().Pk();
  std::string Codigos, Chaves;
  // Without a configuration the split is not attempted. The message with the generated numbers
  // appears only when the split returns true.
  if (T.ConfiguracaoFormularioSerie != 0 &&
      DesmembraNotaFiscalFormulario(&T, T.ConfiguracaoFormularioSerie, Nota, Codigos, Chaves))
    Mensagem(RegrasNotaSaida::MensagemNotasGeradas(Codigos), 2);
  TKvClientDataSet& A = T.cdsAutenticacaoDigital;
  A.Close();
  A.FetchParams();
  A.Params.ParamByName("sPksNota").Value = TValor::Texto(std::to_string(Nota));
  A.Open();
  GeraAutenticacaoDigital(A);
  // The invoice is already saved at this point, so this exception reports that the authentication
  // was refused and does not undo the invoice.
  if (A.ApplyUpdates(0) != 0) throw std::runtime_error(MensagemGravacaoRecusada(A));
  A.Close();
}

}  // namespace RegrasCadNotaFiscalServico
