/*
 * Shows the areas of the company and its group as a tree and returns the key of the one chosen.
 * CarregaAreas reads the rows, MontaArvore turns them into nodes by following the parent keys, and
 * each node carries its row's key. The tree and the cdsAreas cursor move together: ArvoreMudou
 * locates the row of the node reached, and AreaEscolhida reads the key from that row. Loading must
 * therefore come before building, and building before showing.
 */
#include "Lib/core/forms/SelAreaEmpresa.h"

#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"

KV_DEFINE_CLASSE(TSelAreaEmpresa, TSelecaoArvore, )

namespace {

// Areas in the order of their descriptions; equal ones by key.
int ComparaAreas(const TTreeNode& A, const TTreeNode& B) {
  // The sign of the text comparison decides; the keys only break ties, which gives equal
  // descriptions a fixed order.
  if (const int R = ComparaTextoOrdem(A.Text(), B.Text()); R != 0) return R;
  return A.Data() < B.Data() ? -1 : (A.Data() > B.Data() ? 1 : 0);
}

}  // namespace

TSelAreaEmpresa::TSelAreaEmpresa(TComponent* AOwner, int AreaSelecionada)
    : TSelecaoArvore(AOwner, "SelAreaEmpresa", "Seleção de Áreas", "TVAreasEmpresa", 380),
      FAreaSelecionada(AreaSelecionada) {
  cdsAreas.SetIndexFieldNames("CODIGO");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "iFK_Empresas");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "iFK_GrupoEmpresas");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "iPkSistema");
  cdsAreas.Params.CreateParam(TFieldType::ftInteger, "iPkUsuario");
  FinalizaCarga();
}

void TSelAreaEmpresa::CarregaAreas() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  cdsAreas.Close();
  cdsAreas.RemoteServer = Ambiente.RemoteServer;
  // The company's and the group's areas; the server checks both against the session's user.
  cdsAreas.ProviderName = "dspAreasEmpresa";
  cdsAreas.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(Ambiente.PkEmpresa());
  cdsAreas.Params.ParamByName("iFK_GrupoEmpresas").Value = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  cdsAreas.Params.ParamByName("iPkSistema").Value = TValor::Inteiro32(Ambiente.NumeroSistema);
  cdsAreas.Params.ParamByName("iPkUsuario").Value = TValor::Inteiro32(Ambiente.iPkUsuario);
  cdsAreas.Abre();
}

void TSelAreaEmpresa::MontaArvore() {
  const std::string Ordem = cdsAreas.IndexFieldNames();
  // The build moves the cursor through the whole set many times, so bound controls are held still
  // until it ends.
  cdsAreas.DisableControls();
  try {
    // AdicionaFilhos reads the children of a parent as one consecutive run, which holds only under
    // this index. Both exits below put the previous index back.
    cdsAreas.SetIndexFieldNames("FK_AREASEMPRESA");
    TVAreasEmpresa->Items().Clear();
    if (!cdsAreas.IsEmpty()) AdicionaFilhos(0, nullptr);
    cdsAreas.SetIndexFieldNames(Ordem);
  } catch (...) {
    cdsAreas.SetIndexFieldNames(Ordem);
    cdsAreas.EnableControls();
    throw;
  }
  cdsAreas.EnableControls();
  cdsAreas.First();
  TVAreasEmpresa->FullExpand();
  TVAreasEmpresa->CustomSort(ComparaAreas);
  // Comes after the nodes are built and sorted, since it has to find the preselected area among
  // them.
  SelecionaNoArvore(*TVAreasEmpresa, FAreaSelecionada);
}

// The rows whose parent is Pai, in the order of their parent key: an area
// with a level goes under the parent's node, one without a level at the top.
void TSelAreaEmpresa::AdicionaFilhos(int Pai, TTreeNode* NoPai) {
  // All recursion levels share one cursor. Each call restores the position it found, so that the
  // caller's Next continues from its own row.
  const TBookmark Marca = cdsAreas.GetBookmark();
  bool Achou = true;
  if (Pai != 0) Achou = cdsAreas.Locate("FK_AREASEMPRESA", {TValor::Inteiro32(Pai)}, 0);
  else cdsAreas.First();
  // The run ends at the first row of another parent. With parents 0, 0, 5, 5, 8, the call for 5
  // reads the third and fourth rows and stops at the fifth.
  while (Achou && !cdsAreas.Eof() && cdsAreas.FieldByName("FK_AREASEMPRESA").AsInteger() == Pai) {
    const int Pk = cdsAreas.FieldByName("PK").AsInteger();
    TTreeNode* No = TVAreasEmpresa->Items().AddChildObject(
        cdsAreas.FieldByName("FK_NIVELAREAS").AsInteger() != 0 ? NoPai : nullptr,
        cdsAreas.FieldByName("DESCRICAO").AsString(), Pk);
    // Key 0 would read the top rows again, without end.
    if (Pk != 0) AdicionaFilhos(Pk, No);
    cdsAreas.Next();
  }
  cdsAreas.GotoBookmark(Marca);
}

int TSelAreaEmpresa::AreaEscolhida() const {
  // Without a selected node the dataset still stands on some row, whose key must not be returned.
  if (!Confirmado() || !TVAreasEmpresa->Selected()) return 0;
  return cdsAreas.FieldByName("PK").AsInteger();
}

void TSelAreaEmpresa::ArvoreMudou(TTreeNode* No) {
  // Keeps the row in step with the node; AreaEscolhida depends on it.
  if (No) cdsAreas.Locate("PK", {TValor::Inteiro32(static_cast<int>(No->Data()))}, 0);
}

int AbreSelAreaEmpresa(TComponent* Dono, int AreaSelecionada) {
  std::unique_ptr<TSelAreaEmpresa> Form(new TSelAreaEmpresa(Dono, AreaSelecionada));
  Form->CarregaAreas();
  Form->MontaArvore();
  ExibeModal(*Form);
  return Form->AreaEscolhida();
}
