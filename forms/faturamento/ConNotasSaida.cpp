/*
 * Collects the filters for outgoing invoices in one modal form and shows the matching invoices,
 * their totals and their items in a second one opened over it. The filters travel as a single
 * TFiltrosNotasSaida value: the selection form builds it from its controls, the opening function
 * copies it into the query form, and the loading methods turn it into provider parameters. Both
 * datasets of the query form share one connection, and moving through the invoices reloads the
 * items. The filters must be in the query form before it loads, since the invoices and the items
 * both depend on them.
 */
#include "forms/faturamento/ConNotasSaida.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Currency.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaNotasSaida, TForm, )
KV_DEFINE_CLASSE(TConNotasSaida, TForm, )

namespace {

// The filter struct and the provider parameters carry check boxes as text, so a checked box
// becomes "S" and an unchecked one "N".
const char* Flag(const TKvCheckBox& Caixa) { return Caixa.Checked() ? "S" : "N"; }

}  // namespace

TSelConsultaNotasSaida::TSelConsultaNotasSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaNotasSaida");
  SetCaption("Seleção para consulta de Notas de Saída");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 150, 16);
  DBLCSerie = CaixaLookup(*this, Disposicao, "DBLCSerie", "Série", "SeriesNota");
  DBLCTipoNota = CaixaLookup(*this, Disposicao, "DBLCTipoNota", "Tipo de Nota", "OpNotaSaidaPropria");
  DBLCCliente = CaixaLookup(*this, Disposicao, "DBLCCliente", "Cliente", "Clientes");
  // The invoice box receives the series box by reference, so DBLCSerie must already exist here;
  // moving this line above its creation would dereference an unset pointer.
  DBLCNota = CaixaNotaFiscal(*this, Disposicao, *DBLCSerie);
  DBLCVendedor = CaixaLookup(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores");
  DBLCProduto = CaixaLookup(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosAtivos");
  Disposicao.Linha();
  EDInicial = EditData(*this, Disposicao, "EDInicial", "Período");
  EDFinal = EditData(*this, Disposicao, "EDFinal", "a");
  Disposicao.Linha();
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 300)->SetName("LbDescricaoProduto");
  EdMensagens = new TKvEditChar(this);
  EdMensagens->SetName("EdMensagens");
  Disposicao.Linha().Campo("Mensagens Fiscal / Adicional / Calculada", *EdMensagens, 300)->SetName("LbMensagens");
  EdNotaReferenciada = new TKvEditNum(this);
  EdNotaReferenciada->SetName("EdNotaReferenciada");
  // Nine digits reach at most 999,999,999, below the 32-bit limit of 2,147,483,647, so the cast to
  // int in Filtros() loses nothing.
  EdNotaReferenciada->AtribuiPicture("999999999");
  Disposicao.Linha().Campo("Número Nota Referenciada", *EdNotaReferenciada, 90)->SetName("LbNotaReferenciada");
  Disposicao.Linha();
  // The true passed for these four and the false for CKConsolidado mirror the defaults "S" and "N"
  // in TFiltrosNotasSaida; change both places together.
  CKTransmitidas = CaixaMarcacao(*this, Disposicao, "CKTransmitidas", "Transmitidas", true, 130);
  CKNaoTransmitidas = CaixaMarcacao(*this, Disposicao, "CKNaoTransmitidas", "Não Transmitidas", true, 130);
  CKCanceladas = CaixaMarcacao(*this, Disposicao, "CKCanceladas", "Canceladas", true, 130);
  CKDenegadas = CaixaMarcacao(*this, Disposicao, "CKDenegadas", "Denegadas", true, 130);

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Has to run before the form is shown, and its effect goes beyond looks: Filtros() reads
// CKConsolidado only while the box is visible.
void TSelConsultaNotasSaida::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
}

