/*
 * Finds a product by its bar code in two stages. Pesquisa first looks for a product of the current
 * company and group, and a hit closes the dialog at once with its key in Produto. Without a hit it
 * fills the grid from a second source, where a row is marked and confirmed by hand.
 * AbreSelProdutosPorEAN therefore has two kinds of success: a product key, or key 0 with the bar
 * code, NCM and description of a grid row.
 */
#include "forms/produtos/SelProdutosPorEAN.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/data/Valor.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TSelProdutosPorEAN, TForm, )

TSelProdutosPorEAN::TSelProdutosPorEAN(TComponent* AOwner) : TForm(AOwner) {
  SetName("SelProdutosPorEAN");
  SetCaption("Produtos por Código de Barras");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);

  if (TDMClient* Cliente = DMClient()) cdsProdutosPorEAN.RemoteServer = &Cliente->ShCLib;
  cdsProdutosPorEAN.ProviderName = "dspTabelasProdutosPorEAN";
  cdsProdutosPorEAN.Params.CreateParam(TFieldType::ftString, "SPESQUISA");
  // The mark is a calculated field kept in the client dataset, not a column that the provider
  // delivers.
  cdsProdutosPorEAN.CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  dsProdutosPorEAN.SetDataSet(&cdsProdutosPorEAN);

  TDisposicao Disposicao(*this, 110);
  EdCodigoBarras = new TKvEditNum(this);
  EdCodigoBarras->SetName("EdCodigoBarras");
  EdCodigoBarras->SetAceitaNegativos(false);
  // Fourteen digits at most, which fits easily in the 64-bit number that Pesquisa converts the
  // text to.
  EdCodigoBarras->AtribuiPicture(std::string(14, '9'));
  Disposicao.Campo("Código de Barras", *EdCodigoBarras, 130)->SetName("LbCodigoBarras");
  BtnPesquisa = Botao(*this, "BtnPesquisa", "Pesquisa");
  BtnPesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  Disposicao.Campo("", *BtnPesquisa, 90);

  DBGProdutos = new TKvDbGrid(this);
  DBGProdutos->SetName("DBGProdutos");
  DBGProdutos->SetHeight(200);
  DBGProdutos->SetDataSource(&dsProdutosPorEAN);
  DBGProdutos->AdicionaColuna("CalcMarcado")->Title = "X";
  DBGProdutos->AdicionaColuna("SDESCRICAO")->Title = "Produto";
  DBGProdutos->AdicionaColuna("SNCM")->Title = "NCM";
  DBGProdutos->OnDblClick = [this](TComponent* Sender) { DBGProdutosDblClick(Sender); };
  // Highlighting follows the mark and not the cursor, so the marked row stands out while the user
  // moves through the grid.
  DBGProdutos->OnDestacaLinha = [this](TComponent*, bool& Destaca) {
    Destaca = cdsProdutosPorEAN.FieldByName("CalcMarcado").AsString() == "X";
  };

  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma");
  BtnConfirma->OnClick = [this](TComponent*) {
    // Before a search, or after one without rows, the click does nothing, as there would be no row
    // to read.
    if (cdsProdutosPorEAN.Active() && !cdsProdutosPorEAN.IsEmpty()) SetModalResult(mrOk);
  };
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela");
  BtnCancela->SetCancel(true);
  BtnCancela->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };

  Disposicao.Linha().Campo("", *DBGProdutos, 480);
  Disposicao.Linha().Campo("", *BtnConfirma, 90);
  Disposicao.Campo("", *BtnCancela, 90);
  SetClientWidth(600);
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(EdCodigoBarras);
  FinalizaCarga();
}

TSelProdutosPorEAN::~TSelProdutosPorEAN() {
  // The dataset and its source are members and are destroyed before the base form that owns the
  // grid, so the links are cut here, from the grid inwards.
  DBGProdutos->SetDataSource(nullptr);
  dsProdutosPorEAN.SetDataSet(nullptr);
}

void TSelProdutosPorEAN::Pesquisa() {
  const std::string Texto = EdCodigoBarras->TextoNumerico();
  // Empty text is caught first because std::stoll throws on it. Passing through a number drops
  // leading zeros: 00123 is searched as 123.
  const int64_t Codigo = Texto.empty() ? 0 : std::stoll(Texto);
  if (Codigo == 0) return;
  auto Item = ConsultaTela("Produtos.ProdutoPorCodigoBarra");
  const TKvAmbiente& A = KvAmbiente();
  Item->Params.ParamByName("CODIGO").Value = TValor::Inteiro64(Codigo);
  Item->Params.ParamByName("EMPRESA").Value = TValor::Inteiro32(A.PkEmpresa());
  Item->Params.ParamByName("GRUPO").Value = TValor::Inteiro32(A.PkGrupoEmpresas);
  Item->Abre();
  if (!Item->IsEmpty()) {
    Produto = Item->FieldByName("FK_PRODUTOS").AsInteger();
    SetModalResult(mrOk);
    return;
  }
  // The dataset is closed so that the new parameter is used when it opens again; a repeated search
  // also loses its earlier mark this way.
  cdsProdutosPorEAN.Close();
  cdsProdutosPorEAN.Params.ParamByName("SPESQUISA").Value = TValor::Texto(std::to_string(Codigo));
  cdsProdutosPorEAN.Abre();
  // A single row is marked for the user, with the focus on confirm; with none or several, the
  // choice is left to the grid.
  if (cdsProdutosPorEAN.RecordCount() != 1) return;
  Marca(true);
  FocusControl(BtnConfirma);
}

// Works on the current row, so callers must position an open dataset that has rows first.
void TSelProdutosPorEAN::Marca(bool Marcado) {
  cdsProdutosPorEAN.Edit();
  cdsProdutosPorEAN.FieldByName("CalcMarcado").SetAsString(Marcado ? "X" : " ");
  cdsProdutosPorEAN.Post();
}

void TSelProdutosPorEAN::DBGProdutosDblClick(TComponent*) {
  if (!cdsProdutosPorEAN.Active() || cdsProdutosPorEAN.IsEmpty()) return;
  // The row number is kept because the loop runs to the end. With row 2 marked and row 5
  // double-clicked, row 2 is cleared, the cursor returns to 5 and 5 gets the mark. A row already
  // marked ends up marked again.
  const int Linha = cdsProdutosPorEAN.RecNo();
  for (cdsProdutosPorEAN.First(); !cdsProdutosPorEAN.Eof(); cdsProdutosPorEAN.Next())
    if (cdsProdutosPorEAN.FieldByName("CalcMarcado").AsString() == "X") Marca(false);
  cdsProdutosPorEAN.SetRecNo(Linha);
  Marca(true);
}

bool AbreSelProdutosPorEAN(TComponent* Dono, int& Produto, std::string& CodigoBarras, std::string& NCM,
                           std::string& Descricao) {
  std::unique_ptr<TSelProdutosPorEAN> Form(new TSelProdutosPorEAN(Dono));
  if (ExibeModal(*Form) != mrOk) return false;
  Produto = Form->Produto;
  // With a key found the three texts are left untouched; they are filled only when Produto is 0. A
  // cancel changes none of the four.
  if (Produto != 0) return true;
  TKvClientDataSet& Linha = Form->cdsProdutosPorEAN;
  CodigoBarras = Utf8::Apara(Linha.FieldByName("SCODIGOBARRA").AsString());
  Descricao = Utf8::Apara(Linha.FieldByName("SDESCRICAO").AsString());
  NCM = Utf8::Apara(Linha.FieldByName("SNCM").AsString());
  return true;
}
