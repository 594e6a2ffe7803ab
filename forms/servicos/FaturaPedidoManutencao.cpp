// The invoicing of a maintenance order: the order chosen among those
// concluded, invoiced or cancelled that still lack an invoice, its boxes
// "Remessa", "Venda" and "Serviço" offered for the invoices it lacks (a
// cancelled order only the return), each tab's transport and messages
// typed, and "&Confirma" building the checked invoices with their taxes and
// totals, saved with the links on the order's product row (and the returned
// product's serial number) in one server transaction; the form is then
// cleared for the next order.
#include "forms/servicos/FaturaPedidoManutencao.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/forms/MostraDataFaturamento.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EventosTela.h"
#include "forms/faturamento/LimitesRetencaoEmpresa.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"

// Declared ahead because the constructor uses it before its definition at the end of the unit.
extern const DefinicaoTela FaturaPedidoManutencao;

namespace NM = NotasManutencao;
namespace RTN = RegrasTotaisNota;

namespace {

// Compared with the order's FK_STATUS to decide which boxes may be offered.
constexpr int PedidoManutCancelado = 5;

void LigaFatPedManut(TKvClientDataSet& D, TKvSharedConnection& C, const char* Provedor) {
  D.RemoteServer = &C;
  D.ProviderName = Provedor;
}

// Anything but "S" counts as unchecked, a null field included.
bool MarcadaFatPedManut(const TClientDataSet& P, const char* Caixa) { return P.FieldByName(Caixa).AsString() == "S"; }

}  // namespace

// The lambda is the way FAliquotaSimples reads the company's rate at an emission date; with no row
// it gives a default TDecimal instead of failing.
TFaturaPedidoManutencao::TFaturaPedidoManutencao(TComponent* Dono)
    : TTelaGenerica(Dono, FaturaPedidoManutencao), FAliquotaSimples([this](TDateTime Emissao) {
        cdsAliquotaIcmsSimples.Close();
        cdsAliquotaIcmsSimples.FetchParams();
        cdsAliquotaIcmsSimples.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
        cdsAliquotaIcmsSimples.Params.ParamByName("dData").Value = TValor::Data(Emissao);
        cdsAliquotaIcmsSimples.Open();
        return cdsAliquotaIcmsSimples.IsEmpty() ? TDecimal()
                                                : cdsAliquotaIcmsSimples.FieldByName("ALIQUOTAICMS").AsBCD();
      }) {
  // Three server modules are needed: the invoice's, the order's for its discount and items, and
  // the one with the lookup procedures. All share the client's main connection as parent when a
  // client module exists.
  ShCNotaSaida.ChildName = "DMCadNotaSaida";
  ShCPedido.ChildName = "DMCadPedidoManutencao";
  ShCProcedures.ChildName = "DMProcedures";
  if (TDMClient* Cliente = DMClient())
    for (TKvSharedConnection* C : {&ShCNotaSaida, &ShCPedido, &ShCProcedures}) C->ParentConnection = &Cliente->SCGeralLoja;
  LigaFatPedManut(cdsNotaFiscalSaida, ShCNotaSaida, "dspCadNotaSaida");
  LigaFatPedManut(cdsProdutosEmManutencao, ShCNotaSaida, "dspProdutosEmManutencao");
  LigaFatPedManut(cdsNumeroSerieItemManut, ShCNotaSaida, "dspNumeroSerieItemManut");
  LigaFatPedManut(cdsPedido, ShCPedido, "dspPedido");
  LigaFatPedManut(cdsLeEnderecosEntidade, ShCProcedures, "dspLeEnderecosEntidade");
  LigaFatPedManut(cdsInformacoesProdutoNF, ShCProcedures, "dspInformacoesProdutoNF");
  LigaFatPedManut(cdsAliquotaIcmsSimples, ShCProcedures, "dspAliquotaIcmsSimples");
  LigaFatPedManut(cdsRetencoesAnterioresNFS, ShCProcedures, "dspRetencoesAnterioresNFS");
  // Items and addresses live in nested fields of the invoice, reachable once it is open, so they
  // are attached again at each opening.
  cdsNotaFiscalSaida.AfterOpen = [this](TClientDataSet& N) {
    cdsItensNotaFiscalSaida.SetDataSetField(&N.FieldByName("QItensNota"));
    cdsEnderecoFaturamento.SetDataSetField(&N.FieldByName("QEnderecosFaturamento"));
    cdsEnderecoEntrega.SetDataSetField(&N.FieldByName("QEnderecoEntrega"));
  };
  // The order's items are nested in the same way; they follow cdsPedido and need no opening of
  // their own in GeraNotasPedido.
  cdsPedido.AfterOpen = [this](TClientDataSet& P) { cdsItensPedido.SetDataSetField(&P.FieldByName("QItensPedido")); };
  EncadeiaEvento(Combo("FK_PedidoManutencao").OnAfterDisplayEdits, [this] { PedidoEscolhido(); });
  // Each invoice has its own tab object, and the three are handled alike here and in LimpaTela.
  for (TAbaNotaManutencao* A : {&FRemessa, &FVenda, &FServico}) A->Liga();
  dynamic_cast<TControl&>(*FindComponent("BtnConfirma")).OnClick = [this](TComponent*) { Confirma(); };
  dynamic_cast<TButton&>(*FindComponent("BtnCancela")).OnClick = [this](TComponent*) { Close(); };
  // The form receives the keys before the focused control, and a plain Escape closes it; the key
  // is zeroed so that nothing else reacts to it.
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) {
    if (Shift != 0 || Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    Close();
  };
}

