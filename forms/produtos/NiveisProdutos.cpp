#include "forms/produtos/NiveisProdutos.h"

#include <memory>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Valor.h"
#include "platform/ui/LibImagens.h"

KV_DEFINE_CLASSE(TNiveisProdutos, TForm, )

namespace {

template <class T>
T* Cria(TForm& Form, TWinControl* Pai, const char* Nome, int Left, int Top, int Width, int Height) {
  auto* C = new T(&Form);
  C->SetName(Nome);
  C->SetParent(Pai);
  C->SetBounds(Left, Top, Width, Height);
  return C;
}

TSpeedButton* CriaBotaoFigura(TForm& Form, TWinControl* Pai, const char* Nome, const char* Figura, int Left) {
  auto* Botao = Cria<TSpeedButton>(Form, Pai, Nome, Left, 7, 23, 22);
  Botao->SetNumGlyphs(2);
  *Botao->Glyph() = *ImagemPadrao(IndiceImagemPadrao(Figura)).Imagem;
  return Botao;
}

int ComparaNos(const TTreeNode& A, const TTreeNode& B) { return ComparaTextoOrdem(A.Text(), B.Text()); }

// The node's level code: its text before " - ".
std::string CodigoDoNo(const TTreeNode& No) { return No.Text().substr(0, No.Text().find(" - ")); }

}  // namespace

std::string CodigoNivelMostrado(const std::string& Codigo) {
  std::string Mostrado = Utf8::Apara(Codigo);
  Mostrado = Mostrado.substr(0, Mostrado.find(' '));
  if (!Mostrado.empty() && Mostrado.back() == '.') Mostrado.pop_back();
  return Mostrado;
}

TNiveisProdutos::TNiveisProdutos(TComponent* AOwner, std::string Codigo)
    : TForm(AOwner), FCodigo(Utf8::Apara(Codigo)) {
  SetName("NiveisProdutos");
  SetCaption("Níveis de Produtos");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(420);
  SetClientHeight(420);

  TVNiveis = Cria<TTreeView>(*this, this, "TVNiveis", 8, 8, 404, 320);
  TVNiveis->OnChange = [this](TComponent* Sender, TTreeNode* Node) { TVNiveisChange(Sender, Node); };
  TVNiveis->OnDblClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };

  PPesquisa = Cria<TPanel>(*this, this, "PPesquisa", 8, 334, 404, 36);
  LbPesquisa = Cria<TLabel>(*this, PPesquisa, "LbPesquisa", 8, 11, 50, 13);
  LbPesquisa->SetCaption("Pesquisa");
  ECPesquisa = Cria<TKvEditChar>(*this, PPesquisa, "ECPesquisa", 64, 7, 268, 21);
  ECPesquisa->OnChange = [this](TComponent*) { FPesquisaAlterada = true; };
  LbPesquisa->SetFocusControl(ECPesquisa);
  ECPesquisa->Kovra()->AtribuiLabelAssociado(LbPesquisa);
  BtnPesquisa = CriaBotaoFigura(*this, PPesquisa, "BtnPesquisa", "PESQUISA", 340);
  BtnPesquisa->OnClick = [this](TComponent* Sender) { BtnPesquisaClick(Sender); };
  BtnLimpa = CriaBotaoFigura(*this, PPesquisa, "BtnLimpa", "CANCELA", 368);
  BtnLimpa->OnClick = [this](TComponent* Sender) { BtnLimpaClick(Sender); };

  BtnConfirma = Cria<TButton>(*this, this, "BtnConfirma", 124, 382, 80, 25);
  BtnConfirma->SetCaption("Confirma");
  BtnConfirma->OnClick = [this](TComponent* Sender) { BtnConfirmaClick(Sender); };
  BtnCancela = Cria<TButton>(*this, this, "BtnCancela", 216, 382, 80, 25);
  BtnCancela->SetCaption("Cancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent* Sender) { BtnCancelaClick(Sender); };

  ShCProdutos.ChildName = "DMCadProdutos";
  if (TDMClient* Cliente = DMClient()) ShCProdutos.ParentConnection = &Cliente->SCGeralLoja;
  cdsListaNiveisProdutos.RemoteServer = &ShCProdutos;
  cdsListaNiveisProdutos.ProviderName = "dspListaNiveisProdutos";
  SetActiveControl(TVNiveis);
  FinalizaCarga();
}

