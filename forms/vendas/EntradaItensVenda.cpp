/*
 * Drives the entry of a sales document's items: it reacts to each edit of the item as it is left,
 * brings in the product's fiscal data and price, and keeps net price, discount, total and product
 * split in step. Liga must run before anything that touches the toolbar or the lookups, since it
 * stores their pointers. Leaving an edit goes through Reage and AoSairDoItem, which run the
 * reaction at once or queue it in Adiadas when the focus is on its way to the toolbar, and the
 * save button runs that queue before ConfereItem. Price changes flow from ValorUnitarioPorDesconto
 * to CalculaTotalItem and on to CalculaDesmembramento. Screens differ through Nomes, which holds
 * names and switches, and Passos, optional callbacks that are tested before each call.
 */
#include "forms/vendas/EntradaItensVenda.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/KvInterpretador.h"
#include "Lib/controls/KvModelagemDinamica.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/MvaRegraEstadual.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/SelInsumoBeneficiamento.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace {

namespace RIV = RegrasItemPedido;

// True for an explicit "N" alone. A blank setting is neither LojaNao nor Sim, so LojaNao and !Sim
// are not interchangeable.
bool LojaNao(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "N"; }

// The item's fields from the invoice data: always, and the IPI and ICMS ones
// only when forced or when the item has no situation yet. A field the item
// does not carry is passed over.
const std::pair<const char*, const char*> CamposSempre[] = {
    {"CALCULACOMISSAO", "sCalculaComissao"},       {"CODIGOPRODUTOCLIENTE", "sCodigoProdutoCliente"},
    {"PKGRADESPOSSIVEISPRODUTO", "iPkGradesPossiveisProduto"}, {"PERCDESCONTOMAXIMO", "nPercDescontoMaximo"},
    {"ALIQUOTAICMSOPPROPRIA", "nAliquotaIcmsOpPropria"}, {"REDUCAOICMSOPPROPRIA", "nReducaoIcmsOpPropria"},
    {"FK_NATUREZAFISCAL", "iFK_NaturezaFiscal"},   {"INCORPORANOTOTAL", "sIncorporaNoTotal"},
    {"GERAFINANCEIRO", "sGeraFinanceiro"},         {"FATURAMENTO", "sFaturamento"}};
// Each pair is the item's field, then the invoice data's. The group is copied whole or not at all,
// decided by FK_SITUACAOTRIBUTARIAIPI.
const std::pair<const char*, const char*> CamposIpi[] = {{"FK_SITUACAOTRIBUTARIAIPI", "iFK_SituacaoTributariaIpi"},
                                                         {"ALIQUOTAIPI", "nAliquotaIpi"}};
// IVASUBSTTRIB goes with this group but is not listed, because its value is worked out by
// MvaDaRegraEstadualDoProduto instead of being copied from a field.
const std::pair<const char*, const char*> CamposIcms[] = {{"FK_SITUACAOTRIBUTARIAICMS", "iFK_SituacaoTributariaIcms"},
                                                          {"CALCULASTPORCARGAMEDIA", "sCalculaSTPorCargaMedia"},
                                                          {"REDUCAOICMS", "nReducaoIcms"},
                                                          {"ALIQUOTAICMS", "nAliquotaIcms"},
                                                          {"REDUCAOICMSSUBSTTRIB", "nReducaoIcmsST"},
                                                          {"ALIQUOTAICMSSUBSTTRIB", "nAliquotaIcmsST"},
                                                          {"PERCFCPST", "nAliquotaFCP"},
                                                          {"PERCICMSDIFERIDO", "nPercIcmsDiferido"},
                                                          {"ALIQUOTAICMSINTERESTADUAL", "nAliquotaIcmsInterestadual"},
                                                          {"ALIQUOTAICMSUFDESTINO", "nAliquotaIcmsUFDestino"},
                                                          {"ALIQUOTAFCPUFDESTINO", "nAliquotaFCP"}};
// This table and the two below are reached only with Copia.ItemServico set;
// CopiaInformacoesProduto returns before them otherwise.
const std::pair<const char*, const char*> CamposPis[] = {{"FK_SITUACAOTRIBUTARIAPIS", "iFK_SituacaoTributariaPis"},
                                                         {"ALIQUOTAPIS", "nAliquotaPis"},
                                                         {"VALORUNITARIOPIS", "nValorUnitarioPis"}};
const std::pair<const char*, const char*> CamposCofins[] = {
    {"FK_SITUACAOTRIBUTARIACOFINS", "iFK_SituacaoTributariaCofins"},
    {"ALIQUOTACOFINS", "nAliquotaCofins"},
    {"VALORUNITARIOCOFINS", "nValorUnitarioCofins"}};
const std::pair<const char*, const char*> CamposServico[] = {
    {"CODIGOSERVICO", "iCodigoServico"},
    {"PERCENTUALTOTALIMPOSTOS", "nPercentualTotalImpostos"},
    {"FK_SITUACAOTRIBUTARIASIMPLES", "iFK_SituacaoTributariaSimples"}};

}  // namespace

// Lines the buttons up to the right of the bar, with a gap of 8 after the bar and 4 between
// buttons, at the bar's top and height. A hidden button takes no room, so call it again when
// visibility changes. With the bar at left 10 and 200 wide, the first button starts at 218; if
// that one is 80 wide, the next starts at 302.
void PoeBotoesAposBarra(const TControl& Barra, std::initializer_list<TButton*> Botoes) {
  int Esquerda = Barra.Left() + Barra.Width() + 8;
  for (TButton* B : Botoes) {
    if (!B->Visible()) continue;
    B->SetBounds(Esquerda, Barra.Top(), B->Width(), Barra.Height());
    Esquerda += B->Width() + 4;
  }
}

// The values are set after FetchParams, because that call renews the parameter list they are
// looked up in, and before Open, which runs the query with them.
void ReabreComParametros(TKvClientDataSet& D, std::initializer_list<std::pair<const char*, TValor>> Valores) {
  D.Close();
  D.FetchParams();
  for (const auto& [Nome, Valor] : Valores) D.Params.ParamByName(Nome).Value = Valor;
  D.Open();
}

// The handlers set here and in Liga capture this, so the object must live for as long as the
// datasets and controls can still raise events.
TEntradaItensVenda::TEntradaItensVenda(TTelaGenerica& Tela, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                                       TKvClientDataSet& Preco, TKvClientDataSet& Desmembro, TNomesEntradaItens Nomes,
                                       TPassosEntradaItens Passos)
    : Tela(Tela),
      Itens(Itens),
      Informacoes(Informacoes),
      Preco(Preco),
      Desmembro(Desmembro),
      Nomes(Nomes),
      Passos(std::move(Passos)) {
  // Posting or cancelling an item drops the product kept by Produto(), so the next edition reads
  // it afresh. The handler already on the event is copied into the lambda and still called; plain
  // assignment would cut it off.
  for (TDataSetNotifyEvent* Evento : {&Itens.AfterPost, &Itens.AfterCancel})
    *Evento = [this, Anterior = *Evento](TClientDataSet& D) {
      ProdutoLido.reset();
      if (Anterior) Anterior(D);
    };
}

// An empty setting counts as no.
bool TEntradaItensVenda::Sim(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

// Keeps a single delivery equal to the item's quantity. With no delivery it creates number 1 for
// Data; with exactly one it changes the quantity and leaves the date. Two or more are left alone,
// as the total belongs to none of them: going from 10 to 12, one delivery of 10 becomes 12, while
// deliveries of 6 and 4 stay as they are. A zero quantity changes nothing.
void TEntradaItensVenda::ProgramaEntrega(TKvClientDataSet& E, const TDecimal& Quantidade, TDateTime Data) {
  if (!Sim("PrazoEntregaSaida") || Quantidade.EhZero()) return;
  if (E.IsEmpty()) {
    E.Append();
    E.FieldByName("CODIGOENTREGA").SetAsInteger(1);
    E.FieldByName("DATAPREVISTA").SetAsDateTime(Data);
    E.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Quantidade);
    E.Post();
  } else if (E.RecordCount() == 1) {
    E.First();
    E.Edit();
    E.FieldByName("QUANTIDADEPREVISTA").SetAsBCD(Quantidade);
    E.Post();
  }
}
// Used for tests against zero and for filling the grid selection. Prices and totals are calculated
// from ValorDecimal, which avoids binary rounding.
double TEntradaItensVenda::Valor(const char* Campo) const { return Itens.FieldByName(Campo).AsFloat(); }
TDecimal TEntradaItensVenda::ValorDecimal(const char* Campo) const { return Itens.FieldByName(Campo).AsBCD(); }

