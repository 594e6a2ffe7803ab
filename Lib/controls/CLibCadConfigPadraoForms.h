#pragma once
// A form's saved values and grid layouts, kept on the server in one row per
// form and system; and the breaking of a text into lines of a number of
// characters, for form printing and the formula interpreter.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/funcoes/LibFuncoesTexto.h"  // QuebraTextoEmLinhas
#include "platform/ui/Classes.h"

class TCustomForm;
class TKvDbGrid;
class TWinControl;

// The lines of a text as the report layer wraps it in that font at Largura
// pixels of 1/96 inch (the width the graphic forms draw it in); a text that
// gives no line gives one empty line.
std::vector<std::string> QuebraTextoPorFonte(std::string_view Texto, double Largura, const std::string& NomeFonte,
                                             bool Sublinhado, bool Italico, bool Negrito, int TamanhoFonte);

struct tComponentePropriedade {
  TWinControl* Componente = nullptr;
  std::string Propriedade;
};

// The row of the form (dspCadConfigPadraoForms) and the key of the form in
// FORMS (dspForms), both asked with the system number and the form's name.
class TDMCadConfiguracaoPadraoForms : public TComponent {
  KV_CLASSE
public:
  explicit TDMCadConfiguracaoPadraoForms(TComponent* AOwner);

  TKvClientDataSet cdsCadConfiguracaoPadraoForms;
  TKvClientDataSet cdsForms;
};

// Saved values: one line "Componente|Propriedade|Valor" per control, the
// property as the form gave it. Grid layouts: "Titulo|Campo|Largura|Visivel;"
// per column, in the grid's order, Visivel "1" or "0".
class TKvConfiguracaoPadraoForm : public TComponent {
  KV_CLASSE
public:
  // The data module goes to the component's own owner.
  explicit TKvConfiguracaoPadraoForm(TComponent* AOwner);

  enum class TTipoGrid { Form, Pesquisa };

  // False, with the grid's columns untouched, when no layout was saved. The
  // whole layout is read before the grid changes: one that does not convert
  // raises EConvertError and leaves the columns as they were.
  bool CarregaLayoutGrid(TKvDbGrid* Grid, TTipoGrid Tipo);
  void GravaLayoutGrid(TKvDbGrid* Grid, TTipoGrid Tipo);
  // Applies the saved lines to the components of the owner that still exist.
  void AplicaPadroes();
  // The saved lines become exactly those of the pairs.
  void GravaPadroes(const std::vector<tComponentePropriedade>& Pares);
  static tComponentePropriedade MontaComponentePropriedade(TWinControl* Componente, const std::string& Propriedade);

  TDMCadConfiguracaoPadraoForms& DMCadConfiguracaoPadraoForms() const { return *FDM; }
  const std::vector<std::string>& Padroes() const { return FPadroes; }

private:
  void LeConfiguracao();
  // The row put into edit, or a new one for the form; raises when the form
  // has no row in FORMS.
  void PreparaEdicao();
  void GravaConfiguracao();
  void SalvaNoServidor();
  void LimpaPadroes();
  void GravaPadrao(const tComponentePropriedade& Par);
  void AplicaPadrao(const std::string& Linha);
  // Reopens the dataset for the form's name.
  void AbreDoForm(TKvClientDataSet& DataSet);
  std::string NomeFormulario() const;

  TDMCadConfiguracaoPadraoForms* FDM;
  std::vector<std::string> FPadroes;
  std::string FGridForm, FGridLibPesquisa;
  TCustomForm* FForm;
};
