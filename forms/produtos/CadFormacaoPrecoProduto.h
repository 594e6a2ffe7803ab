#pragma once
// The price formation of a product: the product chosen and searched, then
// its formation (one per product) with the composition lines, the
// production phases and the chain from costs to the sale price, worked by
// the shared calculation as each value is left; confirmed, cancelled or
// deleted as a whole.
#include <memory>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TCalculoFormacaoPreco;
class TKvDbGrid;
class TKvToolBarDetalhe;
class TKvModelagemDinamica;
class TMudancaCampo;

class TCadFormacaoPrecoProduto : public TForm {
  KV_CLASSE
public:
  explicit TCadFormacaoPrecoProduto(TComponent* AOwner);
  ~TCadFormacaoPrecoProduto() override;

  TKvSharedConnection ShCFormacaoPreco, ShCProcedures;
  TKvClientDataSet cdsFormacaoPreco, cdsComposicao, cdsMDComposicao, cdsFasesFormacao;
  TDataSource dsFormacaoPreco{&cdsFormacaoPreco}, dsComposicao{&cdsComposicao}, dsFasesFormacao{&cdsFasesFormacao};

  TPanel* PnlSelecao;
  TKvDbLookupComboBox* DBLCProduto;
  TButton *BtnPesquisa, *BtnSair;
  TPanel* PnlDados;
  TButton *BtnConfirma, *BtnCancela, *BtnExcluir, *BtnLerInformacoes, *BtnComposicaoProduto, *BtnCopiaComposicao,
      *BtnImprime;
  TPageControl* PgFormacao;
  TKvToolBarDetalhe *TbComposicao, *TbFases;
  TKvDbGrid *GrdComposicao, *GrdFases;
  // The user-defined fields of the composition line's grid item.
  TKvModelagemDinamica* KvMDComposicao;
  TPanel* PnlMDComposicao;

  // The product searched; 0 in selection.
  int PkProduto() const { return FPkProduto; }
  bool Editando() const;
  // The control of a formation, composition ("...Composicao") or phase ("...Fases") field.
  TWinControl* Controle(const std::string& Nome) const;

  void Pesquisa();
  void Confirma();
  void Cancela();
  void Exclui();
  // The product's rates (and the tax on profit or the Simples rate) into
  // the formation; with Recalcula the price and the ST group run.
  void LeInformacoesProduto(bool Recalcula);
  void ComposicaoDoProduto();
  TCalculoFormacaoPreco& Calculo() { return *FCalculo; }

private:
  void CriaSelecao();
  void CriaBotoesDados();
  void CriaComposicao(TWinControl& Folha);
  void CriaFases(TWinControl& Folha);
  // Answers the groups' height.
  int CriaFormacao(TWinControl& Folha);
  void LigaCampoCalculado(TWinControl& Edit, const std::string& Campo);
  void ModoSelecao();
  void AplicaRegimeTributario();
  void ProdutoDaComposicao();
  // The line's user-defined fields for its grid item's field set, rebuilt
  // when the set differs from the one shown (or always with Sempre).
  void CamposDaLinha(bool Sempre);
  void MudouValorLinha(const char* Campo);
  std::string ValorParaFormula(const std::string& Nome);
  void ResultadoDeFormula(const std::string& NomeCampo, const std::string& Valor);
  void GravaValoresDaLinha();
  void FaseEscolhida();
  void Tecla(uint16_t& Key, TShiftState Shift);

  std::unique_ptr<TCalculoFormacaoPreco> FCalculo;
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;
  int FPkProduto = 0;
  TValor FValorAoEntrar;
  bool FCarregando = false;
  int FCamposMD = -1;  // the field set shown (0 none, -1 not built)
  int FLinhaMD = 0, FGradeMD = 0;  // the line whose values the fields show, and its grid item
  bool FGravandoLinha = false;
  std::string FPrecoCustoLinha;  // the line's grid item's cost price, for formulas
};

// Opens the form on the product (searched at once when found); 0: the selection.
void AbreCadFormacaoPrecoProduto(TComponent* Dono, int PkProduto);