// During an edition the last product read is kept with its variant, since one exit from an edit
// asks for it several times; another variant replaces it. Outside an edition each call reads
// again, because moving to another item resets nothing.
LeiturasPedidoVenda::TProdutoItem TEntradaItensVenda::Produto() const {
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  if (!Itens.EmEdicao()) return LeiturasPedidoVenda::ProdutoItem(Grade);
  if (!ProdutoLido || ProdutoLido->first != Grade) ProdutoLido.emplace(Grade, LeiturasPedidoVenda::ProdutoItem(Grade));
  return ProdutoLido->second;
}

// The test for zero matters: without it, a product with no packaging unit would match an item
// whose unit is still empty, as both read as 0.
bool TEntradaItensVenda::EmUnidadeEmbalagem(const LeiturasPedidoVenda::TProdutoItem& P) const {
  return P.UnidadeEmbalagem != 0 && Itens.FieldByName("FK_UNIDADEMEDIDA").AsInteger() == P.UnidadeEmbalagem;
}

// The name must be that of a window control on Tela, since the result of the cast is used without
// a test. Callers check the optional Nomes.ControleDescricao before coming here.
TWinControl& TEntradaItensVenda::Controle(const char* Nome) const {
  return *dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
}

// Call it once. The pointers are stored first because the three steps at the end use them, and
// those steps wrap the handlers they find, so a second call would stack the reactions.
void TEntradaItensVenda::Liga(TKvToolBarDetalhe& BarraItens, TKvDbLookupComboBox& Produto,
                              TKvDbLookupComboBox& Unidade, TButton& DescontoTodos) {
  Barra = &BarraItens;
  LookupProduto = &Produto;
  LookupUnidade = &Unidade;
  BotaoDescontoTodos = &DescontoTodos;
  Barra->SetCamposValidacao(Nomes.CampoProduto);
  Barra->SetCampoChave(&Produto);
  LigaProduto();
  LigaValores();
  LigaBarra();
}

void TEntradaItensVenda::AplicaConfiguracoes() {
  HabilitaEdicao(&Controle(Nomes.ControleQuantidade), Sim("EditaQuantidadeItem"));
  if (Nomes.ControleDescricao) HabilitaEdicao(&Controle(Nomes.ControleDescricao), Sim("EditaDescricaoItem"));
  HabilitaEdicao(&Controle(Nomes.ControleBruto), Sim("EditaValorUnitarioItem"));
  HabilitaEdicao(&Controle(Nomes.ControleDesconto), Sim("DescontoPorItem"));
  // A net price typed by the user is turned into a discount, so this edit needs the permission for
  // discounts as well as the one for prices.
  HabilitaEdicao(&Controle(Nomes.ControleUnitario), Sim("DescontoPorItem") && Sim("EditaValorUnitarioItem"));
  // Both prices must be filled to save the item, unless zero values are allowed.
  for (const char* Nome : {Nomes.ControleBruto, Nomes.ControleUnitario})
    if (auto* Preco = dynamic_cast<TKvDbEditNum*>(&Controle(Nome)))
      Preco->Kovra()->SetObrigatorio(!Sim("PermiteItemComValorZerado"));
  Barra->SetAceitaRepetidos(Sim("LancarProdutoRepetidoNotaPedido"));
}

// Tells whether the control about to take the focus sits directly on the toolbar. ControleEntrando
// can be null, and that counts as no.
bool TEntradaItensVenda::RumoABarra() const {
  return Tela.ControleEntrando() && Tela.ControleEntrando()->Parent() == Barra;
}

// Runs the reaction to leaving an edit, or queues it when the focus is going to the toolbar:
// cancelling must not be held up by a message about a value being given up, and saving runs the
// queue itself. A reaction that returns false keeps the focus where it was.
void TEntradaItensVenda::AoSairDoItem(TWinControl& C, std::function<bool()> Acao) {
  if (!Itens.EmEdicao()) return;
  if (RumoABarra()) return Adiadas.push_back({&C, std::move(Acao)});
  // The user came back from the toolbar and now leaves for elsewhere. The reaction run now reads
  // the current values, so the ones queued earlier for this control would only repeat it.
  std::erase_if(Adiadas, [&C](const TReacaoAdiada& R) { return R.Controle == &C; });
  if (!Acao()) Tela.MantemFoco();
}

// Runs the queued reactions in the order the edits were left. The first refusal puts the focus
// back on its edit and returns false, which stops the save; those after it are not run.
bool TEntradaItensVenda::ExecutaAdiadas() {
  // The queue is emptied before the loop because a reaction can change it: AgrupaProdutoRepetido
  // clicks the cancel button, whose handler clears Adiadas, and that would destroy the elements
  // being walked.
  const std::vector<TReacaoAdiada> Lista = std::exchange(Adiadas, {});
  for (const TReacaoAdiada& R : Lista) {
    // A reaction may close the edition itself, as SaiProduto does when it saves the item at once.
    // The rest would then have no open item to write to.
    if (!Itens.EmEdicao()) return true;
    if (R.Acao()) continue;
    if (R.Controle->CanFocus()) R.Controle->SetFocus();
    return false;
  }
  return true;
}

// Ties Acao to leaving C with another value and undoes the change when Acao refuses. The earlier
// value travels with the reaction, so it can be restored even when the reaction runs later from
// the save button: a discount of 5 changed to 40 and refused reads 5 again. Campo is kept as a
// pointer, so its text must live as long as the handler.
void TEntradaItensVenda::Reage(TWinControl& C, const char* Campo, std::function<bool()> Acao) {
  AoSairComOutroValor(C, Itens, Campo, [this, &C, Campo, Acao = std::move(Acao)](const std::string& Anterior) {
    AoSairDoItem(C, [this, Campo, Acao, Anterior] {
      if (Acao()) return true;
      // An empty earlier value is restored with Clear, so the field is null again instead of being
      // handed an empty text.
      if (Anterior.empty()) Itens.FieldByName(Campo).Clear();
      else Itens.FieldByName(Campo).SetAsString(Anterior);
      return false;
    });
  });
}

void TEntradaItensVenda::LigaProduto() {
  // The lookup shows the variant chosen: the item takes what it brings.
  auto Mostrou = LookupProduto->OnAfterDisplayEdits;
  LookupProduto->OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    if (Itens.EmEdicao()) MostraProduto();
  };
  TWinControl* Edit = LookupProduto->Edit();
  auto Tecla = Edit->OnKeyDown;
  // Function key codes are consecutive, so VK_F1 + 10 is F11. Shift+F11 is left to other handlers.
  Edit->OnKeyDown = [this, Tecla](TComponent* S, uint16_t& Key, TShiftState Shift) {
    if (Tecla) Tecla(S, Key, Shift);
    if (Key != Teclas::VK_F1 + 10 || (Shift & ssShift)) return;
    // Must be set before the focus moves. SetFocus in AbreQuantidade makes the product edit lose
    // the focus, and SaiProduto then reads this flag to stop before grouping or saving the item.
    SaidaPorF11 = true;
    if (!Sim("EditaQuantidadeItem")) AbreQuantidade();
  };
  Reage(*Edit, Nomes.CampoProduto, [this] { return SaiProduto(); });
  TWinControl& Quantidade = Controle(Nomes.ControleQuantidade);
  Reage(Quantidade, "QUANTIDADE", [this] { return SaiQuantidade(); });
  // Shared by the enter and exit handlers, which both outlive this method.
  auto QuantidadeEntrada = std::make_shared<std::string>();
  auto EntraQtde = Quantidade.OnEnter;
  Quantidade.OnEnter = [this, EntraQtde, QuantidadeEntrada](TComponent* S) {
    if (EntraQtde) EntraQtde(S);
    *QuantidadeEntrada = Itens.Active() && !Itens.IsEmpty() ? Itens.FieldByName("QUANTIDADE").AsString() : std::string();
  };
  // Leaving the quantity opened by F11 goes back to the product, whatever was typed.
  auto SaiQtde = Quantidade.OnExit;
  Quantidade.OnExit = [this, &Quantidade, SaiQtde, QuantidadeEntrada](TComponent* S) {
    if (SaiQtde) SaiQtde(S);
    if (Sim("EditaQuantidadeItem"))
      AoSairDoItem(Quantidade, [this, QuantidadeEntrada] {
        // Sempre tries to group at each exit and recalculates the total in either case. SemMudanca
        // groups only when the quantity is left as it was found, and recalculates only if
        // something was grouped: entered at 3 and left at 3 it tries, changed to 5 it does not.
        if (Nomes.AgrupaNaQuantidade == TAgrupaNaQuantidade::Sempre) {
          AgrupaProdutoRepetido();
          CalculaTotalItem();
        } else if (Nomes.AgrupaNaQuantidade == TAgrupaNaQuantidade::SemMudanca &&
                   Itens.FieldByName("QUANTIDADE").AsString() == *QuantidadeEntrada && AgrupaProdutoRepetido()) {
          CalculaTotalItem();
        }
        return true;
      });
    SaiQuantidadeF11();
  };
  Reage(*LookupUnidade->Edit(), "FK_UNIDADEMEDIDA", [this] { return SaiUnidade(), true; });
  // The units' factors to the item product's stock unit, when the list shows them.
  LookupUnidade->OnBeforeAtivaSelect = [this, Antes = LookupUnidade->OnBeforeAtivaSelect](TComponent* S) {
    if (Antes) Antes(S);
    TParam* Estoque = LookupUnidade->Params.FindParam("iPkUnidadeEstoque");
    if (!Estoque) return;
    // Without an item both parameters become 0, so the list does not keep the factors of the
    // product shown before.
    const bool ComItem = Itens.Active() && !Itens.IsEmpty();
    const LeiturasPedidoVenda::TProdutoItem P = ComItem ? Produto() : LeiturasPedidoVenda::TProdutoItem{};
    Estoque->Value = TValor::Inteiro32(P.UnidadeEstoque);
    LookupUnidade->Params.ParamByName("iPkGradeProduto").Value =
        TValor::Inteiro32(ComItem ? Itens.FieldByName(Nomes.CampoProduto).AsInteger() : 0);
  };
}