// The reference cast throws std::bad_cast when the control is not a lookup box.
TKvDbLookupComboBox& TFaturaPedidoManutencao::Combo(const char* Campo) {
  return dynamic_cast<TKvDbLookupComboBox&>(*ControleDoCampo(Campo));
}

// The name is put into a std::string so that the text is compared and not the pointer. Any name
// other than "Remessa" and "Venda" gives the service tab.
TAbaNotaManutencao& TFaturaPedidoManutencao::Aba(const char* Caixa) {
  const std::string C = Caixa;
  return C == "Remessa" ? FRemessa : C == "Venda" ? FVenda : FServico;
}

// Called before the form is shown and after each save. The tabs are emptied first, and the boxes
// are then applied through CaixaMudou, which settles which tabs end up enabled.
void TFaturaPedidoManutencao::LimpaTela() {
  TKvClientDataSet& P = DataSet();
  if (P.State() == TDataSetState::dsBrowse) P.Edit();
  // Clearing the key cannot bring the old description back, because PedidoEscolhido returns when
  // the key is null.
  for (const char* Campo : {"FK_PedidoManutencao", "DescricaoProduto"}) P.FieldByName(Campo).Clear();
  P.FieldByName("ValorUnitarioBruto").SetAsInteger(0);
  for (TAbaNotaManutencao* A : {&FRemessa, &FVenda, &FServico}) A->Limpa();
  // The boxes are checked at the start and then kept as the last order left them.
  for (const char* Caixa : {"Remessa", "Venda", "Servico"}) {
    // Only a null box is set to "S". If the last order forced "Venda" to "N", the box is enabled
    // again below but stays unchecked, and its tab stays disabled.
    if (P.FieldByName(Caixa).IsNull()) P.FieldByName(Caixa).SetAsString("S");
    ControleDoCampo(Caixa)->SetEnabled(true);
    CaixaMudou(Caixa);
  }
  // On the first call the form is not yet on screen, so the focus is moved only if the box can
  // take it.
  if (TWinControl* Pedido = ControleDoCampo("FK_PedidoManutencao"); Pedido && Pedido->CanFocus()) FocusControl(Pedido);
}

