/*
 * Lets the user filter sales orders and shows the matches with their items, planned deliveries and
 * delivery documents. The selection form packs its controls into a TFiltrosPedidosSaida;
 * AbreConPedidosSaida hands that to the result form and loads it through Carrega. From there
 * control runs down a chain: moving among orders reopens the items, and opening the items attaches
 * the two delivery datasets nested in them. The helpers at the top, for "S"/"N" flags, current
 * keys and the seller restriction, are not tied to these forms, and the quotation query uses
 * several of them.
 */
#include "forms/vendas/ConPedidosSaida.h"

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
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/base/Currency.h"
#include "platform/base/Texto.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelConsultaPedidosSaida, TForm, )
KV_DEFINE_CLASSE(TConPedidosSaida, TForm, )

namespace {

// Only an exact "S" turns the restriction on; another value leaves the user free to choose a
// seller.
bool FiltraVendasDoVendedor() { return CampoConfiguracaoLoja("FiltraVendasDoVendedor").AsString() == "S"; }

// Answers 0 when the store's data module does not exist, so callers need no test of their own.
int VendedorDoUsuarioAtual() { return DMKovraLoja() ? DMKovraLoja()->VendedorDoUsuario() : 0; }

}  // namespace

// Returns a string literal, so the pointer stays valid and nobody has to free it. It looks at the
// mark alone; for a box that may be hidden use ConsolidadoMarcado.
const char* MarcadaSN(const TKvCheckBox& Caixa) { return Caixa.Checked() ? "S" : "N"; }

// Gives 0 for a closed or empty dataset. Active is tested first, so neither IsEmpty nor the field
// is asked of a closed dataset.
int ChaveAtual(TClientDataSet& D, const char* Campo) {
  return D.Active() && !D.IsEmpty() ? D.FieldByName(Campo).AsInteger() : 0;
}

// A hidden box counts as unmarked: marked and visible gives "S", marked but hidden gives "N". The
// forms hide it when the company belongs to no group, so the query then stays within the company.
std::string ConsolidadoMarcado(const TKvCheckBox& Caixa) { return Caixa.Visible() ? MarcadaSN(Caixa) : "N"; }

// With the restriction on, the choice is ignored: chosen 9 and user's seller 5 gives 5. With it
// off, 9 goes through. Both queries call this while setting their parameters, so the rule also
// holds when a result form is opened without the selection.
int VendedorDaConsulta(int Escolhido) { return FiltraVendasDoVendedor() ? VendedorDoUsuarioAtual() : Escolhido; }

// Makes the selection show the restriction that VendedorDaConsulta applies later. With the
// restriction off the box is left alone. With it on and a seller of 5, the box is set to 5 and
// locked; for a user without a seller (0) it keeps its value and stays enabled.
void FixaVendedorDoUsuario(TKvDbLookupComboBox& Caixa) {
  if (!FiltraVendasDoVendedor()) return;
  const int Vendedor = VendedorDoUsuarioAtual();
  if (Vendedor != 0) Caixa.AtribuiValorChave(TValor::Inteiro32(Vendedor));
  HabilitaEdicao(&Caixa, Vendedor == 0);
}