void TEntradaItensVenda::LigaValores() {
  // Passos.RecusaPreco, when given, replaces the standard check altogether. The standard one first
  // takes the product's minimum price to the item's unit, because the price typed may be that of a
  // package.
  Reage(Controle(Nomes.ControleBruto), "VALORUNITARIOBRUTO", [this] {
    const LeiturasPedidoVenda::TProdutoItem P = Produto();
    const auto Recusa =
        Passos.RecusaPreco
            ? Passos.RecusaPreco()
            : RIV::RecusaValorUnitarioBruto(
                  {.ValorUnitarioBruto = ValorDecimal("VALORUNITARIOBRUTO"),
                   .ValorMaximo = CampoConfiguracaoLoja("ValorUnitarioMaximoVenda").AsBCD(),
                   .PrecoMinimo = RIV::PrecoNaUnidade(P.PrecoMinimo, EmUnidadeEmbalagem(P), P.QtdeEmbalagem),
                   .Decimais = DecimaisValoresLoja()});
    if (Recusa) return Mensagem(*Recusa, 1), false;
    ValorUnitarioPorDesconto();
    Pesos();
    return true;
  });
  // With this switch the net price is recalculated at each exit from the gross price, even when
  // the gross price was not changed.
  if (Nomes.BrutoSempreRecalcula) {
    TWinControl& Bruto = Controle(Nomes.ControleBruto);
    Bruto.OnExit = [this, &Bruto, Sai = Bruto.OnExit](TComponent* S) {
      if (Sai) Sai(S);
      AoSairDoItem(Bruto, [this] { return ValorUnitarioPorDesconto(), true; });
    };
  }
  // The item's own maximum is tested first. The screen's price check runs here too, because a
  // discount changes the price just as typing one does.
  Reage(Controle(Nomes.ControleDesconto), Nomes.CampoDesconto, [this] {
    if (const auto Recusa = RIV::RecusaDesconto(ValorDecimal(Nomes.CampoDesconto), ValorDecimal("PERCDESCONTOMAXIMO")))
      return Mensagem(*Recusa, 1), false;
    if (Passos.RecusaPreco)
      if (const auto Recusa = Passos.RecusaPreco()) return Mensagem(*Recusa, 1), false;
    ValorUnitarioPorDesconto();
    return true;
  });
  // The opposite direction: the discount follows from the net price typed. Only the total is
  // recalculated afterwards, since ValorUnitarioPorDesconto would rebuild the net price from a
  // rounded discount and could alter what was typed.
  Reage(Controle(Nomes.ControleUnitario), "VALORUNITARIO", [this] {
    if (const auto Recusa = RIV::RecusaValorUnitario(ValorDecimal("VALORUNITARIO"), ValorDecimal("VALORUNITARIOBRUTO")))
      return Mensagem(*Recusa, 1), false;
    DescontoPorValorUnitario();
    CalculaTotalItem();
    return true;
  });
  if (Nomes.ControleDescricao)
    Reage(Controle(Nomes.ControleDescricao), "DESCRICAOPRODUTO", [this] { return SaiDescricao(), true; });
  BotaoDescontoTodos->OnClick = [this](TComponent*) { DescontoTodosItens(); };
}

void TEntradaItensVenda::LigaBarra() {
  Barra->BotaoInclue()->OnClick = [this](TComponent*) {
    if (!PodeIncluir()) Barra->BotaoInclue()->InterrompeProcesso();
  };
  auto AntesInsere = Itens.BeforeInsert;
  // The number is taken before the insertion, because going to the last row afterwards would leave
  // the new record. It follows the last row and not the count: items 1, 2 and 5 give 6, and an
  // empty list gives 1.
  Itens.BeforeInsert = [this, AntesInsere](TClientDataSet& I) {
    if (AntesInsere) AntesInsere(I);
    ProximoItem = 1;
    if (I.IsEmpty()) return;
    I.Last();
    ProximoItem = I.FieldByName("CODIGOITEM").AsInteger() + 1;
  };
  auto Insere = Itens.AfterInsert;
  Itens.AfterInsert = [this, Insere](TClientDataSet& I) {
    if (Insere) Insere(I);
    NovoItem();
  };
  auto Edicao = Barra->OnAfterModoEdicao;
  // DescontoTodosItens walks and posts all the items, which cannot be done with one of them open,
  // so its button is off during an edition.
  Barra->OnAfterModoEdicao = [this, Edicao](TComponent* S) {
    if (Edicao) Edicao(S);
    BotaoDescontoTodos->SetEnabled(false);
  };
  auto Consulta = Barra->OnAfterModoConsulta;
  Barra->OnAfterModoConsulta = [this, Consulta](TComponent* S) {
    if (Consulta) Consulta(S);
    BotaoDescontoTodos->SetEnabled(true);
  };
  auto* Grava = Barra->BotaoGrava();
  // The queued reactions come first, since they can still change the quantity, price and total
  // that ConfereItem and the save rely on.
  Grava->OnClick = [this, Grava](TComponent*) {
    if (!ExecutaAdiadas() || !ConfereItem()) Grava->InterrompeProcesso();
  };
  // The buttons are found by name, "BtnCancela", "BtnGrava" or "BtnExclue" followed by
  // Nomes.Detalhe, and must exist on Tela. Their OnAfterClick is replaced, not wrapped, so a
  // handler put there before Liga is lost.
  const std::string Detalhe = Nomes.Detalhe;
  dynamic_cast<TBtnCancelaDetalhe*>(Tela.FindComponent("BtnCancela" + Detalhe))->OnAfterClick = [this](TComponent*) {
    ItemAgrupado = false;
    Adiadas.clear();
  };
  auto* Gravado = dynamic_cast<TBtnGravaDetalhe*>(Tela.FindComponent("BtnGrava" + Detalhe));
  Gravado->OnAfterClick = [this, Gravado](TComponent*) {
    ItemAgrupado = false;
    if (Passos.ItemGravado) Passos.ItemGravado();
    const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
    // A maximum of 0 means no limit. With 20, saving the 20th item interrupts the process here,
    // and PodeIncluir refuses a 21st.
    if (Maximo != 0 && Itens.RecordCount() >= Maximo) Gravado->InterrompeProcesso();
  };
  if (Passos.ItemExcluido)
    dynamic_cast<TBtnExclueDetalhe*>(Tela.FindComponent("BtnExclue" + Detalhe))->OnAfterClick =
        [this](TComponent*) { Passos.ItemExcluido(); };
}

// The customer is required because price and taxes are read for it. The operation is required only
// on screens that give a message for its absence.
bool TEntradaItensVenda::PodeIncluir() {
  TKvClientDataSet& Mestre = Tela.DataSet();
  if (Nomes.MensagemSemTipo && Mestre.FieldByName("FK_OPNOTAFISCAL").AsInteger() == 0)
    return Mensagem(Nomes.MensagemSemTipo, 1), false;
  if (Mestre.FieldByName("FK_ENTIDADES").AsInteger() == 0) return Mensagem("Cliente não definido.", 1), false;
  const int Maximo = CampoConfiguracaoLoja("MaximoItensPorVenda").AsInteger();
  if (Maximo != 0 && Itens.RecordCount() >= Maximo) return Mensagem("O Máximo de Ítens por Venda foi atingido.", 2), false;
  return true;
}

