// The maintenance quotation's and order's shared behaviour: the product
// under maintenance and its customer, the items with their prices, units,
// F11 quantity and merge, the totals, and the first status row.
#include "forms/servicos/CadManutencao.h"

#include <utility>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/EventosTela.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/servicos/TotaisManutencao.h"
#include "regras/vendas/Orcamento.h"

namespace {

// An item of this FK_TipoProduto is treated apart throughout: it takes no unit of measure,
// BuscaPrecoProduto looks up no price for it, and ConfereProdutoItem accepts it without one.
constexpr int TipoServicoManutencao = 10;
constexpr uint16_t TeclaQuantidadeManutencao = Teclas::VK_F1 + 10;  // F11

// The cast is to a reference, so a control of another class raises std::bad_cast instead of giving
// a null pointer; callers use the result unchecked.
TKvDbLookupComboBox& ComboManutencao(TWinControl* Controle) { return dynamic_cast<TKvDbLookupComboBox&>(*Controle); }

}  // namespace

// Closed, missing and null all read as 0, so two unread keys would compare equal. Callers
// therefore test Active and IsEmpty on the combo's data before they match its PK against a row's
// key.
int ChaveManutencao(const TClientDataSet& D, const char* Campo) {
  const TField* F = D.Active() ? D.FindField(Campo) : nullptr;
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

TDecimal DecimalManutencao(const TField& F) { return F.IsNull() ? TDecimal() : F.AsBCD(); }

// A flag counts as on only with exactly "S"; a configuration without the field reads as off.
bool ConfiguracaoManutencao(const char* Nome) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Nome);
  return F && F->AsString() == "S";
}

int ChaveConfiguracaoManutencao(const char* Nome) {
  const TField* F = DMKovraLoja()->cdsConfiguracaoLoja.FindField(Nome);
  return F && !F->IsNull() ? F->AsInteger() : 0;
}

