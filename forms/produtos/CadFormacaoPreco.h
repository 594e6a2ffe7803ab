#pragma once
// What the price formation forms share: a selection panel that the form
// fills, then the formation found (or started) for what was selected, with
// its composition lines, the production phases and the chain from costs to
// the sale price, worked by the shared calculation as each value is left;
// confirmed, cancelled or deleted as a whole. A form says which key the
// formation is found by and how a new one takes its defaults.
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/net/SocketConnection.h"
#include "platform/ui/Forms.h"

class TCalculoFormacaoPreco;
class TField;
class TKvDbGrid;
class TKvToolBarDetalhe;
class TKvModelagemDinamica;
class TDisposicao;
class TMudancaCampo;

class TCadFormacaoPreco : public TForm {
  KV_CLASSE
public:
  ~TCadFormacaoPreco() override;

  TKvSharedConnection ShCFormacaoPreco, ShCProcedures;
  TKvClientDataSet cdsFormacaoPreco, cdsComposicao, cdsMDComposicao, cdsFasesFormacao;
  TDataSource dsFormacaoPreco{&cdsFormacaoPreco}, dsComposicao{&cdsComposicao}, dsFasesFormacao{&cdsFasesFormacao};

  TPanel* PnlSelecao;
  TButton *BtnPesquisa, *BtnSair;
  TPanel* PnlDados;
  TButton *BtnConfirma, *BtnCancela, *BtnExcluir, *BtnLerInformacoes, *BtnComposicaoProduto, *BtnCopiaComposicao;
  TPageControl* PgFormacao;
  TKvToolBarDetalhe *TbComposicao, *TbFases;
  TKvDbGrid *GrdComposicao, *GrdFases;
  // The user-defined fields of the composition line's grid item.
  TKvModelagemDinamica* KvMDComposicao;
  TPanel* PnlMDComposicao;

  bool Editando() const;
  // The control of a formation, composition ("...Composicao") or phase ("...Fases") field.
  TWinControl* Controle(const std::string& Nome) const;

  void Pesquisa();
  void Confirma();
  void Cancela();
  void Exclui();
  // The rates (and the tax on profit or the Simples rate) into the
  // formation; with Recalcula the price and the ST group run.
  void LeInformacoesProduto(bool Recalcula);
  void ComposicaoDoProduto();
  TCalculoFormacaoPreco& Calculo() { return *FCalculo; }

protected:
  // The formation found by the provider's parameter Parametro, kept in the
  // field Campo of a new one.
  struct TChaveFormacao {
    const char* Parametro;
    const char* Campo;
  };
  TCadFormacaoPreco(TComponent* AOwner, const std::string& Nome, const std::string& Caption, TChaveFormacao Chave);

  // Once the form has put its fields in the selection panel: the form's
  // height and the selection state.
  void TerminaSelecao(TDisposicao& Disposicao);
  // A button after the data panel's others.
  TButton* BotaoDados(const char* Nome, const char* Caption, int Largura);
  // The selection's key with the product whose structure and rates the
  // formation reads, or false when nothing is selected.
  virtual bool Seleciona(int& Chave, int& Produto) = 0;
  virtual TWinControl& PrimeiroCampoSelecao() = 0;
  // A new formation's final-consumer flag.
  virtual bool VendaConsumidorFinal() = 0;
  // The rates into the formation; false when there was nothing to read.
  virtual bool CopiaInformacoesProduto() = 0;
  // The unstored own-operation ICMS rate of a formation read.
  virtual void LeAliquotaIcmsOpPropria() = 0;
  int Produto() const { return FProduto; }
  static bool SimplesNacional();
  static double Numero(const TField& F);

  // The line's user-defined fields for its grid item's field set, rebuilt
  // when the set differs from the one shown (or always with Sempre).
  void CamposDaLinha(bool Sempre);
  void GravaValoresDaLinha();
  // With lines or phases present, the user's leave to replace them all.
  bool PodeSubstituirComposicao();
  // A composition line or a phase appended with its key (linked to the formation by the nesting).
  void NovaLinhaComposicao();
  void NovaLinhaFase();

  std::unique_ptr<TCalculoFormacaoPreco> FCalculo;
  bool FCarregando = false;

private:
  void CriaBotoesDados();
  void CriaComposicao(TWinControl& Folha);
  void CriaFases(TWinControl& Folha);
  // Answers the groups' height.
  int CriaFormacao(TWinControl& Folha);
  void LigaCampoCalculado(TWinControl& Edit, const std::string& Campo);
  void ModoSelecao();
  void AplicaRegimeTributario();
  void ProdutoDaComposicao();
  void MudouValorLinha(const char* Campo);
  std::string ValorParaFormula(const std::string& Nome);
  void ResultadoDeFormula(const std::string& NomeCampo, const std::string& Valor);
  void FaseEscolhida();
  void Tecla(uint16_t& Key, TShiftState Shift);

  TChaveFormacao FChave;
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;
  int FProduto = 0;
  int FAlturaFormacao = 0;
  int FEsquerdaBotoes = 4;
  TValor FValorAoEntrar;
  int FCamposMD = -1;  // the field set shown (0 none, -1 not built)
  int FLinhaMD = 0, FGradeMD = 0;  // the line whose values the fields show, and its grid item
  bool FGravandoLinha = false;
  std::string FPrecoCustoLinha;  // the line's grid item's cost price, for formulas
};
