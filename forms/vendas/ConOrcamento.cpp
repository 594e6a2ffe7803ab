/*
 * Lets the user filter quotations and shows the matches with their totals and the items of the
 * current one. The selection form turns its controls into a TFiltrosOrcamento, which
 * AbreConOrcamento copies into the result form before loading it. There Carrega runs the main
 * query, and each move of its cursor makes CarregaItens run the item query again with the same
 * product filters. Both queries go through one shared connection. The seller and consolidation
 * rules come from helpers shared with the sales order query.
 */
#include "forms/vendas/ConOrcamento.h"

#include <memory>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbMemo.h"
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
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Currency.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaOrcamento, TForm, )
KV_DEFINE_CLASSE(TConOrcamento, TForm, )

TSelConsultaOrcamento::TSelConsultaOrcamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaOrcamento");
  SetCaption("Seleção para consulta de Orçamentos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  // Created before the controls but applied only in AplicaDireitos, once they all exist.
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 150, 16);
  DBLCOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCOrcamento", "Orçamento", "OrcamentosEmpresa", 120,
                                    "Todos os Orçamentos");
  DBLCOperacao =
      CaixaComDescricao(*this, Disposicao, "DBLCOperacao", "Operação", "OpNotaSaida", 120, "Todas as Operações");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCTipoOrcamento = CaixaComDescricao(*this, Disposicao, "DBLCTipoOrcamento", "Tipo de Orçamento", "TiposOrcamento",
                                        120, "Todos os Tipos de Orçamento");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120,
                                  "Todos os Produtos");
  DBLCCondicaoPagamento = CaixaComDescricao(*this, Disposicao, "DBLCCondicaoPagamento", "Condição de Pagamento",
                                            "CondicaoPagamento", 120, "Todas as condições de Pagamento");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  EDValidadeInicial = EditData(*this, Disposicao, "EDValidadeInicial", "Validade");
  EDValidadeFinal = EditData(*this, Disposicao, "EDValidadeFinal", "a");
  Disposicao.Linha();
  // Consolidado starts unmarked and the four situations below start marked, which matches the
  // defaults of TFiltrosOrcamento: an untouched selection asks for all four situations within one
  // company.
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  Disposicao.Linha();
  CKEmAberto = CaixaMarcacao(*this, Disposicao, "CKEmAberto", "Em Aberto", true, 110);
  CKCancelado = CaixaMarcacao(*this, Disposicao, "CKCancelado", "Cancelado", true, 110);
  CKComPedidoParcial = CaixaMarcacao(*this, Disposicao, "CKComPedidoParcial", "Com Pedido Parcial", true, 140);
  CKComPedido = CaixaMarcacao(*this, Disposicao, "CKComPedido", "Com Pedido", true, 110);

  // The click only calls Consulta; the filters are read at that moment, so the latest edits in the
  // controls count.
  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Has to run after the constructor and before the window is shown, as AbreSelConsultaOrcamento
// does.
void TSelConsultaOrcamento::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  // Hiding the box also settles the filter: with PkGrupoEmpresas 0 the box is hidden, and
  // ConsolidadoMarcado then answers "N" whatever its mark.
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
  FixaVendedorDoUsuario(*DBLCVendedor);
}

// Takes a snapshot of the controls. A new filter needs a field in TFiltrosOrcamento, a line here
// and a parameter in Carrega, or the choice never reaches the server.
TFiltrosOrcamento TSelConsultaOrcamento::Filtros() {
  TFiltrosOrcamento F;
  F.Orcamento = ChaveDaCaixa(*DBLCOrcamento);
  F.Operacao = ChaveDaCaixa(*DBLCOperacao);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.ValidadeInicial = EDValidadeInicial->LeValorData();
  F.ValidadeFinal = EDValidadeFinal->LeValorData();
  F.Vendedor = ChaveDaCaixa(*DBLCVendedor);
  F.Cliente = ChaveDaCaixa(*DBLCCliente);
  F.TipoOrcamento = ChaveDaCaixa(*DBLCTipoOrcamento);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.CondicaoPagamento = ChaveDaCaixa(*DBLCCondicaoPagamento);
  // Not MarcadaSN as for the situations below, because this box can be hidden and its visibility
  // has to count as well as its mark.
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.EmAberto = MarcadaSN(*CKEmAberto);
  F.Cancelado = MarcadaSN(*CKCancelado);
  F.ComPedidoParcial = MarcadaSN(*CKComPedidoParcial);
  F.ComPedido = MarcadaSN(*CKComPedido);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

// Stops when a required field fails its check. The method sets no modal result, so after the
// result window closes the selection keeps its filters for another query.
void TSelConsultaOrcamento::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConOrcamento(this, Filtros());
}