// These three helpers take the definition by value and return the altered copy, so calls can be
// nested and the definition passed in stays as it was.
DefinicaoCampo NomeadoManutencao(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

DefinicaoCampo DoProdutoManutencao(DefinicaoCampo C, const char* Nome) {
  C.Linha = "ProdutoEmManutencao";
  // Without a name the definition keeps the one it came with, which may have been set by
  // NomeadoManutencao.
  if (Nome) C.Nome = Nome;
  return C;
}

DefinicaoCampo SoMostraManutencao(DefinicaoCampo C) {
  C.SoLeituraNaAlteracao = true;
  return C;
}

// The definition must bring the line "ProdutoEmManutencao" and the detail "Itens" with the fields
// named below: they are looked up here without a check, and Controles.at throws on a missing one.
// The handlers keep references to these controls, so the controls must live as long as the
// handlers can fire.
TCadManutencao::TCadManutencao(TComponent* Dono, const DefinicaoTela& Definicao, const TLigacoesManutencao& Ligacoes)
    : TTelaGenerica(Dono, Definicao), FLigacoes(Ligacoes) {
  Barra().SetInclusaoEmLote(true);
  Barra().SetOtimizaSelect(true);
  Barra().SetTipoPesquisa(tpIgual);
  if (TDMClient* Cliente = DMClient()) ShCProcedures.ParentConnection = &Cliente->SCGeralLoja;
  ShCProcedures.ChildName = "DMProcedures";
  // Product data and prices come through the shared procedures connection, while the history uses
  // the form's own module, the one whose save it has to join.
  cdsDadosProduto.RemoteServer = &ShCProcedures;
  cdsDadosProduto.ProviderName = "dspDadosProdutoLcto";
  cdsPrecoVendaProduto.RemoteServer = &ShCProcedures;
  cdsPrecoVendaProduto.ProviderName = "dspPrecoVendaProduto";
  cdsHistorico.RemoteServer = &Modulo();
  cdsHistorico.ProviderName = FLigacoes.ProvedorHistorico;
  // Fires on the Append in GravaHistorico, so the row has its user, document and situation before
  // the date is written.
  cdsHistorico.OnNewRecord = [this](TClientDataSet&) { NovoHistorico(); };
  // Code fills these three: the totals in TotalizaDocumento and the situation in NovoDocumento.
  // They are never typed.
  for (const char* Campo : {"VALORTOTAL", "VALORLIQUIDO", "DESCRICAOSITUACAO"})
    HabilitaEdicao(ControleDoCampo(Campo), false);

  auto& Cliente = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES"));
  Cliente.SetOnValida([this](TComponent*, bool& Valido) {
    if (!ConfereCliente()) Valido = false;
  });
  EncadeiaEvento(Cliente.OnAfterDisplayEdits, [this] { ClienteMostrado(); });
  // The text on entry is compared on exit, so merely tabbing through the customer does not run
  // ClienteDeixado, which would replace a contact and a payment condition chosen by hand.
  EncadeiaEvento(Cliente.OnEnter, [this, &Cliente] { FClienteAoEntrar = Cliente.LeText(); });
  EncadeiaEvento(Cliente.OnExit, [this, &Cliente] {
    if (DataSet().EmEdicao() && Cliente.LeText() != FClienteAoEntrar) ClienteDeixado();
  });
  auto& Contato = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADESCONTATO"));
  EncadeiaEvento(Contato.OnEnter, [this, &Contato] { FContatoAoEntrar = Contato.LeText(); });
  EncadeiaEvento(Contato.OnExit, [this, &Contato] {
    // An emptied contact does nothing here: the contact name in the row stays as it was.
    if (!Utf8::Apara(Contato.LeText()).empty() && Contato.LeText() != FContatoAoEntrar) ContatoDeixado();
  });
  auto& ProdutoManutencao = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO"));
  EncadeiaEvento(ProdutoManutencao.OnEnter,
                 [this, &ProdutoManutencao] { FProdutoManutencaoAoEntrar = ProdutoManutencao.LeText(); });
  EncadeiaEvento(ProdutoManutencao.OnAfterDisplayEdits, [this] { AjustaNumeroSerieProduto(); });
  EncadeiaEvento(ProdutoManutencao.OnExit, [this, &ProdutoManutencao] {
    // The test is on the product row's own dataset, not on the document's, because the fields
    // ProdutoManutencaoDeixado writes belong to that row.
    if (Produto().EmEdicao() && ProdutoManutencao.LeText() != FProdutoManutencaoAoEntrar) ProdutoManutencaoDeixado();
  });

  TDetalhe& I = *Detalhe("Itens");
  auto& ProdutoItem = ComboManutencao(I.Controles.at("FK_GRADEPRODUTO"));
  ProdutoItem.SetOnValida([this](TComponent*, bool& Valido) {
    if (!ConfereProdutoItem()) Valido = false;
  });
  EncadeiaEvento(ProdutoItem.OnAfterDisplayEdits, [this] { ProdutoItemMostrado(); });
  EncadeiaEvento(ProdutoItem.OnEnter, [this, &ProdutoItem] { FProdutoItemAoEntrar = ProdutoItem.LeText(); });
  EncadeiaEvento(ProdutoItem.OnExit, [this, &ProdutoItem] {
    if (EmEdicaoItem() && ProdutoItem.LeText() != FProdutoItemAoEntrar) ProdutoItemDeixado();
  });
  TWinControl* Quantidade = I.Controles.at("QUANTIDADE");
  EncadeiaEvento(Quantidade->OnExit, [this] { QuantidadeDeixada(); });
  // F11 types the quantity of this item where the store does not let it be typed.
  ProdutoItem.Edit()->OnKeyDown = [this, Quantidade, Antes = ProdutoItem.Edit()->OnKeyDown](
                                      TComponent* S, uint16_t& Key, TShiftState Shift) {
    // The handler already on the edit runs first. Key is passed by reference, so if that handler
    // sets it to 0 the F11 test below no longer matches.
    if (Antes) Antes(S, Key, Shift);
    if (Key != TeclaQuantidadeManutencao || Shift != 0 || !EmEdicaoItem() ||
        ConfiguracaoManutencao("EditaQuantidadeItem"))
      return;
    // Zero marks the key as handled.
    Key = 0;
    // Both flags must be set before the focus moves: leaving the product can run
    // ProdutoItemDeixado, which reads FPulaAposProduto to stop early, and FQuantidadePorF11 waits
    // for QuantidadeDeixada.
    FQuantidadePorF11 = FPulaAposProduto = true;
    HabilitaEdicao(Quantidade, true);
    FocusControl(Quantidade);
  };
  TKvToolBarDetalhe& TbItens = *I.Barra;
  // What can be typed in an item depends on whether the item is being edited, so each mode change
  // of either toolbar, the items' or the form's, works it out again.
  for (TNotifyEvent* Modo : {&TbItens.OnAfterModoEdicao, &TbItens.OnAfterModoConsulta, &Barra().OnAfterModoEdicao,
                             &Barra().OnAfterModoConsulta})
    EncadeiaEvento(*Modo, [this] {
      AjustaEdicaoItens();
      AjustaBotoesItem();
      AjustaNumeroSerieProduto();
    });
  EncadeiaEvento(Barra().OnAfterModoConsulta, [this] {
    for (const char* Botao : {"BtnIrRemessa", "BtnIrVenda", "BtnIrServico", "BtnIrEntrada"})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Botao))) B->SetEnabled(true);
  });
  auto& Grava = dynamic_cast<TBtnGrava&>(*Barra().BotaoGrava());
  // The history is written and applied between the form's own updates and the commit.
  // ApplyUpdates(0) tolerates no error, so one rejected history row interrupts the whole save.
  Grava.BeforeCommit = [this, &Grava, Antes = Grava.BeforeCommit](TComponent* S) {
    if (Antes) Antes(S);
    GravaHistorico();
    if (cdsHistorico.ApplyUpdates(0) != 0) Grava.InterrompeProcesso();
  };
}

