/*
 * Lets the user pick a document, mark its items and print numbered labels for them. Pesquisa opens
 * cdsItens for the chosen document and empties cdsEtiquetas, an in-memory set that holds the
 * labels of all items together. A filter on cdsEtiquetas follows the current row of cdsItens, so
 * counting, adding or numbering labels concerns the current item, and cdsItens must be on the
 * right row first. Marking an item makes its labels, posting or deleting a label writes the count
 * back to the item, and Imprime hands the marked items' labels to the generator. Cancela drops it
 * all and reopens the selection.
 */
#include "forms/comum/EmissaoEtiquetasItens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/KvPrinter.h"
#include "Lib/printing/LibDMGeradorEtiquetas.h"
#include "forms/comum/CamposTela.h"
#include "forms/comum/EtiquetasItens.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Numero.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

// The labels of the current item (the filtered rows) summed, counted, or the highest number.
TValoresEtiqueta LancadoNasEtiquetas(TKvClientDataSet& Etiquetas, int& Total, int& Maior) {
  // The rows are walked in a copy, so the cursor of Etiquetas stays where it is; NovaEtiqueta
  // calls this in the middle of an insert, which moving the real cursor would disturb. Labels 1
  // and 2 with quantities 4 and 3 give Total 2, Maior 2 and a summed quantity of 7.
  TClientDataSet Linhas;
  Etiquetas.CopiaDadosPara(Linhas, true);
  TValoresEtiqueta Soma;
  Total = Maior = 0;
  for (Linhas.First(); !Linhas.Eof(); Linhas.Next()) {
    const int Numero = Linhas.FieldByName("NumeroDaEtiqueta").AsInteger();
    if (Numero == 0) continue;  // the one being made
    ++Total;
    Maior = std::max(Maior, Numero);
    Soma.Quantidade += Linhas.FieldByName("QuantidadeNaEtiqueta").AsBCD();
    Soma.PesoBruto += Linhas.FieldByName("PesoBrutoEtiqueta").AsBCD();
    Soma.PesoLiquido += Linhas.FieldByName("PesoLiquidoEtiqueta").AsBCD();
  }
  return Soma;
}

}  // namespace