TConOrcamento::TConOrcamento(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConOrcamento");
  SetCaption("Consulta Orçamentos");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCConOrcamentos.ParentConnection = &Cliente->SCGeralLoja;
  ShCConOrcamentos.ChildName = "DMConOrcamento";
  cdsConOrcamento.RemoteServer = &ShCConOrcamentos;
  cdsConOrcamento.ProviderName = "dspConOrcamento";
  cdsConOrcamento.PacketRecords = PacoteConsulta;
  // This handler is what ties the items to the quotations: there is no master-detail link between
  // the two datasets, so without it the lower grid would stay on the items loaded first.
  cdsConOrcamento.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConOrcamento.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yy"}, {"VALORBRUTO", "#0.00"}, {"VALORDESCONTO", "#0.00"},
                      {"TOTALPAGAR", "#0.00"}});
  };
  cdsConOrcamentoItens.RemoteServer = &ShCConOrcamentos;
  cdsConOrcamentoItens.ProviderName = "dspConItensOrcamento";
  // Quantity and unit price follow the store's configured decimals, read again at each open, while
  // the item's total keeps two places.
  cdsConOrcamentoItens.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"QUANTIDADE", FormatoDecimais(DecimaisQtdeSaidaLoja())},
                      {"VALORUNITARIO", FormatoDecimais(DecimaisValoresLoja())},
                      {"VALORTOTALITEM", "#0.00"}});
  };

  // NOMEEMPRESA has to stay the last column: Carrega shows or hides the company by taking the last
  // one, not by its name.
  GrdOrcamentos = Grade(*this, "GrdOrcamentos", dsOrcamentos,
                        {{"CODIGO", "Código", 60}, {"DATAEMISSAO", "Emissão", 70}, {"NOME", "Cliente", 200},
                         {"DESCRICAO", "Situação", 100}, {"VALORBRUTO", "Valor Bruto", 80},
                         {"VALORDESCONTO", "Desconto", 70}, {"TOTALPAGAR", "Valor Total", 80},
                         {"NOMEVENDEDOR", "Vendedor", 120}, {"NOMEEMPRESA", "Empresa", 100}});
  GrdOrcamentos->OnDblClick = [this](TComponent*) { AbreOrcamento(); };
  // Enter does what a double click does; other keys pass through untouched.
  GrdOrcamentos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreOrcamento();
  };
  LbTotais = new TLabel(this);
  LbTotais->SetName("LbTotais");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição Produto", 260},
                    {"QUANTIDADE", "Qtde", 70}, {"CODIGOUNIDADE", "Un", 40}, {"VALORUNITARIO", "Vlr Unitário", 90},
                    {"VALORIPI", "Valor IPI", 70}, {"VALORTOTALITEM", "Valor Total", 90}});
  MemoDescricao = new TDBMemo(this);
  MemoDescricao->SetName("MemoDescricao");
  MemoDescricao->SetReadOnly(true);
  MemoDescricao->SetMaxLength(240);
  // Bound to the same source as GrdItens, so it follows the item cursor and gives a long
  // description more room than its grid column has.
  MemoDescricao->AtribuiDataSource(&dsItens);
  MemoDescricao->AtribuiDataField("DESCRICAO");
  BtnOrcamento = Botao(*this, "BtnOrcamento", "Orçamento");
  BtnOrcamento->OnClick = [this](TComponent*) { AbreOrcamento(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // As the Cancel button it also answers Esc, so the form needs no key handler of its own for
  // closing.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdOrcamentos, 800);
  GrdOrcamentos->SetHeight(220);
  Disposicao.Linha().Campo("", *LbTotais, 800);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdItens->SetHeight(150);
  Disposicao.Linha().Campo("", *MemoDescricao, 800);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("", *BtnOrcamento, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // Read after the last control is placed, so that the window is tall enough for all the rows.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdOrcamentos);
}

// Filtros must be filled in before this call. The parameters are set first, then the query is
// opened, and only then can the totals be read from its result.
void TConOrcamento::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosOrcamento& F = Filtros;
  // The company matters only when several can appear together. With Consolidado "N" the column is
  // hidden; with "S" it is shown.
  GrdOrcamentos->Columns().back()->Visible = F.Consolidado == "S";
  // Parameters are matched by name, so each name must be one the provider knows. The seller passes
  // through VendedorDaConsulta, which may replace the chosen one: with the store's seller filter
  // on, a choice of 9 by a user whose seller is 5 is sent as 5.
  AtribuiParametros(cdsConOrcamento, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                      {"sConsolidado", TValor::Texto(F.Consolidado)},
                                      {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                      {"dDataIni", TValor::Data(F.EmissaoInicial)},
                                      {"dDataFim", TValor::Data(F.EmissaoFinal)},
                                      {"dValidadeIni", TValor::Data(F.ValidadeInicial)},
                                      {"dValidadeFim", TValor::Data(F.ValidadeFinal)},
                                      {"iFK_Orcamento", TValor::Inteiro32(F.Orcamento)},
                                      {"iFK_OpNotaFiscal", TValor::Inteiro32(F.Operacao)},
                                      {"iFK_Entidades", TValor::Inteiro32(F.Cliente)},
                                      {"iFK_Vendedores", TValor::Inteiro32(VendedorDaConsulta(F.Vendedor))},
                                      {"iFK_TipoOrcamento", TValor::Inteiro32(F.TipoOrcamento)},
                                      {"iPkCondicaoPagamento", TValor::Inteiro32(F.CondicaoPagamento)},
                                      {"sEmAberto", TValor::Texto(F.EmAberto)},
                                      {"sCancelado", TValor::Texto(F.Cancelado)},
                                      {"sComPedidoParcial", TValor::Texto(F.ComPedidoParcial)},
                                      {"sComPedido", TValor::Texto(F.ComPedido)},
                                      {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                      {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)}});
  cdsConOrcamento.Reabre();
  // The totals are read from columns of the result. Adding up the rows held here would cover only
  // the packets fetched so far: with more quotations than PacoteConsulta, the sum would be short
  // until the user scrolled to the end.
  const auto Soma = [this](const char* Campo) { return TotalDaConsulta(cdsConOrcamento, Campo); };
  const Currency Bruto = Soma("BRUTODACONSULTA"), Desconto = Soma("DESCONTODACONSULTA"),
                 Liquido = Soma("LIQUIDODACONSULTA");
  // Two decimals in a picture 16 wide; trimming removes the padding that would otherwise open a
  // gap after each label.
  const auto V = [](Currency Valor) { return Utf8::Apara(StrPicture(16, 2, Valor.ParaReal())); };
  LbTotais->SetCaption("Total Bruto Orçamentos: " + V(Bruto) + "   Valor Total Descontos: " + V(Desconto) +
                       "   Total Liquido Orçamentos: " + V(Liquido));
  // Called outright rather than left to AfterScroll, so that an empty result also clears the items
  // left from an earlier load.
  CarregaItens();
}

void TConOrcamento::CarregaItens() {
  // Without a current quotation there is no key to ask for. Closing the dataset empties the item
  // grid and the memo instead of leaving another quotation's items on screen.
  if (!cdsConOrcamento.Active() || cdsConOrcamento.IsEmpty()) {
    cdsConOrcamentoItens.Close();
    return;
  }
  // The product and description filters go along with the quotation's key, so both queries work
  // from the same product choice.
  AtribuiParametros(cdsConOrcamentoItens,
                    {{"FK_Orcamento", TValor::Inteiro32(cdsConOrcamento.FieldByName("PK").AsInteger())},
                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                     {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsConOrcamentoItens.Reabre();
}

// Reached from the button, a double click and Enter. Without a current row it still opens the
// registration, with 0 as the quotation's key.
void TConOrcamento::AbreOrcamento() {
  const bool Vazio = !cdsConOrcamento.Active() || cdsConOrcamento.IsEmpty();
  AbreRotinaNomeada("AbreCadOrcamento", this, {0, Vazio ? 0 : cdsConOrcamento.FieldByName("PK").AsInteger()});
}

void AbreSelConsultaOrcamento(TComponent* Dono) {
  std::unique_ptr<TSelConsultaOrcamento> Form(new TSelConsultaOrcamento(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// The filters are copied into the form because Carrega reads them at once and CarregaItens reads
// them again at each scroll, as long as the window lives.
void AbreConOrcamento(TComponent* Dono, const TFiltrosOrcamento& Filtros) {
  std::unique_ptr<TConOrcamento> Form(new TConOrcamento(Dono));
  Form->Filtros = Filtros;
  // Loads before the window is shown, so it opens with its grids and totals already filled.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta!", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
