// The express order's entry: a product typed or read from its barcode, a
// "3x" multiplier before it, a priced scale label read on Enter or Tab; the
// first product appends the header and the payment definition, each one an
// item at its price (or at 0, typed after, when the store lets a zero price
// be edited); the customer (by telephone or typed), the seller, the
// quantity and the unit value are locked until their key opens them.
#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/CadPedidoVendaExpresso.h"
#include "forms/balcao/PesquisaClientePorTelefone.h"
#include "forms/comum/Lookups.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/PedidoExpresso.h"
#include "regras/vendas/ItemPedido.h"
#include "regras/vendas/PedidoVenda.h"

namespace {

namespace RPE = RegrasPedidoExpresso;
namespace RIP = RegrasItemPedido;

// Builds the entry panel and turns each validated product into an item of the order. TeclaProduto
// and LeEtiquetaBalanca prepare a quantity or a label's price, ProdutoValido makes sure there is a
// header, LePrecoProduto finds the price, and LancaItemPedido writes the item and empties the
// field. Customer, seller, quantity and unit value stay locked by TravaExpresso, and their exit
// handlers use that lock to tell a real edit from a stray focus. FEtiquetaBalanca and
// FValorEtiqueta carry a label's price from the key press to the item; FAdicionando keeps
// ProdutoValido from running while an item is written.
int DecimaisLojaExpresso(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsInteger(); }
bool LojaSimExpresso(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

TKvEditNum* EditExpresso(TComponent& Dono, const char* Nome, const std::string& Picture) {
  auto* E = Cria<TKvEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

// Read only and out of the tab order until a key opens it.
void TravaExpresso(TWinControl& C, bool Trava) {
  // A lookup is locked through its inner edit, a number edit directly. The tab stop doubles as the
  // mark of an open field: SaiCliente, SaiVendedor and the OnEnter handlers of CriaEntrada test
  // it.
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(&C)) L->Edit()->SetReadOnly(Trava);
  else if (auto* E = dynamic_cast<TKvEditNum*>(&C)) E->SetReadOnly(Trava);
  C.SetTabStop(!Trava);
}

TKvDbLookupComboBox* LookupExpresso(TComponent& Dono, const char* Nome, const char* Lookup) {
  auto* L = new TKvDbLookupComboBox(&Dono);
  L->SetName(Nome);
  ConfiguraLookup(*L, ProcuraLookup(Lookup));
  L->Kovra()->AplicaPadroesForm();
  return L;
}

// Shows the description beside a lookup, so it takes no typing and no tab stop.
TEdit* AssociadoExpresso(TComponent& Dono, const char* Nome) {
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

// Controls are created and placed row by row, then locked, and the exit and validation handlers
// come last, so that setting up the fields does not run them.
void TCadPedidoVendaExpresso::CriaEntrada() {
  PPedido = CriaEm<TPanel>(*this, PanelDados(), "PPedido");
  TDisposicao D(*PPedido, 90);
  D.Em(8, 8);
  DBLCBCodProduto = LookupExpresso(*this, "DBLCBCodProduto", "GradeProdutosCaixa");
  DBLCBCodProduto->ListFieldAcesso = "GRADEPRODUTO.CODIGOBARRA;";
  AjustaDescricaoLookupProduto(*DBLCBCodProduto, "S", "GRADEPRODUTO");
  // Its button opens the product of the grid row.
  LigaCadastroProdutoDaVariante(*DBLCBCodProduto);
  // Gives the product search the store's order type. It runs once now and again before each
  // select, so the select uses the setting of that moment; a lookup without the parameter is left
  // alone.
  const auto Operacao = [this](TComponent*) {
    if (TParam* P = DBLCBCodProduto->Params.FindParam("FK_OPNOTAFISCAL"))
      P->Value = TValor::Inteiro32(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  };
  DBLCBCodProduto->OnBeforeAtivaSelect = Operacao;
  Operacao(nullptr);
  D.Campo("Produto", *DBLCBCodProduto, 160);
  ECDescricaoProduto = AssociadoExpresso(*this, "ECDescricaoProduto");
  D.Campo("", *ECDescricaoProduto, LarguraDe(40));
  DBLCBCodProduto->AtribuiEditAssociado(ECDescricaoProduto);
  D.Linha();
  // The mask takes its decimals from the store's settings and the edit's width follows the mask,
  // so both change with the setting.
  const std::string Quantidade = MascaraNumerica(14, DecimaisLojaExpresso("CasasDecimaisQtdeSaida"));
  ENQuantidade = EditExpresso(*this, "ENQuantidade", Quantidade);
  D.Campo("Quantidade", *ENQuantidade, LarguraDe(Quantidade));
  const std::string Valor = MascaraNumerica(10, DecimaisLojaExpresso("CasasDecimaisValores"));
  ENValorUnitario = EditExpresso(*this, "ENValorUnitario", Valor);
  D.Campo("Valor Unitário", *ENValorUnitario, LarguraDe(Valor));
  // D is captured by reference, which holds because the lambda is called only inside this method.
  // The click handler outlives it and therefore keeps just the moved Acao.
  const auto BotaoTecla = [this, &D](const char* Nome, const char* Caption, std::function<void()> Acao) {
    auto* B = CriaEm<TBitBtn>(*this, *PPedido, Nome);
    B->SetCaption(Caption);
    B->SetHeight(25);
    D.Campo("", *B, LarguraTexto(Caption) + 24);
    B->OnClick = [Acao = std::move(Acao)](TComponent*) { Acao(); };
  };
  BotaoTecla("BtnQuantidade", "F11-Qtde", [this] { AbreQuantidade(); });
  BotaoTecla("BtnGrava", "F12-Grava", [this] { BtnGravaClick(); });
  D.Linha();
  DbLCBCliente = LookupExpresso(*this, "DbLCBCliente", "ClientesPedidoExpresso");
  DbLCBCliente->Kovra()->SetObrigatorio(true);
  D.Campo("Cliente", *DbLCBCliente, 100);
  ECCliente = AssociadoExpresso(*this, "ECCliente");
  D.Campo("", *ECCliente, LarguraDe(40));
  DbLCBCliente->AtribuiEditAssociado(ECCliente);
  BotaoTecla("BtnCliente", "F9-Cliente", [this] { AbreCliente(); });
  D.Linha();
  DBLCBVendedorUnico = LookupExpresso(*this, "DBLCBVendedorUnico", "VendedoresAtivos");
  D.Campo("Vendedor", *DBLCBVendedorUnico, 100);
  ECVendedorUnico = AssociadoExpresso(*this, "ECVendedorUnico");
  D.Campo("", *ECVendedorUnico, LarguraDe(40));
  DBLCBVendedorUnico->AtribuiEditAssociado(ECVendedorUnico);
  BotaoTecla("BtnVendedor", "F10-Vend.", [this] { AbreVendedor(); });
  D.Linha();
  auto* PBarra = CriaEm<TPanel>(*this, *PPedido, "PBarDItensPedido");
  PBarra->SetBevelOuter(bvNone);
  TBarDItensPedido = CriaEm<TKvToolBarDetalhe>(*this, *PBarra, "TBarDItensPedido");
  TBarDItensPedido->SetAlign(alNone);
  auto* Altera = CriaEm<TBtnAlteraDetalhe>(*this, *TBarDItensPedido, "BtnAlteraItensPedido");
  Altera->OnClick = [this, Altera](TComponent*) {
    // The button's own alteration of the row is stopped; AlteraItem opens the unit value instead.
    Altera->InterrompeProcesso();
    AlteraItem();
  };
  auto* Exclue = CriaEm<TBtnExclueDetalhe>(*this, *TBarDItensPedido, "BtnExclueItensPedido");
  // Runs once the row is gone, so the totals and the save button reflect the items left, possibly
  // none.
  Exclue->OnAfterClick = [this](TComponent*) {
    CalculaTotaisPedido();
    AtualizaBtnGrava();
    FocaProduto();
  };
  // Browsing the items gives the focus back to the product field, the only place where F9 to F12
  // work.
  const TNotifyEvent Foca = [this](TComponent*) { FocaProduto(); };
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarDItensPedido, "BtnPrimeiroItensPedido")->OnAfterClick = Foca;
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarDItensPedido, "BtnAnteriorItensPedido")->OnAfterClick = Foca;
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarDItensPedido, "BtnPosteriorItensPedido")->OnAfterClick = Foca;
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarDItensPedido, "BtnUltimoItensPedido")->OnAfterClick = Foca;
  TBarDItensPedido->SetBounds(0, 0, 180, 30);
  PBarra->SetBounds(0, 0, 180, 30);
  D.Campo("", *PBarra, 180);
  D.Linha();
  dbGItensPedido = Cria<TKvDbGrid>(*this, "dbGItensPedido");
  dbGItensPedido->SetDataSource(&dsItensPedidoVenda);
  const int Largura = PoeColunas(*dbGItensPedido, {{.Campo = "CODIGOITEM", .Titulo = "Item", .Largura = 5},
                                                   {.Campo = "CODIGOPRODUTO", .Titulo = "Código", .Largura = 15},
                                                   {.Campo = "DESCRICAOPRODUTO", .Titulo = "Descrição", .Largura = 30},
                                                   {.Campo = "QUANTIDADE", .Titulo = "Quant.", .Largura = 10},
                                                   {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                                                   {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12}});
  dbGItensPedido->SetHeight(150);
  D.Campo("", *dbGItensPedido, Largura);
  TBarDItensPedido->SetDataSet(&Registro.cdsItensPedidoVenda);
  TBarDItensPedido->SetGrid(dbGItensPedido);
  TBarDItensPedido->ModoConsulta();
  // The panel is as wide as the grid or the product row, whichever reaches further: a grid of 700
  // asks for 724, a description starting at 300 and 280 wide for 588, so 724 is taken.
  PPedido->SetBounds(0, 0, std::max(Largura + 24, ECDescricaoProduto->Left() + ECDescricaoProduto->Width() + 8),
                     D.Altura() + 8);
  for (TControl* C : PPedido->Controls()) C->FinalizaCarga();

  for (TWinControl* C : std::initializer_list<TWinControl*>{ENQuantidade, ENValorUnitario, DbLCBCliente,
                                                            DBLCBVendedorUnico}) {
    TravaExpresso(*C, true);
    // A click can still focus a locked field; it is sent back to the product. A field opened by
    // its key has its tab stop on and keeps the focus.
    C->OnEnter = [this, C](TComponent*) {
      if (!C->TabStop()) FocaProduto();
    };
  }
  ECDescricaoProduto->OnEnter = [this](TComponent*) { FocaProduto(); };
  // Without a multiplier or F11, one unit is sold.
  ENQuantidade->AtribuiAsFloat(1);
  ENQuantidade->OnExit = [this](TComponent*) { SaiQuantidade(); };
  ENValorUnitario->OnExit = [this](TComponent*) { SaiValorUnitario(); };
  DbLCBCliente->OnExit = [this](TComponent*) { SaiCliente(); };
  DBLCBVendedorUnico->OnExit = [this](TComponent*) { SaiVendedor(); };
  // No text from the rule means the value is accepted; otherwise the text is shown and the edit
  // refuses the value.
  ENValorUnitario->SetOnValida([this](TComponent*, bool& Valido) {
    const TDecimal Maximo = CampoConfiguracaoLoja("ValorUnitarioMaximoVenda").AsBCD();
    const std::optional<std::string> Recusa = RIP::RecusaValorUnitarioBruto(
        {.ValorUnitarioBruto = ENValorUnitario->LeAsBCD(), .ValorMaximo = Maximo,
         .Decimais = DecimaisLojaExpresso("CasasDecimaisValores")});
    if (!Recusa) return;
    Mensagem(*Recusa, 1);
    Valido = false;
  });
  DBLCBCodProduto->SetOnValida([this](TComponent*, bool& Valido) { ProdutoValido(Valido); });
  // The edit's earlier key handler is kept and called second, unless TeclaProduto consumed the key
  // by zeroing it.
  auto Tecla = DBLCBCodProduto->Edit()->OnKeyPress;
  DBLCBCodProduto->Edit()->OnKeyPress = [this, Tecla](TComponent* S, char32_t& Key) {
    TeclaProduto(Key);
    if (Key != 0 && Tecla) Tecla(S, Key);
  };
}

void TCadPedidoVendaExpresso::ReabrePedido() {
  cdsPedidoVenda.Close();
  // The parameters are fetched from the provider while the dataset is closed; ParamByName needs
  // them to exist, and their values must be set before Open.
  cdsPedidoVenda.FetchParams();
  TParams& P = cdsPedidoVenda.Params;
  // No order has the key -1: the form starts empty, whatever orders the store holds.
  P.ParamByName("Pk").Value = TValor::Inteiro32(-1);
  P.ParamByName("FK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  P.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
  P.ParamByName("iPkVendedor").Value = TValor::Inteiro32(0);
  cdsPedidoVenda.Open();
}

void TCadPedidoVendaExpresso::IniciaNovoPedido() {
  // The reopen drops the header and items of the order before. The new header is appended only
  // with the first product.
  ReabrePedido();
  MudaCliente(CampoConfiguracaoLoja("FK_ClienteDefaultVenda").AsInteger());
  AtualizaBtnGrava();
  ENValorTroco->SetText("");
  ENTotalLiquido->SetText("");
  HabilitaFinanceiro(false);
  // Follows the default customer set above, which stays unless the search finds another.
  PesquisaClienteTelefone();
  FocaProduto();
  // A label read but not yet turned into an item must not price the first product of the next
  // order.
  FEtiquetaBalanca = false;
  FValorEtiqueta = TDecimal();
}

void TCadPedidoVendaExpresso::PesquisaClienteTelefone() {
  if (!LojaSimExpresso("VendaExpressaPorTelefone")) return;
  // An answer of 0 keeps the present customer.
  if (const int Cliente = AbrePesquisaClientePorTelefone(this); Cliente != 0) MudaCliente(Cliente);
}

void TCadPedidoVendaExpresso::AbreCliente() {
  // By telephone the customer is known as soon as the search returns, so the order is updated
  // here. A typed customer is taken over by SaiCliente when the field is left.
  if (LojaSimExpresso("VendaExpressaPorTelefone")) {
    PesquisaClienteTelefone();
    ClienteDoPedido();
    FocaProduto();
  } else {
    TravaExpresso(*DbLCBCliente, false);
    FocusControl(DbLCBCliente);
  }
  // A null note or one of blanks alone shows nothing.
  if (LojaSimExpresso("ExibirObsClienteNoPedido") && FCliente != 0)
    if (const TValor Obs = ValorCampoPorPk("ENTIDADES", "OBSERVACAO", FCliente);
        !Obs.EhNulo() && !Utf8::Apara(Obs.ComoTexto()).empty())
      Mensagem(Obs.ComoTexto(), 2);
}

void TCadPedidoVendaExpresso::SaiCliente() {
  // Without the tab stop the field was not opened by its key, so leaving it changes nothing.
  if (!DbLCBCliente->TabStop()) return;
  // Locked before the focus moves, so another exit stops at the test above. FCliente must be set
  // before ClienteDoPedido, which compares the order with it.
  TravaExpresso(*DbLCBCliente, true);
  FCliente = ChaveEscolhida(*DbLCBCliente);
  ClienteDoPedido();
  FocaProduto();
}

// Changes the member and the field together but not the order; one already begun needs
// ClienteDoPedido afterwards.
void TCadPedidoVendaExpresso::MudaCliente(int Cliente) {
  FCliente = Cliente;
  DbLCBCliente->AtribuiValorChave(TValor::Inteiro32(Cliente));
}

// The customer now in the field made the order's: its ICMS calculation
// type, and every item's taxes by its flags (the prices kept).
void TCadPedidoVendaExpresso::ClienteDoPedido() {
  // Before the first product there is no header to change: AppendCabecalho will take FCliente by
  // itself. The same customer again costs no recalculation.
  if (!cdsPedidoVenda.EmEdicao() || cdsPedidoVenda.FieldByName("FK_ENTIDADES").AsInteger() == FCliente) return;
  // Key 0 means no customer and is stored as null, not as a key 0.
  if (FCliente != 0) cdsPedidoVenda.FieldByName("FK_ENTIDADES").SetAsInteger(FCliente);
  else cdsPedidoVenda.FieldByName("FK_ENTIDADES").Clear();
  // The header gets its new calculation type before the items are recalculated.
  cdsPedidoVenda.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(TipoCalculoIcmsPedido());
  RecalculaItensPedido();
}

void TCadPedidoVendaExpresso::AbreVendedor() {
  // Unlocked before it is focused: on a locked field the OnEnter handler would send the focus
  // straight back. AbreQuantidade and AbreCliente keep the same order.
  TravaExpresso(*DBLCBVendedorUnico, false);
  FocusControl(DBLCBVendedorUnico);
}

void TCadPedidoVendaExpresso::SaiVendedor() {
  if (!DBLCBVendedorUnico->TabStop()) return;
  TravaExpresso(*DBLCBVendedorUnico, true);
  FVendedor = ChaveEscolhida(*DBLCBVendedorUnico);
  // Kept for FormShow, which proposes this seller at the next opening. An emptied field writes 0,
  // which is read there as none.
  GravaIniInteiro("Client", "PkVendedor", FVendedor);
  FocaProduto();
}

void TCadPedidoVendaExpresso::AbreQuantidade() {
  TravaExpresso(*ENQuantidade, false);
  FocusControl(ENQuantidade);
}

void TCadPedidoVendaExpresso::SaiQuantidade() {
  if (ENQuantidade->ReadOnly()) return;
  // Zero or less goes back to 1 and the field stays open for another try.
  if (ENQuantidade->LeAsBCD() <= TDecimal()) {
    Mensagem(MensagemObrigatorio, 1);
    ENQuantidade->AtribuiAsFloat(1);
    FocusControl(ENQuantidade);
    return;
  }
  // Uses the multiple of the product whose information was loaded last; LancaItemPedido adjusts
  // again for the product actually sold.
  ENQuantidade->AtribuiAsBCD(AjustaMultiploVenda(ENQuantidade->LeAsBCD()));
  TravaExpresso(*ENQuantidade, true);
  FocaProduto();
}

void TCadPedidoVendaExpresso::SaiValorUnitario() {
  if (ENValorUnitario->ReadOnly()) return;
  // An item may have been entered at 0, but a typed value must be positive; until then the edit
  // stays unlocked and the item is not touched.
  if (ENValorUnitario->LeAsBCD() <= TDecimal()) {
    Mensagem(MensagemObrigatorio, 1);
    FocusControl(ENValorUnitario);
    return;
  }
  TravaExpresso(*ENValorUnitario, true);
  AtualizaValorUnitarioItem();
}

// "x" after digits and points: the quantity of the next product.
void TCadPedidoVendaExpresso::TeclaProduto(char32_t& Key) {
  if (Key != U'x' && Key != U'X') return;
  // Typing 3 and then x sets the quantity to 3 and empties the field for the product. If the text
  // before the x is no multiplier, the x goes in as an ordinary letter.
  const std::optional<TDecimal> Quantidade = RPE::Multiplicador(DBLCBCodProduto->LeText());
  if (!Quantidade) return;
  ENQuantidade->AtribuiAsBCD(*Quantidade);
  DBLCBCodProduto->AtribuiText("");
  // Consumes the x, which would otherwise land in the emptied field.
  Key = 0;
}

void TCadPedidoVendaExpresso::LeEtiquetaBalanca() {
  auto* Edit = dynamic_cast<TCustomEdit*>(DBLCBCodProduto->Edit());
  if (!Edit) return;
  std::string Texto = Edit->Text();
  bool Etiqueta = false;
  long double Valor = 0;
  // Texto, Etiqueta and Valor are filled by the call, using the store's positions and lengths for
  // the price and the product code.
  LeCodigoBalanca(Texto, Etiqueta, Valor, CampoConfiguracaoLoja("EtiqBalancaIdentificador").AsString(),
                  CampoConfiguracaoLoja("EtiqBalancaInicioPreco").AsInteger(),
                  CampoConfiguracaoLoja("EtiqBalancaTamanhoPreco").AsInteger(),
                  CampoConfiguracaoLoja("EtiqBalancaInicioCodProd").AsInteger(),
                  CampoConfiguracaoLoja("EtiqBalancaTamanhoCodProd").AsInteger());
  // An ordinary code leaves the edit and the label's state untouched.
  if (!Etiqueta) return;
  FEtiquetaBalanca = true;
  // Held at two decimals, as this becomes the item's total.
  FValorEtiqueta = TDecimal::DeReal(Valor, 2);
  // The edit now holds the text left by the reading, and the field validates it like a typed code.
  Edit->SetText(Texto);
}

void TCadPedidoVendaExpresso::ProdutoValido(bool& Valido) {
  // Nothing to enter while an item is being written, with a blank field or with a text that
  // matched no product.
  if (FAdicionando || Utf8::Apara(DBLCBCodProduto->LeText()).empty() || ChaveEscolhida(*DBLCBCodProduto) == 0) return;
  // Only the first product of an order opens the dataset or appends the header; while the header
  // stays in editing, later products skip that.
  if (!cdsPedidoVenda.Active()) ReabrePedido();
  if (!cdsPedidoVenda.EmEdicao()) AppendCabecalho();
  // Needs the header, whose price table, customer and date select the price.
  if (LePrecoProduto()) LancaItemPedido();
  // A label serves one product and is forgotten even when that product was refused for lack of a
  // price.
  FEtiquetaBalanca = false;
  FValorEtiqueta = TDecimal();
  // The focus stays in the emptied field for the next product.
  if (!FGravando) Valido = false;
}

int TCadPedidoVendaExpresso::TipoCalculoIcmsPedido() {
  // The type follows FCliente and not the header, so callers set FCliente first.
  const int Cliente = FCliente;
  const LeiturasPedidoVenda::TClientePedido C = LeiturasPedidoVenda::ClientePedido(Cliente);
  return RegrasPedidoVenda::TipoCalculoIcmsPadrao(
      {.Escolhido = Cliente != 0, .ConsumidorFinal = C.ConsumidorFinal == "S", .Contribuinte = C.ContribuinteIcms == "S"},
      CampoConfiguracaoLoja("TipoEmpresa").AsString(), CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger());
}

void TCadPedidoVendaExpresso::AppendCabecalho() {
  TKvClientDataSet& P = cdsPedidoVenda;
  const TKvAmbiente& A = KvAmbiente();
  P.Append();
  // The key is drawn from the generator now, so that the items and the payment definition can
  // refer to the order before it is saved.
  P.FieldByName("PK").SetAsInteger(LeGenerator("G_PEDIDOVENDA"));
  P.FieldByName("FK_EMPRESAS").SetAsInteger(A.PkEmpresa());
  P.FieldByName("DATAEMISSAO").SetAsDateTime(Date());
  P.FieldByName("FK_SITUACAOPEDIDO").SetAsInteger(1);
  P.FieldByName("DESCRICAOSITUACAO").SetAsString("Em Aberto");
  const int Frete = CampoConfiguracaoLoja("FK_TipoFreteVenda").AsInteger();
  // A store with no freight type set gets type 2.
  P.FieldByName("FK_TIPOFRETE").SetAsInteger(Frete != 0 ? Frete : 2);
  // Without a price table the field stays null and is not set to 0.
  if (const int Tabela = LeTabelaPreco(); Tabela != 0) P.FieldByName("FK_TABELAPRECO").SetAsInteger(Tabela);
  if (FCliente != 0) P.FieldByName("FK_ENTIDADES").SetAsInteger(FCliente);
  P.FieldByName("FK_TIPOCALCULOICMS").SetAsInteger(TipoCalculoIcmsPedido());
  P.FieldByName("FRETESEGURODESPACESSBASEIPI")
      .SetAsString(CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString());
  P.FieldByName("FK_OPNOTAFISCAL").SetAsInteger(CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger());
  P.FieldByName("FK_USUARIOS").SetAsInteger(A.iPkUsuario);
  P.FieldByName("FATURAPORDESMEMBRAMENTO").SetAsString(CampoConfiguracaoLoja("FaturaPorDesmembramento").AsString());
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  Def.Append();
  Def.FieldByName("FK_PEDIDOVENDA").SetAsInteger(P.FieldByName("PK").AsInteger());
  Def.FieldByName("NUMEROPARCELAS").SetAsInteger(1);
  Def.FieldByName("PARCELASAPARTIRPEDIDO").SetAsString("N");
  Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(1);
  // Posted so that the definition's row exists, then put back into editing so that the payment
  // data can still be changed.
  Def.Post();
  Def.Edit();
}

bool TCadPedidoVendaExpresso::LePrecoProduto() {
  TKvClientDataSet& Preco = Registro.cdsPrecoVendaProduto;
  ReabreComParametros(Preco, {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                              {"FK_TABELAPRECOVENDA", TValor::Inteiro32(cdsPedidoVenda.FieldByName("FK_TABELAPRECO").AsInteger())},
                              {"FK_CLIENTES", TValor::Inteiro32(cdsPedidoVenda.FieldByName("FK_ENTIDADES").AsInteger())},
                              {"FK_GRADEPRODUTO", TValor::Inteiro32(ChaveEscolhida(*DBLCBCodProduto))},
                              {"DDATABASE", TValor::Data(cdsPedidoVenda.FieldByName("DATAEMISSAO").AsDateTime())}});
  // A product with no price row is treated like one priced 0.
  const TDecimal Valor = Preco.IsEmpty() ? TDecimal() : Preco.FieldByName("PRECOPRODUTO").AsBCD();
  if (!Valor.EhZero()) {
    ENValorUnitario->AtribuiAsBCD(Valor);
    return true;
  }
  // Zeroed even when the product is refused, so the value of an earlier product does not stay in
  // the edit.
  ENValorUnitario->AtribuiAsFloat(0);
  if (!LojaSimExpresso("EditaValorUnitarioZerado")) {
    Mensagem(MensagemPrecoIndefinido, 1);
    return false;
  }
  // True with 0 in the edit: the item is entered at 0 and LancaItemPedido then opens the unit
  // value for typing.
  return true;
}

void TCadPedidoVendaExpresso::CarregaInformacoesProduto() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  CopiaInformacoesProduto(cdsPedidoVenda, I, Registro.cdsInformacoesProdutoNF, "FK_GRADEPRODUTOS",
                          {.ForcaImpostos = true, .Sobrescreve = true});
  // This is only a warning, the item is entered all the same; product type 10 is exempt from it.
  if (I.FieldByName("FK_NATUREZAFISCAL").AsInteger() == 0 && I.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10)
    Mensagem("Natureza Fiscal não configurada para o produto:" + I.FieldByName("CODIGOPRODUTO").AsString(), 1);
}

TDecimal TCadPedidoVendaExpresso::AjustaMultiploVenda(const TDecimal& Quantidade) {
  TKvClientDataSet& N = Registro.cdsInformacoesProdutoNF;
  // Before any product information is loaded there is no multiple and zero is passed to the rule.
  const TDecimal Multiplo = N.Active() && !N.IsEmpty() ? N.FieldByName("nMultiploParaVenda").AsBCD() : TDecimal();
  return RIP::AplicaMultiploVenda(Quantidade, Multiplo);
}

void TCadPedidoVendaExpresso::LancaItemPedido() {
  FAdicionando = true;
  // The destructor lowers the flag on every way out, an exception included; left raised, it would
  // make ProdutoValido ignore all further products.
  struct TLimpa {
    TCadPedidoVendaExpresso& T;
    ~TLimpa() { T.FAdicionando = false; }
  } Limpa{*this};
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  int Codigo = 1;
  // Numbering continues from the last row and not from the row count: with item 2 of 1, 2, 3
  // deleted, the next is 4.
  if (!I.IsEmpty()) {
    I.Last();
    Codigo = I.FieldByName("CODIGOITEM").AsInteger() + 1;
  }
  TKvClientDataSet& Produto = DBLCBCodProduto->Dados();
  I.Append();
  I.FieldByName("CODIGOITEM").SetAsInteger(Codigo);
  const TDecimal Padrao = CampoConfiguracaoLoja("QtdePadraoVenda").AsBCD();
  I.FieldByName("QUANTIDADE").SetAsBCD(Padrao.EhZero() ? TDecimal(1, 0) : Padrao);
  I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidoVenda.FieldByName("PK").AsInteger());
  I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(ChaveEscolhida(*DBLCBCodProduto));
  I.FieldByName("CODIGOPRODUTO").SetAsString(Produto.FieldByName("CODIGOPRODUTO").AsString());
  // Has to follow FK_GRADEPRODUTOS, which names the product to load, and come before the package
  // test and the multiple, which read the loaded row.
  CarregaInformacoesProduto();
  // Sold in the product's package unit, the price is the package's.
  const int Embalagem = Produto.FieldByName("FK_UNIDADEEMBALAGEM").AsInteger();
  // The test for a package key other than 0 keeps a product without a package from matching when
  // its sale unit is 0 too.
  const TDecimal Preco = RIP::PrecoNaUnidade(
      ENValorUnitario->LeAsBCD(),
      Embalagem != 0 && Registro.cdsInformacoesProdutoNF.FieldByName("IFK_UNIDADESAIDA").AsInteger() == Embalagem,
      Produto.FieldByName("QTDEEMBALAGEM").AsBCD());
  ENValorUnitario->AtribuiAsBCD(Preco);
  // The label states the price to pay, so quantity and unit value are worked out from it and
  // replace what the edits held.
  if (FEtiquetaBalanca) {
    const RIP::TItemEtiqueta E =
        RIP::AplicaEtiqueta(FValorEtiqueta, Preco, DecimaisLojaExpresso("CasasDecimaisQtdeSaida"));
    ENQuantidade->AtribuiAsBCD(E.Quantidade);
    ENValorUnitario->AtribuiAsBCD(E.ValorUnitarioBruto);
  }
  // Only now is the loaded multiple the one of this product, hence a second adjustment after that
  // of SaiQuantidade.
  ENQuantidade->AtribuiAsBCD(AjustaMultiploVenda(ENQuantidade->LeAsBCD()));
  I.FieldByName("QUANTIDADE").SetAsBCD(ENQuantidade->LeAsBCD());
  const TDecimal Unitario = ENValorUnitario->LeAsBCD();
  I.FieldByName("VALORUNITARIO").SetAsBCD(Unitario);
  I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(Unitario);
  TKvClientDataSet& P = Registro.cdsPrecoVendaProduto;
  if (!P.IsEmpty()) I.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(P.FieldByName("PERCCOMISSAO").AsBCD());
  // With a label the total is the label's price itself, because a rounded quantity may not
  // multiply back to it: 10.00 at 29.90 is 0.334 with three decimals, and 0.334 times 29.90 gives
  // 9.99.
  I.FieldByName("VALORTOTAL")
      .SetAsBCD(FEtiquetaBalanca ? FValorEtiqueta : RIP::ValorTotalItem(ENQuantidade->LeAsBCD(), Unitario));
  // Taxes go into the row before it is posted, and the totals are taken after, so that they
  // include it.
  CalculaImpostosItem();
  I.Post();
  CalculaTotaisPedido();
  AtualizaBtnGrava();
  DBLCBCodProduto->AtribuiText("");
  ECDescricaoProduto->SetText("");
  // The item is already posted at 0. The edit opened below completes it through SaiValorUnitario
  // and AtualizaValorUnitarioItem, which change the grid's current row.
  const bool DigitaPreco = Unitario.EhZero() && LojaSimExpresso("EditaValorUnitarioZerado");
  if (!DigitaPreco) ENValorUnitario->AtribuiAsFloat(0);
  // A multiplier or an F11 quantity holds for one product only.
  ENQuantidade->AtribuiAsFloat(1);
  HabilitaFinanceiro(true);
  if (DigitaPreco) {
    TravaExpresso(*ENValorUnitario, false);
    FocusControl(ENValorUnitario);
  }
}