// Runs inside the insertion, with the number BeforeInsert worked out. Quantity starts at 1 where
// the user cannot type it and at 0 where it is expected to be typed. Passos.NovoItem comes last,
// so a screen can replace these defaults.
void TEntradaItensVenda::NovoItem() {
  Itens.FieldByName(Nomes.CampoMestre).SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
  Itens.FieldByName("CODIGOITEM").SetAsInteger(ProximoItem);
  Itens.FieldByName("QUANTIDADE").SetAsFloat(Sim("EditaQuantidadeItem") ? 0 : 1);
  if (Sim("RepeteDescontoPorItem")) Itens.FieldByName(Nomes.CampoDesconto).SetAsBCD(UltimoDescontoItem);
  SaidaPorF11 = false;
  // Zero matches no product, so the data left in Informacoes by the previous item are not taken
  // for this one's.
  ProdutoInformacoes = 0;
  Adiadas.clear();
  if (Passos.NovoItem) Passos.NovoItem();
}

// Runs when the lookup shows a variant and again when the product is left, so it must stay
// repeatable. The packaging fields are optional in the item's dataset, hence FindField.
void TEntradaItensVenda::MostraProduto() {
  const LeiturasPedidoVenda::TProdutoItem P = Produto();
  Itens.FieldByName("CODIGOPRODUTO").SetAsString(P.Codigo);
  Itens.FieldByName("CONTROLANUMEROSERIE").SetAsString(P.ControlaNumeroSerie);
  if (TField* Unidade = Itens.FindField("FK_UNIDADEEMBALAGEM")) Unidade->SetAsInteger(P.UnidadeEmbalagem);
  if (TField* Qtde = Itens.FindField("QTDEEMBALAGEM")) Qtde->SetAsBCD(P.QtdeEmbalagem);
  TField* Descricao = LookupProduto->Dados().FindField("DESCRICAOALTERNATIVA");
  // A description the user may edit is kept here. It is replaced where editing is off or, on
  // screens with DescricaoNoItemVazio, while it is still blank.
  const bool Descreve = !Sim("EditaDescricaoItem") ||
                        (Nomes.DescricaoNoItemVazio && Itens.FieldByName("DESCRICAOPRODUTO").AsString().empty());
  if (Descricao && Descreve) Itens.FieldByName("DESCRICAOPRODUTO").SetAsString(Descricao->AsString());
  HabilitaCamposUsuario();
}

// The order counts: the fiscal data set the product type and unit that LePreco depends on, and the
// split needs the product already in place. A missing price is the only refusal, and Reage then
// puts the earlier product back.
bool TEntradaItensVenda::SaiProduto() {
  if (Itens.FieldByName(Nomes.CampoProduto).AsInteger() == 0) return true;
  MostraProduto();
  LeInformacoesProduto(Nomes.ImpostosNaTrocaDeProduto, true);
  LePreco(true);
  if (!Nomes.SemDesmembramento) {
    // Emptied first so that GeraDesmembramento finds no rows and asks for the component of the new
    // product.
    ApagaDesmembramento();
    GeraDesmembramento();
  }
  RecalculaCamposUsuario({"CodigoProduto", "MinimoParaProducao", "Servico"});
  // True when the screen's label step has dealt with the item: a zero price is then accepted and
  // the total is not recalculated below.
  const bool Etiqueta = Passos.AplicaEtiqueta && Passos.AplicaEtiqueta();
  if (SemPreco(Etiqueta)) return false;
  // After F11 the quantity is still to come, so the item is neither grouped nor saved yet. The
  // flag serves one exit only.
  if (SaidaPorF11) {
    SaidaPorF11 = false;
    return true;
  }
  if (Valor("VALORUNITARIOBRUTO") <= 0) return true;
  AgrupaProdutoRepetido();
  if (!Etiqueta) CalculaTotalItem();
  // Worked out after the grouping, which may have moved to an older item now being altered; only a
  // new item that leaves nothing to type is saved at once. The delivery step comes before the
  // click so that it is part of what is saved.
  const bool GravaJa = ItemSemEdicao() && Itens.State() == TDataSetState::dsInsert;
  if (Passos.ProgramaEntrega) Passos.ProgramaEntrega(GravaJa);
  if (GravaJa) Barra->BotaoGrava()->Click();
  return true;
}

// Zero is accepted for a service (type 10), after the label step, or where the user can type the
// price. The message quotes what was typed, falling back on the product's code when the edit is
// blank.
bool TEntradaItensVenda::SemPreco(bool Etiqueta) {
  if (Etiqueta || Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10 || Valor("VALORUNITARIOBRUTO") != 0 ||
      Sim("EditaValorUnitarioItem"))
    return false;
  auto* Digitado = dynamic_cast<TCustomEdit*>(LookupProduto->Edit());
  const std::string Texto = Digitado && !Digitado->Text().empty() ? Digitado->Text()
                                                                  : Itens.FieldByName("CODIGOPRODUTO").AsString();
  Mensagem(RIV::MensagemSemPreco(Texto), 1);
  return true;
}

// True when the user has nothing left to fill in on the item. Description, quantity and unit must
// be an explicit "N", so a blank setting counts as editable and keeps the item open. The discount
// counts only on screens with SemEdicaoPorDesconto.
bool TEntradaItensVenda::ItemSemEdicao() {
  return !Sim("EditaValorUnitarioItem") && (!Nomes.SemEdicaoPorDesconto || LojaNao("DescontoPorItem")) &&
         LojaNao("EditaDescricaoItem") &&
         LojaNao("EditaQuantidadeItem") && LojaNao("EditaUnidadeItem");
}

// Adds the open item's quantity to an item of the same product already in the document, and leaves
// that one open for alteration. A quantity below 1 counts as 1: an item of 3 met by a repeated 2
// becomes 5, and met by 0.5 becomes 4. After true, Itens stands on another record, so the caller
// must recalculate the total.
bool TEntradaItensVenda::AgrupaProdutoRepetido() {
  if (ItemAgrupado || !Itens.EmEdicao() || !Sim("LancarProdutoRepetidoNotaPedido") ||
      !Sim("AgrupaProdutoRepetidoNotaPedido"))
    return false;
  const TValor Grade = Itens.FieldByName(Nomes.CampoProduto).Value();
  // Searched in the bar's copy, because a Locate on Itens itself would leave the record being
  // edited.
  if (!Barra->LocalizaNaCopia(Nomes.CampoProduto, {Grade}, 0)) return false;
  // Quantity, state and key are read now, as the cancel below discards the record they come from.
  const TDecimal Quantidade = ValorDecimal("QUANTIDADE");
  const bool Novo = Itens.State() == TDataSetState::dsInsert;
  const TValor Pk = Itens.FieldByName("PK").Value();
  Barra->BotaoCancela()->Click();
  // A new item vanishes with the cancel. One that was being altered is back in the list and must
  // be deleted, or its quantity would count twice.
  if (!Novo && Itens.Locate("PK", {Pk}, 0)) Itens.Delete();
  if (!Itens.Locate(Nomes.CampoProduto, {Grade}, 0)) return false;
  Barra->BotaoAltera()->Click();
  const TDecimal Um(1, 0);
  Itens.FieldByName("QUANTIDADE").SetAsBCD(ValorDecimal("QUANTIDADE") + (Quantidade < Um ? Um : Quantidade));
  // Set after the clicks, because the cancel button's handler resets it. While it is set, later
  // exits in this edition do not add the quantity again; saving or cancelling clears it.
  ItemAgrupado = true;
  return true;
}

