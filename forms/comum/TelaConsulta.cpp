// The query screens of the generic screen: read-only grids of the master's
// rows and of its details, the filters as the master provider's parameters,
// the marks and the totals.
#include "forms/comum/CamposCalculados.h"

#include <algorithm>
#include <stdexcept>

#include "Lib/controls/CLibDbGrid.h"
#include "forms/comum/TelaCores.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/ui/Ampulheta.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

namespace {

constexpr int AlturaGradeMestre = 200;
constexpr int AlturaGradeDetalhe = 120;

// Compares dataset addresses, not names, so a grid's dataset can be matched to its marks; a null
// dataset has none.
const DefinicaoMarcas* MarcasDoDataSet(TTelaGenerica& Tela, const TClientDataSet* DataSet) {
  for (const DefinicaoMarcas& M : Tela.Definicao().Consulta.Marcas)
    if (DataSet && Tela.DataSetPorNome(M.DataSet) == DataSet) return &M;
  return nullptr;
}

}  // namespace

// Builds the whole screen in one pass from top to bottom, with Topo carrying the next free line
// and Direita the widest edge so far. Datasets get their calculated fields, marks and totals here,
// before AbreConsulta opens the master. The form is sized last, when both measures are final.
void TTelaGenerica::CriaConsulta() {
  const DefinicaoConsulta& C = FDefinicao.Consulta;
  // Moving or typing in the grid must not put the dataset into editing.
  FFonte.AutoEdit = false;
  std::string Nome = FDefinicao.DataSet;
  // A dataset called cdsItens gives the grid the name GrdItens; a name without the prefix is used
  // whole.
  if (Nome.rfind("cds", 0) == 0) Nome = Nome.substr(3);
  FGrid = CriaEm<TKvDbGrid>(*this, *FPanelDados, "Grd" + Nome);
  FGrid->SetDataSource(&FFonte);
  if (FDefinicao.CoresGrid) PintaCelulasPorLinha(*FGrid, FDefinicao.CoresGrid);
  int Direita = 8 + PoeColunas(*FGrid, FDefinicao.Colunas);
  FGrid->SetBounds(8, 8, Direita - 8, AlturaGradeMestre);
  // The totals start at 212; the next block starts at 241 when there are some, or at 212 when
  // there are none.
  int Topo = CriaTotais(*FPanelDados, FDefinicao.DataSet, 8 + AlturaGradeMestre + 4, Direita);

  for (const DefinicaoDetalhe& D : FDefinicao.Detalhes) {
    TDetalhe& Item = FDetalhes.emplace_back(D);
    CriaCamposCalculados(Item.DataSet, D.Calculados, D.Agregados);
    Item.Fonte.AutoEdit = false;
    auto* Grupo = CriaEm<TGroupBox>(*this, *FPanelDados, "Gb" + D.Nome);
    Grupo->SetCaption(D.Caption);
    Item.Grid = CriaEm<TKvDbGrid>(*this, *Grupo, "Grd" + D.Nome);
    // The grid is given the address of a member of Item, so the elements of FDetalhes must keep
    // their place as more are added.
    Item.Grid->SetDataSource(&Item.Fonte);
    const int Largura = PoeColunas(*Item.Grid, D.Colunas);
    Item.Grid->SetBounds(8, 18, Largura, AlturaGradeDetalhe);
    int DireitaGrupo = Largura + 16;
    // The same rule inside the group: 171 high with totals, 142 without.
    const int Altura = CriaTotais(*Grupo, D.DataSet, 18 + AlturaGradeDetalhe + 4, DireitaGrupo);
    Grupo->SetBounds(8, Topo, DireitaGrupo, Altura);
    Topo += Altura + 6;
    Direita = std::max(Direita, DireitaGrupo + 8);
    if (!D.Mestre.empty() && !Detalhe(D.Mestre))
      throw std::logic_error(FDefinicao.Classe + ": detalhe mestre " + D.Mestre + " desconhecido");
  }
  for (const DefinicaoMarcas& M : C.Marcas) {
    TKvClientDataSet* D = DataSetPorNome(M.DataSet);
    if (!D) throw std::logic_error(FDefinicao.Classe + ": marcas de " + M.DataSet + " desconhecido");
    // An internally calculated field lives in the client's rows alone, so marking a row sends
    // nothing to the server. It holds one character, the X or the blank.
    D->CriaCampo(M.Campo, TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  }
  auto MarcaPeloDuploClique = [this](TKvDbGrid& Grade) {
    if (!MarcasDaGrade(&Grade)) return;
    Grade.OnDblClick = [this, &Grade](TComponent*) {
      // The cast holds because the dataset was matched to one that DataSetPorNome answered, which
      // is of this type.
      MarcaDesmarca(static_cast<TKvClientDataSet&>(*Grade.DataSource()->DataSet()));
    };
  };
  MarcaPeloDuploClique(*FGrid);
  for (TDetalhe& D : FDetalhes) MarcaPeloDuploClique(*D.Grid);

  CriaBotoesConsulta(Topo, Direita);
  // Never narrower than 560, however few the columns.
  SetClientWidth(std::max(Direita + 8, 560));
  SetClientHeight(Topo + 25 + 8);
  FPanelDados->SetAlign(alClient);
  SetKeyPreview(true);
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState Shift) { TeclaConsulta(Key, Shift); };
  SetActiveControl(FGrid);
  AlinhaControles();
  LigaEventos();
  FinalizaCarga();
}

