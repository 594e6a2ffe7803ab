// The input lines of one phase of an order (issued, adjusted, brought by an
// incoming invoice or typed here): each line's direction, quantity, cost
// price, value, lots and serial numbers, and the phase's cost; a line of an
// invoice is the invoice's, opened from here.
#include <memory>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/EscolhaFaseOrdem.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "platform/base/DataHora.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "regras/producao/ApontamentoProducao.h"

// Declared ahead because the constructor of the class passes it to the base, while its value
// refers back to the class.
extern const DefinicaoTela CadInsumosConsumidosOP;

namespace {

namespace CT = CamposTela;
namespace AP = ApontamentoProducao;

constexpr const char* MensagemLinhaDaNota = "Lancamento realizado pela Nota de Compra";

// Null counts as zero, so a line still being typed can be multiplied and compared.
TDecimal DecimalDoInsumo(const TField& F) { return F.IsNull() ? TDecimal(0, 0) : F.AsBCD(); }

bool EditandoInsumo(const TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

int EstoqueDoInsumo(const std::string& EntradaSaida) {
  // Both configured stocks are handed over and the rule picks one by direction. DirecaoMudou
  // treats a result of 0 as no stock to write.
  return AP::EstoqueDaDirecao(EntradaSaida, CampoConfiguracaoLoja("FK_EstoqueSaidaMP").AsInteger(),
                              CampoConfiguracaoLoja("FK_EstoqueEntradaMP").AsInteger());
}

// The line's value: its cost price times its quantity, negative for a return.
TValor ValorDoInsumo(const TClientDataSet& L) {
  // Two decimals: a cost price of 3.50 and a quantity of 2 give 7.00. This serves the calculated
  // column and the phase total alike, so the two agree.
  const TDecimal Valor = TDecimal::Produto(DecimalDoInsumo(L.FieldByName("PRECOCUSTO")),
                                           DecimalDoInsumo(L.FieldByName("QUANTIDADE")), 2);
  // A line with direction "E" reduces the cost of the phase: the same 7.00 becomes -7.00.
  return TValor::Decimal(L.FieldByName("ENTRADASAIDA").AsString() == "E" ? TDecimal(0, 2) - Valor : Valor);
}

// The lines shown depend on the phase held by FEscolha: choosing one calls FaseEscolhida, which
// reopens the dataset with it. Rules run from events around the toolbar buttons, where a refusal
// shows its message and interrupts the button. HabilitaControles is the common refresh after a
// scroll, a post or a change of mode.
class TCadInsumosConsumidosOP : public TTelaGenerica {
public:
  explicit TCadInsumosConsumidosOP(TComponent* Dono)
      : TTelaGenerica(Dono, CadInsumosConsumidosOP), FDecimais(DecimaisQuantidadesLoja()) {
    Barra().SetOtimizaSelect(false);
    TKvClientDataSet& L = DataSet();
    // The handler already installed is kept and called first, so that this one adds to it without
    // replacing it. The same is done with AfterOpen and the two toolbar events.
    const auto Antes = L.BeforeOpen;
    L.BeforeOpen = [this, Antes](TClientDataSet& D) {
      if (Antes) Antes(D);
      // The phase is read at the moment of opening, so a reopening follows the current choice.
      // FEscolha is dereferenced here, so the dataset must not be opened before it is created
      // further down.
      if (TParam* P = D.Params.FindParam("iFK_FaseOrdemProducao")) P->Value = TValor::Inteiro32(FEscolha->Fase());
    };
    const auto Abriu = L.AfterOpen;
    L.AfterOpen = [this, Abriu](TClientDataSet& D) {
      if (Abriu) Abriu(D);
      D.FieldByName("QUANTIDADE").DisplayFormat = FormatoDecimais(FDecimais);
      // The nested fields are bound at each opening, after which FLotes and FSeries hold the rows
      // of the current line.
      FLotes.SetDataSetField(&D.FieldByName("QMovtoLote"));
      FSeries.SetDataSetField(&D.FieldByName("QMovtoNumeroSerie"));
    };
    if (auto* Q = dynamic_cast<TKvCustomEditNum*>(ControleDoCampo("Quantidade")))
      Q->AtribuiPicture(MascaraNumerica(14, FDecimais));
    // These three come from the product, the calculation or the invoice, and aren't typed.
    for (const char* Campo : {"CodigoUnidade", "CalcValorTotalItem", "CodigoNota"})
      if (auto* E = dynamic_cast<TCustomEdit*>(ControleDoCampo(Campo))) {
        E->SetReadOnly(true);
        E->SetTabStop(false);
      }
    if (auto* Produto = dynamic_cast<TKvDbLookupComboBox*>(ControleDoCampo("FK_GradeProduto")))
      LigaCadastroProdutoDaVariante(*Produto);
    const auto Edicao = Barra().OnAfterModoEdicao;
    Barra().OnAfterModoEdicao = [this, Edicao](TComponent* B) {
      if (Edicao) Edicao(B);
      HabilitaControles();
    };
    const auto Consulta = Barra().OnAfterModoConsulta;
    Barra().OnAfterModoConsulta = [this, Consulta](TComponent* B) {
      if (Consulta) Consulta(B);
      HabilitaControles();
    };
    // The callback runs FaseEscolhida, which ends in HabilitaControles and so needs FCusto; a
    // phase must not be chosen until the cost box below exists.
    FEscolha = std::make_unique<TEscolhaFaseOrdem>(*this, FDecimais, [this] { FaseEscolhida(); });
    // The panel PSelecao must already exist at this point.
    FCusto = CriaEm<TEdit>(*this, *dynamic_cast<TPanel*>(FindComponent("PSelecao")), "EdCustoTotalFase");
    FEscolha->Disposicao().Campo("Custo Total da Fase", *FCusto, 120);
    FCusto->SetReadOnly(true);
    FCusto->SetTabStop(false);
    // Comes after the cost box is added, since it ends the layout that box takes part in.
    FEscolha->Termina();
    HabilitaControles();
  }

  void FaseEscolhida() {
    TKvClientDataSet& L = DataSet();
    // Closed even when no phase is chosen, so lines of the previous phase don't stay on view. The
    // parameter itself is filled by the BeforeOpen handler.
    L.Close();
    if (FEscolha->Fase() != 0) {
      L.FetchParams();
      L.Abre();
    }
    HabilitaControles();
  }

  bool UsaControle(const char* Controle) const {
    // The cast is there because DataSet() isn't const; the method just reads.
    const TKvClientDataSet& L = const_cast<TCadInsumosConsumidosOP*>(this)->DataSet();
    if (!L.Active() || L.IsEmpty()) return false;
    // The direction matters here: a product under lot control may use lots for an issue and not
    // for a return, depending on the stock configured for each.
    return AP::InsumoUsaControle(true, L.FieldByName("CONTROLAESTOQUE").AsString() == "S",
                                 L.FieldByName(Controle).AsString() == "S",
                                 EstoqueDoInsumo(L.FieldByName("ENTRADASAIDA").AsString()));
  }

  void HabilitaControles() {
    TKvClientDataSet& L = DataSet();
    // Toolbar modes 1 and 2 are the ones treated as editing.
    const bool Edicao = Barra().Modo() == 1 || Barra().Modo() == 2;
    FEscolha->Habilita(Edicao);
    TDecimal Custo(0, 2);
    // Reads rows by number, from 1. This method runs on AfterScroll, so walking with First and
    // Next would fire the event again from within. Issues of 7.00 and 12.50 with a return of 4.00
    // show 15.50.
    for (int I = 1; L.Active() && I <= L.RecordCount(); ++I)
      L.LeRegistro(I, [&] { Custo += ValorDoInsumo(L).ComoDecimal(); });
    // A closed dataset shows an empty box, which differs from 0.00 for a phase without lines.
    FCusto->SetText(L.Active() ? FormataNumero("#,##0.00", TValor::Decimal(Custo)) : "");
    // The invoice can be opened from a line that carries its key, and just outside editing, so an
    // unfinished change isn't left behind it.
    const bool Nota = L.Active() && !L.IsEmpty() && !L.FieldByName("PKNOTA").IsNull();
    for (const auto& [Nome, Habilita] : {std::pair{"BtnLotes", UsaControle("CONTROLALOTEPRODUTO")},
                                         {"BtnNumeroSerie", UsaControle("CONTROLANUMEROSERIE")},
                                         {"BtnNotaCompra", Nota && !Edicao}})
      if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetEnabled(Habilita);
  }

  void NovaLinha() {
    TKvClientDataSet& L = DataSet();
    // Ties the new line to the chosen phase; RecusaSemFase has already stopped the include button
    // when there is none.
    L.FieldByName("FK_FASESORDEMPRODUCAO").SetAsInteger(FEscolha->Fase());
    L.FieldByName("DATA").SetAsDateTime(Date());
    L.FieldByName("ENTRADASAIDA").SetAsString("S");
    L.FieldByName("AJUSTE").SetAsString("N");
    // With no earlier variant, the first product chosen brings its own cost price.
    FProdutoNaEntrada = 0;
  }

  void EdicaoIniciada() {
    TKvClientDataSet& L = DataSet();
    // Runs after the include or change button, recording the variant the line starts with.
    // ProdutoEscolhido compares with it to decide whether the price is kept.
    FProdutoNaEntrada = L.FieldByName("FK_GRADEPRODUTO").IsNull() ? 0 : L.FieldByName("FK_GRADEPRODUTO").AsInteger();
    FQuantidadeNaEntrada = L.FieldByName("QUANTIDADE").AsString();
  }

  // A variant chosen: its code, unit, description and controls; its cost
  // price unless the line keeps its own for the variant it already had.
  void ProdutoEscolhido() {
    TKvClientDataSet& L = DataSet();
    // The change event can also fire outside editing or when the field is cleared; there is
    // nothing to fill in then.
    if (!EditandoInsumo(L) || L.FieldByName("FK_GRADEPRODUTO").IsNull()) return;
    const int Variante = L.FieldByName("FK_GRADEPRODUTO").AsInteger();
    const TValor Produto = ValorCampoPorPk("GRADEPRODUTO", "FK_PRODUTOS", Variante);
    // A variant without a product gives key 0, which the lookups below then use.
    const int PkProduto = Produto.EhInteiro() ? static_cast<int>(Produto.ComoInteiro()) : 0;
    L.FieldByName("CODIGOPRODUTO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "CODIGOPRODUTO", Variante));
    L.FieldByName("DESCRICAO").SetValue(ValorCampoPorPk("GRADEPRODUTO", "DESCRICAO", Variante));
    // The flags are copied before HabilitaControles at the end, which reads them from the line to
    // set the lot and serial buttons.
    for (const char* Campo : {"CONTROLAESTOQUE", "CONTROLALOTEPRODUTO", "CONTROLANUMEROSERIE"})
      L.FieldByName(Campo).SetValue(ValorCampoPorPk("PRODUTOS", Campo, PkProduto));
    const TValor Unidade = ValorCampoPorPk("PRODUTOS", "FK_UNIDADEESTOQUE", PkProduto);
    // A product without a stock unit clears the code, so the unit of the previous product doesn't
    // remain.
    L.FieldByName("CODIGOUNIDADE")
        .SetValue(Unidade.EhInteiro()
                      ? ValorCampoPorPk("UNIDADEMEDIDA", "CODIGOUNIDADE", static_cast<int>(Unidade.ComoInteiro()))
                      : TValor());
    // If the line began with variant 12 at 8.40, setting 12 again keeps 8.40, while 15 takes the
    // price of its product. A zero or null price is replaced even for the same variant.
    const bool MantemPreco = Variante == FProdutoNaEntrada && !DecimalDoInsumo(L.FieldByName("PRECOCUSTO")).EhZero();
    if (!MantemPreco) L.FieldByName("PRECOCUSTO").SetValue(ValorCampoPorPk("PRODUTOS", "PRECOCUSTO", PkProduto));
    // The new variant becomes the reference, so a price typed after this survives a repeat of it.
    // Going from 12 to 15 and back to 12 brings the product's price, not the old one.
    FProdutoNaEntrada = Variante;
    HabilitaControles();
  }

  void QuantidadeEntrou() { FQuantidadeNaEntrada = DataSet().FieldByName("QUANTIDADE").AsString(); }

  void QuantidadeSaiu() {
    TKvClientDataSet& L = DataSet();
    // Compared as text with the value on entering the box, so merely passing through it opens no
    // dialog.
    if (!EditandoInsumo(L) || L.FieldByName("QUANTIDADE").AsString() == FQuantidadeNaEntrada) return;
    // Stored before the dialogs open, so leaving the box again with the same quantity doesn't
    // bring them up a second time.
    FQuantidadeNaEntrada = L.FieldByName("QUANTIDADE").AsString();
    if (UsaControle("CONTROLALOTEPRODUTO")) Lotes();
    if (UsaControle("CONTROLANUMEROSERIE")) NumerosSerie();
  }

  // The direction changed: the line's lot rows follow it, with the stock of the new direction.
  void DirecaoMudou() {
    TKvClientDataSet& L = DataSet();
    // Comes before the editing test because the buttons depend on the stock of the direction,
    // whether or not the line is being edited.
    HabilitaControles();
    if (!EditandoInsumo(L)) return;
    const std::string Direcao = L.FieldByName("ENTRADASAIDA").AsString();
    const int Estoque = EstoqueDoInsumo(Direcao);
    // The local name hides the method Lotes() inside this function.
    TKvClientDataSet& Lotes = FLotes;
    for (Lotes.First(); !Lotes.Eof(); Lotes.Next()) {
      Lotes.Edit();
      Lotes.FieldByName("ENTRADASAIDA").SetAsString(Direcao);
      // When the new direction has no stock configured, the lots keep the stock they had and just
      // the direction changes.
      if (Estoque != 0) Lotes.FieldByName("FK_ESTOQUE").SetAsInteger(Estoque);
      Lotes.Post();
    }
  }

  void Lotes() {
    TKvClientDataSet& L = DataSet();
    if (!UsaControle("CONTROLALOTEPRODUTO")) return;
    const std::string Direcao = L.FieldByName("ENTRADASAIDA").AsString();
    // The second argument is true when the line isn't in edit or insert state. Quantity, direction
    // and stock are those of the line at this moment, even if not yet posted.
    AbreManLoteProduto(this, !EditandoInsumo(L), FLotes,
                       DecimalDoInsumo(L.FieldByName("QUANTIDADE")).ParaReal(), Direcao, L.Pk(), "FK_InsumosConsumidos",
                       EstoqueDoInsumo(Direcao), L.FieldByName("FK_GRADEPRODUTO").AsInteger());
  }

  void NumerosSerie() {
    TKvClientDataSet& L = DataSet();
    // Tested again here because the button and QuantidadeSaiu both lead to this method.
    if (!UsaControle("CONTROLANUMEROSERIE")) return;
    AbreManNumeroSerieProduto(this, !EditandoInsumo(L), FSeries,
                              DecimalDoInsumo(L.FieldByName("QUANTIDADE")).ParaReal(), L.Pk(), "FK_InsumosConsumidos",
                              L.FieldByName("FK_GRADEPRODUTO").AsInteger());
  }

  void ConfereGravacao() {
    TKvClientDataSet& L = DataSet();
    const TDecimal Quantidade = DecimalDoInsumo(L.FieldByName("QUANTIDADE"));
    const char* Recusa = nullptr;
    // A line with quantity zero is accepted without comparing lots, and the same holds for serial
    // numbers below.
    if (UsaControle("CONTROLALOTEPRODUTO") && !Quantidade.EhZero()) {
      std::vector<TDecimal> Quantidades;
      TKvClientDataSet& Lotes = FLotes;
      for (Lotes.First(); !Lotes.Eof(); Lotes.Next()) Quantidades.push_back(DecimalDoInsumo(Lotes.FieldByName("QUANTIDADE")));
      if (!AP::LotesConferem(Quantidade, Quantidades, FDecimais)) Recusa = AP::MensagemLotesInsumo;
    }
    // Looked at when the lots raised no objection, so one save attempt shows at most one message.
    if (!Recusa && UsaControle("CONTROLANUMEROSERIE") && !Quantidade.EhZero() &&
        !AP::NumerosSerieConferem(static_cast<size_t>(FSeries.RecordCount()), Quantidade))
      Recusa = AP::MensagemSeriesInsumo;
    if (!Recusa) return;
    Mensagem(Recusa, 1);
    // Interrupting the button is what stops the save; the message alone wouldn't. Lots and line
    // stay as typed for correction.
    if (auto* B = dynamic_cast<TCustomButton*>(FindComponent("BtnGrava"))) B->InterrompeProcesso();
  }

  // A line written without a phase chosen, refused.
  void RecusaSemFase(const char* Botao) {
    if (FEscolha->Fase() != 0) return;
    Mensagem("Ordem de Produção não selecionada.", 1);
    // Botao names the button whose click is running, so the same rule can stop including, changing
    // or deleting.
    if (auto* B = dynamic_cast<TCustomButton*>(FindComponent(Botao))) B->InterrompeProcesso();
  }

  // Changing or deleting a line of an invoice, refused.
  void RecusaLinhaDaNota(const char* Botao) {
    // This call doesn't end the method. With no phase, FaseEscolhida leaves the dataset closed and
    // the test below returns, so a second message doesn't follow.
    RecusaSemFase(Botao);
    TKvClientDataSet& L = DataSet();
    if (!L.Active() || L.IsEmpty() || L.FieldByName("PKNOTA").IsNull()) return;
    Mensagem(MensagemLinhaDaNota, 1);
    if (auto* B = dynamic_cast<TCustomButton*>(FindComponent(Botao))) B->InterrompeProcesso();
  }

  void AbreNota() {
    TKvClientDataSet& L = DataSet();
    // A line typed here or issued from the order has no invoice key, and nothing is opened for it.
    if (!L.Active() || L.IsEmpty() || L.FieldByName("PKNOTA").IsNull()) return;
    AbreRotinaNomeada("AbreCadNotaFiscalEntrada", this, L.FieldByName("PKNOTA").AsInteger());
  }

  TEscolhaFaseOrdem& Escolha() { return *FEscolha; }

private:
  // Decimal places for quantities: used in the column format, the edit mask and the comparison of
  // lots.
  int FDecimais;
  // Detail rows of the current line, bound in AfterOpen; moving in the main dataset changes what
  // they contain.
  TKvClientDataSet FLotes, FSeries;
  std::unique_ptr<TEscolhaFaseOrdem> FEscolha;
  // Created with the form as owner, so it isn't deleted here.
  TEdit* FCusto = nullptr;
  // Variant whose cost price the line holds, or 0 when there is none yet.
  int FProdutoNaEntrada = 0;
  // Quantity text when editing began or the box was entered, updated as QuantidadeSaiu accepts a
  // change.
  std::string FQuantidadeNaEntrada;
};

// Throws std::bad_cast for a screen of another class.
TCadInsumosConsumidosOP& Insumos(TTelaGenerica& Tela) { return dynamic_cast<TCadInsumosConsumidosOP&>(Tela); }

std::vector<DefinicaoEvento> EventosDosInsumos() {
  using T = TTelaGenerica;
  // Refusals hang on OnClick, where the button's own work can still be interrupted, and
  // EdicaoIniciada on OnAfterClick, once the line is in editing. Including tests just the phase,
  // because a new line can't belong to an invoice yet.
  return {{"cdsInsumosConsumidos", "AfterInsert", [](T& Tela) { Insumos(Tela).NovaLinha(); }},
          {"BtnInclue", "OnClick", [](T& Tela) { Insumos(Tela).RecusaSemFase("BtnInclue"); }},
          {"BtnInclue", "OnAfterClick", [](T& Tela) { Insumos(Tela).EdicaoIniciada(); }},
          {"BtnAltera", "OnClick", [](T& Tela) { Insumos(Tela).RecusaLinhaDaNota("BtnAltera"); }},
          {"BtnAltera", "OnAfterClick", [](T& Tela) { Insumos(Tela).EdicaoIniciada(); }},
          {"BtnExclue", "OnClick", [](T& Tela) { Insumos(Tela).RecusaLinhaDaNota("BtnExclue"); }},
          {"BtnGrava", "OnClick", [](T& Tela) { Insumos(Tela).ConfereGravacao(); }},
          {"cdsInsumosConsumidos", "FK_GradeProduto.OnChange", [](T& Tela) { Insumos(Tela).ProdutoEscolhido(); }},
          {"cdsInsumosConsumidos", "EntradaSaida.OnChange", [](T& Tela) { Insumos(Tela).DirecaoMudou(); }},
          {"cdsInsumosConsumidos", "AfterScroll", [](T& Tela) { Insumos(Tela).HabilitaControles(); }},
          {"cdsInsumosConsumidos", "AfterPost", [](T& Tela) { Insumos(Tela).HabilitaControles(); }},
          {"DBEDQuantidade", "OnEnter", [](T& Tela) { Insumos(Tela).QuantidadeEntrou(); }},
          {"DBEDQuantidade", "OnExit", [](T& Tela) { Insumos(Tela).QuantidadeSaiu(); }},
          {"BtnLotes", "OnClick", [](T& Tela) { Insumos(Tela).Lotes(); }},
          {"BtnNumeroSerie", "OnClick", [](T& Tela) { Insumos(Tela).NumerosSerie(); }},
          {"BtnNotaCompra", "OnClick", [](T& Tela) { Insumos(Tela).AbreNota(); }},
          {"TCadInsumosConsumidosOP", "OnShow", [](T& Tela) { Insumos(Tela).Escolha().CaixaOrdem().SetFocus(); }}};
}

}  // namespace

// CalcValorTotalItem is a calculated field fed by ValorDoInsumo, so it follows price, quantity and
// direction and isn't typed. The class name used for the OnShow event above has to match Classe
// here.
extern const DefinicaoTela CadInsumosConsumidosOP{
    .Classe = "TCadInsumosConsumidosOP",
    .Caption = "Insumos Consumidos na Ordem de Produção",
    .Rotina = "AbreCadInsumosConsumidosOP",
    .Argumentos = "",
    .Modulo = "DMCadInsumosConsumidosOP",
    .Provedor = "dspInsumosConsumidos",
    .DataSet = "cdsInsumosConsumidos",
    .Barra = {.Nome = "TBarInsumosConsumidos", .Generator = "G_InsumosConsumidos"},
    .Campos = {CT::Obrigatorio(CT::Data("Data", "Data")),
               CT::Opcoes("EntradaSaida", "E/S", {{"Entrada", "E"}, {"Saída", "S"}}, true, true),
               CT::Lookup("FK_GradeProduto", "Produto", "GradeProdutos", true),
               CT::Texto("CodigoUnidade", "Unid", 6, true),
               CT::Obrigatorio(CT::Numero("Quantidade", "Quantidade", "999.999.999,999999")),
               CT::Numero("PrecoCusto", "Preço Custo", "999.999.999,999999", true),
               CT::Numero("CalcValorTotalItem", "Valor Total", "999.999.999,99", true),
               CT::Texto("CodigoNota", "Nota de Compra", 20, false, 10)},
    .Colunas = {{.Campo = "Data", .Titulo = "Data", .Largura = 10},
                {.Campo = "CodigoProduto", .Titulo = "Código Produto", .Largura = 14},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 36},
                {.Campo = "EntradaSaida", .Titulo = "E/S", .Largura = 4},
                {.Campo = "CodigoUnidade", .Titulo = "Unid", .Largura = 6},
                {.Campo = "Quantidade", .Titulo = "Quantidade", .Largura = 12},
                {.Campo = "PrecoCusto", .Titulo = "Preço Custo", .Largura = 12},
                {.Campo = "CalcValorTotalItem", .Titulo = "Valor Total", .Largura = 12}},
    .Botoes = {{"BtnLotes", "Lotes"}, {"BtnNumeroSerie", "Nº Série"}, {"BtnNotaCompra", "Nota de Compra"}},
    .Eventos = EventosDosInsumos(),
    .Fabrica = [](TComponent* Dono) -> TTelaGenerica* { return new TCadInsumosConsumidosOP(Dono); },
    .Abertura =
        [](TComponent* Dono, const std::vector<int>&) {
          // Reloaded before the form is built, so the stocks that EstoqueDoInsumo reads are those
          // of the current configuration.
          RecarregaConfiguracaoLoja();
          // The pointer frees the form when the modal display ends, and also when Abre fails and
          // nothing is shown.
          std::unique_ptr<TTelaGenerica> Tela(new TCadInsumosConsumidosOP(Dono));
          if (!Tela->Abre(0)) return 0;
          ExibeModal(*Tela);
          return 0;
        },
    .Calculados = {{.Campo = "CalcValorTotalItem", .Tipo = TFieldType::ftBCD, .Tamanho = 2, .Calcula = ValorDoInsumo}},
};