TKvClientDataSet& TCadManutencao::Produto() { return Linha("ProdutoEmManutencao")->DataSet; }
TKvClientDataSet& TCadManutencao::Itens() { return Detalhe("Itens")->DataSet; }

bool TCadManutencao::EmEdicaoItem() { return Itens().EmEdicao(); }

int TCadManutencao::VendedorDoUsuario() { return DMKovraLoja()->VendedorDoUsuario(); }

void TCadManutencao::Prepara() {
  // The configuration is read again first, because every setting below, from decimal places to
  // repeated products, is taken from it.
  RecarregaConfiguracaoLoja();
  AplicaCasasDecimaisSaida(*this, {.EditsQuantidade = {"DbENQuantidade"},
                                   .EditsValor = {"DbENValorUnitario"},
                                   .Campos = {{&Itens(), {"Quantidade"}, {"ValorUnitario"}}}});
  for (const char* Nome : {"DBLCBProdutoManutencao", "DBLCBProduto"})
    if (auto* Combo = dynamic_cast<TKvCustomDbLookupComboBox1*>(FindComponent(Nome)))
      AjustaDescricaoLookupProduto(*Combo, "S", "GRADEPRODUTO");
  if (TDetalhe* I = Detalhe("Itens")) AjustaColunasGradeItens(*I->Grid);
  // The seller is only ever made obligatory here; with the flag off, whatever the definition says
  // stands.
  if (ConfiguracaoManutencao("VendedorObrigatorioPedidoNota"))
    if (auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBVendedor")))
      Vendedor->Kovra()->SetObrigatorio(true);
  Detalhe("Itens")->Barra->SetAceitaRepetidos(ConfiguracaoManutencao("LancarProdutoRepetidoNotaPedido"));
  AjustaEdicaoItens();
  AjustaBotoesItem();
}

// Quantity and unit value follow the store's flags alone, while the unit also needs an item in
// edit that is not a service. This resets the quantity that F11 opened, so ProdutoItemDeixado has
// to open it again after calling here.
void TCadManutencao::AjustaEdicaoItens() {
  TDetalhe& I = *Detalhe("Itens");
  const bool Item = EmEdicaoItem();
  const bool Servico = ChaveManutencao(Itens(), "FK_TipoProduto") == TipoServicoManutencao;
  HabilitaEdicao(I.Controles.at("QUANTIDADE"), ConfiguracaoManutencao("EditaQuantidadeItem"));
  HabilitaEdicao(I.Controles.at("FK_UNIDADEMEDIDA"), ConfiguracaoManutencao("EditaUnidadeItem") && Item && !Servico);
  HabilitaEdicao(I.Controles.at("VALORUNITARIO"), ConfiguracaoManutencao("EditaValorUnitarioItem"));
  HabilitaEdicao(I.Controles.at("VALORTOTAL"), false);
}

void TCadManutencao::NovoDocumento() {
  TKvClientDataSet& P = DataSet();
  P.FieldByName("FK_Empresas").SetAsInteger(KvAmbiente().PkEmpresa());
  P.FieldByName("Data").SetAsDateTime(Date());
  P.FieldByName("FK_Status").SetAsInteger(1);
  P.FieldByName("DescricaoSituacao").SetAsString("Em Aberto");
  // Only the combo is locked here. The seller's key belongs to the product row, and NovoProduto
  // fills it in.
  if (auto* Vendedor = dynamic_cast<TKvDbLookupComboBox*>(FindComponent("DbLCBVendedor")))
    HabilitaEdicao(Vendedor, VendedorDoUsuario() == 0);
}

// The row is tied to the document by its Pk, so the document must already have its key. What is
// filled here also limits ClienteMostrado, which completes only empty fields: with a store
// condition of 3 and a customer's of 7, showing the customer keeps 3, but leaving a changed
// customer puts 7.
void TCadManutencao::NovoProduto() {
  TKvClientDataSet& R = Produto();
  R.FieldByName(FLigacoes.CampoDocumento).SetAsInteger(DataSet().Pk());
  R.FieldByName("Garantia").SetAsString("N");
  if (const int Vendedor = VendedorDoUsuario()) R.FieldByName("FK_Vendedor").SetAsInteger(Vendedor);
  if (const int Condicao = ChaveConfiguracaoManutencao("FK_CondicaoPagamento"))
    R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

void TCadManutencao::NovoHistorico() {
  TKvClientDataSet& H = cdsHistorico;
  H.FieldByName("FK_Usuarios").SetAsInteger(KvAmbiente().iPkUsuario);
  H.FieldByName(FLigacoes.CampoDocumento).SetAsInteger(DataSet().Pk());
  H.FieldByName(FLigacoes.CampoSituacao).SetAsInteger(1);
}

bool TCadManutencao::ConfereCliente() {
  if (!DataSet().EmEdicao()) return true;
  auto& Combo = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES"));
  const TClientDataSet& C = Combo.Dados();
  // With no customer read there is nothing to judge, and the entry is accepted.
  if (!C.Active() || C.IsEmpty()) return true;
  // Types 0 (none) and 1 pass; from 2 on the customer counts as blocked. Where the store accepts
  // blocked customers the message is still shown, as another kind, and the check goes on, so such
  // a customer can yet be refused as inactive.
  if (ChaveManutencao(C, "FK_TIPOBLOQUEIO") > 1) {
    const bool Aceita = ConfiguracaoManutencao("AceitaClienteBloqueadoOrcamento");
    Mensagem(RegrasOrcamento::MensagemClienteBloqueado(C.FieldByName("DESCRICAOBLOQUEIO").AsString(),
                                                       C.FieldByName("OBSERVACAOBLOQUEIO").AsString()),
             Aceita ? 2 : 1);
    if (!Aceita) return false;
  }
  if (RegrasOrcamento::RecusaClienteInativo(ChaveManutencao(C, "FK_SITUACAO"),
                                            ConfiguracaoManutencao("ReativarClientesAutomaticamente"))) {
    Mensagem("Cliente Inativo.", 1);
    return false;
  }
  return true;
}

void TCadManutencao::ClienteMostrado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  const TClientDataSet& C = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES")).Dados();
  // The combo may still hold another customer's row. Nothing is copied unless its PK is the one in
  // the product row.
  if (!C.Active() || C.IsEmpty() || ChaveManutencao(C, "PK") != ChaveManutencao(R, "FK_Entidades")) return;
  // The seller and the condition are only completed when empty, since this runs whenever the edits
  // are shown, not just when the customer changes.
  if (ConfiguracaoManutencao("AtribuiVendedorDoCliente") && ChaveManutencao(R, "FK_Vendedor") == 0)
    if (const int Vendedor = ChaveManutencao(C, "FK_VENDEDORES")) R.FieldByName("FK_Vendedor").SetAsInteger(Vendedor);
  if (ChaveManutencao(R, "FK_CondicaoPagamento") == 0)
    if (const int Condicao = ChaveManutencao(C, "FK_CONDICAOPAGAMENTO"))
      R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

// Runs only after the customer's text changed. Unlike ClienteMostrado it overwrites: the contact
// is replaced or cleared, and the customer's payment condition takes the place of the current one.
void TCadManutencao::ClienteDeixado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  const TClientDataSet& C = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_ENTIDADES")).Dados();
  const bool Lido = C.Active() && !C.IsEmpty() && ChaveManutencao(C, "PK") == ChaveManutencao(R, "FK_Entidades");
  if (const int Contato = Lido ? ChaveManutencao(C, "FK_CONTATO") : 0) {
    R.FieldByName("FK_EntidadesContato").SetAsInteger(Contato);
    R.FieldByName("Contato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
  } else {
    // The contact in the row belonged to the customer before, so without a main contact to replace
    // it, both its key and its name go.
    R.FieldByName("FK_EntidadesContato").Clear();
    R.FieldByName("Contato").Clear();
  }
  // A customer without a condition, or one not read, leaves the current condition in place.
  if (const int Condicao = Lido ? ChaveManutencao(C, "FK_CONDICAOPAGAMENTO") : 0)
    R.FieldByName("FK_CondicaoPagamento").SetAsInteger(Condicao);
}

void TCadManutencao::ContatoDeixado() {
  TKvClientDataSet& R = Produto();
  if (!R.EmEdicao()) return;
  // The name is copied only for a contact with a key; with none, the name in the row is kept.
  if (const int Contato = ChaveManutencao(R, "FK_EntidadesContato"))
    R.FieldByName("Contato").SetValue(ValorCampoPorPk("ENTIDADESCONTATO", "NOME", Contato));
}

void TCadManutencao::AjustaNumeroSerieProduto() {
  TKvClientDataSet& R = Produto();
  const TClientDataSet& G = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO")).Dados();
  // Until the combo has read the row's own product, its flags say nothing about that product and
  // the serial number stays open.
  const bool Lido = R.Active() && !R.IsEmpty() && G.Active() && !G.IsEmpty() &&
                    ChaveManutencao(G, "PK") == ChaveManutencao(R, "FK_GradeProduto");
  const auto Sim = [&G](const char* Campo) {
    const TField* F = G.FindField(Campo);
    return F && F->AsString() == "S";
  };
  // One of these four links is enough to count the product as having come by an invoice.
  const bool VeioPorNota = ChaveManutencao(R, "FK_NFSEntrada") != 0 || ChaveManutencao(R, "FK_NFEEntrada") != 0 ||
                           ChaveManutencao(R, "FK_ItensNotaFiscalSaida") != 0 ||
                           ChaveManutencao(R, "FK_ItensNotaEntrada") != 0;
  // With a linked invoice, serial control "S" and stock control "N", the serial number is locked
  // if SerieDaNotaExigeEstoque is false and typed if it is true.
  const bool DaNota = Lido && Sim("CONTROLANUMEROSERIE") &&
                      (!FLigacoes.SerieDaNotaExigeEstoque || Sim("CONTROLAESTOQUE")) && VeioPorNota;
  HabilitaEdicao(ControleDaLinha("ProdutoEmManutencao", "NUMERODESERIE"), !DaNota);
}

void TCadManutencao::ProdutoManutencaoDeixado() {
  // Buttons and serial number depend on the product itself, so they are adjusted before the
  // returns below, which concern only the description.
  AjustaBotoesItem();
  AjustaNumeroSerieProduto();
  TKvClientDataSet& R = Produto();
  // A description already in the row is kept; only an empty one is filled from the product.
  if (!R.FieldByName("DescricaoProduto").AsString().empty()) return;
  auto& Combo = ComboManutencao(ControleDaLinha("ProdutoEmManutencao", "FK_GRADEPRODUTO"));
  const TClientDataSet& G = Combo.Dados();
  if (!G.Active() || G.IsEmpty() || ChaveManutencao(G, "PK") != ChaveManutencao(R, "FK_GradeProduto")) return;
  if (const TField* F = G.FindField(Combo.KeyFieldAssociado))
    R.FieldByName("DescricaoProduto").SetAsString(F->AsString());
}

bool TCadManutencao::ConfereProdutoItem() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem() || ChaveManutencao(I, "FK_GradeProduto") == 0) return true;
  const TClientDataSet& G = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO")).Dados();
  const bool Lido = G.Active() && !G.IsEmpty() && ChaveManutencao(G, "PK") == ChaveManutencao(I, "FK_GradeProduto");
  if (Lido && ChaveManutencao(G, "FK_TIPOPRODUTO") == TipoServicoManutencao) {
    // The type is written to the item at once, before ProdutoItemDeixado reads the product's data,
    // so that AjustaEdicaoItens closes the unit and BuscaPrecoProduto leaves the service alone.
    I.FieldByName("FK_TipoProduto").SetAsInteger(TipoServicoManutencao);
    AjustaEdicaoItens();
    return true;
  }
  // BuscaPrecoProduto writes the price straight into the item, so the next test reads the field
  // again. From 0, a table price of 12.50 is accepted; with no price found, the product passes
  // only where the store lets the unit value be typed.
  if (DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero()) BuscaPrecoProduto();
  if (!DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero() || ConfiguracaoManutencao("EditaValorUnitarioItem"))
    return true;
  auto& Combo = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  Mensagem("Produto " + Utf8::Apara(Combo.LeText()) + " sem preço definido para essa Tabela de Preço.", 1);
  return false;
}

