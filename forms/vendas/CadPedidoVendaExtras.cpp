// What hangs under an order item (TCadPedidoVenda): its delivery schedule
// with PrazoEntregaSaida, one row kept with the item's quantity and checked
// at the item's save, and its serial numbers through the serial-number
// dialog, checked at the item's save; the tab "Desmembramento" with the
// breakdown rows of a broken-down item; the price formation of the quotation
// item it came from.
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibMemo.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

using TEIV = TEntradaItensVenda;

// Brings a quantity to the number of decimals the shop uses for outgoing goods. ConfereEntregaItem
// passes both sides of its comparison through here, so that they are compared at the same scale.
TDecimal NaCasasQtde(const TDecimal& Valor) { return Valor.ComEscala(DecimaisQtdeSaidaLoja()); }

}  // namespace

// Rebuilds or refreshes the delivery rows for the item's present quantity, then opens the dialog
// if asked. With the setting PrazoEntregaSaida off or a quantity of zero it leaves the rows alone
// and opens nothing, even when Dialogo is true.
void TCadPedidoVenda::ProgramaEntregaItem(bool Dialogo) {
  const TDecimal Quantidade = Registro.cdsItensPedidoVenda.FieldByName("QUANTIDADE").AsBCD();
  if (!TEIV::Sim("PrazoEntregaSaida") || Quantidade.EhZero()) return;
  // PrimeiraEntrega holds the first delivery date seen in the last dialog, so a date chosen for
  // one item is proposed for the next. Zero means none has been kept yet, and the order's issue
  // date serves instead.
  TEIV::ProgramaEntrega(Registro.cdsPrazoEntregaItens, Quantidade,
                        PrimeiraEntrega != 0 ? PrimeiraEntrega : DataSet().FieldByName("DATAEMISSAO").AsDateTime());
  if (Dialogo) ProgramacaoEntrega();
}

// Opens the schedule dialog on the delivery rows of the current item. The rows can be changed only
// while the item itself is being edited; otherwise the dialog just shows them. The two weekend
// settings and the issue date go along for the dialog's handling of dates.
void TCadPedidoVenda::ProgramacaoEntrega() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& E = Registro.cdsPrazoEntregaItens;
  AbrePrazosEntrega(this, E,
                    {.Quantidade = I.FieldByName("QUANTIDADE").AsFloat(),
                     .Mascara = MascaraNumerica(14, DecimaisQtdeSaidaLoja()),
                     .Entidade = DataSet().FieldByName("FK_ENTIDADES").AsInteger(),
                     .SabadoUtil = TEIV::Sim("SabadoUtilEntrega"),
                     .DomingoUtil = TEIV::Sim("DomingoUtilEntrega"),
                     .DataEmissao = DataSet().FieldByName("DATAEMISSAO").AsDateTime(),
                     .DataEntrega = PrimeiraEntrega,
                     .SomenteLeitura = !I.EmEdicao(),
                     .Campos = {"CodigoEntrega", "QuantidadePrevista", "DataPrevista", "FK_TipoSaidaProduto"}});
  // The dialog may leave the cursor on another row, so it goes back to the first before the date
  // is kept. If no row is left, PrimeiraEntrega keeps its former value.
  E.First();
  if (!E.Eof()) PrimeiraEntrega = E.FieldByName("DATAPREVISTA").AsDateTime();
}

// Tells whether the item may be saved as far as its schedule goes. The planned quantities are
// added up and compared with the item's: 4 + 5 against 10 asks the user, "yes" opens the dialog
// and the sum is made again, and 4 + 6 then passes. Any answer but "yes" returns false. A quantity
// of zero needs no schedule and passes at once.
bool TCadPedidoVenda::ConfereEntregaItem(bool Servicos) {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  // Product type 10 is a service, as the stock check in VerificaEstoque also treats it, and is
  // excused from the schedule unless the caller asks for services too.
  if (!TEIV::Sim("PrazoEntregaSaida") || (!Servicos && I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10)) return true;
  const TDecimal Quantidade = I.FieldByName("QUANTIDADE").AsBCD();
  TKvClientDataSet& E = Registro.cdsPrazoEntregaItens;
  while (!Quantidade.EhZero()) {
    // Declared inside the loop so that each new check after the dialog starts from zero instead of
    // adding to the former sum.
    TDecimal Prevista;
    for (E.First(); !E.Eof(); E.Next()) Prevista += NaCasasQtde(E.FieldByName("QUANTIDADEPREVISTA").AsBCD());
    if (Prevista == NaCasasQtde(Quantidade)) return true;
    if (Mensagem("Quantidade Prevista para Entrega diferente da Quantidade do Item. Deseja acertar a definição da "
                 "Programação de Entrega ?",
                 3) != mrYes)
      return false;
    // Goes through ProgramaEntregaItem and not straight to the dialog, so the rows are first
    // brought in line with the item's quantity.
    ProgramaEntregaItem(true);
  }
  return true;
}