// Copies the description from the lookup row and decides which invoices can still be made. It
// unchecks boxes that are not available but does not check those that are, so the user's earlier
// choice stands.
void TFaturaPedidoManutencao::PedidoEscolhido() {
  TKvClientDataSet& P = DataSet();
  const TClientDataSet& D = Combo("FK_PedidoManutencao").Dados();
  // Leaves the form alone when the row cannot be written, the lookup has no row, or the key was
  // just cleared.
  if (!P.EmEdicao() || !D.Active() || D.IsEmpty() || P.FieldByName("FK_PedidoManutencao").IsNull()) return;
  P.FieldByName("DescricaoProduto").SetAsString(D.FieldByName("DESCRICAOPRODUTO").AsString());
  const bool Cancelado = D.FieldByName("FK_STATUS").AsInteger() == PedidoManutCancelado;
  // A box is free when its invoice link is empty, and for a cancelled order only the return can
  // be. An order with status 5 and three empty links gives true, false, false; one that is
  // concluded and already has its sale invoice gives true, false, true.
  const std::pair<const char*, bool> Caixas[] = {
      {"Remessa", D.FieldByName("FK_NFSREMESSA").IsNull()},
      {"Venda", D.FieldByName("FK_NFSVENDA").IsNull() && !Cancelado},
      {"Servico", D.FieldByName("FK_NFSSERVICO").IsNull() && !Cancelado}};
  for (const auto& [Caixa, Livre] : Caixas) {
    ControleDoCampo(Caixa)->SetEnabled(Livre);
    // A disabled box must also be unchecked, because GeraNotasPedido reads the field and not the
    // state of the control.
    if (!Livre) P.FieldByName(Caixa).SetAsString("N");
    // Called directly as well, since a box whose value did not change still needs its tab brought
    // into line; a repeated call ends in the same state.
    CaixaMudou(Caixa);
  }
}

// Brings a tab into line with its box, both from the field's OnChange and from the two methods
// above. It writes the unit value and the tab but not the box itself, so it does not set off its
// own event again.
void TFaturaPedidoManutencao::CaixaMudou(const char* Caixa) {
  TKvClientDataSet& P = DataSet();
  const bool Marcada = MarcadaFatPedManut(P, Caixa);
  TAbaNotaManutencao& A = Aba(Caixa);
  // The unit value sits on the return's page but is not part of the tab object, so it is enabled
  // and zeroed separately.
  if (std::string(Caixa) == "Remessa") ControleDoCampo("ValorUnitarioBruto")->SetEnabled(Marcada);
  A.Habilita(Marcada);
  if (Marcada) return;
  A.Limpa();
  // Repeated after Limpa so that the tab ends disabled whatever the clearing does to its controls.
  A.Habilita(false);
  // The value is written only in edit state, as the method can also be reached while the row is
  // not being edited.
  if (std::string(Caixa) == "Remessa" && P.EmEdicao()) P.FieldByName("ValorUnitarioBruto").SetAsInteger(0);
}

void TFaturaPedidoManutencao::Confirma() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  const TClientDataSet& D = Combo("FK_PedidoManutencao").Dados();
  // The serial number matters only for the return, which carries the customer's product; a sale or
  // service alone passes without it. A number of blanks is trimmed to nothing and refused.
  if (MarcadaFatPedManut(DataSet(), "Remessa") && D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" &&
      Utf8::Apara(D.FieldByName("NUMERODESERIE").AsString()).empty()) {
    Mensagem("Número de Série não definido no Pedido de Manutenção", 1);
    return;
  }
  // Set from inside the wait window's method. It stays false unless the save succeeded, and the
  // entries are then kept for another try.
  bool Gravou = false;
  ExecutaAguardandoMetodo(this, "Gerando Nota Fiscal.", [this, &Gravou] { Gravou = GeraNotasPedido(); });
  if (Gravou) LimpaTela();
}

// The customer's earlier service invoices of the series up to this one.
RTN::TRetencoesAnteriores TFaturaPedidoManutencao::RetencoesAnteriores(const NM::TNotaManutencao& Nota) {
  TKvClientDataSet& R = cdsRetencoesAnterioresNFS;
  // Compares one parameter of the last query with the value now wanted.
  const auto Igual = [&R](const char* P, const TValor& V) { return R.Params.ParamByName(P).Value == V; };
  const TValor Emissao = TValor::Data(Nota.DataEmissao), Serie = TValor::Inteiro32(Nota.FK_SerieNota),
               Cliente = TValor::Inteiro32(Nota.FK_Entidades), Numero = TValor::Inteiro32(0);
  // Active is tested first, because before the first opening the parameters have not been fetched
  // and could not be looked up. Two invoices with the same date, series and customer share one
  // reading.
  if (!R.Active() || !Igual("dEmissaoLimite", Emissao) || !Igual("iNotaLimite", Numero) ||
      !Igual("iFk_Serie", Serie) || !Igual("iFk_Cliente", Cliente)) {
    R.Close();
    R.FetchParams();
    R.Params.ParamByName("dEmissaoLimite").Value = Emissao;
    R.Params.ParamByName("iNotaLimite").Value = Numero;
    R.Params.ParamByName("iFk_Serie").Value = Serie;
    R.Params.ParamByName("iFk_Cliente").Value = Cliente;
    R.Params.ParamByName("iPkNotaAtual").Value = TValor::Inteiro32(Nota.Pk);
    R.Open();
  }
  return RetencoesAnterioresLidas(R);
}