void TCadManutencao::ProdutoItemMostrado() {
  TKvClientDataSet& I = Itens();
  // Called here for the paths that return early, and again at the end because ProdutoItemLido is
  // the form's own step and may change what the buttons depend on.
  AjustaBotoesItem();
  if (!EmEdicaoItem()) return;
  auto& Combo = ComboManutencao(Detalhe("Itens")->Controles.at("FK_GRADEPRODUTO"));
  const TClientDataSet& G = Combo.Dados();
  if (!G.Active() || G.IsEmpty() || ChaveManutencao(G, "PK") != ChaveManutencao(I, "FK_GradeProduto")) return;
  I.FieldByName("CodigoProduto").SetAsString(G.FieldByName("CODIGOPRODUTO").AsString());
  if (const TField* F = G.FindField(Combo.KeyFieldAssociado)) I.FieldByName("Descricao").SetAsString(F->AsString());
  ProdutoItemLido(G);
  AjustaBotoesItem();
}

// The steps build on each other: code and description first, then the price, then type and unit
// from the product's data, then the form's own step. AjustaEdicaoItens comes after them because it
// needs the type.
void TCadManutencao::ProdutoItemDeixado() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveManutencao(I, "FK_GradeProduto");
  ProdutoItemMostrado();
  BuscaPrecoProduto();
  if (Grade) {
    cdsDadosProduto.Close();
    // The parameters are fetched from the provider before one can be set by name, and the dataset
    // is closed first so that Open reads the new product.
    cdsDadosProduto.FetchParams();
    cdsDadosProduto.Params.ParamByName("PKGRADEPRODUTO").Value = TValor::Inteiro32(Grade);
    cdsDadosProduto.Open();
    if (!cdsDadosProduto.IsEmpty()) {
      const int Tipo = ChaveManutencao(cdsDadosProduto, "FK_TipoProduto");
      I.FieldByName("FK_TipoProduto").SetAsInteger(Tipo);
      // A unit already chosen is kept, and a service gets none.
      if (ChaveManutencao(I, "FK_UnidadeMedida") == 0 && Tipo != TipoServicoManutencao)
        if (const int Unidade = ChaveManutencao(cdsDadosProduto, "FK_UnidadeSaida"))
          I.FieldByName("FK_UnidadeMedida").SetAsInteger(Unidade);
    }
  }
  ProdutoItemTrocado();
  AjustaEdicaoItens();
  // Left by F11 for the quantity: the item is totalled as the quantity is left.
  if (FPulaAposProduto) {
    FPulaAposProduto = false;
    // AjustaEdicaoItens has just closed the quantity again, as F11 acts only where the store does
    // not let it be typed. Without this line the edit F11 is moving to would be disabled.
    HabilitaEdicao(Detalhe("Itens")->Controles.at("QUANTIDADE"), true);
    return;
  }
  // Without a price the item's total is left as it is.
  if (Grade && !DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero()) TotalizaItem();
  ProdutoItemConcluido();
}