// Reads the fiscal data for the company, operation, customer, variant and issue date, and copies
// them to the item, which must be in edition. Copia decides how much of what the item already has
// may be replaced.
void CopiaInformacoesProduto(TKvClientDataSet& Documento, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                             const char* CampoProduto, const TCopiaInformacoes& Copia) {
  TKvClientDataSet& N = Informacoes;
  ReabreComParametros(N, {{"IFK_Empresa", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                 {"IFK_OpNotaFiscal", TValor::Inteiro32(Documento.FieldByName("FK_OPNOTAFISCAL").AsInteger())},
                 {"IFK_Entidade", TValor::Inteiro32(Documento.FieldByName("FK_ENTIDADES").AsInteger())},
                 {"IFK_GradeProduto", TValor::Inteiro32(Itens.FieldByName(CampoProduto).AsInteger())},
                 {"dEmissao", TValor::Data(Documento.FieldByName("DATAEMISSAO").AsDateTime())}});
  const auto Campo = [&Itens, &N](const char* Para, const char* De) {
    TField* Destino = Itens.FindField(Para);
    TField* Origem = N.FindField(De);
    if (Destino && Origem) Destino->SetValue(Origem->Value());
  };
  // Unless Sobrescreve is set, the target field must exist in the item, as it is read to see
  // whether it is empty.
  const auto CampoSeVazio = [&Itens, &Campo, &Copia](const char* Para, const char* De) {
    if (Copia.Sobrescreve || Itens.FieldByName(Para).AsString().empty()) Campo(Para, De);
  };
  // Comes first because the unit's rule below asks whether the item is a service.
  Campo("FK_TIPOPRODUTO", "iFK_TipoProduto");
  CampoSeVazio("DESCRICAOPRODUTO", "sDescricaoProduto");
  if (Copia.InformacoesTecnicas) CampoSeVazio("DETALHAMENTO", "sInformacoesTecnicas");
  if (Copia.UnidadeDeServico || Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10)
    CampoSeVazio("FK_UNIDADEMEDIDA", "iFK_UnidadeSaida");
  // Tested once for the group: the loop's first entry fills this very field, so a test for each
  // field would stop after the first. The ICMS group works the same way.
  if (Copia.ForcaImpostos || Itens.FieldByName("FK_SITUACAOTRIBUTARIAIPI").IsNull())
    for (const auto& [Para, De] : CamposIpi) Campo(Para, De);
  if (Copia.ForcaImpostos || Itens.FieldByName("FK_SITUACAOTRIBUTARIAICMS").IsNull()) {
    for (const auto& [Para, De] : CamposIcms) Campo(Para, De);
    if (TField* Mva = Itens.FindField("IVASUBSTTRIB"); Mva && !N.IsEmpty())
      Mva->SetAsBCD(MvaDaRegraEstadualDoProduto(N));
  }
  for (const auto& [Para, De] : CamposSempre) Campo(Para, De);
  if (!Copia.ItemServico) return;
  for (const auto& [Para, De] : CamposServico) Campo(Para, De);
  // A service of no fiscal nature is in the invoice's total.
  if (Itens.FieldByName("INCORPORANOTOTAL").AsString().empty()) Itens.FieldByName("INCORPORANOTOTAL").SetAsString("S");
  Itens.FieldByName("TRIBUTADOINSS").SetAsString(!N.IsEmpty() && N.FieldByName("sTributadoInss").AsString() == "S" ? "S" : "N");
  // Here 0 counts as not filled, as well as null, because the situation is read as an integer.
  const auto Grupo = [&](const char* Situacao, const auto& Campos) {
    if (!Copia.ForcaImpostos && Itens.FieldByName(Situacao).AsInteger() != 0) return;
    for (const auto& [Para, De] : Campos) Campo(Para, De);
  };
  Grupo("FK_TIPOCALCULOPISCOFINS", std::array{std::pair{"FK_TIPOCALCULOPISCOFINS", "iFK_TipoCalculoPisCofins"}});
  Grupo("FK_SITUACAOTRIBUTARIAPIS", CamposPis);
  Grupo("FK_SITUACAOTRIBUTARIACOFINS", CamposCofins);
}

// Also refreshes the item's fiscal data, since the multiple comes from the same query. Without a
// product it does nothing, and without data the rule receives a zero multiple.
void AjustaMultiploVenda(TKvClientDataSet& Documento, TKvClientDataSet& Itens, TKvClientDataSet& Informacoes,
                         const char* CampoProduto) {
  if (Itens.FieldByName(CampoProduto).AsInteger() == 0) return;
  CopiaInformacoesProduto(Documento, Itens, Informacoes, CampoProduto, {});
  const TDecimal Multiplo = Informacoes.IsEmpty() ? TDecimal() : Informacoes.FieldByName("nMultiploParaVenda").AsBCD();
  Itens.FieldByName("QUANTIDADE").SetAsBCD(RIV::AplicaMultiploVenda(Itens.FieldByName("QUANTIDADE").AsBCD(), Multiplo));
}

void TEntradaItensVenda::LeInformacoesProduto(bool ForcaImpostos, bool Sobrescreve) {
  // Remembered so that SaiQuantidade can tell whether Informacoes still belongs to the item's
  // product.
  ProdutoInformacoes = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  // Compared after the copy, so the formulas that depend on the description are recalculated only
  // when it really changed.
  const std::string Descricao = Itens.FieldByName("DESCRICAOPRODUTO").AsString();
  CopiaInformacoesProduto(Tela.DataSet(), Itens, Informacoes, Nomes.CampoProduto,
                          {.ForcaImpostos = ForcaImpostos,
                           .Sobrescreve = Sobrescreve,
                           .InformacoesTecnicas = Nomes.RepassaInfTecnica && Sim(Nomes.RepassaInfTecnica),
                           .UnidadeDeServico = Nomes.UnidadeDeServico});
  if (Itens.FieldByName("DESCRICAOPRODUTO").AsString() != Descricao) RecalculaCamposUsuario({"DescricaoProduto"});
  HabilitaEdicao(LookupUnidade, Sim("EditaUnidadeItem") &&
                                     (Nomes.UnidadeDeServico || Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10));
  TField* Natureza = Itens.FindField("FK_NATUREZAFISCAL");
  // A warning only: the item is still accepted. Services are expected to have no fiscal nature
  // here.
  if (Natureza && Natureza->AsInteger() == 0 && Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() != 10)
    Mensagem(RIV::MensagemSemNatureza(Itens.FieldByName("CODIGOPRODUTO").AsString()), 1);
  Pesos();
}

void TEntradaItensVenda::Pesos() {
  if (Passos.CalculaPesos) Passos.CalculaPesos();
}

// Prices the item from the table, customer and issue date of the document. Services and items
// without a product are passed over.
void TEntradaItensVenda::LePreco(bool Forca) {
  if (Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10 || Itens.FieldByName(Nomes.CampoProduto).AsInteger() == 0)
    return;
  // Unless forced, a price already there is respected where the user may type prices; where he may
  // not, the table's price replaces it.
  if (!Forca && Valor("VALORUNITARIOBRUTO") != 0 && Sim("EditaValorUnitarioItem")) return;
  TKvClientDataSet& M = Tela.DataSet();
  ReabreComParametros(Preco, {{"FK_EMPRESAS", TValor::Inteiro32(KvAmbiente().PkEmpresa())},
                     {"FK_GRADEPRODUTO", TValor::Inteiro32(Itens.FieldByName(Nomes.CampoProduto).AsInteger())},
                     {"FK_TABELAPRECOVENDA", TValor::Inteiro32(M.FieldByName("FK_TABELAPRECO").AsInteger())},
                     {"FK_CLIENTES", TValor::Inteiro32(M.FieldByName("FK_ENTIDADES").AsInteger())},
                     {"DDATABASE", TValor::Data(M.FieldByName("DATAEMISSAO").AsDateTime())}});
  const TDecimal Tabela = Preco.IsEmpty() ? TDecimal() : Preco.FieldByName("PRECOPRODUTO").AsBCD();
  // With no table price the item keeps the price it has, and SemPreco decides whether that will
  // do.
  if (Tabela.EhZero()) return;
  const LeiturasPedidoVenda::TProdutoItem P = Produto();
  const bool NaEmbalagem = EmUnidadeEmbalagem(P);
  Itens.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(RIV::PrecoNaUnidade(Tabela, NaEmbalagem, P.QtdeEmbalagem));
  if (TField* Comissao = Itens.FindField("PERCENTUALCOMISSAO")) Comissao->SetValue(Preco.FieldByName("PERCCOMISSAO").Value());
  if (Nomes.CampoUnitarioMoeda)
    Itens.FieldByName(Nomes.CampoUnitarioMoeda)
        .SetAsBCD(RIV::PrecoNaUnidade(Preco.FieldByName("PRECOPRODUTOMOEDA").AsBCD(), NaEmbalagem, P.QtdeEmbalagem));
  // The formula may replace the gross price just set, so it runs after the table's price and
  // before the net price and total derived from it.
  AplicaFormulaPreco();
  ValorUnitarioPorDesconto();
  RecalculaCamposUsuario({"PrecoVenda"});
}

// Gathers the values a formula can read. PrecoVenda is the table price last read and not the
// item's gross price, so applying the formula again does not compound it: 10% on 100 gives 110
// each time, never 121. Looking for the component moves Desmembro's current row, so callers must
// not count on its position afterwards.
RIV::TFormulaPreco TEntradaItensVenda::ItemDaFormula() const {
  RIV::TFormulaPreco Item{
      .CodigoProduto = Itens.FieldByName("CODIGOPRODUTO").AsString(),
      .DescricaoProduto = Itens.FieldByName("DESCRICAOPRODUTO").AsString(),
      .PrecoVenda = Preco.Active() && !Preco.IsEmpty() ? Preco.FieldByName("PRECOPRODUTO").AsBCD() : TDecimal(),
      .MinimoParaProducao = Produto().MinimoParaProducao,
      .QuantidadeItem = ValorDecimal("QUANTIDADE"),
      .Servico = Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
      .Decimais = DecimaisValoresLoja(),
      .DecimaisQtde = DecimaisQtdeSaidaLoja()};
  // The component: the first row of another product than the item's.
  if (Nomes.SemDesmembramento || !Desmembro.Active()) return Item;
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  for (Desmembro.First(); !Desmembro.Eof(); Desmembro.Next())
    if (Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger() != Grade) {
      Item.CodigoProdutoDesmembro = Desmembro.FieldByName("CODIGOPRODUTO").AsString();
      Item.DescricaoProdutoDesmembro = Desmembro.FieldByName("DESCRICAO").AsString();
      break;
    }
  return Item;
}

// Without a formula the price stays as it is. One that cannot be evaluated gives a message and
// also leaves the price alone, without refusing the item.
void TEntradaItensVenda::AplicaFormulaPreco() {
  const std::string Formula = CampoConfiguracaoLoja("FormulaPrecoNaVenda").AsString();
  if (Formula.empty()) return;
  const std::optional<TDecimal> Resultado = AvaliaFormulaPreco(Formula, ItemDaFormula());
  if (!Resultado) return void(Mensagem(RIV::MensagemErroFormula, 1));
  Itens.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(*Resultado);
}

// The interpreter asks the lambda for the value of each name it meets. Only the interpreter's own
// error becomes an empty result; any other exception reaches the caller.
std::optional<TDecimal> AvaliaFormulaPreco(const std::string& Formula, const RegrasItemPedido::TFormulaPreco& Item) {
  try {
    return RIV::PrecoDaFormula(TKvInterpretador().AvaliaComMetodo(
        Formula, [&Item](const std::string& Nome) { return RIV::IdentificadorFormulaPreco(Item, Nome); }));
  } catch (const EKvInterpretador&) {
    return std::nullopt;
  }
}

void TEntradaItensVenda::ValorUnitarioPorDesconto() {
  Itens.FieldByName("VALORUNITARIO")
      .SetAsBCD(RIV::ValorUnitarioPorDesconto(ValorDecimal("VALORUNITARIOBRUTO"), ValorDecimal(Nomes.CampoDesconto),
                                              DecimaisValoresLoja()));
  CalculaTotalItem();
}

// Leaves the total to the caller.
void TEntradaItensVenda::DescontoPorValorUnitario() {
  Itens.FieldByName(Nomes.CampoDesconto)
      .SetAsBCD(RIV::DescontoPorValorUnitario(ValorDecimal("VALORUNITARIOBRUTO"), ValorDecimal("VALORUNITARIO")));
}

// With TotalDeQuatroCasas both factors are brought to four decimals before they are multiplied,
// not the product after. A screen that names CampoTotalMoeda must name CampoUnitarioMoeda too. The
// split goes last because it shares out the item's new values.
void TEntradaItensVenda::CalculaTotalItem() {
  const auto Casas = [this](const char* Campo) {
    const TDecimal V = ValorDecimal(Campo);
    return Nomes.TotalDeQuatroCasas ? V.ComEscala(4) : V;
  };
  const TDecimal Quantidade = Casas("QUANTIDADE");
  Itens.FieldByName(Nomes.CampoTotal).SetAsBCD(RIV::ValorTotalItem(Quantidade, Casas("VALORUNITARIO")));
  if (Nomes.CampoTotalMoeda)
    Itens.FieldByName(Nomes.CampoTotalMoeda).SetAsBCD(RIV::ValorTotalItem(Quantidade, Casas(Nomes.CampoUnitarioMoeda)));
  CalculaDesmembramento();
}

// Brings the quantity to the product's sale multiple, then renews everything that depends on it.
// The multiple comes from Passos.MultiploVenda when given, otherwise from the product's data.
bool TEntradaItensVenda::SaiQuantidade() {
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  // Read without forcing taxes or overwriting, so what was typed in the item survives.
  if (!Passos.MultiploVenda && Grade != 0 && Grade != ProdutoInformacoes) LeInformacoesProduto(false, false);
  const TDecimal Multiplo = Passos.MultiploVenda ? Passos.MultiploVenda()
                            : Informacoes.Active() && !Informacoes.IsEmpty()
                                ? Informacoes.FieldByName("nMultiploParaVenda").AsBCD()
                                : TDecimal();
  // Adjusted before the check, so ConfereQuantidade judges the quantity that will be kept. If it
  // refuses, Reage restores the earlier one.
  Itens.FieldByName("QUANTIDADE").SetAsBCD(RIV::AplicaMultiploVenda(ValorDecimal("QUANTIDADE"), Multiplo));
  if (Passos.ConfereQuantidade && !Passos.ConfereQuantidade()) return false;
  // The formula can use the quantity, so the gross price is renewed before the net price and the
  // total.
  AplicaFormulaPreco();
  ValorUnitarioPorDesconto();
  Pesos();
  RecalculaCamposUsuario({"QuantidadeItem"});
  if (Passos.QuantidadeAceita) Passos.QuantidadeAceita();
  return true;
}

void TEntradaItensVenda::AbreQuantidade() {
  // Notes that the edit is opened just for this visit, so that SaiQuantidadeF11 closes it again.
  // Where the quantity is always editable, the flag stays false and nothing is closed.
  QuantidadePorF11 = !Sim("EditaQuantidadeItem");
  TWinControl& Quantidade = Controle(Nomes.ControleQuantidade);
  HabilitaEdicao(&Quantidade, true);
  Quantidade.SetFocus();
}

// Takes a product chosen elsewhere as if it had been typed and left with F11, opening a new item
// when none is open.
void TEntradaItensVenda::RecebeProduto(int Grade) {
  if (Grade == 0 || !Tela.DataSet().EmEdicao()) return;
  if (!Itens.EmEdicao()) Barra->BotaoInclue()->Click();
  // The inclusion can be refused by PodeIncluir, so the state is tested again.
  if (!Itens.EmEdicao()) return;
  Itens.FieldByName(Nomes.CampoProduto).SetAsInteger(Grade);
  // Set after the inclusion, because NovoItem clears it. It keeps SaiProduto from grouping or
  // saving before the quantity is entered.
  SaidaPorF11 = true;
  if (!SaiProduto()) return;
  AbreQuantidade();
}

// The reading is forced, so prices typed by hand are replaced too. PorItem runs with the item
// still in edition and may write to it.
void TEntradaItensVenda::RelePrecos(const std::function<void()>& PorItem) {
  ParaCadaItem([this, &PorItem] {
    LePreco(true);
    if (PorItem) PorItem();
  });
}

// Acao must not post, cancel or move Itens, since the loop does that itself. Each Post also drops
// the cached product, and the dataset is left at its end.
void TEntradaItensVenda::ParaCadaItem(const std::function<void()>& Acao) {
  if (!Itens.Active() || Itens.IsEmpty()) return;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    Itens.Edit();
    Acao();
    Itens.Post();
  }
}