// Returns an independent value, so editing the selection afterwards does not alter a query already
// opened. A key of 0 or an empty text means that the filter is not applied.
TFiltrosNotasSaida TSelConsultaNotasSaida::Filtros() {
  TFiltrosNotasSaida F;
  F.Nota = ChaveDaCaixa(*DBLCNota);
  F.Cliente = ChaveDaCaixa(*DBLCCliente);
  F.TipoNota = ChaveDaCaixa(*DBLCTipoNota);
  F.Serie = ChaveDaCaixa(*DBLCSerie);
  F.Vendedor = ChaveDaCaixa(*DBLCVendedor);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  // Trimming keeps a text of blanks from counting as a filter: "  " becomes empty, which accepts
  // any description, and " parafuso " searches for "parafuso".
  F.DescricaoProduto = Utf8::Apara(EdDescricaoProduto->Text());
  F.Mensagens = Utf8::Apara(EdMensagens->Text());
  F.NotaReferenciada = static_cast<int>(EdNotaReferenciada->LeAsInteger());
  // A hidden box counts as "N" whatever its checked state, so a company outside a group never asks
  // for the group's invoices.
  F.Consolidado = CKConsolidado->Visible() ? Flag(*CKConsolidado) : "N";
  F.Transmitidas = Flag(*CKTransmitidas);
  F.NaoTransmitidas = Flag(*CKNaoTransmitidas);
  F.Canceladas = Flag(*CKCanceladas);
  F.Denegadas = Flag(*CKDenegadas);
  F.Inicial = EDInicial->LeValorData();
  F.Final = EDFinal->LeValorData();
  return F;
}

// When a required field fails validation, nothing opens and the selection stays on screen. After a
// query the modal call returns here with the controls untouched, so the user can adjust the
// filters and query again.
void TSelConsultaNotasSaida::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConNotasSaida(this, Filtros());
}

TConNotasSaida::TConNotasSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConNotasSaida");
  SetCaption("Consulta de Notas de Saída");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  // Without a client data module the parent connection is left unset, and the form is still built.
  if (TDMClient* Cliente = DMClient()) ShCNotaSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCNotaSaida.ChildName = "DMConNotaSaida";
  cdsNotas.RemoteServer = &ShCNotaSaida;
  cdsNotas.ProviderName = "dspConNotasSaida";
  // Rows arrive in packets, so the dataset may hold only part of the result. Code that needs a
  // figure for the whole query must not add up the loaded rows.
  cdsNotas.PacketRecords = PacoteConsulta;
  // Keeps the item grid in step with the current invoice, at the cost of one item query for each
  // move in the list.
  cdsNotas.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  // The formats are applied on opening because they need the dataset's fields to be there; doing
  // it in AfterOpen also covers each later reopening.
  cdsNotas.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"TOTALMERCADORIAS", "#,##0.00"}, {"TOTALIPI", "#,##0.00"},
                      {"TOTALNOTASAIDA", "#,##0.00"}});
  };
  cdsItens.RemoteServer = &ShCNotaSaida;
  cdsItens.ProviderName = "dspConItensNotaSaida";
  cdsItens.AfterOpen = [](TClientDataSet& D) {
    // Unit value and quantity follow the store's configured decimals, read at each opening, while
    // the amounts in money stay fixed at two.
    FormataCampos(D, {{"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                      {"QUANTIDADEITEM", FormatoDecimais(DecimaisQtdeSaidaLoja())},
                      {"VALORIPI", "#,##0.00"},
                      {"VALORTOTAL", "#,##0.00"}});
  };

  GrdNotas = Grade(*this, "GrdNotas", dsNotas,
                   {{"CODSERIENOTA", "Série", 45}, {"CODIGONOTA", "Nota", 70}, {"STATUSNOTA", "Status", 45},
                    {"NOMECLIENTE", "Cliente", 220}, {"DATAEMISSAO", "Emissão", 80},
                    {"TOTALMERCADORIAS", "Mercadorias", 90}, {"TOTALIPI", "IPI", 70},
                    {"TOTALNOTASAIDA", "Valor Total", 90}, {"NOMEEMPRESA", "Empresa", 100}});
  GrdNotas->OnDblClick = [this](TComponent*) { AbreNota(); };
  GrdNotas->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreNota();
  };
  LbTotais = new TLabel(this);
  LbTotais->SetName("LbTotais");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição Produto", 260},
                    {"QUANTIDADEITEM", "Quantidade", 80}, {"CODIGOUNIDADE", "Un", 40},
                    {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORIPI", "Valor IPI", 80},
                    {"VALORTOTAL", "Valor Total", 90}});
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreNota(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // As the cancel button, it also answers the Esc key.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdNotas, 800);
  GrdNotas->SetHeight(220);
  Disposicao.Linha().Campo("", *LbTotais, 800);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdItens->SetHeight(150);
  Disposicao.Linha().Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  SetClientHeight(Disposicao.Altura());
}