void TCadManutencao::BuscaPrecoProduto() {
  TKvClientDataSet& I = Itens();
  const int Grade = ChaveManutencao(I, "FK_GradeProduto");
  if (Grade == 0 || ChaveManutencao(I, "FK_TipoProduto") == TipoServicoManutencao) return;
  // A price already there is kept only where it can be typed. With 10.00 in the item and 12.00 in
  // the table, the item stays at 10.00 with the flag on and becomes 12.00 with it off.
  if (!DecimalManutencao(I.FieldByName("ValorUnitario")).EhZero() && ConfiguracaoManutencao("EditaValorUnitarioItem"))
    return;
  TKvClientDataSet& Preco = cdsPrecoVendaProduto;
  Preco.Close();
  Preco.FetchParams();
  Preco.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Preco.Params.ParamByName("FK_GRADEPRODUTO").Value = TValor::Inteiro32(Grade);
  Preco.Params.ParamByName("FK_TABELAPRECOVENDA").Value = TValor::Inteiro32(LeTabelaPreco());
  const int Cliente = ChaveManutencao(Produto(), "FK_Entidades");
  // Without a customer the parameter goes as null, not as key 0.
  Preco.Params.ParamByName("FK_CLIENTES").Value = Cliente ? TValor::Inteiro32(Cliente) : TValor();
  // The price is asked for the document's date, not for today, so an older document reopened is
  // priced by its own date.
  Preco.Params.ParamByName("DDATABASE").Value = TValor::Data(DataSet().FieldByName("Data").AsDateTime());
  Preco.Open();
  if (Preco.IsEmpty()) return;
  const TDecimal Valor = DecimalManutencao(Preco.FieldByName("PRECOPRODUTO"));
  // No row or a zero price leaves the unit value unchanged; ConfereProdutoItem then decides
  // whether the item may go on.
  if (!Valor.EhZero()) I.FieldByName("ValorUnitario").SetAsBCD(Valor);
}

