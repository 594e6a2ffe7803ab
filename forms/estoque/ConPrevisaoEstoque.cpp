/*
 * Asks for a product, a date range and the sources to include, then shows the forecast of that
 * product's stock day by day. The selection form turns its controls into a filter record, and the
 * query form must hold that record before Carrega runs. Carrega reads holidays, stock, late
 * documents and daily quantities from the server, has the PrevisaoEstoque functions compute the
 * opening balance, the days and the summary, and keeps the days in FDias by date. The grid's
 * calculated fields and colours look their row up in FDias, so they depend on that map and not on
 * fields of the data set. The document lists of a single day are read later, when the tab of
 * entries or exits is opened.
 */
#include "forms/estoque/ConPrevisaoEstoque.h"

#include <memory>

#include "Lib/controls/CLibCadConfigPadraoForms.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/CamposCalculados.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Cores.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConPrevisaoEstoque, TForm, )
KV_DEFINE_CLASSE(TConPrevisaoEstoque, TForm, )

namespace {

using namespace PrevisaoEstoque;

// A value as the forecast writes it: two decimals, rounded once.
std::string TextoPrevisao(const TDecimal& Valor) { return StrPicture(16, 2, Valor.ComEscala(2).ParaReal()); }
// The grid's text: empty for 0.
std::string TextoDiaPrevisao(const TDecimal& Valor) { return Valor.EhZero() ? "" : TextoPrevisao(Valor); }

// Adds up one column over the rows of the data set; a closed one gives the empty sum. It moves the
// cursor, so it ends by returning to the first row, which is also where a grid bound to the data
// set is left.
TDecimal SomaPrevisao(TClientDataSet& D, const char* Campo) {
  TDecimal Soma;
  if (!D.Active()) return Soma;
  for (D.First(); !D.Eof(); D.Next()) Soma += D.FieldByName(Campo).AsBCD();
  D.First();
  return Soma;
}

// Padrao leaves the switch and ends in black instead of meaning "no colour", so MostraResumo can
// set a font colour for whatever CorValor returns. The daily grid tests for Padrao itself and
// never asks for its colour.
TColor CorPrevisao(TCor Cor) {
  switch (Cor) {
    case TCor::Vermelho: return clRed;
    case TCor::Oliva: return static_cast<TColor>(0x008C8C);  // red 140, green 140, blue 0
    case TCor::Marrom: return clMaroon;
    case TCor::Padrao: break;
  }
  return clBlack;
}

// Builds a display-only box of the summary. It is taken out of the tab order because there is
// nothing to type in it, and its text comes later from MostraResumo.
TEdit* EditResumo(TForm& Form, TDisposicao& D, const char* Nome, const char* Caption) {
  auto* Edit = new TEdit(&Form);
  Edit->SetName(Nome);
  Edit->SetReadOnly(true);
  Edit->SetTabStop(false);
  D.Campo(Caption, *Edit, 120);
  return Edit;
}

// Colorido is passed as true for balances and the difference to the minimum, where the sign
// matters. For plain quantities it is false and the font is left as it was.
void MostraResumo(TEdit& Edit, const TDecimal& Valor, bool Colorido) {
  Edit.SetText(Utf8::Apara(TextoPrevisao(Valor)));
  if (Colorido) Edit.Font()->SetColor(CorPrevisao(CorValor(Valor)));
}

// The pages are attached in the order of the calls, so moving a call moves the tab.
TTabSheet* AbaPrevisao(TForm& Form, TPageControl& Paginas, const char* Nome, const char* Caption) {
  auto* Aba = new TTabSheet(&Form);
  Aba->SetName(Nome);
  Aba->SetPageControl(&Paginas);
  Aba->SetCaption(Caption);
  return Aba;
}

}  // namespace