// Reads the order and the choices, builds the checked invoices in memory, totals them, copies them
// into the datasets and saves all in one go. It returns false with the parameter row back in edit;
// after true the row is left posted, and LimpaTela reopens it.
bool TFaturaPedidoManutencao::GeraNotasPedido() {
  TKvClientDataSet& P = DataSet();
  if (P.State() != TDataSetState::dsBrowse) P.Post();
  const TClientDataSet& D = Combo("FK_PedidoManutencao").Dados();
  const int Pedido = P.FieldByName("FK_PedidoManutencao").AsInteger();
  try {
    // Reopening discards invoices left unsaved by a failed attempt, which would otherwise go out
    // with the new ones.
    cdsNotaFiscalSaida.Close();
    cdsNotaFiscalSaida.FetchParams();
    cdsNotaFiscalSaida.Open();
    cdsProdutosEmManutencao.Close();
    cdsProdutosEmManutencao.FetchParams();
    cdsProdutosEmManutencao.Params.ParamByName("iFK_PedidoManutencao").Value = TValor::Inteiro32(Pedido);
    cdsProdutosEmManutencao.Open();
    cdsPedido.Close();
    cdsPedido.FetchParams();
    // FindParam gives null where the provider has no such parameter, so the company is sent only
    // if it is asked for.
    if (TParam* E = cdsPedido.Params.FindParam("FK_EMPRESAS")) E->Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    // The order of the tests matters: the order is opened only if there is a product row to link,
    // and its emptiness is asked only once it has opened.
    if (cdsProdutosEmManutencao.IsEmpty() || !cdsPedido.AbrePorTipoSelect(2, Pedido, false) || cdsPedido.IsEmpty()) {
      P.Edit();
      return false;
    }
    // The product under repair is taken from the lookup's row, while the discount and the items
    // below come from the order just opened.
    NM::TProdutoEmManutencao Produto{.FK_Entidades = D.FieldByName("FK_ENTIDADES").AsInteger(),
                                     .FK_GradeProduto = D.FieldByName("FK_GRADEPRODUTO").AsInteger(),
                                     .CodigoProduto = D.FieldByName("CODIGOPRODUTO").AsString(),
                                     .ControlaNumeroSerie = D.FieldByName("CONTROLANUMEROSERIE").AsString() == "S",
                                     .NumeroDeSerie = D.FieldByName("NUMERODESERIE").AsString()};
    NM::TPedidoManutencao Ordem{.PercentualDesconto = cdsPedido.FieldByName("PERCENTUALDESCONTO").AsBCD(),
                                .ValorDesconto = cdsPedido.FieldByName("VALORDESCONTO").AsBCD()};
    // The items are copied into plain structures, so building the invoices does not depend on the
    // dataset's position. An order without items gives an empty list.
    for (cdsItensPedido.First(); !cdsItensPedido.Eof(); cdsItensPedido.Next()) {
      const auto F = [this](const char* C) -> const TField& { return cdsItensPedido.FieldByName(C); };
      Ordem.Itens.push_back({.FK_GradeProduto = F("FK_GRADEPRODUTO").AsInteger(),
                             .Descricao = F("DESCRICAO").AsString(),
                             .CodigoProduto = F("CODIGOPRODUTO").AsString(),
                             .Quantidade = F("QUANTIDADE").AsBCD(),
                             .ValorUnitario = F("VALORUNITARIO").AsBCD(),
                             .FK_TipoProduto = F("FK_TIPOPRODUTO").AsInteger()});
    }
    // Le supplies the transport and messages; the marks, description and price belong to fields
    // outside the tabs and are set afterwards so that they are not overwritten.
    NM::TEscolhasNotas Escolhas{.Remessa = FRemessa.Le(), .Venda = FVenda.Le()};
    Escolhas.Remessa.Marcada = MarcadaFatPedManut(P, "Remessa");
    Escolhas.Remessa.DescricaoProduto = P.FieldByName("DescricaoProduto").AsString();
    Escolhas.Remessa.ValorUnitario = P.FieldByName("ValorUnitarioBruto").AsBCD();
    Escolhas.Venda.Marcada = MarcadaFatPedManut(P, "Venda");
    // The service page has only message fields, so just the message is taken from its tab.
    Escolhas.Servico = {.Marcada = MarcadaFatPedManut(P, "Servico"), .Mensagem = FServico.Le().Mensagem};
    // Series, operations, price table and date are read once, so all invoices of this confirmation
    // share them.
    const NM::TParametrosNotas Parametros{
        .FK_Empresas = KvAmbiente().PkEmpresa(),
        .FK_SerieNota = LeSerieNota(),
        .FK_SerieNotaServico = CampoConfiguracaoLoja("FK_SerieNotaServico").AsInteger(),
        .FK_OpNotaFiscalRemessa = CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger(),
        .FK_OpNotaFiscalOrcamento = CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger(),
        .FK_OpNotaFiscalServico = CampoConfiguracaoLoja("FK_OpNotaFiscalServico").AsInteger(),
        .FK_TabelaPrecoVenda = LeTabelaPreco(),
        .FK_TipoCalculoIcmsDefault = CampoConfiguracaoLoja("FK_TipoCalculoIcmsDefault").AsInteger(),
        .FreteSeguroDespAcessBaseIpi = CampoConfiguracaoLoja("FreteSeguroDespAcessBaseIpi").AsString(),
        .DataEmissao = DataFaturamentoAtual()};
    // Produto is passed without invoice keys, and the keys of the invoices built are read from it
    // below.
    std::vector<NM::TNotaManutencao> Notas =
        NM::MontaNotasPedido(Produto, Ordem, Escolhas, Parametros,
                             LeiturasNotasManutencao(cdsInformacoesProdutoNF, cdsLeEnderecosEntidade));
    // Done before the writing, since the datasets receive the finished totals. Earlier
    // withholdings are offered as a function, so they are queried only when a calculation calls
    // for them.
    for (auto& Nota : Notas)
      NM::CalculaTotaisNota(Nota, TotaisNotasManutencao(Nota, FAliquotaSimples,
                                                        [this, &Nota] { return RetencoesAnteriores(Nota); }));
    TDataSetsNotasManutencao Destino{cdsNotaFiscalSaida, cdsItensNotaFiscalSaida, cdsEnderecoFaturamento,
                                     cdsEnderecoEntrega};
    EscreveNotasManutencao(Destino, Notas);
    cdsProdutosEmManutencao.Edit();
    // Only the keys of invoices made now are written; 0 means none. If the return was invoiced
    // earlier and only the sale is made now, FK_NFSRemessa stays as it was and FK_NFSVenda
    // receives the new key.
    for (const auto& [Campo, Chave] : {std::pair{"FK_NFSRemessa", Produto.FK_NFSRemessa},
                                       {"FK_NFSVenda", Produto.FK_NFSVenda},
                                       {"FK_NFSServico", Produto.FK_NFSServico}})
      if (Chave != 0) cdsProdutosEmManutencao.FieldByName(Campo).SetAsInteger(Chave);
    cdsProdutosEmManutencao.Post();
    // The product row is saved together with the invoices, and the callback writes the returned
    // product's serial number as part of the same operation, so an invoice is not left without its
    // link.
    if (cdsNotaFiscalSaida.GravaComTransacao({&cdsProdutosEmManutencao}, [this, &Notas] {
          GravaNumerosSerieManutencao(cdsNumeroSerieItemManut, Notas);
        }))
      return true;
  } catch (const std::exception& E) {
    // A failure at any step above is shown as a message and ends like a save that returned false.
    Mensagem(E.what(), 1);
  }
  P.Edit();
  return false;
}