// FDocumento is a copy, but its char pointers still point at the caller's strings, which must
// outlive the form. The store's setting is read once here, so a change to it reaches only forms
// opened later.
TEmissaoEtiquetasItens::TEmissaoEtiquetasItens(TComponent* Dono, const DefinicaoTela& Definicao,
                                               const TDocumentoEtiquetas& Documento)
    : TTelaGenerica(Dono, Definicao),
      FDocumento(Documento),
      FCriaPelaQuantidade(CampoConfiguracaoLoja("CriaEtiquetasPelaQtde").AsString() == "S") {
  cdsItens.RemoteServer = &Modulo();
  cdsItens.ProviderName = FDocumento.ProvedorItens;
  // The mark and the label count are internal calculated fields: they live in the client dataset's
  // rows and do not come from the provider. They are defined before the dataset is first opened.
  cdsItens.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsItens.CriaCampo("CalcTotalEtiquetas", TFieldType::ftInteger, TFieldKind::fkInternalCalc);
  cdsItens.AfterScroll = [this](TClientDataSet&) { FiltraEtiquetas(); };
  // The item's number is added to the common label fields; it is what ties a label to its item and
  // what the filter compares.
  cdsEtiquetas.FieldDefs = CamposEtiquetaItem({{.Name = FDocumento.CampoItem, .DataType = TFieldType::ftInteger}});
  // Reached by the toolbar's insert. AcrescentaEtiqueta and CopiaEtiqueta raise FCriando around
  // their own Append because they fill the record themselves.
  cdsEtiquetas.OnNewRecord = [this](TClientDataSet&) {
    if (!FCriando) NovaEtiqueta(0);
  };
  cdsEtiquetas.AfterPost = [this](TClientDataSet&) { AtualizaTotal(); };
  cdsEtiquetas.AfterDelete = [this](TClientDataSet&) { AtualizaTotal(); };
  dsItens.SetDataSet(&cdsItens);
  dsEtiquetas.SetDataSet(&cdsEtiquetas);
  BtnPesquisa = &ComponenteDaTela("BtnConfirma");
  BtnPesquisa->SetCaption("Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  BtnCancela = &ComponenteDaTela("BtnCancela");
  // Esc too: the items dropped while they are open, else "Sair".
  BtnCancela->OnClick = [this](TComponent*) {
    if (cdsItens.Active())
      Cancela();
    else
      Close();
  };
  BtnImprime = &ComponenteDaTela("BtnImprime");
  BtnImprime->OnClick = [this](TComponent*) { Imprime(); };
  BtnSair = &ComponenteDaTela("BtnSair");
  BtnSair->OnClick = [this](TComponent*) { Close(); };
  // The footer comes first because CriaDados adds the height of PRodape to the form's.
  CriaRodape();
  CriaDados();
  OnShow = [this](TComponent*) {
    BarEtiquetas->ModoConsulta();
    // ValorInicial is virtual, so it is called when the form shows and not in the constructor,
    // where a derived class's override would not be reached yet.
    if (const int Valor = ValorInicial(); Valor != 0)
      DataSet().FieldByName(FDocumento.CampoInicial).SetAsInteger(Valor);
    FocusControl(ControleDoCampo(FDocumento.CampoInicial));
  };
}

// Members are destroyed before the base class, and cdsEtiquetas before cdsItens, the reverse of
// their declaration. The controls and handlers are therefore unhooked first: a late scroll of
// cdsItens would otherwise run FiltraEtiquetas on a label set already gone.
TEmissaoEtiquetasItens::~TEmissaoEtiquetasItens() {
  for (TKvDbGrid* G : {DBGItens, DBGEtiquetas}) G->SetDataSource(nullptr);
  BarEtiquetas->SetDataSet(nullptr);
  cdsItens.AfterScroll = nullptr;
  cdsEtiquetas.AfterPost = cdsEtiquetas.AfterDelete = nullptr;
}

void TEmissaoEtiquetasItens::CriaRodape() {
  auto* P = CriaEm<TPanel>(*this, *this, "PRodape");
  P->SetAlign(alBottom);
  TDisposicao D(*P, 170);
  const TConfiguracaoEtiquetas Configuracao = PoeConfiguracaoEtiquetas(*this, D, FDocumento.LookupConfiguracao);
  DbLCBConfiguracaoEtiquetas = Configuracao.Configuracao;
  EdSaltar = Configuracao.Saltar;
  P->SetHeight(D.Altura());
}

void TEmissaoEtiquetasItens::CriaDados() {
  // The selection over the items and labels, the buttons and the footer under them.
  const int AlturaSelecao = PanelDados().Height();
  PanelDados().SetAlign(alTop);
  PanelDados().SetHeight(AlturaSelecao);
  const int Largura = std::max(ClientWidth(), 760);
  SetClientWidth(Largura);
  PDados = CriaEm<TPanel>(*this, *this, "PDados");
  PDados->SetAlign(alClient);
  // Disabled until Pesquisa has opened the items. This panel and the selection panel take turns,
  // so the document cannot be changed under its labels.
  PDados->SetEnabled(false);
  TDisposicao D(*PDados, 0);
  DBGItens = new TKvDbGrid(this);
  DBGItens->SetName("DBGItens");
  DBGItens->SetHeight(110);
  DBGItens->SetDataSource(&dsItens);
  std::vector<DefinicaoColuna> Colunas = FDocumento.Colunas;
  // The default grid. The weight columns go in only with DoItem, the one case in which
  // NovaEtiqueta reads PesoBruto and PesoLiquido from the items; the label count stays last.
  if (Colunas.empty()) {
    Colunas = {{.Campo = FDocumento.CampoItem, .Titulo = "Item", .Largura = 4},
               {.Campo = "CodigoProduto", .Titulo = "Produto", .Largura = 14},
               {.Campo = FDocumento.CampoDescricao, .Titulo = "Descrição", .Largura = 40},
               {.Campo = FDocumento.CampoQuantidade, .Titulo = "Quantidade", .Largura = 12}};
    if (FDocumento.Pesos == TPesosNovaEtiqueta::DoItem)
      Colunas.insert(Colunas.end(), {{.Campo = "PesoBruto", .Titulo = "Peso Bruto", .Largura = 10},
                                     {.Campo = "PesoLiquido", .Titulo = "Peso Líquido", .Largura = 10}});
    Colunas.push_back({.Campo = "CalcTotalEtiquetas", .Titulo = "Etiquetas", .Largura = 6});
  }
  PoeColunas(*DBGItens, Colunas);
  D.Campo("", *DBGItens, Largura - 16);
  LigaMarcasGrade(*this, *DBGItens, D,
                  {.Marca = [this] { MarcaItem(); },
                   .MarcaTodos = [this](bool Marca) { MarcaTodosItens(Marca); },
                   .Marcado = [this] { return ItemMarcado(); }},
                  {{"BtnMarcaItem", "[ Espaço ] Marca/Desmarca"},
                   {"BtnMarcaTodos", "[ + ] Marca Todos"},
                   {"BtnDesmarcaTodos", "[ - ] Desmarca Todos"}});
  auto* Etiquetas = CriaEm<TPanel>(*this, *PDados, "PEtiquetas");
  CriaEtiquetas(*Etiquetas, Largura - 16);
  D.Linha().Campo("", *Etiquetas, Largura - 16);
  const int AlturaDados = D.Altura();
  SetClientHeight(AlturaSelecao + AlturaDados + ComponenteDaTela("PRodape").Height() +
                  ComponenteDaTela("PanelBotoes").Height());
}

void TEmissaoEtiquetasItens::CriaEtiquetas(TWinControl& Pai, int Largura) {
  BarEtiquetas = CriaBarraDetalhe(*this, Pai, "Etiquetas");
  BarEtiquetas->SetBounds(0, 0, 190, 30);
  BarEtiquetas->ArrumaBotoes();
  BarEtiquetas->SetDataSet(&cdsEtiquetas);
  // Copying starts from a posted label, so the button is off while one is being edited.
  // CopiaEtiqueta checks the same condition itself.
  BarEtiquetas->OnAfterModoEdicao = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(false); };
  BarEtiquetas->OnAfterModoConsulta = [this](TComponent*) { BtnCopiaEtiqueta->SetEnabled(true); };
  auto* Campos = CriaEm<TPanel>(*this, Pai, "PCamposEtiqueta");
  TDisposicao D(*Campos, 110);
  BtnCopiaEtiqueta = PoeCamposEtiqueta(*this, D, dsEtiquetas, DecimaisQtdeSaidaLoja(), [this] { CopiaEtiqueta(); });
  // PoeCamposEtiqueta has to run first, since it makes this control. The number is read-only
  // because NovaEtiqueta and CopiaEtiqueta assign it from the item's highest one.
  dynamic_cast<TKvDbEditNum&>(*FindComponent("DBENumeroDaEtiqueta")).AtribuiReadOnly(true);
  Campos->SetBounds(0, BarEtiquetas->Height() + 4, Largura, D.Altura());
  DBGEtiquetas = CriaEm<TKvDbGrid>(*this, Pai, "DBGEtiquetas");
  DBGEtiquetas->SetDataSource(&dsEtiquetas);
  PoeColunas(*DBGEtiquetas, {{.Campo = "NumeroDaEtiqueta", .Titulo = "Etiqueta", .Largura = 6},
                             {.Campo = "QuantidadeNaEtiqueta", .Titulo = "Quantidade", .Largura = 12},
                             {.Campo = "PesoBrutoEtiqueta", .Titulo = "Peso Bruto", .Largura = 10},
                             {.Campo = "PesoLiquidoEtiqueta", .Titulo = "Peso Líquido", .Largura = 10},
                             {.Campo = "ObservacaoEtiqueta", .Titulo = "Observação", .Largura = 20},
                             {.Campo = "DataEtiqueta", .Titulo = "Data", .Largura = 10},
                             {.Campo = "CodigoEmbalagem", .Titulo = "Embalagem", .Largura = 14}});
  DBGEtiquetas->SetBounds(0, Campos->Top() + Campos->Height() + 4, Largura, 100);
  BarEtiquetas->SetGrid(DBGEtiquetas);
  Pai.SetHeight(DBGEtiquetas->Top() + DBGEtiquetas->Height() + 4);
}