// Sets the built-in defaults: all four sources checked and a period that starts today. Rights,
// saved defaults and the product are not handled here; AbreSelConPrevisaoEstoque applies them
// after construction, so saved check marks replace these.
TSelConPrevisaoEstoque::TSelConPrevisaoEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConPrevisaoEstoque");
  SetCaption("Seleção Consulta de Movimento de Estoque");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  Seguranca = new TKvSeguranca(this);
  ConfiguracaoPadrao = new TKvConfiguracaoPadraoForm(this);
  ConfiguracaoPadrao->SetName("KvConfiguracaoPadraoForm");
  TDisposicao D(*this, 120, 16);
  EDInicial = EditData(*this, D, "EDInicial", "Data Inicial");
  EDFinal = EditData(*this, D, "EDFinal", "Data Final");
  for (TKvEditDate* Edit : {EDInicial, EDFinal}) Edit->SetAnoQuatroCasa(false);
  // The handler is attached to the final date alone. Moving the initial date past it does not run
  // this handler, which is why Consulta makes the same check again.
  EDFinal->SetOnValida([this](TComponent*, bool& Valido) { Valido = ConfereDataFinal(); });
  DbLCBProduto = CaixaComDescricao(*this, D, "DbLCBProduto", "Produto", "GradeProdutosPrevisao", 120, "");
  DbLCBProduto->Kovra()->SetObrigatorio(true);
  auto* Grupo = CriaEm<TGroupBox>(*this, *this, "GbIncluir");
  Grupo->SetCaption(" Incluir: ");
  TDisposicao G(*Grupo, 0, 16);
  CKPedidosCompra = CaixaMarcacao(*this, G, "CKPedidosCompra", "Pedidos de Compra", true, 260);
  CKPedidosVenda = CaixaMarcacao(*this, G, "CKPedidosVenda", "Pedidos Venda", true, 260);
  G.Linha();
  CKConsumoInsumos =
      CaixaMarcacao(*this, G, "CKConsumoInsumos", "Provisão de Produção (Consumo Insumos)", true, 260);
  CKProdutosAcabados =
      CaixaMarcacao(*this, G, "CKProdutosAcabados", "Previsão de Produção (Produtos Acabados)", true, 260);
  Grupo->SetHeight(G.Altura() + 8);
  D.Linha().Campo("", *Grupo, 568);
  BtnSalvarConfiguracoes = Botao(*this, "BtnSalvarConfiguracoes", "Sal&var Configurações Padrão");
  BtnSalvarConfiguracoes->OnClick = [this](TComponent*) { SalvaConfiguracoes(); };
  BtnRestaurarConfiguracoes = Botao(*this, "BtnRestaurarConfiguracoes", "&Restaurar Configurações Padrão");
  BtnRestaurarConfiguracoes->OnClick = [this](TComponent*) { ConfiguracaoPadrao->AplicaPadroes(); };
  D.Linha().Campo("", *BtnSalvarConfiguracoes, 200);
  D.Campo("", *BtnRestaurarConfiguracoes, 210);
  BotoesConsulta(*this, D, BtnConsulta, BtnCancela, [this] { Consulta(); });
  EDInicial->AtribuiValorData(Date());
  // Dates count in days, so a form opened on 1 March proposes 30 May as the final date.
  EDFinal->AtribuiValorData(Date() + 90);
}

// A product of 0 means that the caller has none to propose; the box then stays empty and the user
// must choose, since the field is mandatory.
void TSelConPrevisaoEstoque::PreencheProduto(int Produto) {
  if (Produto != 0) DbLCBProduto->AtribuiValorChave(TValor::Inteiro32(Produto));
}

// Compares the dates only when both are filled in: a 0 on either side passes, and so do equal
// dates, which give a forecast of one day. With 10 May as the initial date, 9 May is refused with
// a message and 10 May is accepted.
bool TSelConPrevisaoEstoque::ConfereDataFinal() {
  const TDateTime Inicial = EDInicial->LeValorData(), Final = EDFinal->LeValorData();
  if (Inicial == 0 || Final == 0 || Final >= Inicial) return true;
  Mensagem("Data Final menor que Data Inicial", 1);
  return false;
}

// Packs the controls into the record that the query form works from. The minimum stock is read
// from the lookup's own data at the chosen product, so call this after the mandatory fields were
// checked, as Consulta does.
TFiltrosPrevisaoEstoque TSelConPrevisaoEstoque::Filtros() {
  // The flags are the letters S and N because they go unchanged to the server as parameters, and
  // Carrega and CarregaDia compare them with "S".
  const auto SN = [](const TKvCheckBox& C) { return std::string(C.Checked() ? "S" : "N"); };
  return {.Produto = ChaveDaCaixa(*DbLCBProduto),
          .PedCompras = SN(*CKPedidosCompra),
          .PedVendas = SN(*CKPedidosVenda),
          .Insumos = SN(*CKConsumoInsumos),
          .ProdAcabados = SN(*CKProdutosAcabados),
          .Inicial = EDInicial->LeValorData(),
          .Final = EDFinal->LeValorData(),
          .EstoqueMinimo = DbLCBProduto->Dados().FieldByName("MINIMOESTOQUE").AsBCD()};
}

// Mandatory fields come first, then the order of the dates, and a failed check leaves the form
// open for correction. The query opens modally on top of this form, so the selection is still
// there for another query when it closes.
void TSelConPrevisaoEstoque::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (!ConfereDataFinal()) return FocusControl(EDFinal);
  AbreConPrevisaoEstoque(this, Filtros());
}

// An answer other than yes leaves the stored defaults as they are. What is stored is the checked
// state of the four sources; the product and the dates are not part of it.
void TSelConPrevisaoEstoque::SalvaConfiguracoes() {
  if (Mensagem("Sobrepõe Configuração Anterior", 3, bmNao) != mrYes) return;
  std::vector<tComponentePropriedade> Pares;
  for (TKvCheckBox* C : {CKPedidosCompra, CKPedidosVenda, CKConsumoInsumos, CKProdutosAcabados})
    Pares.push_back(TKvConfiguracaoPadraoForm::MontaComponentePropriedade(C, "Checked"));
  ConfiguracaoPadrao->GravaPadroes(Pares);
}