void TEntradaItensVenda::SaiQuantidadeF11() {
  if (!QuantidadePorF11) return;
  // Cleared before the edit is closed and the focus moved, so an exit raised by either finds
  // nothing more to do.
  QuantidadePorF11 = false;
  HabilitaEdicao(&Controle(Nomes.ControleQuantidade), false);
  if (Itens.EmEdicao()) LookupProduto->Edit()->SetFocus();
}

void TEntradaItensVenda::SaiUnidade() {
  const int Unidade = Itens.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  if (Unidade == 0) return;
  const LeiturasPedidoVenda::TProdutoItem P = Produto();
  // Only a packaging unit is corrected, and only to the product's own. A unit that is not a
  // packaging is left as chosen.
  if (Nomes.CorrigeUnidadeEmbalagem && Sim("CorrigeDigitacaoUnidEmbalagem") && P.UnidadeEmbalagem != 0 &&
      Unidade != P.UnidadeEmbalagem &&
      ExisteLinha("UNIDADEMEDIDA", {{"PK", TValor::Inteiro32(Unidade)}, {"EMBALAGEM", TValor::Texto("S")}}))
    Itens.FieldByName("FK_UNIDADEMEDIDA").SetAsInteger(P.UnidadeEmbalagem);
  const int Saida = Informacoes.Active() && !Informacoes.IsEmpty() ? Informacoes.FieldByName("iFK_UnidadeSaida").AsInteger() : 0;
  // Read again, since the correction above may have changed it. The price is renewed only for the
  // sale or packaging unit of a product with a known quantity per package; with another unit the
  // present price stands.
  const int Escolhida = Itens.FieldByName("FK_UNIDADEMEDIDA").AsInteger();
  if ((Escolhida == Saida || Escolhida == P.UnidadeEmbalagem) && !P.QtdeEmbalagem.EhZero()) {
    LePreco(true);
    CalculaTotalItem();
  }
  Pesos();
  if (TField* Codigo = Itens.FindField("CODIGOUNIDADE"))
    Codigo->SetValue(ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", Escolhida));
}

// Keeps the current item's discount as the one offered to the next new item and suggested by
// DescontoTodosItens.
void TEntradaItensVenda::GuardaDescontoDoItem() {
  if (Itens.Active() && !Itens.IsEmpty()) UltimoDescontoItem = ValorDecimal(Nomes.CampoDesconto);
}

// Needs the document in edition and no item open. The rule receives each item's own maximum along
// with the percentage typed, so the result can differ from item to item.
void TEntradaItensVenda::DescontoTodosItens() {
  if (!Tela.DataSet().EmEdicao() || Itens.EmEdicao() || Itens.IsEmpty()) return;
  long double Percentual = UltimoDescontoItem.ParaReal();
  if (!AbreAlteraValor(&Tela, Percentual, 4, 99, "Percentual de Desconto")) return;
  const TDecimal Digitado = TDecimal::DeReal(Percentual, 4);
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    Itens.Edit();
    Itens.FieldByName(Nomes.CampoDesconto)
        .SetAsBCD(RIV::DescontoParaTodos(Digitado, ValorDecimal("PERCDESCONTOMAXIMO")));
    ValorUnitarioPorDesconto();
    Itens.Post();
  }
  if (Passos.DescontoParaTodos) Passos.DescontoParaTodos();
}

