#pragma once
// The window the three label layout editors share beyond their definitions:
// "Tipo Campo" choosing what a field prints (a column, a fixed text or a
// formula) with one page shown for it, the column's kind in "Tipo Interno"
// read from the label type's select, and the label type's working names in
// the drop-down of the column.
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/DataSource.h"

class TTelaEtiquetas : public TTelaGenerica {
public:
  TTelaEtiquetas(TComponent* Dono, const DefinicaoTela& Definicao);
  ~TTelaEtiquetas() override;

  enum TTipoCampoEtiqueta { tcCampo, tcTextoFixo, tcExpressao };

  // The label type's select run with every parameter -1, to learn its columns' kinds.
  TKvClientDataSet cdsTesteSql;
  TPanel* PnTipoCampo;
  TRadioButton* RBCampo;
  TRadioButton* RBTextoFixo;
  TRadioButton* RBExpressao;
  TLabel* LbTipoInterno;
  TEdit* EDTipoInterno;

  // The kind shown; switching while a field is edited clears the old kind's
  // value (after a question when there is one); "Não" keeps the old kind.
  TTipoCampoEtiqueta TipoCampo() const { return FTipoCampo; }
  void MudaTipoCampo(TTipoCampoEtiqueta Novo);

protected:
  // Moves the controls of the items' panel at or under Topo by Deslocamento,
  // the panel, its grid, its group and what lies under the group following.
  void Desloca(TDetalhe& D, int Topo, int Deslocamento);

private:
  void MostraTipoCampo(TTipoCampoEtiqueta Tipo);
  // The kind its values reveal: a fixed text, else a column, else a formula.
  void MostraCampoAtual();
  void MostraTipoInterno();
  void CarregaNomes();
  std::vector<TControl*> LinhaDe(TWinControl& Controle);

  std::vector<std::unique_ptr<TFieldDataLink>> FLigacoes;
  TTipoCampoEtiqueta FTipoCampo = tcCampo;
  bool FMostrando = false;  // the radios set by the window, not the user
  int FTipoEtiquetaCarregado = -1;
  std::vector<TControl*> FPaginas[3];
};

TTelaGenerica* CriaCadConfiguracaoEtiquetas(TComponent* Dono);
TTelaGenerica* CriaLibCadConfigEtiquetasCodBarras(TComponent* Dono);