void TCadPedidoVendaExpresso::AtualizaValorUnitarioItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  // With no item to change, the focus still has to return to the product.
  if (!I.Active() || I.IsEmpty()) return FocaProduto();
  FAdicionando = true;
  const TDecimal Unitario = ENValorUnitario->LeAsBCD();
  I.Edit();
  I.FieldByName("VALORUNITARIO").SetAsBCD(Unitario);
  I.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(Unitario);
  // Recomputed from quantity and value for every item, so one entered from a label takes this
  // product as its total in place of the label's price.
  I.FieldByName("VALORTOTAL").SetAsBCD(RIP::ValorTotalItem(I.FieldByName("QUANTIDADE").AsBCD(), Unitario));
  CalculaImpostosItem();
  I.Post();
  CalculaTotaisPedido();
  AtualizaBtnGrava();
  ENValorUnitario->AtribuiAsFloat(0);
  FAdicionando = false;
  FocaProduto();
}

void TCadPedidoVendaExpresso::AlteraItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!I.Active() || I.IsEmpty()) return;
  // Nothing is written here: the current value is offered for editing, and leaving the edit
  // applies it to the row that is current in the grid.
  ENValorUnitario->AtribuiAsBCD(I.FieldByName("VALORUNITARIO").AsBCD());
  TravaExpresso(*ENValorUnitario, false);
  FocusControl(ENValorUnitario);
}