// Both must hold: the product is controlled by serial number and the shop uses serial numbers in
// sales. The button, the step after the quantity and the check at the item's save all ask here, so
// they agree.
bool TCadPedidoVenda::NumeroSerieItem() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  return I.FieldByName("CONTROLANUMEROSERIE").AsString() == "S" && TEIV::Sim("UsaNumeroSerieVendas");
}

// Opens the serial-number dialog for the item's quantity, with the item's PK as the link of its
// rows. As with the schedule, it is read-only unless the item is being edited.
void TCadPedidoVenda::NumerosSerie() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  AbreManNumeroSerieProduto(this, !I.EmEdicao(), Registro.cdsMovtoNumeroSerie, I.FieldByName("QUANTIDADE").AsFloat(),
                            I.FieldByName("PK").AsInteger(), "FK_ItensPedidoVenda",
                            I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}

// Wants one serial-number row per unit: a quantity of 3 with two rows asks the user, and "yes"
// reopens the dialog until the counts agree or the user declines, which returns false and stops
// the item's save.
bool TCadPedidoVenda::ConfereNumerosSerieItem() {
  if (!NumeroSerieItem()) return true;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& S = Registro.cdsMovtoNumeroSerie;
  const TDecimal Quantidade = I.FieldByName("QUANTIDADE").AsBCD();
  // A closed set counts as no rows, so it is never asked for its count while closed. Zero quantity
  // needs no numbers.
  while (!Quantidade.EhZero() && TDecimal(S.Active() ? S.RecordCount() : 0, 0) != Quantidade) {
    if (Mensagem("Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?",
                 3) != mrYes)
      return false;
    NumerosSerie();
  }
  return true;
}

// Runs whenever the current item or its product may have changed. Active and IsEmpty are tested
// before NumeroSerieItem, which reads fields of the current item and needs one to be there.
void TCadPedidoVenda::HabilitaNumerosSerie() {
  BtnNumeroSerie->SetEnabled(Registro.cdsItensPedidoVenda.Active() && !Registro.cdsItensPedidoVenda.IsEmpty() &&
                             NumeroSerieItem());
}

// Does nothing unless there is a current order item and also a quotation item behind it. The
// quotation's key comes from the order, the key of its item from cdsItensOrcamento.
void TCadPedidoVenda::FormacaoPreco() {
  TKvClientDataSet& Origem = Registro.cdsItensOrcamento;
  if (!Registro.cdsItensPedidoVenda.Active() || Registro.cdsItensPedidoVenda.IsEmpty() || !Origem.Active() ||
      Origem.IsEmpty())
    return;
  AbreRotinaNomeada("AbreCadFormacaoPrecoOrcamento", this,
                    {DataSet().FieldByName("FK_ORCAMENTO").AsInteger(), Origem.FieldByName("FK_ITENSORCAMENTO").AsInteger()});
}