void TNiveisProdutos::CarregaNiveis() {
  const TKvAmbiente& Ambiente = KvAmbiente();
  cdsListaNiveisProdutos.Close();
  cdsListaNiveisProdutos.FetchParams();
  cdsListaNiveisProdutos.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(Ambiente.PkEmpresa());
  cdsListaNiveisProdutos.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(Ambiente.PkGrupoEmpresas);
  cdsListaNiveisProdutos.Abre();
  cdsListaNiveisProdutos.SetIndexFieldNames("CodigoPai;CodigoProduto");
}

void TNiveisProdutos::MontaArvore() {
  TVNiveis->Items().Clear();
  TTreeNode* Lembrado = nullptr;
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
  TVNiveis->SetSelected(Lembrado ? Lembrado : TVNiveis->Items().GetFirstNode());
}

// The rows whose parent code is Pai (none: the top levels), each with the rows below it.
void TNiveisProdutos::AdicionaFilhos(const std::string& Pai, TTreeNode* NoPai, TTreeNode*& Lembrado) {
  TKvClientDataSet& D = cdsListaNiveisProdutos;
  const TBookmark Marca = D.GetBookmark();
  std::vector<std::pair<std::string, std::string>> Filhos;
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("CodigoPai").AsString() == Pai)
      Filhos.emplace_back(D.FieldByName("CodigoProduto").AsString(), D.FieldByName("Descricao").AsString());
  D.GotoBookmark(Marca);
  for (const auto& [Codigo, Descricao] : Filhos) {
    TTreeNode* No = TVNiveis->Items().AddChildObject(NoPai, CodigoNivelMostrado(Codigo) + " - " + Descricao, 0);
    if (!Lembrado && !FCodigo.empty() && Utf8::Apara(Codigo) == FCodigo) Lembrado = No;
    // A row that names itself its parent would be read again without end.
    if (Codigo != Pai) AdicionaFilhos(Codigo, No, Lembrado);
  }
}

std::string TNiveisProdutos::NivelEscolhido() const {
  if (!FConfirmado || !TVNiveis->Selected() || !cdsListaNiveisProdutos.Active()) return "";
  return Utf8::Apara(cdsListaNiveisProdutos.FieldByName("CodigoProduto").AsString());
}

void TNiveisProdutos::TVNiveisChange(TComponent*, TTreeNode* Node) {
  if (!Node || !cdsListaNiveisProdutos.Active()) return;
  const std::string Codigo = CodigoDoNo(*Node);
  TKvClientDataSet& D = cdsListaNiveisProdutos;
  for (D.First(); !D.Eof(); D.Next())
    if (D.FieldByName("CodigoProduto").AsString().compare(0, Codigo.size(), Codigo) == 0) return;
  D.First();
}

void TNiveisProdutos::BtnPesquisaClick(TComponent*) {
  ProcuraNoArvore(*TVNiveis, ECPesquisa->Text(), !FPesquisaAlterada);
  FPesquisaAlterada = false;
  if (TVNiveis->CanFocus()) TVNiveis->SetFocus();
}

void TNiveisProdutos::BtnLimpaClick(TComponent*) { ECPesquisa->SetText(""); }

void TNiveisProdutos::BtnConfirmaClick(TComponent*) {
  FConfirmado = true;
  SetModalResult(mrOk);
}

void TNiveisProdutos::BtnCancelaClick(TComponent*) { Close(); }

// Enter in the tree confirms; in the search field it searches.
void TNiveisProdutos::KeyDown(uint16_t& Key, TShiftState Shift) {
  TForm::KeyDown(Key, Shift);
  if (Key != Teclas::VK_RETURN || Shift != 0) return;
  if (ActiveControl() == TVNiveis) {
    Key = 0;
    BtnConfirmaClick(this);
  } else if (ActiveControl() == ECPesquisa) {
    Key = 0;
    BtnPesquisaClick(this);
  }
}

std::string AbreNiveisProdutos(TComponent* Dono, const std::string& Codigo) {
  std::unique_ptr<TNiveisProdutos> Form(new TNiveisProdutos(Dono, Codigo));
  Form->CarregaNiveis();
  Form->MontaArvore();
  ExibeModal(*Form);
  return Form->NivelEscolhido();
}
