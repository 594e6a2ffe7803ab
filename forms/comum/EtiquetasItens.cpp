/*
 * Supplies what label forms share: the label columns, the editors over the current label, the
 * layout chooser, a grid's marking keys and buttons, and the arithmetic of splitting an item into
 * labels. EtiquetasAoMarcarItem tells how many labels an item gets, NovaEtiquetaItem what the next
 * one holds given the sums already on the item's labels, and CalculadosEtiqueta turns the current
 * label into the generator's values. The column names defined by CamposEtiquetaItem are repeated
 * as plain strings in the editors, the copy list and the generator's values, so a renamed column
 * must change in all of them.
 */
#include "forms/comum/EtiquetasItens.h"

#include <algorithm>
#include <string>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/Lookups.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

// DoItem is a copy, so the caller's list stays as it was; the label columns go after whatever it
// holds.
TFieldDefs CamposEtiquetaItem(TFieldDefs DoItem) {
  DoItem.insert(DoItem.end(),
                {{.Name = "NumeroDaEtiqueta", .DataType = TFieldType::ftInteger},
                 {.Name = "QuantidadeNaEtiqueta", .DataType = TFieldType::ftBCD, .Size = 6, .Precision = 18},
                 {.Name = "PesoBrutoEtiqueta", .DataType = TFieldType::ftBCD, .Size = 3, .Precision = 18},
                 {.Name = "PesoLiquidoEtiqueta", .DataType = TFieldType::ftBCD, .Size = 3, .Precision = 18},
                 {.Name = "ObservacaoEtiqueta", .DataType = TFieldType::ftString, .Size = 30},
                 {.Name = "DataEtiqueta", .DataType = TFieldType::ftDate},
                 {.Name = "CodigoEmbalagem", .DataType = TFieldType::ftString, .Size = 30}});
  return DoItem;
}

TButton* PoeCamposEtiqueta(TComponent& Dono, TDisposicao& D, TDataSource& Fonte, int Decimais,
                           std::function<void()> Copia) {
  const auto Numero = [&](const char* Nome, const char* Campo, const char* Rotulo, const std::string& Mascara) {
    auto* E = new TKvDbEditNum(&Dono);
    E->SetName(Nome);
    E->AtribuiPicture(Mascara);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Campo);
    D.Campo(Rotulo, *E, 110);
  };
  Numero("DBENumeroDaEtiqueta", "NumeroDaEtiqueta", "Etiqueta", "999999");
  // Decimais shapes only the editor's mask; the column itself is defined with 6 decimals.
  Numero("DBEQuantidadeNaEtiqueta", "QuantidadeNaEtiqueta", "Quantidade", MascaraNumerica(14, Decimais));
  D.Linha();
  Numero("DBEPesoBrutoEtiqueta", "PesoBrutoEtiqueta", "Peso Bruto", MascaraNumerica(14, 3));
  Numero("DBEPesoLiquidoEtiqueta", "PesoLiquidoEtiqueta", "Peso Líquido", MascaraNumerica(14, 3));
  const auto Texto = [&](const char* Nome, const char* Campo, const char* Rotulo) {
    auto* E = new TKvDbEditChar(&Dono);
    E->SetName(Nome);
    // The same 30 as the Size of the two text columns this lambda serves; change them together.
    E->SetMaxLength(30);
    E->AtribuiDataSource(&Fonte);
    E->AtribuiDataField(Campo);
    D.Linha().Campo(Rotulo, *E, 220);
  };
  Texto("DBEObservacaoEtiqueta", "ObservacaoEtiqueta", "Observação");
  auto* Data = new TKvDbEditDate(&Dono);
  Data->SetName("DBEDataEtiqueta");
  Data->AtribuiDataSource(&Fonte);
  Data->AtribuiDataField("DataEtiqueta");
  D.Linha().Campo("Data", *Data, 90);
  Texto("DBECodigoEmbalagem", "CodigoEmbalagem", "Código da Embalagem");
  // The :: is needed because the variable being declared hides the function of the same name in
  // its own initializer.
  TButton* Botao = ::Botao(Dono, "BtnCopiaEtiqueta", "Copia Etiqueta", [Copia](TComponent*) { Copia(); });
  D.Linha().Campo("", *Botao, 130);
  return Botao;
}

// The combo gets no data source here, so the chosen layout is read from the combo itself, as
// ChaveEscolhida does, and not from a field.
TConfiguracaoEtiquetas PoeConfiguracaoEtiquetas(TComponent& Dono, TDisposicao& D, const std::string& Lookup) {
  auto* Configuracao = new TKvDbLookupComboBox(&Dono);
  Configuracao->SetName("DbLCBConfiguracaoEtiquetas");
  D.Campo("Configuração de Etiqueta", *Configuracao, 90);
  auto* Descricao = Cria<TEdit>(Dono, "ECConfiguracaoEtiquetas");
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, 300);
  Configuracao->AtribuiEditAssociado(Descricao);
  ConfiguraLookup(*Configuracao, ProcuraLookup(Lookup));
  Configuracao->Kovra()->SetObrigatorio(true);
  // Must come after ConfiguraLookup, which installs its own handler on the extra button and would
  // replace this one.
  LigaCadastroConfiguracaoEtiqueta(*Configuracao);
  auto* Saltar = new TKvEditNum(&Dono);
  Saltar->SetName("EdSaltar");
  Saltar->AtribuiPicture("999");
  D.Linha().Campo("Etiquetas a Saltar no Inicio", *Saltar, 50);
  return {Configuracao, Saltar};
}