void AbreFaturaPedidoManutencao(TComponent* Dono) {
  std::unique_ptr<TFaturaPedidoManutencao> Tela(new TFaturaPedidoManutencao(Dono));
  if (!VerificaDireito("FaturaPedidoManutencao", 2)) return;
  // The settings are tested in turn and the first one missing gives the message. With both
  // operations undefined, the sale is reported first and the return at the next try.
  const char* Recusa = CampoConfiguracaoLoja("FK_OpNotaFiscalOrcamento").AsInteger() == 0
                           ? "Operação de Nota Fiscal de Venda não definida."
                       : CampoConfiguracaoLoja("FK_OpNotaFiscalRemessa").AsInteger() == 0
                           ? "Operação de Nota Fiscal de Remessa não definida."
                       : LeSerieNota() == 0 ? "Série de Nota Fiscal não definida."
                                            : nullptr;
  if (Recusa) {
    Mensagem(Recusa, 1);
    return;
  }
  // The dataset is opened only after the billing date is accepted. LimpaTela depends on that
  // opening, as it writes the row's first values, the checked boxes among them.
  if (!VerificaDataFaturamento() || !Tela->Abre(0)) return;
  Tela->LimpaTela();
  ExibeModal(*Tela);
}

namespace {

namespace CTP = CamposTela;

// Works on a copy, so a field builder's result can be renamed in place within the lists below.
DefinicaoCampo NomeadoFatPed(DefinicaoCampo C, const char* Nome) {
  C.Nome = Nome;
  return C;
}

// The pointer itself is captured, not a copy of the text, so the name must live as long as the
// definition; the callers pass literals.
DefinicaoEvento CaixaFatPed(const char* Caixa) {
  return {"cdsParametros", std::string(Caixa) + ".OnChange",
          [Caixa](TTelaGenerica& T) { dynamic_cast<TFaturaPedidoManutencao&>(T).CaixaMudou(Caixa); }};
}

}  // namespace