// Builds the whole screen without reading data. The order matters in two places: the data sets get
// their AfterOpen handler before Lista wraps it, and the calculated fields are created before the
// grid that shows them.
TConPrevisaoEstoque::TConPrevisaoEstoque(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConPrevisaoEstoque");
  SetCaption("Consulta de Movimento de Estoque");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(900);
  // With no client module the form is still built, but its connection has no parent.
  if (TDMClient* Cliente = DMClient()) ShCConPrevisaoEstoque.ParentConnection = &Cliente->SCGeralLoja;
  ShCConPrevisaoEstoque.ChildName = "DmConPrevisaoEstoque";
  // The quantities that come from the server use the store's number of decimals, while the totals
  // and the summary go through TextoPrevisao and show two.
  const std::string Quantidade = FormatoDecimais(DecimaisQuantidadesLoja());
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {
      {&cdsPrevisaoEstoque, "dspPrevisaoEstoque"},
      {&cdsSaldoEstoque, "dspSaldoEstoque"},
      {&cdsFeriados, "dspFeriados"},
      {&cdsPedidoCompraAtraso, "dspPedidoCompraAtraso"},
      {&cdsPedidoCompra, "dspPedidoCompra"},
      {&cdsPedidoVendaAtraso, "dspPedidoVendaAtraso"},
      {&cdsPedidoVenda, "dspPedidoVenda"},
      {&cdsProducaoProdAcabadoAtraso, "dspProducaoProdAcabadoAtraso"},
      {&cdsProducaoProdAcabado, "dspProducaoProdAcabado"},
      {&cdsConsumoInsumoOrdProdAtraso, "dspConsumoInsumoOrdProdAtraso"},
      {&cdsConsumoInsumoOrdProd, "dspConsumoInsumoOrdProd"}};
  for (const auto& [DataSet, Provedor] : Provedores) {
    DataSet->RemoteServer = &ShCConPrevisaoEstoque;
    DataSet->ProviderName = Provedor;
    // Runs at each opening: it counts the reading under the provider's name and sets the display
    // formats. The name is copied into a string and the format is captured by value because the
    // handler outlives this constructor.
    DataSet->AfterOpen = [this, Quantidade, Nome = std::string(Provedor)](TClientDataSet& D) {
      ++Leituras[Nome];
      FormataCampos(D, {{"DATAPREVISTA", "dd/mm/yy"}, {"PREVISAOTERMINO", "dd/mm/yy"}, {"DDATA", "dd/mm/yy"},
                        {"NQUANTIDADECONVERTIDA", Quantidade}, {"QUANTIDADEPREVISTA", Quantidade},
                        {"NSALDOATUALFISICO", Quantidade}, {"NSALDOCOMEMPENHO", Quantidade},
                        {"NQTDPEDCOMPRA", Quantidade}, {"NQTDPEDVENDA", Quantidade},
                        {"NQTDORDPRODPACABADO", Quantidade}, {"NQTDORDPRODINSUMO", Quantidade}});
    };
  }
  // Defines a calculated field whose value comes from the TDia of the row's date. A row without an
  // entry in FDias, as while Carrega is still filling it, gets an empty value. Valor is copied
  // into the callback, since it is called long after the constructor ended.
  const auto Dia = [this](const char* Campo, TFieldType Tipo, int Tamanho, const char* Formato,
                          std::function<TValor(const TDia&)> Valor) {
    return DefinicaoCalculado{.Campo = Campo,
                              .Tipo = Tipo,
                              .Tamanho = Tamanho,
                              .Formato = Formato,
                              .Calcula = [this, Valor](const TClientDataSet& L) {
                                const TDia* D = DiaDaLinha(L);
                                return D ? Valor(*D) : TValor();
                              }};
  };
  // Texto and Numero may hold Dia by reference because they are called only inside this
  // constructor; the functions that they pass on are captured by value.
  const auto Texto = [&Dia](const char* Campo, std::function<std::string(const TDia&)> Valor) {
    return Dia(Campo, TFieldType::ftString, 20, "", [Valor](const TDia& D) { return TValor::Texto(Valor(D)); });
  };
  const auto Numero = [&Dia](const char* Campo, TDecimal TDia::*Membro) {
    return Dia(Campo, TFieldType::ftBCD, 6, "#,##0.00",
               [Membro](const TDia& D) { return TValor::Decimal(D.*Membro); });
  };
  // Entries, exits and the day's balance exist both as numbers and as text. The grid shows the
  // text ones, where a 0 is blank, so days without movement stand out. The running balance is
  // shown as a number, because there a 0 is information and must be visible.
  CriaCamposCalculados(cdsPrevisaoEstoque,
                       {Texto("CalcDiaSemana", [](const TDia& D) { return D.DiaSemana; }),
                        Texto("CalcObsDia", [](const TDia& D) { return D.ObsDia; }),
                        Numero("CalcEntradas", &TDia::Entradas), Numero("CalcSaidas", &TDia::Saidas),
                        Numero("CalcSaldoDia", &TDia::SaldoDia), Numero("CalcSaldo", &TDia::Saldo),
                        Texto("CalcEntradasPicture", [](const TDia& D) { return TextoDiaPrevisao(D.Entradas); }),
                        Texto("CalcSaidasPicture", [](const TDia& D) { return TextoDiaPrevisao(D.Saidas); }),
                        Texto("CalcSaldoDiaPicture", [](const TDia& D) { return TextoDiaPrevisao(D.SaldoDia); })},
                       {});

  PgPrevisao = CriaEm<TPageControl>(*this, *this, "PgPrevisao");
  PgPrevisao->SetBounds(4, 4, 892, 560);
  TabSinteticoGeral = AbaPrevisao(*this, *PgPrevisao, "TabSinteticoGeral", "Sintético Geral");
  TabEntradas = AbaPrevisao(*this, *PgPrevisao, "TabEntradas", "Entradas");
  TabSaidas = AbaPrevisao(*this, *PgPrevisao, "TabSaidas", "Saídas");
  TabGraficoEvolucao = AbaPrevisao(*this, *PgPrevisao, "TabGraficoEvolucao", "Gráfico Evolução");
  TabGraficoMovimento = AbaPrevisao(*this, *PgPrevisao, "TabGraficoMovimento", "Gráfico Movimento");
  TabSaldoInicial = AbaPrevisao(*this, *PgPrevisao, "TabSaldoInicial", "Saldo Inicial (Oper. em Atraso)");
  PgSintetico = CriaEm<TPageControl>(*this, *TabSinteticoGeral, "PgSintetico");
  PgSintetico->SetBounds(4, 4, 876, 516);
  TabDiario = AbaPrevisao(*this, *PgSintetico, "TabDiario", "Diario");
  TabGerais = AbaPrevisao(*this, *PgSintetico, "TabGerais", "Gerais");
  PgSaldoInicial = CriaEm<TPageControl>(*this, *TabSaldoInicial, "PgSaldoInicial");
  PgSaldoInicial->SetBounds(4, 4, 876, 516);

  GrdDiario = Grade(*this, "GrdDiario", dsPrevisaoEstoque,
                    {{"CalcDiaSemana", "Dia", 70}, {"DDATA", "Data", 64}, {"CalcEntradasPicture", "Entradas", 90},
                     {"CalcSaidasPicture", "Saidas", 90}, {"CalcSaldoDiaPicture", "Saldo do Dia", 90},
                     {"CalcSaldo", "Saldo", 90}, {"NQTDPEDCOMPRA", "Ped.Compra", 76}, {"NQTDPEDVENDA", "Ped.Venda", 76},
                     {"NQTDORDPRODPACABADO", "Produção", 76}, {"NQTDORDPRODINSUMO", "Consumo Insumos", 100}});
  GrdDiario->SetHeight(460);
  // Chooses the font colour by column: the running balance is judged with the minimum stock, the
  // day's balance by its own value, and the weekday and the date share the colour of the day.
  // Padrao leaves the grid's own colour in place.
  GrdDiario->OnFormataCelula = [this](const TColumn& Coluna, bool, TFormatoCelula& Formato) {
    const TDia* D = cdsPrevisaoEstoque.Active() ? DiaDaLinha(cdsPrevisaoEstoque) : nullptr;
    if (!D) return;
    TCor Cor = TCor::Padrao;
    if (Coluna.FieldName == "CalcSaldo") Cor = CorSaldo(D->Saldo, Filtros.EstoqueMinimo);
    if (Coluna.FieldName == "CalcSaldoDiaPicture") Cor = CorValor(D->SaldoDia);
    if (Coluna.FieldName == "CalcDiaSemana" || Coluna.FieldName == "DDATA") Cor = CorDia(*D);
    if (Cor != TCor::Padrao) Formato.CorFonte = CorPrevisao(Cor);
  };
  TDisposicao Diario(*TabDiario, 0, 4);
  Diario.Campo("", *GrdDiario, 860);

  TDisposicao Gerais(*TabGerais, 150, 12);
  EdSaldoEstoque = EditResumo(*this, Gerais, "EdSaldoEstoque", "Saldo de Estoque");
  Gerais.Linha();
  EdPedCompraAtraso = EditResumo(*this, Gerais, "EdPedCompraAtraso", "Ped.Compra Atraso");
  Gerais.Linha();
  EdPedVendaAtraso = EditResumo(*this, Gerais, "EdPedVendaAtraso", "Ped.Venda Atraso");
  Gerais.Linha();
  EdProducaoAtraso = EditResumo(*this, Gerais, "EdProducaoAtraso", "Produção em Atraso");
  Gerais.Linha();
  EdInsumoAtraso = EditResumo(*this, Gerais, "EdInsumoAtraso", "Insumos OP. Atraso");
  Gerais.Linha();
  EdSaldoInicial = EditResumo(*this, Gerais, "EdSaldoInicial", "Saldo Inicial");
  Gerais.Linha();
  EdEntradas = EditResumo(*this, Gerais, "EdEntradas", "(+) Entradas");
  EdPedidosCompra = EditResumo(*this, Gerais, "EdPedidosCompra", "Pedidos de Compra");
  EdProducao = EditResumo(*this, Gerais, "EdProducao", "Produção");
  Gerais.Linha();
  EdSaidas = EditResumo(*this, Gerais, "EdSaidas", "(-) Saídas");
  EdPedidosVenda = EditResumo(*this, Gerais, "EdPedidosVenda", "Pedidos de Venda");
  EdInsumos = EditResumo(*this, Gerais, "EdInsumos", "Insumos Produção");
  Gerais.Linha();
  EdSaldoFinal = EditResumo(*this, Gerais, "EdSaldoFinal", "(=) Saldo Final");
  EdEstoqueMinimo = EditResumo(*this, Gerais, "EdEstoqueMinimo", "Estoque Mínimo");
  EdDiferencaMinimo = EditResumo(*this, Gerais, "EdDiferencaMinimo", "Dif. p/ Est. Mínimo");

  // A document list with its total and the button that opens the current row's document.
  struct TListaDocumento {
    TWinControl* Pai;
    TKvClientDataSet& DataSet;
    TDataSource& Fonte;
    // A reference to the form's member pointer: Lista creates the grid and stores it through this,
    // so the member is set for the rest of the form.
    TKvDbGrid*& Grid;
    const char *NomeGrid, *Titulo, *Botao, *CaptionBotao;
    // It is also the index into Colunas, so it must stay within 0 to 3. Value 3 is the consumption
    // of inputs, which opens a production order as 2 does but shows DATAPREVISTA instead of
    // PREVISAOTERMINO.
    int Tipo;  // 0 purchase, 1 sale, 2 production order
  };
  const auto Lista = [this, Quantidade](TDisposicao& D, const TListaDocumento& L, int Altura) {
    static const std::initializer_list<std::tuple<const char*, const char*, int>> Colunas[] = {
        {{"CODIGOPEDIDO", "Pedido", 70}, {"DATAPREVISTA", "Previsão", 70}, {"NQUANTIDADECONVERTIDA", "Quantidade", 90},
         {"DESCRICAOSITUACAOPEDIDO", "Situação", 100}, {"NOMEFORNECEDOR", "Fornecedor", 300}},
        {{"NUMEROPEDIDOVENDA", "Pedido", 70}, {"DATAPREVISTA", "Previsão", 70}, {"NQUANTIDADECONVERTIDA", "Quantidade", 90},
         {"DESCRICAOSITUACAOPEDIDO", "Situação", 100}, {"NOMECLIENTE", "Cliente", 300}},
        {{"CODIGOORDEMPRODUCAO", "Ordem", 70}, {"CODIGOPROGRAMACAOPRODUCAO", "Programação", 80},
         {"PREVISAOTERMINO", "Término", 70}, {"QUANTIDADEPREVISTA", "Quantidade", 90},
         {"DESCRICAOSTATUSPRODUCAO", "Situação", 100}},
        {{"CODIGOORDEMPRODUCAO", "Ordem", 70}, {"CODIGOPROGRAMACAOPRODUCAO", "Programação", 80},
         {"DATAPREVISTA", "Previsão", 70}, {"QUANTIDADEPREVISTA", "Quantidade", 90},
         {"DESCRICAOSTATUSPRODUCAO", "Situação", 100}}};
    auto* Titulo = new TLabel(this);
    // NomeGrid + 3 skips the prefix "Grd": "GrdPedidoCompra" gives "LbPedidoCompra" here, then
    // "EdTotalPedidoCompra" and "LbTotalPedidoCompra" below. A grid name passed to Lista must
    // therefore begin with a prefix of three letters.
    Titulo->SetName(std::string("Lb") + (L.NomeGrid + 3));
    Titulo->SetCaption(L.Titulo);
    D.Linha().Campo("", *Titulo, 300);
    L.Grid = Grade(*this, L.NomeGrid, L.Fonte, Colunas[L.Tipo]);
    L.Grid->SetHeight(Altura);
    D.Linha().Campo("", *L.Grid, 700);
    auto* Total = new TEdit(this);
    Total->SetName(std::string("EdTotal") + (L.NomeGrid + 3));
    Total->SetReadOnly(true);
    Total->SetTabStop(false);
    TButton* Documento = Botao(*this, L.Botao, L.CaptionBotao);
    TKvClientDataSet& Documentos = L.DataSet;
    // Orders, types 0 and 1, are totalled by the converted quantity; the two production types have
    // their quantity in QUANTIDADEPREVISTA.
    const char* CampoQuantidade = L.Tipo < 2 ? "NQUANTIDADECONVERTIDA" : "QUANTIDADEPREVISTA";
    // The handler from the provider loop is kept and called first; replacing it outright would
    // lose the formats and the count of readings. The total is then recomputed at each opening, so
    // it follows the day that was loaded.
    const auto Anterior = Documentos.AfterOpen;
    Documentos.AfterOpen = [Anterior, Total, CampoQuantidade](TClientDataSet& D) {
      Anterior(D);
      Total->SetText(Utf8::Apara(TextoPrevisao(SomaPrevisao(D, CampoQuantidade))));
    };
    const int Tipo = L.Tipo;
    // Shared by the button and the double click. Documentos refers to the form's data set itself,
    // so the capture stays valid after Lista returns. A list that is closed, as when its source is
    // not included, or that has no rows opens nothing.
    const auto Abre = [this, &Documentos, Tipo] {
      if (!Documentos.Active() || Documentos.IsEmpty()) return;
      const int Pk = Documentos.FieldByName("PK").AsInteger();
      if (Tipo == 0) AbreRotinaNomeada("AbreCadPedidoCompra", this, Pk);
      else if (Tipo == 1) AbreTelaPedidoVenda(this, Pk, 0);
      else AbreRotinaNomeada("AbreCadOrdemProducao", this, Pk);
    };
    Documento->OnClick = [Abre](TComponent*) { Abre(); };
    L.Grid->OnDblClick = [Abre](TComponent*) { Abre(); };
    D.Linha().Campo("Total", *Total, 120)->SetName(std::string("LbTotal") + (L.NomeGrid + 3));
    D.Campo("", *Documento, 140);
  };
  TDisposicao Entradas(*TabEntradas, 40, 8);
  Lista(Entradas, {TabEntradas, cdsPedidoCompra, dsPedidoCompra, GrdPedidoCompra, "GrdPedidoCompra",
                   "Pedidos de Compra", "BtnPedidoCompra", "Pedido de Compra", 0}, 170);
  Lista(Entradas, {TabEntradas, cdsProducaoProdAcabado, dsProducaoProdAcabado, GrdProducao, "GrdProducao",
                   "Produção (Produtos Acabados)", "BtnOrdemProducao", "Ordem de Produção", 2}, 170);
  TDisposicao Saidas(*TabSaidas, 40, 8);
  Lista(Saidas, {TabSaidas, cdsPedidoVenda, dsPedidoVenda, GrdPedidoVenda, "GrdPedidoVenda", "Pedidos de Venda",
                 "BtnPedidoVenda", "Pedido de Venda", 1}, 170);
  Lista(Saidas, {TabSaidas, cdsConsumoInsumoOrdProd, dsConsumoInsumoOrdProd, GrdInsumo, "GrdInsumo",
                 "Consumo de Insumos", "BtnOrdemProducaoInsumo", "Ordem de Produção", 3}, 170);

  auto* TabSaldoEstoque = AbaPrevisao(*this, *PgSaldoInicial, "TabSaldoEstoque", "Saldo Estoque");
  GrdSaldoEstoque = Grade(*this, "GrdSaldoEstoque", dsSaldoEstoque,
                          {{"DESCRICAOESTOQUE", "Estoque", 250}, {"CUNIDADE", "Unid.", 50},
                           {"NSALDOATUALFISICO", "Saldo Físico", 100}, {"NSALDOCOMEMPENHO", "Sd. Líquido", 100},
                           {"CNOMEEMPRESA", "Empresa", 250}});
  GrdSaldoEstoque->SetHeight(440);
  TDisposicao Estoques(*TabSaldoEstoque, 0, 4);
  Estoques.Campo("", *GrdSaldoEstoque, 860);
  // The late documents, one page for each source, described as data so that the loop below can
  // build them with the same Lista as the daily lists. The entries hold references to the form's
  // members, which Lista fills and wires.
  const struct {
    const char *Nome, *Caption;
    TListaDocumento Lista;
  } Atrasos[] = {
      {"TabPedCompraAtraso", "Pedidos de Compra",
       {nullptr, cdsPedidoCompraAtraso, dsPedidoCompraAtraso, GrdPedidoCompraAtraso, "GrdPedidoCompraAtraso",
        "Pedidos de Compra em Atraso", "BtnPedidoCompraAtraso", "Pedido de Compra", 0}},
      {"TabPedVendaAtraso", "Pedidos de Venda",
       {nullptr, cdsPedidoVendaAtraso, dsPedidoVendaAtraso, GrdPedidoVendaAtraso, "GrdPedidoVendaAtraso",
        "Pedidos de Venda em Atraso", "BtnPedidoVendaAtraso", "Pedido de Venda", 1}},
      {"TabProducaoAtraso", "Ord.Produção (Prod. Acabado)",
       {nullptr, cdsProducaoProdAcabadoAtraso, dsProducaoProdAcabadoAtraso, GrdProducaoAtraso, "GrdProducaoAtraso",
        "Produção em Atraso", "BtnOrdemProducaoAtraso", "Ordem de Produção", 2}},
      {"TabInsumoAtraso", "Consumo Insumos Ord.Produção",
       {nullptr, cdsConsumoInsumoOrdProdAtraso, dsConsumoInsumoOrdProdAtraso, GrdInsumoAtraso, "GrdInsumoAtraso",
        "Consumo de Insumos em Atraso", "BtnOrdemProducaoInsumoAtraso", "Ordem de Produção", 3}},
  };
  for (const auto& A : Atrasos) {
    TTabSheet* Aba = AbaPrevisao(*this, *PgSaldoInicial, A.Nome, A.Caption);
    TDisposicao D(*Aba, 40, 8);
    Lista(D, A.Lista, 380);
  }

  // Changing to the entries or exits tab is what triggers the reading of that day's documents; the
  // other pages need nothing more than what Carrega has read.
  PgPrevisao->OnChange = [this](TComponent*) {
    if (TTabSheet* Aba = PgPrevisao->ActivePage(); Aba == TabEntradas || Aba == TabSaidas) CarregaDia(*Aba);
  };
  PgPrevisao->SetActivePage(TabSinteticoGeral);
  PgSintetico->SetActivePage(TabDiario);
  PgSaldoInicial->SetActivePage(TabSaldoEstoque);
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  BtnSair->SetParent(this);
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  BtnSair->SetBounds(804, 572, 90, 28);
  SetClientHeight(608);
  SetActiveControl(GrdDiario);
}