// The last check before the item is saved. When a required split has no rows, the choice is
// offered again but this save is refused all the same, and the user saves once more. The discount
// is remembered and the user fields written only after the checks pass.
bool TEntradaItensVenda::ConfereItem() {
  if (Passos.ConfereItem && !Passos.ConfereItem()) return false;
  if (!Nomes.SemDesmembramento && Desmembrado() && Desmembro.IsEmpty()) {
    Mensagem("Desmembramento não definido.", 1);
    GeraDesmembramento();
    return false;
  }
  UltimoDescontoItem = ValorDecimal(Nomes.CampoDesconto);
  if (CamposUsuario) CamposUsuario->GravaValores();
  return true;
}

// Call it after Liga, as it wraps the bar's handler. Campos is kept by pointer and must outlive
// this object's use of it.
void TEntradaItensVenda::LigaCamposUsuario(TKvModelagemDinamica& Campos) {
  CamposUsuario = &Campos;
  // The formulas read the item by the price formula's names.
  CamposUsuario->OnAchaValorCampo = [this](const std::string& Nome) {
    // Raised to capitals, so a formula may write the names in any case.
    return RIV::IdentificadorFormulaPreco(ItemDaFormula(), Utf8::Maiusculas(Nome));
  };
  // A formula field without an edit named VALORUNITARIOBRUTO prices the item.
  CamposUsuario->OnAtribuiValorJaCriado = [this](const std::string& Nome, const std::string& Resultado) {
    if (!Itens.EmEdicao() || !Utf8::IguaisSemCaixa(Nome, "VALORUNITARIOBRUTO")) return;
    Itens.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(static_cast<double>(StrToNumero(Resultado)));
    ValorUnitarioPorDesconto();
    RecalculaCamposUsuario({"ValorUnitarioBruto"});
  };
  // The values are loaded before the fields are enabled or not, because HabilitaCamposUsuario
  // clears them when the product does not use them.
  Barra->OnAfterModoEdicao = [this, Antes = Barra->OnAfterModoEdicao](TComponent* S) {
    if (Antes) Antes(S);
    CamposUsuario->CarregaValores();
    HabilitaCamposUsuario();
  };
  Itens.AfterScroll = [this, Antes = Itens.AfterScroll](TClientDataSet& D) {
    if (Antes) Antes(D);
    // Skipped during an edition, when loading would overwrite what is being typed.
    if (!Itens.EmEdicao()) CamposUsuario->CarregaValores();
  };
}

// Needs LigaCamposUsuario first; unlike the two methods below, it does not test the pointer.
void TEntradaItensVenda::AplicaDefinicoesCamposUsuario() {
  CamposUsuario->AplicaDefinicaoAoControle(&Controle(Nomes.ControleQuantidade), "Quantidade");
  CamposUsuario->AplicaDefinicaoAoControle(&Controle(Nomes.ControleBruto), "ValorUnitarioBruto");
}

// The fields open only while an item is edited whose product uses them. Their values are cleared
// only in an edition; while browsing they stay in view, disabled. The state is kept in
// CamposUsuarioAbertos, which RecalculaCamposUsuario tests.
void TEntradaItensVenda::HabilitaCamposUsuario() {
  if (!CamposUsuario || !CamposUsuario->ParentCampos()) return;
  const bool Abertos = Itens.EmEdicao() && Produto().UsaModelagemDinamica;
  CamposUsuarioAbertos = Abertos;
  if (!Abertos && Itens.EmEdicao()) CamposUsuario->LimpaValores();
  for (TControl* C : CamposUsuario->ParentCampos()->Controls()) C->SetEnabled(Abertos);
}

// The parameter hides the member Nomes inside this method.
void TEntradaItensVenda::RecalculaCamposUsuario(std::initializer_list<const char*> Nomes) {
  if (!CamposUsuario || !CamposUsuarioAbertos || !Itens.EmEdicao()) return;
  for (const char* Nome : Nomes) CamposUsuario->RecalculaDependentes(Nome);
}

// Three conditions: the screen has splits, the store uses them, and the product has a percentage
// other than zero.
bool TEntradaItensVenda::Desmembrado() const {
  return !Nomes.SemDesmembramento && Sim("UsaDesmembramentoProduto") && !Produto().PercentualDesmembro.EhZero();
}

void TEntradaItensVenda::ApagaDesmembramento() {
  if (!Desmembro.Active()) return;
  while (!Desmembro.IsEmpty()) Desmembro.Delete();
}

// Only the row of the item's own product takes the description; the component keeps its own.
void TEntradaItensVenda::SaiDescricao() {
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  if (!Nomes.SemDesmembramento && Desmembro.Active() && Grade != 0 &&
      Desmembro.Locate("FK_GRADEPRODUTO", {TValor::Inteiro32(Grade)}, 0)) {
    Desmembro.Edit();
    Desmembro.FieldByName("DESCRICAO").SetAsString(Itens.FieldByName("DESCRICAOPRODUTO").AsString());
    Desmembro.Post();
  }
  RecalculaCamposUsuario({"DescricaoProduto"});
}

// Leaves Desmembro open on the first row of product Grade or, with Outro, on the first row of
// another product, adding a row if there is none. The caller must fill it and post.
void TEntradaItensVenda::EditaLinhaDesmembro(int Grade, bool Outro) {
  bool Achou = false;
  for (Desmembro.First(); !Achou && !Desmembro.Eof();) {
    // Comparing with Outro turns the test round: for Grade 7, a row of product 7 is found with
    // Outro false, and a row of product 9 with Outro true.
    Achou = (Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger() == Grade) != Outro;
    if (!Achou) Desmembro.Next();
  }
  if (Achou) Desmembro.Edit();
  else Desmembro.Append();
  Desmembro.FieldByName(Nomes.CampoDesmembro).SetAsInteger(Itens.FieldByName("PK").AsInteger());
}