// Sets the parameters first, because Reabre runs the query with the values present at that moment;
// then it fills the totals line and the items.
void TConNotasSaida::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosNotasSaida& F = Filtros;
  AtribuiParametros(cdsNotas, {{"FK_EMPRESAS", TValor::Inteiro32(A.PkEmpresa())},
                               {"FK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                               {"sConsolidado", TValor::Texto(F.Consolidado)},
                               {"dDataIni", TValor::Data(F.Inicial)},
                               {"dDataFim", TValor::Data(F.Final)},
                               {"iFK_SerieNota", TValor::Inteiro32(F.Serie)},
                               {"iFK_Nota", TValor::Inteiro32(F.Nota)},
                               {"iFK_Entidades", TValor::Inteiro32(F.Cliente)},
                               {"iFK_OpNotaFiscal", TValor::Inteiro32(F.TipoNota)},
                               {"iFK_Vendedor", TValor::Inteiro32(F.Vendedor)},
                               {"iNotaReferenciada", TValor::Inteiro32(F.NotaReferenciada)},
                               {"sTransmitidas", TValor::Texto(F.Transmitidas)},
                               {"sNaoTransmitidas", TValor::Texto(F.NaoTransmitidas)},
                               {"sCanceladas", TValor::Texto(F.Canceladas)},
                               {"sDenegadas", TValor::Texto(F.Denegadas)},
                               {"sMensagens", TValor::Texto(F.Mensagens)},
                               {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                               {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
  cdsNotas.Reabre();
  // The totals come as columns repeated on the invoice rows, so one row is enough. With 500
  // invoices and packets of 100, adding up the loaded rows would miss 400 of them.
  const auto Soma = [this](const char* Campo) { return TotalDaConsulta(cdsNotas, Campo); };
  const Currency Mercadorias = Soma("MERCADORIASDACONSULTA"), Ipi = Soma("IPIDACONSULTA"),
                 Icms = Soma("ICMSDACONSULTA"), Total = Soma("TOTALDACONSULTA");
  // StrPicture formats for a width of 14 with 2 decimals; trimming removes the padding, leaving
  // the caption's own spaces as separators.
  const auto V = [](Currency Valor) { return Utf8::Apara(StrPicture(14, 2, Valor.ParaReal())); };
  LbTotais->SetCaption("Mercadorias: " + V(Mercadorias) + "   IPI: " + V(Ipi) + "   ICMS: " + V(Icms) +
                       "   Valor Total: " + V(Total));
  // Called directly so that an empty result also closes the items left from an earlier query.
  CarregaItens();
}

// Without a current invoice the item dataset is closed rather than left as it was, so the lower
// grid never shows the items of another invoice.
void TConNotasSaida::CarregaItens() {
  if (!cdsNotas.Active() || cdsNotas.IsEmpty()) {
    cdsItens.Close();
    return;
  }
  // The product filters go along with the invoice key, so the item query receives the same product
  // and description that selected the invoices.
  AtribuiParametros(cdsItens, {{"FK_NotaFiscalSaida", TValor::Inteiro32(cdsNotas.FieldByName("PK").AsInteger())},
                               {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                               {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsItens.Reabre();
}

// Shared by the double click, Enter and the button; with no invoice in the list it does nothing,
// as there is no key to pass.
void TConNotasSaida::AbreNota() {
  if (cdsNotas.Active() && !cdsNotas.IsEmpty())
    AbreRotinaNomeada("AbreCadNotaFiscalSaida", this, {cdsNotas.FieldByName("PK").AsInteger(), 0, 0});
}

void AbreSelConsultaNotasSaida(TComponent* Dono) {
  std::unique_ptr<TSelConsultaNotasSaida> Form(new TSelConsultaNotasSaida(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// The order matters: the filters are copied, the query runs under the waiting message, and only
// then is the form shown, already filled. The form is destroyed on return.
void AbreConNotasSaida(TComponent* Dono, const TFiltrosNotasSaida& Filtros) {
  std::unique_ptr<TConNotasSaida> Form(new TConNotasSaida(Dono));
  Form->Filtros = Filtros;
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