// Finds the computed day of a row, or null when there is no row or no entry. The key drops the
// time of day: 45000.75 and 45000 find the same entry. The pointer leads into FDias, so do not
// keep it across a Carrega, which clears the map.
const TDia* TConPrevisaoEstoque::DiaDaLinha(const TClientDataSet& Linha) const {
  if (Linha.IsEmpty()) return nullptr;
  const auto D = FDias.find(static_cast<int>(Linha.FieldByName("DDATA").AsDateTime()));
  return D == FDias.end() ? nullptr : &D->second;
}

// Reads a document list for the current company and product. The late lists get the initial date
// of the period in dData, and the lists of the tabs get the selected day.
void TConPrevisaoEstoque::Abre(TKvClientDataSet& DataSet, TDateTime Data) {
  AtribuiParametros(DataSet, {{"iPkEmpresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                              {"iPkGradeProduto", TValor::Inteiro32(Filtros.Produto)},
                              {"dData", TValor::Data(Data)}});
  DataSet.Reabre();
}

// Loads everything in order of dependence: the holidays that the days need, then the stock and the
// late documents that form the opening balance, then the daily quantities on which the days and
// the summary are built. Filtros must be set before the call.
void TConPrevisaoEstoque::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosPrevisaoEstoque& F = Filtros;
  // Forgets which days the two tabs have loaded; otherwise CarregaDia could take a list read under
  // earlier filters as current.
  FDiaEntradas = FDiaSaidas = 0;
  AtribuiParametros(cdsFeriados, {{"iFkEmpresa", TValor::Inteiro32(A.PkEmpresa())}});
  cdsFeriados.Reabre();
  std::vector<TFeriado> Feriados;
  for (cdsFeriados.First(); !cdsFeriados.Eof(); cdsFeriados.Next())
    Feriados.push_back({.DiaMes = cdsFeriados.FieldByName("DIAMES").AsString(),
                        .Ano = cdsFeriados.FieldByName("ANO").AsInteger(),
                        .FeriadoFixo = cdsFeriados.FieldByName("FERIADOFIXO").AsString()});

  AtribuiParametros(cdsSaldoEstoque, {{"iPkEmpresas", TValor::Inteiro32(A.PkEmpresa())},
                                      {"iPkGrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                      {"iPkEstoque", TValor::Inteiro32(0)},
                                      {"iPkGradeProduto", TValor::Inteiro32(F.Produto)},
                                      {"dLancamento", TValor::Data(F.Inicial)},
                                      {"sDisponivelVendas", TValor::Texto("N")},
                                      {"sConsolidado", TValor::Texto("N")}});
  cdsSaldoEstoque.Reabre();
  // The product can have a row for each stock, so the rows are added up. The forecast starts from
  // the physical balance; the balance in NSALDOCOMEMPENHO is shown in the grid but does not enter
  // the sum.
  const TDecimal Estoque = SomaPrevisao(cdsSaldoEstoque, "NSALDOATUALFISICO");

  // A source not included is 0 and its late list is not read.
  const auto Atraso = [this, &F](const std::string& Inclui, TKvClientDataSet& DataSet, const char* Campo) {
    if (Inclui != "S") {
      // Closing also removes rows left from an earlier load that did include this source.
      DataSet.Close();
      return TDecimal();
    }
    Abre(DataSet, F.Inicial);
    return SomaPrevisao(DataSet, Campo);
  };
  const TAtrasos Atrasos{.PedCompra = Atraso(F.PedCompras, cdsPedidoCompraAtraso, "NQUANTIDADECONVERTIDA"),
                         .PedVenda = Atraso(F.PedVendas, cdsPedidoVendaAtraso, "NQUANTIDADECONVERTIDA"),
                         .ProdAcabado = Atraso(F.ProdAcabados, cdsProducaoProdAcabadoAtraso, "QUANTIDADEPREVISTA"),
                         .Insumo = Atraso(F.Insumos, cdsConsumoInsumoOrdProdAtraso, "QUANTIDADEPREVISTA")};
  FSaldoInicial = PrevisaoEstoque::SaldoInicial(Estoque, Atrasos);

  // The grid is bound to the data set that is reopened and walked below, so it stays disabled
  // until the cursor is back on the first row.
  GrdDiario->SetEnabled(false);
  AtribuiParametros(cdsPrevisaoEstoque, {{"iPkEmpresa", TValor::Inteiro32(A.PkEmpresa())},
                                         {"iPkGradeProduto", TValor::Inteiro32(F.Produto)},
                                         {"dInicial", TValor::Data(F.Inicial)},
                                         {"dFinal", TValor::Data(F.Final)},
                                         {"sIncluePedCompras", TValor::Texto(F.PedCompras)},
                                         {"sIncluePedVendas", TValor::Texto(F.PedVendas)},
                                         {"sInclueOProdInsumo", TValor::Texto(F.Insumos)},
                                         {"sInclueOProdPAcabado", TValor::Texto(F.ProdAcabados)},
                                         {"sIncluePlanProducao", TValor::Texto("S")}});
  // Cleared before the reopening, so that calculated fields evaluated meanwhile find no day
  // instead of one from the previous load.
  FDias.clear();
  cdsPrevisaoEstoque.Reabre();
  // The rows are collected before anything is computed, because the balance of a day builds on the
  // days before it. Both Dias and Resumo get this same list and the same opening balance, which
  // keeps the grid and the summary in agreement.
  std::vector<TQuantidadesDia> Quantidades;
  for (cdsPrevisaoEstoque.First(); !cdsPrevisaoEstoque.Eof(); cdsPrevisaoEstoque.Next()) {
    const auto Q = [this](const char* Campo) { return cdsPrevisaoEstoque.FieldByName(Campo).AsBCD(); };
    Quantidades.push_back({.Data = cdsPrevisaoEstoque.FieldByName("DDATA").AsDateTime(),
                           .PedCompra = Q("NQTDPEDCOMPRA"),
                           .PedVenda = Q("NQTDPEDVENDA"),
                           .ProdAcabado = Q("NQTDORDPRODPACABADO"),
                           .Insumo = Q("NQTDORDPRODINSUMO")});
  }
  // The date is cut to a whole number exactly as DiaDaLinha does; a different key here would leave
  // the rows without their day.
  for (const TDia& D : Dias(FSaldoInicial, Quantidades, Feriados)) FDias.emplace(static_cast<int>(D.Data), D);
  cdsPrevisaoEstoque.First();
  GrdDiario->SetEnabled(true);

  FResumo = PrevisaoEstoque::Resumo(FSaldoInicial, Quantidades, F.EstoqueMinimo);
  MostraResumo(*EdSaldoEstoque, Estoque, true);
  MostraResumo(*EdPedCompraAtraso, Atrasos.PedCompra, false);
  MostraResumo(*EdPedVendaAtraso, Atrasos.PedVenda, false);
  MostraResumo(*EdProducaoAtraso, Atrasos.ProdAcabado, false);
  MostraResumo(*EdInsumoAtraso, Atrasos.Insumo, false);
  MostraResumo(*EdSaldoInicial, FSaldoInicial, true);
  MostraResumo(*EdEntradas, FResumo.Entradas, false);
  MostraResumo(*EdPedidosCompra, FResumo.PedCompra, false);
  MostraResumo(*EdProducao, FResumo.ProdAcabado, false);
  MostraResumo(*EdSaidas, FResumo.Saidas, false);
  MostraResumo(*EdPedidosVenda, FResumo.PedVenda, false);
  MostraResumo(*EdInsumos, FResumo.Insumo, false);
  MostraResumo(*EdSaldoFinal, FResumo.SaldoFinal, true);
  MostraResumo(*EdEstoqueMinimo, FResumo.EstoqueMinimo, false);
  MostraResumo(*EdDiferencaMinimo, FResumo.DiferencaMinimo, true);
}

// Reads the documents of the day selected in the daily grid, for one tab. With 10 May selected,
// opening the entries reads the lists, and coming back to them without changing the row reads
// nothing; after moving to 11 May they are read again.
void TConPrevisaoEstoque::CarregaDia(TTabSheet& Aba) {
  if (!cdsPrevisaoEstoque.Active() || cdsPrevisaoEstoque.IsEmpty()) return;
  const TDateTime Dia = cdsPrevisaoEstoque.FieldByName("DDATA").AsDateTime();
  const bool Entradas = &Aba == TabEntradas;
  // Each tab remembers its own day, so loading the entries does not make the exits of the same day
  // count as loaded.
  TDateTime& Carregado = Entradas ? FDiaEntradas : FDiaSaidas;
  if (Carregado == Dia) return;
  Carregado = Dia;
  // A source that is not included is skipped, so its list stays closed and its document button
  // does nothing.
  const auto Le = [this, Dia](const std::string& Inclui, TKvClientDataSet& DataSet) {
    if (Inclui == "S") Abre(DataSet, Dia);
  };
  if (Entradas) {
    Le(Filtros.PedCompras, cdsPedidoCompra);
    Le(Filtros.ProdAcabados, cdsProducaoProdAcabado);
  } else {
    Le(Filtros.PedVendas, cdsPedidoVenda);
    Le(Filtros.Insumos, cdsConsumoInsumoOrdProd);
  }
}

// The saved defaults are applied before the product, so the product given by the caller is the
// last word. The form is destroyed when the modal display ends.
void AbreSelConPrevisaoEstoque(TComponent* Dono, int Produto) {
  std::unique_ptr<TSelConPrevisaoEstoque> Form(new TSelConPrevisaoEstoque(Dono));
  Form->Seguranca->AplicaDireitos();
  Form->ConfiguracaoPadrao->AplicaPadroes();
  Form->PreencheProduto(Produto);
  ExibeModal(*Form);
}

void AbreConPrevisaoEstoque(TComponent* Dono, const TFiltrosPrevisaoEstoque& Filtros) {
  std::unique_ptr<TConPrevisaoEstoque> Form(new TConPrevisaoEstoque(Dono));
  Form->Filtros = Filtros;
  // The filters are in place by now, since Carrega reads them. When the wait reports failure the
  // form is discarded without being shown, so the user does not see a half-filled forecast.
  if (!ExecutaAguardandoMetodo(Form.get(), "Preparando Consulta.", [&Form] { Form->Carrega(); })) return;
  ExibeModal(*Form);
}