TSelConsultaPedidosSaida::TSelConsultaPedidosSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelConsultaPedidosSaida");
  SetCaption("Seleção para Consulta de Pedidos de Venda");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(600);
  // Only created here; the rights are applied by AplicaDireitos, after the controls exist.
  Seguranca = new TKvSeguranca(this);

  TDisposicao Disposicao(*this, 130, 16);
  DBLCPedido = CaixaComDescricao(*this, Disposicao, "DBLCPedido", "Pedido de Venda", "PedidosVendaEmpresa", 120,
                                 "Todos os Pedidos");
  DBLCCliente = CaixaComDescricao(*this, Disposicao, "DBLCCliente", "Cliente", "ClientesDevolucaoVenda", 120,
                                  "Todos os Clientes");
  DBLCTipoPedido = CaixaComDescricao(*this, Disposicao, "DBLCTipoPedido", "Tipo de Pedido", "OpNotaSaida", 120,
                                     "Todos os Tipos de Pedido");
  DBLCVendedor =
      CaixaComDescricao(*this, Disposicao, "DBLCVendedor", "Vendedor", "Vendedores", 120, "Todos os Vendedores");
  DBLCProduto = CaixaComDescricao(*this, Disposicao, "DBLCProduto", "Produto", "GradeProdutosDevolucaoVenda", 120,
                                  "Todos os Produtos");
  EdDescricaoProduto = new TKvEditChar(this);
  EdDescricaoProduto->SetName("EdDescricaoProduto");
  Disposicao.Linha().Campo("Descrição do Produto", *EdDescricaoProduto, 340)->SetName("LbDescricaoProduto");
  Disposicao.Linha();
  EDEmissaoInicial = EditData(*this, Disposicao, "EDEmissaoInicial", "Emissão");
  EDEmissaoFinal = EditData(*this, Disposicao, "EDEmissaoFinal", "a");
  Disposicao.Linha();
  EDEntregaInicial = EditData(*this, Disposicao, "EDEntregaInicial", "Entrega");
  EDEntregaFinal = EditData(*this, Disposicao, "EDEntregaFinal", "a");
  Disposicao.Linha();
  // The situations below start marked and this box does not, so an untouched selection asks for
  // the orders of one company in all seven situations.
  CKConsolidado = CaixaMarcacao(*this, Disposicao, "CKConsolidado", "Consolidado", false, 130);
  Disposicao.Linha();
  CKEmAberto = CaixaMarcacao(*this, Disposicao, "CKEmAberto", "Em Aberto", true, 110);
  CKAExpedir = CaixaMarcacao(*this, Disposicao, "CKAExpedir", "A Expedir", true, 110);
  CKCancelado = CaixaMarcacao(*this, Disposicao, "CKCancelado", "Cancelado", true, 110);
  CKReservado = CaixaMarcacao(*this, Disposicao, "CKReservado", "Reservado", true, 110);
  Disposicao.Linha();
  CKFaturado = CaixaMarcacao(*this, Disposicao, "CKFaturado", "Faturado", true, 110);
  CKFaturadoParcial = CaixaMarcacao(*this, Disposicao, "CKFaturadoParcial", "Faturado Parcial", true, 110);
  CKRecebido = CaixaMarcacao(*this, Disposicao, "CKRecebido", "Recebido", true, 110);

  BotoesConsulta(*this, Disposicao, BtnConsulta, BtnCancela, [this] { Consulta(); });
}

// Call it after the constructor and before showing the form. The general rights come first, then
// the two rules of this form: the group's box and the user's seller.
void TSelConsultaPedidosSaida::AplicaDireitos() {
  Seguranca->AplicaDireitos();
  Seguranca->MostraControle(*CKConsolidado, KvAmbiente().PkGrupoEmpresas != 0);
  FixaVendedorDoUsuario(*DBLCVendedor);
}

// Reads the controls as they stand at the click. A filter added to the form has to be added to
// TFiltrosPedidosSaida, here and in the parameters of Carrega; leaving one out drops it from the
// query without any message.
TFiltrosPedidosSaida TSelConsultaPedidosSaida::Filtros() {
  TFiltrosPedidosSaida F;
  F.Pedido = ChaveDaCaixa(*DBLCPedido);
  F.Cliente = ChaveDaCaixa(*DBLCCliente);
  F.EmissaoInicial = EDEmissaoInicial->LeValorData();
  F.EmissaoFinal = EDEmissaoFinal->LeValorData();
  F.EntregaInicial = EDEntregaInicial->LeValorData();
  F.EntregaFinal = EDEntregaFinal->LeValorData();
  F.TipoPedido = ChaveDaCaixa(*DBLCTipoPedido);
  F.Vendedor = ChaveDaCaixa(*DBLCVendedor);
  F.Produto = ChaveDaCaixa(*DBLCProduto);
  F.Consolidado = ConsolidadoMarcado(*CKConsolidado);
  F.EmAberto = MarcadaSN(*CKEmAberto);
  F.AExpedir = MarcadaSN(*CKAExpedir);
  F.Cancelado = MarcadaSN(*CKCancelado);
  F.Reservado = MarcadaSN(*CKReservado);
  F.Faturado = MarcadaSN(*CKFaturado);
  F.FaturadoParcial = MarcadaSN(*CKFaturadoParcial);
  F.Recebido = MarcadaSN(*CKRecebido);
  F.DescricaoProduto = EdDescricaoProduto->Text();
  return F;
}

// A failed check of the required fields ends the method before any query is made. Nothing here
// closes the selection, so the user comes back to the same filters.
void TSelConsultaPedidosSaida::Consulta() {
  if (!ValidaCamposObrigatorios(*this)) return;
  AbreConPedidosSaida(this, Filtros());
}