void TEmissaoEtiquetasItens::Pesquisa() {
  if (!ValidaCamposObrigatorios(PanelDados())) return;
  TKvClientDataSet& Selecao = DataSet();
  // A value still being typed is posted first, so the document's key read below comes from the
  // finished record.
  if (Selecao.State() != TDataSetState::dsBrowse) Selecao.Post();
  PanelDados().SetEnabled(false);
  PDados->SetEnabled(true);
  // Closing and recreating the set drops the labels of the previous document. It is done before
  // the items open, so that scrolling them finds an active, empty set to filter.
  cdsEtiquetas.Close();
  cdsEtiquetas.CreateDataSet();
  cdsItens.Close();
  // The parameters are fetched from the provider before one is looked up by name.
  cdsItens.FetchParams();
  cdsItens.Params.ParamByName(FDocumento.ParametroDocumento).Value =
      TValor::Inteiro32(Selecao.FieldByName(FDocumento.CampoDocumento).AsInteger());
  cdsItens.Abre();
  cdsItens.SetIndexFieldNames(FDocumento.CampoItem);
  const int Decimais = DecimaisQtdeSaidaLoja();
  // The item's quantity may use the entry decimals, while a label's quantity uses the exit ones,
  // as its edit field does.
  cdsItens.FieldByName(FDocumento.CampoQuantidade).DisplayFormat = FormatoDecimais(
      FDocumento.QuantidadeDeEntrada ? CampoConfiguracaoLoja("CasasDecimaisQtdeEntrada").AsInteger() : Decimais);
  cdsEtiquetas.FieldByName("QuantidadeNaEtiqueta").DisplayFormat = FormatoDecimais(Decimais);
  for (const char* Peso : {"PesoBrutoEtiqueta", "PesoLiquidoEtiqueta"})
    cdsEtiquetas.FieldByName(Peso).DisplayFormat = FormatoDecimais(3);
  cdsItens.First();
  FiltraEtiquetas();
  BarEtiquetas->ModoConsulta();
  FocusControl(DBGItens);
}