// Builds the tab's controls and hangs its handlers on the breakdown set. It must run once: the
// handlers wrap the ones already there, so a second run would stack them. The page
// TabDesmembramento has to exist beforehand, as it is used without a test.
void TCadPedidoVenda::CriaDesmembramento() {
  auto* Pagina = dynamic_cast<TWinControl*>(FindComponent("TabDesmembramento"));
  TDisposicao D(*Pagina, 110);
  GrdDesmembroItens = Cria<TKvDbGrid>(*this, "GrdDesmembroItens");
  GrdDesmembroItens->SetDataSource(&dsDesmembroItens);
  const int Largura = PoeColunas(*GrdDesmembroItens, {{.Campo = "CODIGOPRODUTO", .Titulo = "Código", .Largura = 15},
                                                      {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 40},
                                                      {.Campo = "PERCENTUAL", .Titulo = "Perc.", .Largura = 8},
                                                      {.Campo = "VALORUNITARIO", .Titulo = "Valor Unitário", .Largura = 12},
                                                      {.Campo = "VALORTOTAL", .Titulo = "Valor Total", .Largura = 12}});
  GrdDesmembroItens->SetHeight(110);
  D.Campo("", *GrdDesmembroItens, Largura);
  DBLCFK_GradeProdutoDesmembro =
      CriaLookup(this, "DBLCFK_GradeProdutoDesmembro", "GradeProdutosDesmembro", dsDesmembroItens, "FK_GRADEPRODUTO");
  // The item's own product and its product's possible inputs.
  DBLCFK_GradeProdutoDesmembro->OnBeforeAtivaSelect = [this](TComponent*) {
    // Filled at each search and not once at creation, because the item and its product change
    // while the lookup stays the same.
    TParams& P = DBLCFK_GradeProdutoDesmembro->Params;
    P.ParamByName("iPkGradeProduto").Value =
        TValor::Inteiro32(Registro.cdsItensPedidoVenda.FieldByName("FK_GRADEPRODUTOS").AsInteger());
    P.ParamByName("iFK_Produtos").Value = TValor::Inteiro32(EntradaItens->Produto().Produto);
  };
  D.Linha().Campo("Produto", *DBLCFK_GradeProdutoDesmembro, 330);
  DBMDescricaoDesmembro = Cria<TKvDbMemo>(*this, "DBMDescricaoDesmembro");
  DBMDescricaoDesmembro->AtribuiDataSource(&dsDesmembroItens);
  DBMDescricaoDesmembro->AtribuiDataField("DESCRICAO");
  DBMDescricaoDesmembro->SetMaxLength(2048);
  DBMDescricaoDesmembro->SetHeight(60);
  // Typed only while a broken-down item is edited.
  DBMDescricaoDesmembro->AtribuiReadOnly(true);
  D.Linha().Campo("Descrição", *DBMDescricaoDesmembro, Largura - 110);

  TKvClientDataSet& Desmembro = Registro.cdsDesmembroItens;
  // A component chosen brings its code and description.
  AoSairComOutroValor(*DBLCFK_GradeProdutoDesmembro->Edit(), Desmembro, "FK_GRADEPRODUTO", [this, &Desmembro](const std::string&) {
    // Breakdown rows belong to the item under edit; outside its editing a changed value is not
    // carried into the row.
    if (!Registro.cdsItensPedidoVenda.EmEdicao()) return;
    // The row may still be in browse state here, and the product's data can be written only in
    // edit state. Post then closes the row, and the two calculated columns are refreshed for the
    // newly chosen component.
    if (!Desmembro.EmEdicao()) Desmembro.Edit();
    EntradaItens->PoeProdutoDesmembro(Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger());
    Desmembro.Post();
    EntradaItens->RecalculaCamposUsuario({"CodigoProdutoDesmembro", "DescricaoProdutoDesmembro"});
  });
  auto SaiDescricao = DBMDescricaoDesmembro->OnExit;
  // The handler that was there before runs first, then the row is posted, so a typed description
  // does not leave the row open when the user moves on.
  DBMDescricaoDesmembro->OnExit = [&Desmembro, SaiDescricao](TComponent* S) {
    if (SaiDescricao) SaiDescricao(S);
    if (Desmembro.EmEdicao()) Desmembro.Post();
  };
  auto Rola = Desmembro.AfterScroll;
  Desmembro.AfterScroll = [this, Rola](TClientDataSet& D) {
    if (Rola) Rola(D);
    MostraDesmembramento();
  };
  // Each new handler takes its own copy of the old one in Antes before the assignment replaces it,
  // so the earlier behaviour still runs. Posting or deleting can change whether rows exist, and
  // with it the tab and its controls.
  for (auto* Modo : {&Desmembro.AfterPost, &Desmembro.AfterDelete})
    *Modo = [this, Antes = *Modo](TClientDataSet& D) {
      if (Antes) Antes(D);
      MostraDesmembramento();
    };
}

// Sets the tab and its two inputs from the present state alone, so it may be called at any time
// and as often as needed. It is called on scrolling, posting and mode changes, some of which can
// come before the grid is created; then it returns without touching the controls.
void TCadPedidoVenda::MostraDesmembramento() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  TKvClientDataSet& Desmembro = Registro.cdsDesmembroItens;
  const bool Edicao = I.EmEdicao();
  const bool TemLinhas = Desmembro.Active() && !Desmembro.IsEmpty();
  // A stored item has rows exactly when it is broken down.
  if (!GrdDesmembroItens) return;
  // Existing rows are enough to show the tab. Without rows, it shows only while the item is edited
  // and the shared entry reports it as broken down; EntradaItens is not consulted in the other
  // cases.
  const bool Visivel = I.Active() && TEIV::Sim("UsaDesmembramentoProduto") &&
                       (TemLinhas || (Edicao && EntradaItens->Desmembrado()));
  if (auto* Pagina = dynamic_cast<TTabSheet*>(FindComponent("TabDesmembramento"))) Pagina->SetTabVisible(Visivel);
  DBMDescricaoDesmembro->AtribuiReadOnly(!Edicao || !TemLinhas);
  // The row that holds the item's own product must keep it, so its lookup is locked. For an item
  // of product 500 with rows 500 and 610, the product can be changed on the second row only.
  HabilitaEdicao(DBLCFK_GradeProdutoDesmembro,
                 Edicao && TemLinhas &&
                     Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger() != I.FieldByName("FK_GRADEPRODUTOS").AsInteger());
}