TConPedidosSaida::TConPedidosSaida(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConPedidosSaida");
  SetCaption("Consulta Pedidos de Venda");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(820);
  if (TDMClient* Cliente = DMClient()) ShCConPedidosSaida.ParentConnection = &Cliente->SCGeralLoja;
  ShCConPedidosSaida.ChildName = "DMConPedidoVenda";
  cdsConPedidoVenda.RemoteServer = &ShCConPedidosSaida;
  cdsConPedidoVenda.ProviderName = "dspConPedidoSaida";
  // Orders arrive in packets, which is why Carrega takes the total from a column of the result and
  // does not add up the rows.
  cdsConPedidoVenda.PacketRecords = PacoteConsulta;
  // Stands in for a master-detail link: each move to another order asks the server for that
  // order's items.
  cdsConPedidoVenda.AfterScroll = [this](TClientDataSet&) { CarregaItens(); };
  cdsConPedidoVenda.AfterOpen = [](TClientDataSet& D) {
    FormataCampos(D, {{"DATAEMISSAO", "dd/mm/yyyy"}, {"TOTALLIQUIDO", "#0.00"}});
  };
  cdsConPedidoItens.RemoteServer = &ShCConPedidosSaida;
  cdsConPedidoItens.ProviderName = "dspPedidoSaidaItens";
  cdsConPedidoItens.PacketRecords = 20;
  // Runs each time the items are reopened, that is, for each order visited. The decimals are read
  // once per open and shared by the item, delivery and document formats, so the three show
  // quantities alike.
  cdsConPedidoItens.AfterOpen = [this](TClientDataSet& D) {
    const std::string Quantidade = FormatoDecimais(DecimaisQtdeSaidaLoja());
    const std::string Valor = FormatoDecimais(DecimaisValoresLoja());
    FormataCampos(D, {{"QUANTIDADE", Quantidade}, {"VALORUNITARIO", Valor}, {"VALORIPI", "#0.00"},
                      {"VALORTOTAL", "#0.00"}});
    // Deliveries and documents travel inside the item packet as nested datasets, so they need no
    // request of their own. The fields belong to the opened item dataset, hence the attachment
    // here and not in the constructor. Both hang from the item row: they change with the item, and
    // moving among the deliveries does not change the documents.
    cdsConPedidoEntrega.SetDataSetField(D.FindField("qPedidoVendaEntrega"));
    cdsConPedidoEntregaDoc.SetDataSetField(D.FindField("QConPedidoVendaEntregaDoc"));
    // Has to follow the attachment above: a nested dataset has no fields to format until it is
    // linked to its field.
    FormataCampos(cdsConPedidoEntrega, {{"QUANTIDADEPREVISTA", Quantidade}, {"SALDOAENTREGAR", Quantidade},
                                        {"DATAPREVISTA", "dd/mm/yyyy"}});
    FormataCampos(cdsConPedidoEntregaDoc, {{"QUANTIDADEENTREGUE", Quantidade}, {"VALORUNITARIO", Valor},
                                           {"DATAEMISSAO", "dd/mm/yy"}});
  };

  GrdPedidos = Grade(*this, "GrdPedidos", dsPedidos,
                     {{"NUMEROPEDIDOVENDA", "Nº Pedido", 70}, {"DATAEMISSAO", "Emissão", 80},
                      {"NOMECLIENTE", "Cliente", 260}, {"TOTALLIQUIDO", "Total", 90}, {"SITUACAO", "Situação", 110},
                      {"NOMEVENDEDOR", "Vendedor", 180}});
  GrdPedidos->OnDblClick = [this](TComponent*) { AbrePedido(); };
  GrdPedidos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbrePedido();
  };
  LbTotalLiquido = new TLabel(this);
  LbTotalLiquido->SetName("LbTotalLiquido");
  GrdItens = Grade(*this, "GrdItens", dsItens,
                   {{"CODIGOPRODUTO", "Código Produto", 110}, {"DESCRICAO", "Descrição Produto", 260},
                    {"QUANTIDADE", "Quantidade", 80}, {"CODIGOUNIDADE", "Unidade", 50},
                    {"VALORUNITARIO", "Valor Unitário", 90}, {"VALORIPI", "% IPI", 60},
                    {"VALORTOTAL", "Valor Total", 90}});
  MemoDescricao = new TDBMemo(this);
  MemoDescricao->SetName("MemoDescricao");
  MemoDescricao->SetReadOnly(true);
  MemoDescricao->SetMaxLength(240);
  // Shares the source of GrdItens, so it shows the description of the item under the cursor in
  // full lines.
  MemoDescricao->AtribuiDataSource(&dsItens);
  MemoDescricao->AtribuiDataField("DESCRICAO");
  GrdEntregas = Grade(*this, "GrdEntregas", dsEntregas,
                      {{"DATAPREVISTA", "Previsão", 80}, {"QUANTIDADEPREVISTA", "Quantidade", 80},
                       {"SALDOAENTREGAR", "Saldo", 80}});
  GrdDocumentos = Grade(*this, "GrdDocumentos", dsDocumentos,
                        {{"CODSERIENOTA", "Serie", 40}, {"CODIGONOTA", "Documento", 70}, {"NOTASERVICO", "NF", 30},
                         {"DATAEMISSAO", "Emissão", 70}, {"QUANTIDADEENTREGUE", "Qtde. Entregue", 80},
                         {"CODIGOUNIDADE", "Unid", 40}, {"VALORUNITARIO", "Preço", 80}});
  // Double click, Enter and the Nota button all lead to AbreDocumento, which picks the screen from
  // the row itself.
  GrdDocumentos->OnDblClick = [this](TComponent*) { AbreDocumento(); };
  GrdDocumentos->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreDocumento();
  };
  BtnPedido = Botao(*this, "BtnPedido", "&Pedido");
  BtnPedido->OnClick = [this](TComponent*) { AbrePedido(); };
  BtnNota = Botao(*this, "BtnNota", "&Nota");
  BtnNota->OnClick = [this](TComponent*) { AbreDocumento(); };
  BtnSair = Botao(*this, "BtnSair", "&Sair");
  // Lets Esc close the window through this button.
  BtnSair->SetCancel(true);
  BtnSair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  TDisposicao Disposicao(*this, 0);
  Disposicao.Campo("", *GrdPedidos, 800);
  GrdPedidos->SetHeight(200);
  Disposicao.Linha().Campo("", *LbTotalLiquido, 800);
  Disposicao.Linha().Campo("", *GrdItens, 800);
  GrdItens->SetHeight(130);
  Disposicao.Linha().Campo("", *MemoDescricao, 800);
  MemoDescricao->SetHeight(40);
  Disposicao.Linha().Campo("", *GrdEntregas, 260);
  GrdEntregas->SetHeight(110);
  Disposicao.Campo("", *GrdDocumentos, 530);
  GrdDocumentos->SetHeight(110);
  Disposicao.Linha().Campo("", *BtnPedido, 100);
  Disposicao.Campo("", *BtnNota, 100);
  Disposicao.Campo("", *BtnSair, 100);
  // Taken last, when all rows have been placed, so that the height covers the buttons too.
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(GrdPedidos);
}

