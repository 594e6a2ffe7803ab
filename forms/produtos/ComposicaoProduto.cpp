/*
 * Builds a tree of a product's components from one client dataset that is reopened for each node.
 * Choosing a product in the lookup starts a rebuild, which adds the top node and then recurses
 * through the components. Each node holds its product's key as its data; that key is the parameter
 * of the query for the next level and also what the registration routine receives. The quantity
 * decimals must be read before the first tree is built, so they are loaded between construction
 * and display.
 */
#include "forms/produtos/ComposicaoProduto.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Lib/controls/LibFuncoesLojaControles.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/SelecaoRelatorio.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TComposicaoProduto, TForm, )

namespace {

// Bounds the recursion, since a product that contains itself through its components would
// otherwise never reach a leaf.
constexpr int ProfundidadeMaxima = 100;

}  // namespace

std::string QuantidadeComposicao(double Quantidade, int Decimais) {
  char Texto[64];
  // The width of 10 pads on the left and the trim below removes it: 2.5 with 3 decimals becomes
  // "2.500". With the same decimals 1234567.5 needs 11 characters and comes back as ten "#".
  // Negative decimals count as 0.
  std::snprintf(Texto, sizeof Texto, "%10.*f", std::max(Decimais, 0), Quantidade);
  const std::string Formatado(Texto);
  if (Formatado.size() > 10) return std::string(10, '#');
  return Utf8::Apara(Formatado);
}

TComposicaoProduto::TComposicaoProduto(TComponent* AOwner) : TForm(AOwner) {
  SetName("ComposicaoProduto");
  SetCaption("Composição do Produto");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);

  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsConComponentesProduto.RemoteServer = &ShCProdutos;
  cdsConComponentesProduto.ProviderName = "dspConComponentesProduto";

  TDisposicao Disposicao(*this, 60, 16);
  DBLCBProduto = new TKvDbLookupComboBox(this);
  DBLCBProduto->SetName("DBLCBProduto");
  Disposicao.Linha().Campo("Produto", *DBLCBProduto, 120);
  ConfiguraLookup(*DBLCBProduto, ProcuraLookup("ProdutosComComposicao"));
  DBLCBProduto->OnClickBtnAdicional = nullptr;
  DBLCBProduto->AtribuiBotaoAdicional(true);
  // FMostrado holds the key of the tree on screen, so an event that repeats the same product keeps
  // the tree and its selection. Key 0 means no product and resets it, so choosing the former
  // product again builds its tree anew.
  DBLCBProduto->OnAfterDisplayEdits = [this](TComponent*) {
    const int Pk = ChaveDaCaixa(*DBLCBProduto);
    if (Pk == 0) {
      FMostrado = 0;
      cdsConComponentesProduto.Close();
      TVComposicao->Items().Clear();
      return;
    }
    if (Pk == FMostrado) return;
    FMostrado = Pk;
    const TClientDataSet& D = DBLCBProduto->Dados();
    MontaArvore(Pk, D.FieldByName("CODIGOPRODUTO").AsString() + " - " + D.FieldByName("DESCRICAO").AsString());
  };

  TVComposicao = new TTreeView(this);
  TVComposicao->SetName("TVComposicao");
  TVComposicao->SetHeight(360);
  TVComposicao->OnDblClick = [this](TComponent*) { AbreProdutoDoNo(); };
  TVComposicao->OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key == Teclas::VK_RETURN) AbreProdutoDoNo();
  };
  Disposicao.Linha().Campo("", *TVComposicao, 540);

  BtnFecha = new TButton(this);
  BtnFecha->SetName("BtnFecha");
  BtnFecha->SetCaption("&Fecha");
  BtnFecha->SetCancel(true);
  BtnFecha->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  Disposicao.Linha().Campo("", *BtnFecha, 90);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBLCBProduto);
  FinalizaCarga();
}

// Until this runs CasasDecimais is 0 and quantities are shown as whole numbers.
void TComposicaoProduto::LeCasasDecimais() { CasasDecimais = DecimaisQuantidadesLoja(); }

void TComposicaoProduto::MontaArvore(int Pk, const std::string& Texto) {
  TVComposicao->Items().Clear();
  TTreeNode* Topo = TVComposicao->Items().AddChildObject(nullptr, Texto, Pk);
  try {
    AdicionaComponentes(*Topo, 1);
  } catch (...) {
    // The part already added is expanded for the user before the error goes on to the caller.
    TVComposicao->FullExpand();
    throw;
  }
  TVComposicao->FullExpand();
  if (TVComposicao->CanFocus()) TVComposicao->SetFocus();
  TVComposicao->SetSelected(Topo);
}

// The node's components in code order, then each one's own (depth first).
void TComposicaoProduto::AdicionaComponentes(TTreeNode& No, int Profundidade) {
  // The call for the top node has depth 1 and adds the first level, so call 100 adds level 100.
  // Any node there leads to a call with 101, which throws before querying.
  if (Profundidade > ProfundidadeMaxima) throw std::runtime_error("Recursividade atingida em 100 vezes");
  TKvClientDataSet& D = cdsConComponentesProduto;
  D.Close();
  D.FetchParams();
  D.Params.ParamByName("Pk").Value = TValor::Inteiro32(static_cast<int>(No.Data()));
  D.Abre();
  D.SetIndexFieldNames("CodigoProduto");
  // The rows are copied out first because the recursive calls close and reopen this same dataset,
  // which would break a loop still reading it.
  std::vector<std::pair<std::string, int>> Filhos;
  for (D.First(); !D.Eof(); D.Next())
    Filhos.emplace_back("Qtd: " + QuantidadeComposicao(D.FieldByName("Quantidade").AsFloat(), CasasDecimais) +
                            " - " + D.FieldByName("CodigoUnidade").AsString() + " - " +
                            D.FieldByName("CodigoProduto").AsString() + " - " + D.FieldByName("Descricao").AsString(),
                        D.FieldByName("PkComponente").AsInteger());
  D.Close();
  std::vector<TTreeNode*> Nos;
  for (const auto& [Texto, Chave] : Filhos) Nos.push_back(TVComposicao->Items().AddChildObject(&No, Texto, Chave));
  // Going down only after all siblings exist leaves this level complete if a deeper one fails.
  for (TTreeNode* Filho : Nos) AdicionaComponentes(*Filho, Profundidade + 1);
}

void TComposicaoProduto::AbreProdutoDoNo() {
  if (TTreeNode* No = TVComposicao->Selected())
    AbreRotinaNomeada("AbreCadProdutos", this, {static_cast<int>(No->Data()), 1});
}

void AbreComposicaoProduto(TComponent* Dono) {
  std::unique_ptr<TComposicaoProduto> Form(new TComposicaoProduto(Dono));
  Form->LeCasasDecimais();
  ExibeModal(*Form);
}