// Under the grid that shows the dataset; answers the bottom of the totals.
int TTelaGenerica::CriaTotais(TWinControl& Container, const std::string& DataSet, int Topo, int& Direita) {
  TDisposicao Linha(Container, 0, 8, 8);
  Linha.Em(8, Topo);
  bool Algum = false;
  for (const DefinicaoTotal& T : FDefinicao.Totais) {
    // Totals of other datasets are passed over, so the same list serves the master and the
    // details.
    if (T.DataSet != DataSet) continue;
    auto* Edit = Cria<TEdit>(*this, "Ed" + T.Nome);
    Edit->SetReadOnly(true);
    Edit->SetTabStop(false);
    Linha.Campo(T.Titulo, *Edit, TTelaGenerica::LarguraDe(20));
    TKvClientDataSet& Linhas = *DataSetPorNome(DataSet);
    // The aggregate bears the total's own name, so two totals on the same dataset need different
    // names.
    Linhas.CriaAgregado(T.Nome, {TFuncaoAgregado::Soma, T.Campo, ""});
    FTotais.push_back(std::make_unique<TTotalGrade>(T, Linhas, *Edit));
    Algum = true;
  }
  if (Algum) Direita = std::max(Direita, Linha.Esquerda());
  // Without totals Topo comes back unchanged and no line is reserved.
  return Algum ? Topo + 21 + 8 : Topo;
}

void TTelaGenerica::CriaBotoesConsulta(int Topo, int& Direita) {
  TDisposicao Linha(*FPanelDados, 0, 8, 8);
  Linha.Em(8, Topo);
  auto Botao = [&](const std::string& Nome, const std::string& Caption) {
    auto* B = Cria<TButton>(*this, Nome);
    B->SetCaption(Caption);
    B->SetHeight(25);
    // Captions wider than 90 widen their button; shorter ones get 90.
    Linha.Campo("", *B, std::max(TTelaGenerica::LarguraDe(Caption), 90));
    return B;
  };
  // These get a name, a caption and a place here, but no click handler.
  for (const DefinicaoBotao& B : FDefinicao.Botoes) Botao(B.Nome, B.Caption);
  Botao("BtnAtualiza", "&Atualiza")->OnClick = [this](TComponent*) { AtualizaConsulta(); };
  Botao("BtnSair", "&Sair")->OnClick = [this](TComponent*) { Close(); };
  Direita = std::max(Direita, Linha.Esquerda());
}