// Expects Filtros to be set already. It can be run again on the same form: the parameters are
// replaced, the query reopened, and the total and items refreshed from the new result.
void TConPedidosSaida::Carrega() {
  const TKvAmbiente& A = KvAmbiente();
  const TFiltrosPedidosSaida& F = Filtros;
  // Values reach the provider by parameter name, so their order here is free but the spelling is
  // not. The seller is the one filter not sent as chosen: VendedorDaConsulta has the last word on
  // it.
  AtribuiParametros(cdsConPedidoVenda, {{"iFK_Empresas", TValor::Inteiro32(A.PkEmpresa())},
                                        {"sConsolidado", TValor::Texto(F.Consolidado)},
                                        {"iFK_GrupoEmpresas", TValor::Inteiro32(A.PkGrupoEmpresas)},
                                        {"dEmissaoInicial", TValor::Data(F.EmissaoInicial)},
                                        {"dEmissaoFinal", TValor::Data(F.EmissaoFinal)},
                                        {"iFK_PedidoVenda", TValor::Inteiro32(F.Pedido)},
                                        {"iFK_Entidades", TValor::Inteiro32(F.Cliente)},
                                        {"iFK_OpNotaFiscal", TValor::Inteiro32(F.TipoPedido)},
                                        {"sEmAberto", TValor::Texto(F.EmAberto)},
                                        {"sAExpedir", TValor::Texto(F.AExpedir)},
                                        {"sCancelado", TValor::Texto(F.Cancelado)},
                                        {"sReservado", TValor::Texto(F.Reservado)},
                                        {"sFaturado", TValor::Texto(F.Faturado)},
                                        {"sFaturadoParcial", TValor::Texto(F.FaturadoParcial)},
                                        {"sRecebido", TValor::Texto(F.Recebido)},
                                        {"iFK_GradeProduto", TValor::Inteiro32(F.Produto)},
                                        {"sDescricaoProduto", TValor::Texto(F.DescricaoProduto)},
                                        {"dEntregaInicial", TValor::Data(F.EntregaInicial)},
                                        {"dEntregaFinal", TValor::Data(F.EntregaFinal)},
                                        {"iFK_Vendedor", TValor::Inteiro32(VendedorDaConsulta(F.Vendedor))}});
  cdsConPedidoVenda.Reabre();
  const Currency Liquido = TotalDaConsulta(cdsConPedidoVenda, "LIQUIDODACONSULTA");
  // Formatted with two decimals in a width of 16, then trimmed so that the figure follows its
  // label directly.
  LbTotalLiquido->SetCaption("Total Liquido: " + Utf8::Apara(StrPicture(16, 2, Liquido.ParaReal())));
  // Does not rely on the scroll event of the open: with an empty result this call is what closes
  // the items of the previous one.
  CarregaItens();
}