void TCadManutencao::QuantidadeDeixada() {
  if (FQuantidadePorF11) {
    // FPulaAposProduto can still be set here: if the product's text had not changed,
    // ProdutoItemDeixado never ran to clear it. Left on, it would cut short the next product
    // change.
    FQuantidadePorF11 = FPulaAposProduto = false;
    TDetalhe& D = *Detalhe("Itens");
    // The quantity was opened for this one entry, so it goes back to what the store allows.
    HabilitaEdicao(D.Controles.at("QUANTIDADE"), ConfiguracaoManutencao("EditaQuantidadeItem"));
    if (EmEdicaoItem()) TotalizaItem();
    // The focus returns to the product, where F11 was pressed, if it can take it.
    if (TWinControl* Produto = D.Controles.at("FK_GRADEPRODUTO"); Produto->CanFocus()) FocusControl(Produto);
  }
  // The form's own step runs for a quantity typed normally as well as for one typed through F11,
  // where the item has already been totalled.
  if (EmEdicaoItem()) QuantidadeItemDeixada();
}

// The quantity and the unit value as money values (4 decimals), their product at 2.
void TCadManutencao::TotalizaItem() {
  TKvClientDataSet& I = Itens();
  if (!EmEdicaoItem()) return;
  const TDecimal Total = TotalItemManutencao(DecimalManutencao(I.FieldByName("Quantidade")),
                                             DecimalManutencao(I.FieldByName("ValorUnitario")));
  // Only a total that differs is written: 3 at 12.50 gives 37.50, and a second call with the same
  // values leaves the field untouched.
  if (Total != DecimalManutencao(I.FieldByName("ValorTotal"))) I.FieldByName("ValorTotal").SetAsBCD(Total);
}