// Replaces the grid's three handlers instead of chaining them, so a handler set earlier on the
// grid is lost. Marca, MarcaTodos and Marcado must be given, since calling an empty std::function
// throws; Altera may be empty as long as no fourth button is asked for.
void LigaMarcasGrade(TComponent& Dono, TKvDbGrid& Grade, TDisposicao& D, TMarcasGrade M,
                     const std::vector<std::pair<const char*, const char*>>& Botoes) {
  Grade.OnDestacaLinha = [Marcado = M.Marcado](TComponent*, bool& Destaca) { Destaca = Marcado(); };
  Grade.OnKeyDown = [M](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_SPACE)
      M.Marca();
    else if (Key == Teclas::VK_ADD)
      M.MarcaTodos(true);
    else if (Key == Teclas::VK_SUBTRACT)
      M.MarcaTodos(false);
    else if (Key == Teclas::VK_RETURN && M.Altera)
      M.Altera();
    else
      return;
    // Reached only by a key that ran an action, and marks it as consumed. The other keys, Enter
    // without Altera among them, left by the return above with Key unchanged.
    Key = 0;
  };
  Grade.OnDblClick = [Marca = M.Marca](TComponent*) { Marca(); };
  // Paired with Botoes by position: three pairs give mark, mark all and unmark all, 180, 150 and
  // 150 wide, and a fourth gives Altera, 190 wide. Pairs beyond the fourth are ignored.
  const std::function<void()> Acoes[] = {M.Marca, [M] { M.MarcaTodos(true); }, [M] { M.MarcaTodos(false); }, M.Altera};
  const int Larguras[] = {180, 150, 150, 190};
  D.Linha();
  for (size_t I = 0; I < Botoes.size() && I < std::size(Acoes); ++I)
    D.Campo("", *Botao(Dono, Botoes[I].first, Botoes[I].second, [Acao = Acoes[I]](TComponent*) { Acao(); }),
            Larguras[I]);
}

// Every label column but NumeroDaEtiqueta, so a copy does not take the number of the label it came
// from.
const std::vector<const char*>& CamposCopiadosEtiqueta() {
  static const std::vector<const char*> Campos{"QuantidadeNaEtiqueta", "PesoBrutoEtiqueta",  "PesoLiquidoEtiqueta",
                                               "DataEtiqueta",         "ObservacaoEtiqueta", "CodigoEmbalagem"};
  return Campos;
}

// Reads the dataset's current row, so E must be positioned on the label to print. Quantity,
// weights and date go as typed values; the number, the total and the texts go as text.
std::vector<TCampoCalculado> CalculadosEtiqueta(const TClientDataSet& E, int Total) {
  return {{"QuantidadeNaEtiqueta", E.FieldByName("QuantidadeNaEtiqueta").Value()},
          {"ObservacaoEtiqueta", TValor::Texto(E.FieldByName("ObservacaoEtiqueta").AsString())},
          {"NumeroDaEtiqueta", TValor::Texto(E.FieldByName("NumeroDaEtiqueta").AsString())},
          {"NumeroTotalEtiquetas", TValor::Texto(std::to_string(Total))},
          {"PesoBrutoEtiqueta", E.FieldByName("PesoBrutoEtiqueta").Value()},
          {"PesoLiquidoEtiqueta", E.FieldByName("PesoLiquidoEtiqueta").Value()},
          {"DataEtiqueta", E.FieldByName("DataEtiqueta").Value()},
          {"CodigoEmbalagem", TValor::Texto(E.FieldByName("CodigoEmbalagem").AsString())}};
}

int EtiquetasAoMarcarItem(const TDecimal& Quantidade, bool PelaQuantidade) {
  // Also covers fractions below one: 0.5 still gives one label.
  if (!PelaQuantidade || Quantidade < TDecimal(1, 0)) return 1;
  int64_t Inteiro = Quantidade.Unidades();
  // Drops the decimals one digit at a time, truncating without rounding: 2.75 held as 275 units at
  // scale 2 goes 275, 27, 2, so two labels.
  for (int D = 0; D < Quantidade.Escala(); ++D) Inteiro /= 10;
  return static_cast<int>(Inteiro);
}

namespace {

// What the labels have not yet taken, held at zero when they exceed the item: 10 with 4 taken
// leaves 6, 10 with 12 taken leaves 0.
TDecimal RestanteEtiqueta(const TDecimal& Item, const TDecimal& Lancado) {
  if (Lancado >= Item) return {};
  TDecimal Resto = Item;
  return Resto -= Lancado;
}

}  // namespace

// With PelaQuantidade only the quantity is cut to 1; the weights are still all that is left. An
// item of 3 units and 9 kg whose labels hold 2 units and 6 kg gives a label of 1 unit and 3 kg;
// once they hold 3 units and 9 kg, the next label gets zeros.
TValoresEtiqueta NovaEtiquetaItem(const TValoresEtiqueta& Item, const TValoresEtiqueta& Lancado, bool PelaQuantidade) {
  const TDecimal Quantidade = RestanteEtiqueta(Item.Quantidade, Lancado.Quantidade);
  return {.Quantidade = PelaQuantidade && !Quantidade.EhZero() ? TDecimal(1, 0) : Quantidade,
          .PesoBruto = RestanteEtiqueta(Item.PesoBruto, Lancado.PesoBruto),
          .PesoLiquido = RestanteEtiqueta(Item.PesoLiquido, Lancado.PesoLiquido)};
}