// Writes the split as two rows, the item's product and its component, whose percentages add up to
// 100: a PercentualDesmembro of 30 gives 70 to the product and 30 to the component. An item that
// is not split loses any rows it had.
void TEntradaItensVenda::GeraDesmembramento() {
  if (!Itens.EmEdicao() || !Desmembrado()) return ApagaDesmembramento();
  const LeiturasPedidoVenda::TProdutoItem P = Produto();
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  int Insumo = 0;
  if (Desmembro.IsEmpty()) {
    // Asked only when there are no rows; otherwise the component already chosen is kept. With no
    // choice the split stays empty, and ConfereItem will refuse the item.
    Insumo = AbreSelInsumoBeneficiamento(&Tela, P.Produto);
    if (Insumo == 0) return;
  }
  EditaLinhaDesmembro(Grade, false);
  Desmembro.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
  Desmembro.FieldByName("CODIGOPRODUTO").SetAsString(P.Codigo);
  Desmembro.FieldByName("DESCRICAO").SetAsString(Itens.FieldByName("DESCRICAOPRODUTO").AsString());
  Desmembro.FieldByName("PERCENTUAL").SetAsBCD(TDecimal(100, 0) - P.PercentualDesmembro);
  Desmembro.Post();
  EditaLinhaDesmembro(Grade, true);
  const int Outro = Insumo != 0 ? Insumo : Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger();
  // The component's code and description are fetched only when the product changes, so those
  // already in the row are kept.
  if (Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger() != Outro) PoeProdutoDesmembro(Outro);
  Desmembro.FieldByName("PERCENTUAL").SetAsBCD(P.PercentualDesmembro);
  Desmembro.Post();
  // Both rows must be posted by now, as this walks them to share out the prices.
  CalculaDesmembramento();
  RecalculaCamposUsuario({"CodigoProdutoDesmembro", "DescricaoProdutoDesmembro"});
}

void TEntradaItensVenda::PoeProdutoDesmembro(int Grade) {
  Desmembro.FieldByName("FK_GRADEPRODUTO").SetAsInteger(Grade);
  Desmembro.FieldByName("CODIGOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Grade));
  Desmembro.FieldByName("DESCRICAO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Grade));
}

// Called after each total, it shares the item's prices and quantity between the rows. Nothing is
// done while the split is empty or lacks the row of the item's own product.
void TEntradaItensVenda::CalculaDesmembramento() {
  if (Nomes.SemDesmembramento || !Desmembro.Active() || Desmembro.IsEmpty() || !Desmembrado()) return;
  const int Grade = Itens.FieldByName(Nomes.CampoProduto).AsInteger();
  // Puts Desmembro on the item's own row, because the calculation starts from that row's
  // PERCENTUAL.
  if (!Desmembro.Locate("FK_GRADEPRODUTO", {TValor::Inteiro32(Grade)}, 0)) return;
  const RIV::TDesmembramento D =
      RIV::CalculaDesmembramento(Desmembro.FieldByName("PERCENTUAL").AsBCD(), ValorDecimal("VALORUNITARIOBRUTO"),
                                 ValorDecimal("VALORUNITARIO"), ValorDecimal("QUANTIDADE"), DecimaisValoresLoja());
  for (Desmembro.First(); !Desmembro.Eof(); Desmembro.Next()) {
    const RIV::TValoresDesmembro& V = Desmembro.FieldByName("FK_GRADEPRODUTO").AsInteger() == Grade ? D.Proprio : D.Outro;
    Desmembro.Edit();
    Desmembro.FieldByName("VALORUNITARIOBRUTO").SetAsBCD(V.ValorUnitarioBruto);
    Desmembro.FieldByName("VALORUNITARIO").SetAsBCD(V.ValorUnitario);
    Desmembro.FieldByName("VALORTOTAL").SetAsBCD(V.ValorTotal);
    Desmembro.Post();
  }
}

// Lets the user set the quantities of many variants at once: the items are copied to a dataset in
// memory, the dialog changes it, and each row is then applied to the items. It needs the document
// in edition, no item open and a current item that is not a service.
void TEntradaItensVenda::SelecaoGrade() {
  TKvClientDataSet& M = Tela.DataSet();
  if (!M.EmEdicao() || Itens.EmEdicao() || (!Itens.IsEmpty() && Itens.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10))
    return;
  TKvClientDataSet Selecao;
  CriaSelecaoGrade(Selecao);
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    Selecao.Append();
    Selecao.FieldByName("CalcFK_GradeProduto").SetValue(Itens.FieldByName(Nomes.CampoProduto).Value());
    Selecao.FieldByName("CalcCodigoProduto").SetValue(Itens.FieldByName("CODIGOPRODUTO").Value());
    Selecao.FieldByName("CalcDescricaoProduto").SetValue(Itens.FieldByName("DESCRICAOPRODUTO").Value());
    Selecao.FieldByName("CalcPrecoUnitario").SetAsFloat(Valor("VALORUNITARIOBRUTO"));
    Selecao.FieldByName("CalcPercDesconto").SetAsFloat(Valor(Nomes.CampoDesconto));
    Selecao.FieldByName("CalcQuantidade").SetAsFloat(Valor("QUANTIDADE"));
    Selecao.Post();
  }
  const bool Confirmado =
      Passos.DialogoGrade
          ? Passos.DialogoGrade(Selecao)
          : AbreSelQtdesGradeProdutos(&Tela, Selecao, M.FieldByName("FK_OPNOTAFISCAL").AsInteger(),
                                      M.FieldByName("FK_TABELAPRECO").AsInteger(), false, "S",
                                      M.FieldByName("FK_ENTIDADES").AsInteger(),
                                      M.FieldByName("DATAEMISSAO").AsDateTime(), nullptr, false, false, 0);
  if (!Confirmado) return;
  ExecutaAguardandoMetodo(&Tela, "Gerando os itens.", [this, &Selecao] {
    // Stops at the first row refused. The items generated before it remain and are still
    // renumbered.
    for (Selecao.First(); !Selecao.Eof(); Selecao.Next())
      if (!GeraItemDaSelecao(Selecao)) break;
  });
  // Deleted items leave gaps, so the rest are numbered again from 1: 1, 3 and 4 become 1, 2 and 3.
  int Numero = 0;
  for (Itens.First(); !Itens.Eof(); Itens.Next()) {
    Itens.Edit();
    Itens.FieldByName("CODIGOITEM").SetAsInteger(++Numero);
    Itens.Post();
  }
  if (Passos.ItensGerados) Passos.ItensGerados();
}

// Applies one row of the selection and returns false only when the item is refused. For an item of
// 5, a row of 0 deletes it, a row of 5 leaves it untouched and a row of 8 alters it. A row of 0
// for a product not in the document is passed over.
bool TEntradaItensVenda::GeraItemDaSelecao(TKvClientDataSet& Selecao) {
  const TValor Grade = Selecao.FieldByName("CalcFK_GradeProduto").Value();
  const TDecimal Quantidade = Selecao.FieldByName("CalcQuantidade").AsBCD();
  if (Itens.Locate(Nomes.CampoProduto, {Grade}, 0)) {
    if (Quantidade.EhZero()) {
      Itens.Delete();
      if (Passos.ItemExcluido) Passos.ItemExcluido();
      return true;
    }
    if (ValorDecimal("QUANTIDADE") == Quantidade) return true;
    Itens.Edit();
  } else {
    if (Quantidade.EhZero()) return true;
    Itens.Append();
    Itens.FieldByName(Nomes.CampoProduto).SetValue(Grade);
  }
  // Used twice: before the calculations, which need the product in place, and again after
  // LeInformacoesProduto, which overwrites the description with the one from the fiscal data.
  const auto PoeProduto = [this, &Selecao, &Grade] {
    Itens.FieldByName(Nomes.CampoProduto).SetValue(Grade);
    Itens.FieldByName("CODIGOPRODUTO").SetValue(Selecao.FieldByName("CalcCodigoProduto").Value());
    Itens.FieldByName("DESCRICAOPRODUTO").SetValue(Selecao.FieldByName("CalcDescricaoProduto").Value());
  };
  PoeProduto();
  Itens.FieldByName("VALORUNITARIOBRUTO").SetAsFloat(Selecao.FieldByName("CalcPrecoUnitario").AsFloat());
  Itens.FieldByName(Nomes.CampoDesconto).SetAsFloat(Selecao.FieldByName("CalcPercDesconto").AsFloat());
  Itens.FieldByName("QUANTIDADE").SetAsBCD(Quantidade);
  ValorUnitarioPorDesconto();
  // Not forced, so the price from the selection stands where the user may type prices; elsewhere
  // the table's price replaces it.
  LePreco(false);
  LeInformacoesProduto(true, true);
  PoeProduto();
  if (SemPreco(false) || (Passos.ConfereQuantidade && !Passos.ConfereQuantidade())) {
    // Drops a new item, or gives an altered one its old values back, before the generation stops.
    Itens.Cancel();
    return false;
  }
  if (Passos.ProgramaEntrega) Passos.ProgramaEntrega(false);
  Itens.Post();
  Itens.Edit();
  CalculaTotalItem();
  Itens.Post();
  if (Passos.ItemGravado) Passos.ItemGravado();
  return true;
}