void TCadManutencao::TotalizaDocumento() {
  TKvClientDataSet& P = DataSet();
  if (!P.EmEdicao()) return;
  std::vector<TDecimal> TotaisItens;
  // The sum walks a copy, so the items' own current row does not move while the user is on it.
  TClientDataSet Copia;
  Itens().CopiaDadosPara(Copia, true);
  for (Copia.First(); !Copia.Eof(); Copia.Next())
    TotaisItens.push_back(DecimalManutencao(Copia.FieldByName("ValorTotal")));
  const TTotaisManutencao T = TotaisManutencao(TotaisItens, DecimalManutencao(P.FieldByName("PercentualDesconto")),
                                               DecimalManutencao(P.FieldByName("ValorDesconto")));
  P.FieldByName("ValorTotal").SetAsBCD(T.Total);
  // The discount is both an input and a result of the calculation, so it is written back only when
  // the calculation changed it.
  if (T.Desconto != DecimalManutencao(P.FieldByName("ValorDesconto")))
    P.FieldByName("ValorDesconto").SetAsBCD(T.Desconto);
  P.FieldByName("ValorLiquido").SetAsBCD(T.Liquido);
}

void TCadManutencao::GravaHistorico() {
  TKvClientDataSet& H = cdsHistorico;
  H.Close();
  H.FetchParams();
  H.Params.ParamByName(FLigacoes.ParamHistorico).Value = TValor::Inteiro32(DataSet().Pk());
  H.Open();
  // Once the row of situation 1 exists, saving again adds no second one. MoveDataHistorico decides
  // whether its date stays as first saved or follows the document's date.
  if (H.Locate(FLigacoes.CampoSituacao, {TValor::Inteiro32(1)}, 0)) {
    if (!FLigacoes.MoveDataHistorico) return;
    H.Edit();
  } else {
    H.Append();
  }
  H.FieldByName("Data").SetValue(DataSet().FieldByName("Data").Value());
  // Post only puts the row in the dataset; the BeforeCommit handler set in the constructor sends
  // it with ApplyUpdates.
  H.Post();
}

// Works on the current item, which must be the line to merge into and be in edit, or TotalizaItem
// returns without a new total. The line keeps its unit value: holding 2, an entry of 3 makes it 5,
// and an entry of 0.5 counts as 1 and makes it 3.
void TCadManutencao::AgrupaItem(const TDecimal& Quantidade) {
  TKvClientDataSet& I = Itens();
  I.FieldByName("Quantidade")
      .SetAsBCD(DecimalManutencao(I.FieldByName("Quantidade")) + QuantidadeAgrupadaManutencao(Quantidade));
  TotalizaItem();
}

void TCadManutencao::AbreNota(const char* Campo, const char* Rotina) {
  if (const int Nota = ChaveManutencao(Produto(), Campo)) AbreRotinaNomeada(Rotina, this, Nota);
}