// Runs when cdsItens scrolls, and directly where the filter must be current without a scroll. On
// item 3 the filter compares CampoItem with 3; with no items open or listed it compares with 0.
// While the label set is closed it does nothing.
void TEmissaoEtiquetasItens::FiltraEtiquetas() {
  if (!cdsEtiquetas.Active()) return;
  const bool TemItem = cdsItens.Active() && !cdsItens.IsEmpty();
  cdsEtiquetas.SetFilter(std::string(FDocumento.CampoItem) + " = " +
                         std::to_string(TemItem ? cdsItens.FieldByName(FDocumento.CampoItem).AsInteger() : 0));
  cdsEtiquetas.SetFiltered(true);
}

bool TEmissaoEtiquetasItens::ItemMarcado() const {
  return cdsItens.Active() && !cdsItens.IsEmpty() && cdsItens.FieldByName("CalcMarcado").AsString() == "X";
}

void TEmissaoEtiquetasItens::MarcaItem() {
  if (cdsItens.Active() && !cdsItens.IsEmpty()) MarcaItemAtual(!ItemMarcado());
}

void TEmissaoEtiquetasItens::MarcaTodosItens(bool Marca) {
  if (!cdsItens.Active()) return;
  // The loop moves the cursor, and the labels' filter with it, so the user's row is restored at
  // the end. A position of 0 or less is not restored.
  const int Posicao = cdsItens.RecNo();
  for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) MarcaItemAtual(Marca);
  if (Posicao > 0) cdsItens.SetRecNo(Posicao);
}

// A row without an item (a document with none) is never marked; marking
// again an item that has labels keeps them.
void TEmissaoEtiquetasItens::MarcaItemAtual(bool Marca) {
  if (cdsItens.FieldByName("Pk").IsNull()) return;
  // A label left half edited is cancelled before the filter and the mark change, or the deletions
  // and insertions below would meet a pending record.
  if (BarEtiquetas->EditandoItem()) cdsEtiquetas.Cancel();
  FiltraEtiquetas();
  cdsItens.MarcaLinha(Marca, "CalcMarcado", "X", " ");
  if (!Marca) {
    // The filter leaves only this item's labels in view, so emptying the set does not touch those
    // of other items. Deleting one runs AtualizaTotal, which brings the item's count down to 0.
    while (!cdsEtiquetas.IsEmpty()) {
      cdsEtiquetas.First();
      cdsEtiquetas.Delete();
    }
    return;
  }
  if (!cdsEtiquetas.IsEmpty()) return;
  // The number of labels depends on the item's quantity and the store's setting. The item has none
  // at this point, so numbering starts at 1; a total of 0 marks the item without making labels.
  const int Total =
      EtiquetasAoMarcarItem(cdsItens.FieldByName(FDocumento.CampoQuantidade).AsBCD(), FCriaPelaQuantidade);
  for (int N = 1; N <= Total; ++N) AcrescentaEtiqueta(N);
}

void TEmissaoEtiquetasItens::AcrescentaEtiqueta(int Numero) {
  // Append fires OnNewRecord, which would number and fill the record as a toolbar insert. The flag
  // is up only for that call, and NovaEtiqueta then fills the record once with the given number.
  FCriando = true;
  cdsEtiquetas.Append();
  FCriando = false;
  NovaEtiqueta(Numero);
  cdsEtiquetas.Post();
}