// The filter values as the provider's parameters, never in its text.
void TTelaGenerica::AbreConsulta() {
  const std::vector<std::string>& Nomes = FDefinicao.Consulta.Filtros;
  // Values are matched to parameter names by position, so a missing or extra one would shift or
  // lose a filter; the call stops before the dataset is touched.
  if (FFiltros.size() != Nomes.size())
    throw std::logic_error(FDefinicao.Classe + ": " + std::to_string(Nomes.size()) + " filtros esperados, " +
                           std::to_string(FFiltros.size()) + " dados");
  // Fetching creates the parameters that the next line looks up by name.
  FDataSet.FetchParams();
  for (size_t I = 0; I < Nomes.size(); ++I) FDataSet.Params.ParamByName(Nomes[I]).Value = FFiltros[I];
  // Has to be set before the opening, which reads the first packet.
  if (FDefinicao.Consulta.PorPacotes) FDataSet.PacketRecords = PacoteConsulta;
  const TAmpulheta Ampulheta;
  FDataSet.Abre();
}

void TTelaGenerica::AtualizaConsulta() {
  // The key is kept because reopening loses the position; 0 means there was no row to return to.
  const int Pk = FDataSet.Active() && !FDataSet.IsEmpty() ? FDataSet.Pk() : 0;
  {
    const TAmpulheta Ampulheta;
    FDataSet.Reabre();
  }
  // A row that no longer meets the filters is not found, and the grid goes to the first one.
  if (Pk == 0 || !FDataSet.Locate("PK", {TValor::Inteiro32(Pk)}, 0)) FDataSet.First();
}

void TTelaGenerica::MarcaDesmarca(TKvClientDataSet& DataSet) {
  const DefinicaoMarcas* M = MarcasDoDataSet(*this, &DataSet);
  if (!M) throw std::logic_error(FDefinicao.Classe + ": dados sem marcas");
  // Anything but X, a mark never set included, counts as unmarked and becomes X; an X becomes a
  // blank.
  DataSet.MarcaLinha(DataSet.FieldByName(M->Campo).AsString() != "X", M->Campo, "X", " ");
}

void TTelaGenerica::MarcaTodas(TKvClientDataSet& DataSet, bool Marca) {
  const DefinicaoMarcas* M = MarcasDoDataSet(*this, &DataSet);
  if (!M) throw std::logic_error(FDefinicao.Classe + ": dados sem marcas");
  DataSet.MarcaTodas(Marca, M->Campo, "X", " ");
}

const DefinicaoMarcas* TTelaGenerica::MarcasDaGrade(const TKvDbGrid* Grade) {
  // Accepts a null grid, which TeclaConsulta passes when the focus is on another kind of control.
  return MarcasDoDataSet(*this, Grade && Grade->DataSource() ? Grade->DataSource()->DataSet() : nullptr);
}

void TTelaGenerica::TeclaConsulta(uint16_t& Key, TShiftState Shift) {
  // Combinations such as Ctrl+Space go on to the control untouched.
  if (Shift != 0) return;
  if (Key == Teclas::VK_ESCAPE) {
    // Zeroing the key marks it as handled, so the focused control does not act on it too. Escape
    // comes before the grid test and so works from any control.
    Key = 0;
    return Close();
  }
  auto* Grade = dynamic_cast<TKvDbGrid*>(ActiveControl());
  // Elsewhere, or in a grid without marks, the space and the signs keep their usual effect.
  if (!MarcasDaGrade(Grade)) return;
  auto& DataSet = static_cast<TKvClientDataSet&>(*Grade->DataSource()->DataSet());
  if (Key == Teclas::VK_SPACE) MarcaDesmarca(DataSet);
  else if (Key == Teclas::VK_ADD) MarcaTodas(DataSet, true);
  else if (Key == Teclas::VK_SUBTRACT) MarcaTodas(DataSet, false);
  else return;
  Key = 0;
}

void AbreTelaConsulta(const DefinicaoTela& Definicao, TComponent* Dono, std::vector<TValor> Filtros) {
  // The pointer owns the screen and destroys it when the modal loop ends, so a Fabrica must answer
  // a newly created one.
  std::unique_ptr<TTelaGenerica> Tela(Definicao.Fabrica ? Definicao.Fabrica(Dono)
                                                        : new TTelaGenerica(Dono, Definicao));
  // The filters go in before the opening, which checks their number.
  Tela->AtribuiFiltros(std::move(Filtros));
  Tela->Abre(0);
  Tela->ShowModal();
}
