/*
 * Shows the product levels as a tree and answers the code of the level confirmed.
 * AbreNiveisProdutos keeps the needed order: CarregaNiveis reads the rows, MontaArvore turns them
 * into nodes, and the choice is read after the modal form closes. The dataset's cursor links the
 * two sides: ArvoreMudou moves it to the row of a node, and NivelEscolhido reads the row it stands
 * on.
 */
#include "forms/produtos/NiveisProdutos.h"

#include <memory>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"

KV_DEFINE_CLASSE(TNiveisProdutos, TSelecaoArvore, )

namespace {

int ComparaNos(const TTreeNode& A, const TTreeNode& B) { return ComparaTextoOrdem(A.Text(), B.Text()); }

// The node's level code: its text before " - ".
std::string CodigoDoNo(const TTreeNode& No) { return No.Text().substr(0, No.Text().find(" - ")); }

}  // namespace

TNiveisProdutos::TNiveisProdutos(TComponent* AOwner, std::string Codigo)
    : TSelecaoArvore(AOwner, "NiveisProdutos", "Níveis de Produtos", "TVNiveis", 420),
      FCodigo(Utf8::Apara(Codigo)) {
  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsListaNiveisProdutos.RemoteServer = &ShCProdutos;
  cdsListaNiveisProdutos.ProviderName = "dspListaNiveisProdutos";
  FinalizaCarga();
}

void TNiveisProdutos::CarregaNiveis() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  cdsListaNiveisProdutos.Close();
  // The parameters must be fetched before they can be set by name.
  cdsListaNiveisProdutos.FetchParams();
  cdsListaNiveisProdutos.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(Ambiente.PkEmpresa());
  cdsListaNiveisProdutos.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  cdsListaNiveisProdutos.Abre();
  cdsListaNiveisProdutos.SetIndexFieldNames("CodigoPai;CodigoProduto");
}

void TNiveisProdutos::MontaArvore() {
  TVNiveis->Items().Clear();
  TTreeNode* Lembrado = nullptr;
  // Building the tree moves the cursor many times, so bound controls are held still; the catch
  // releases them before passing the exception on.
  cdsListaNiveisProdutos.DisableControls();
  try {
    if (!cdsListaNiveisProdutos.IsEmpty()) AdicionaFilhos("", nullptr, Lembrado);
  } catch (...) {
    cdsListaNiveisProdutos.EnableControls();
    throw;
  }
  cdsListaNiveisProdutos.EnableControls();
  TVNiveis->FullExpand();
  TVNiveis->CustomSort(ComparaNos);
  // Selecting comes after the sort, so the fallback is the first node in sorted order.
  TVNiveis->SetSelected(Lembrado ? Lembrado : TVNiveis->Items().GetFirstNode());
}

// The rows whose parent code is Pai (none: the top levels), each with the rows below it.
void TNiveisProdutos::AdicionaFilhos(const std::string& Pai, TTreeNode* NoPai, TTreeNode*& Lembrado) {
  // Recursion moves this same cursor, so the children are copied to a vector before going down,
  // and the bookmark puts the caller's position back. Each call reads all rows once.
  TKvClientDataSet& D = cdsListaNiveisProdutos;
  const TBookmark Marca = D.GetBookmark();
  std::vector<std::pair<std::string, std::string>> Filhos;
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("CodigoPai").AsString() == Pai)
      Filhos.emplace_back(D.FieldByName("CodigoProduto").AsString(), D.FieldByName("Descricao").AsString());
  D.GotoBookmark(Marca);
  for (const auto& [Codigo, Descricao] : Filhos) {
    TTreeNode* No = TVNiveis->Items().AddChildObject(NoPai, CodigoNivelMostrado(Codigo) + " - " + Descricao, 0);
    // The first match is kept. Codes are compared trimmed and in their stored form, not as the
    // node shows them.
    if (!Lembrado && !FCodigo.empty() && Utf8::Apara(Codigo) == FCodigo) Lembrado = No;
    // A row that names itself its parent would be read again without end.
    if (Codigo != Pai) AdicionaFilhos(Codigo, No, Lembrado);
  }
}

std::string TNiveisProdutos::NivelEscolhido() const {
  // The code comes from the current row, not from the node's text, which holds the code as
  // CodigoNivelMostrado writes it.
  if (!Confirmado() || !TVNiveis->Selected() || !cdsListaNiveisProdutos.Active()) return "";
  return Utf8::Apara(cdsListaNiveisProdutos.FieldByName("CodigoProduto").AsString());
}

void TNiveisProdutos::ArvoreMudou(TTreeNode* No) {
  if (!No || !cdsListaNiveisProdutos.Active()) return;
  const std::string Codigo = CodigoDoNo(*No);
  TKvClientDataSet& D = cdsListaNiveisProdutos;
  // A prefix is enough: a node reading "01.02 - Tools" gives "01.02", which finds the row
  // "01.02.". With no match the cursor goes to the first row.
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("CodigoProduto").AsString().compare(0, Codigo.size(), Codigo) == 0) return;
  D.First();
}

std::string AbreNiveisProdutos(TComponent* Dono, const std::string& Codigo) {
  std::unique_ptr<TNiveisProdutos> Form(new TNiveisProdutos(Dono, Codigo));
  Form->CarregaNiveis();
  Form->MontaArvore();
  ExibeModal(*Form);
  return Form->NivelEscolhido();
}