// Numero 0: the toolbar's insert, numbered after the item's last label.
void TEmissaoEtiquetasItens::NovaEtiqueta(int Numero) {
  // The record being filled has no number yet and is left out of the sums. With labels 1 and 3
  // left after 2 was deleted, Maior is 3 and the new one becomes 4, so gaps are not filled.
  int Total = 0, Maior = 0;
  const TValoresEtiqueta Lancado = LancadoNasEtiquetas(cdsEtiquetas, Total, Maior);
  TValoresEtiqueta Item{.Quantidade = cdsItens.FieldByName(FDocumento.CampoQuantidade).AsBCD()};
  if (FDocumento.Pesos == TPesosNovaEtiqueta::DoItem) {
    Item.PesoBruto = cdsItens.FieldByName("PesoBruto").AsBCD();
    Item.PesoLiquido = cdsItens.FieldByName("PesoLiquido").AsBCD();
  }
  TValoresEtiqueta Nova = NovaEtiquetaItem(Item, Lancado, FCriaPelaQuantidade);
  // Lancados replaces whatever weights were worked out with the sums so far: labels of 2.5 and 1.5
  // gross give the new one 4.0. With Zero, the item's weights are not read at all.
  if (FDocumento.Pesos == TPesosNovaEtiqueta::Lancados) {
    Nova.PesoBruto = Lancado.PesoBruto;
    Nova.PesoLiquido = Lancado.PesoLiquido;
  }
  TClientDataSet& E = cdsEtiquetas;
  E.FieldByName(FDocumento.CampoItem).SetAsInteger(cdsItens.FieldByName(FDocumento.CampoItem).AsInteger());
  E.FieldByName("NumeroDaEtiqueta").SetAsInteger(Numero == 0 ? Maior + 1 : Numero);
  E.FieldByName("QuantidadeNaEtiqueta").SetAsBCD(Nova.Quantidade);
  E.FieldByName("PesoBrutoEtiqueta").SetAsBCD(Nova.PesoBruto);
  E.FieldByName("PesoLiquidoEtiqueta").SetAsBCD(Nova.PesoLiquido);
}

int TEmissaoEtiquetasItens::TotalEtiquetas() const {
  int Total = 0, Maior = 0;
  // The cast is there because the helper takes a non-const reference; only the count is used here,
  // and the sums are dropped.
  LancadoNasEtiquetas(const_cast<TKvClientDataSet&>(cdsEtiquetas), Total, Maior);
  return Total;
}

// Runs after a label is posted or deleted. The count covers the filtered labels and goes to the
// current item's row, so the two must belong together. The post leaves the count in memory only.
void TEmissaoEtiquetasItens::AtualizaTotal() {
  if (!cdsItens.Active() || cdsItens.IsEmpty()) return;
  cdsItens.Edit();
  cdsItens.FieldByName("CalcTotalEtiquetas").SetAsInteger(TotalEtiquetas());
  cdsItens.Post();
}

void TEmissaoEtiquetasItens::CopiaEtiqueta() {
  if (!cdsEtiquetas.Active() || cdsEtiquetas.IsEmpty() || BarEtiquetas->EditandoItem()) return;
  // The routine shows a prompt and leaves the typed text in the last entry; a result of 0 ends the
  // copy. Text that is not a number counts as 0, and a fraction is cut, so 2.7 makes 2 copies.
  // Zero or a negative number makes none.
  std::vector<TValorRotina> Valores{std::string("Qtde Etiquetas a Criar"), 0, std::string("0"), std::string("0")};
  if (AbreRotinaNomeadaValores("AbreAlteraValor", this, Valores) == 0) return;
  const int Quantidade = static_cast<int>(TentaLeReal(std::get<std::string>(Valores.at(3))).value_or(0));
  TClientDataSet& E = cdsEtiquetas;
  const std::vector<const char*>& Campos = CamposCopiadosEtiqueta();
  std::vector<TValor> Copiados;
  // The values are taken before the first Append, which moves the current record away from the
  // label being copied.
  for (const char* C : Campos) Copiados.push_back(E.FieldByName(C).Value());
  int Total = 0, Maior = 0;
  LancadoNasEtiquetas(cdsEtiquetas, Total, Maior);
  // Maior was read once, so with 3 as the highest number two copies become 4 and 5. NovaEtiqueta
  // is skipped here: the copied fields are written as they were, not worked out from the item.
  for (int I = 1; I <= Quantidade; ++I) {
    FCriando = true;
    E.Append();
    FCriando = false;
    E.FieldByName(FDocumento.CampoItem).SetAsInteger(cdsItens.FieldByName(FDocumento.CampoItem).AsInteger());
    E.FieldByName("NumeroDaEtiqueta").SetAsInteger(Maior + I);
    for (size_t C = 0; C < Campos.size(); ++C) E.FieldByName(Campos[C]).SetValue(Copiados[C]);
    E.Post();
  }
}