void TConPedidosSaida::CarregaItens() {
  // Without a current order the items are closed, and the nested deliveries and documents lose
  // their source along with them.
  if (!cdsConPedidoVenda.Active() || cdsConPedidoVenda.IsEmpty()) {
    cdsConPedidoItens.Close();
    return;
  }
  // Besides the order's key, the item query receives the product and description filters the
  // orders were searched by.
  AtribuiParametros(cdsConPedidoItens,
                    {{"iFk_PedidoVenda", TValor::Inteiro32(cdsConPedidoVenda.FieldByName("PK").AsInteger())},
                     {"iFK_GradeProduto", TValor::Inteiro32(Filtros.Produto)},
                     {"sDescricaoProduto", TValor::Texto(Filtros.DescricaoProduto)}});
  cdsConPedidoItens.Reabre();
}

// Shared by the button, a double click and Enter. A closed or empty list sends 0 as the order's
// key, so the field is never read without a row.
void TConPedidosSaida::AbrePedido() {
  const bool Vazio = !cdsConPedidoVenda.Active() || cdsConPedidoVenda.IsEmpty();
  AbreTelaPedidoVenda(this, Vazio ? 0 : cdsConPedidoVenda.FieldByName("PK").AsInteger(), 0);
}

// Works on the document row of the current item, not on the order. Key and type are read from the
// same row; without one the key is 0, and the call is still made.
void TConPedidosSaida::AbreDocumento() {
  const bool Vazio = !cdsConPedidoEntregaDoc.Active() || cdsConPedidoEntregaDoc.IsEmpty();
  const int Chave = Vazio ? 0 : cdsConPedidoEntregaDoc.FieldByName("PK").AsInteger();
  AbreDocumentoEntrega(this, Chave, Vazio ? "" : cdsConPedidoEntregaDoc.FieldByName("NOTASERVICO").AsString());
}

// Chooses the screen by the document's type. Key 812 with "C" opens AbreConCupomFiscal, and with
// "S" AbreCadNotaFiscalServico. Any other type falls to AbreCadNotaFiscalSaida, which takes three
// arguments, here 812, 0 and 0. The comparison is exact, so a lower-case "c" also ends in the last
// branch.
void AbreDocumentoEntrega(TComponent* Dono, int Chave, const std::string& Tipo) {
  if (Tipo == "C") AbreRotinaNomeada("AbreConCupomFiscal", Dono, Chave);
  else if (Tipo == "S") AbreRotinaNomeada("AbreCadNotaFiscalServico", Dono, Chave);
  else AbreRotinaNomeada("AbreCadNotaFiscalSaida", Dono, {Chave, 0, 0});
}

// The rights are applied before the window appears, so the user never sees a control that is then
// hidden or locked.
void AbreSelConsultaPedidosSaida(TComponent* Dono) {
  std::unique_ptr<TSelConsultaPedidosSaida> Form(new TSelConsultaPedidosSaida(Dono));
  Form->AplicaDireitos();
  ExibeModal(*Form);
}

// Can be called without the selection form, provided the caller fills in the filters. They are
// copied, because the form goes on reading them at each scroll.
void AbreConPedidosSaida(TComponent* Dono, const TFiltrosPedidosSaida& Filtros) {
  std::unique_ptr<TConPedidosSaida> Form(new TConPedidosSaida(Dono));
  Form->Filtros = Filtros;
  // The query runs under the waiting message and before ExibeModal, so the window opens on loaded
  // data. Form outlives both calls and is destroyed when the function returns.
  ExecutaAguardandoMetodo(Form.get(), "Processando Consulta", [&Form] { Form->Carrega(); });
  ExibeModal(*Form);
}