// Field names tie the definition to the code: "Remessa", "Venda" and "Servico" name the box, its
// event and its tab, and CaixaMudou and Aba compare the same texts. Renaming one means changing
// them all.
extern const DefinicaoTela FaturaPedidoManutencao{
    .Classe = "TFaturaPedidoManutencao",
    .Caption = "Fatura Pedidos de Manutenção",
    .Rotina = "AbreFaturaPedidoManutencao",
    .Argumentos = "",
    .DataSet = "cdsParametros",
    .Tipo = TTipoTela::Parametros,
    .Campos = {NomeadoFatPed(CTP::Lookup("FK_PedidoManutencao", "Pedidos", "PedidosManutencaoFaturar", true),
                             "DbLCBPedido"),
               NomeadoFatPed(CTP::Obrigatorio(CTP::Memo("DescricaoProduto", "Produto", 2048, 100)),
                             "MMDescricaoProduto"),
               NomeadoFatPed(CTP::SimNao("Remessa", "Remessa"), "CBRemessa"),
               NomeadoFatPed(CTP::SimNao("Venda", "Venda", true), "CBVenda"),
               NomeadoFatPed(CTP::SimNao("Servico", "Serviço", true), "CBServico")},
    .Paginas = {{.Nome = "TSRemessa",
                 .Caption = "Nota Remessa",
                 .Campos =
                     [] {
                       // Built in a lambda because the page joins the unit value with the shared
                       // transport and message fields, which come as a separate list.
                       std::vector<DefinicaoCampo> C{NomeadoFatPed(
                           CTP::Obrigatorio(CTP::Numero("ValorUnitarioBruto", "Valor Unitario", "999.999.999,99")),
                           "ENValorUnitarioBruto")};
                       for (auto& Campo : CamposAbaNotaManutencao("Remessa")) C.push_back(std::move(Campo));
                       return C;
                     }()},
                {.Nome = "TSVenda", .Caption = "Nota Venda", .Campos = CamposAbaNotaManutencao("Venda")},
                {.Nome = "TSServico", .Caption = "Nota Serviço", .Campos = CamposMensagemNotaManutencao("Servico")}},
    .Eventos = {CaixaFatPed("Remessa"), CaixaFatPed("Venda"), CaixaFatPed("Servico")},
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TFaturaPedidoManutencao(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // The opening takes no key, so the values given are ignored and the order is chosen on
          // the form.
          AbreFaturaPedidoManutencao(Dono);
          return 0;
        },
};