void TEmissaoEtiquetasItens::Imprime() {
  if (!ValidaCamposObrigatorios(*this)) return;
  if (!cdsItens.Active()) return;
  bool TemEtiquetas = false;
  const int Posicao = cdsItens.RecNo();
  // Looks for one marked item with labels and stops there. ItemMarcado and TotalEtiquetas both
  // read the current item, which the scroll has just filtered for.
  for (cdsItens.First(); !cdsItens.Eof() && !TemEtiquetas; cdsItens.Next())
    TemEtiquetas = ItemMarcado() && TotalEtiquetas() > 0;
  if (!TemEtiquetas) {
    // Only this exit puts the user's row back; after printing, both sets go to their first row.
    if (Posicao > 0) cdsItens.SetRecNo(Posicao);
    Mensagem(FDocumento.SemEtiquetas, 1);
    return;
  }
  TDMGeradorEtiquetas& Gerador = ObtemGeradorEtiquetas();
  Gerador.SelecionaConfiguracao(ChaveEscolhida(*DbLCBConfiguracaoEtiquetas));
  Gerador.EtiquetasSaltar = static_cast<int>(EdSaltar->LeAsInteger());
  // Sorts by item and then by label number, so both fields must be among the values handed over
  // with a label.
  Gerador.CamposOrdenacao = std::string(FDocumento.CampoItem) + ";NumeroDaEtiqueta";
  ObtemImpressora().ArquivoSaida.clear();
  ExecutaAguardandoMetodo(this, "Gerando Etiquetas", [&] {
    for (cdsItens.First(); !cdsItens.Eof(); cdsItens.Next()) {
      if (!ItemMarcado()) continue;
      // Counted once per item, before its labels are walked, and passed with each of them. Moving
      // cdsItens has already filtered cdsEtiquetas to this item.
      const int Total = TotalEtiquetas();
      const int Item = cdsItens.FieldByName("Pk").AsInteger();
      for (cdsEtiquetas.First(); !cdsEtiquetas.Eof(); cdsEtiquetas.Next()) {
        // The label's item too, which the buffer is ordered by.
        std::vector<TCampoCalculado> Calculados = CalculadosEtiqueta(cdsEtiquetas, Total);
        Calculados.push_back({FDocumento.CampoItem, cdsEtiquetas.FieldByName(FDocumento.CampoItem).Value()});
        Gerador.AdicionaEtiqueta(Item, 1, Calculados);
      }
    }
  });
  cdsItens.First();
  cdsEtiquetas.First();
  Gerador.ImprimeEtiquetas(true);
}

void TEmissaoEtiquetasItens::Cancela() {
  if (Mensagem("Deseja cancelar a operação ?", 3, bmNao) != mrYes) return;
  if (BarEtiquetas->EditandoItem()) cdsEtiquetas.Cancel();
  // With the filter off, the loop below reaches the labels of all items and not just the current
  // one.
  cdsEtiquetas.SetFiltered(false);
  while (!cdsEtiquetas.IsEmpty()) {
    cdsEtiquetas.First();
    cdsEtiquetas.Delete();
  }
  // The labels close before the items, so a scroll fired by closing cdsItens finds them inactive
  // and FiltraEtiquetas returns at once.
  cdsEtiquetas.Close();
  cdsItens.Close();
  PDados->SetEnabled(false);
  // Enabled before the focus call, because a control in a disabled panel cannot take the focus.
  PanelDados().SetEnabled(true);
  DataSet().Edit();
  FocusControl(ControleDoCampo(FDocumento.CampoInicial));
}

// The named component must already exist, so this is called only after it has been made. One that
// is not a TControl throws std::bad_cast.
TControl& TEmissaoEtiquetasItens::ComponenteDaTela(const char* Nome) {
  return dynamic_cast<TControl&>(*FindComponent(Nome));
}
