#pragma once
// User-defined fields: the definitions of one purpose (CAMPOSMD) become
// edits with their labels on a container of the form, their values rows of
// the record's value table, and their formulas are recalculated when a field
// they name changes. Existing controls may be reshaped from a definition.
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/KvInterpretador.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/ui/Controles.h"

class TLabel;

using TAtribuiValorJaCriado = std::function<void(const std::string& sNomeCampo, const std::string& sResultado)>;

// A reshaped control as it was before its first reshaping.
struct TEditsJaExistentes {
  TControl* Controle = nullptr;
  std::string Picture;
  int Top = 0, Left = 0, Width = 0;
  TColor Color = 0;
  bool ReadOnly = false, TabStop = false, ParentColor = false;
  bool Obrigatorio = false, UsaCorFoco = false;
  TLabel* Label = nullptr;
  int TopLabel = 0, LeftLabel = 0;
  std::string CaptionLabel;
};

class TKvModelagemDinamica : public TComponent {
  KV_CLASSE
public:
  explicit TKvModelagemDinamica(TComponent* AOwner);

  // Field kinds (FK_TipoCampo).
  static constexpr int TipoTexto = 1, TipoNumero = 2, TipoData = 3;
  // A chain of formulas deeper than this is refused.
  static constexpr int LimiteRecursividade = 100;

  int Finalidade() const { return FFinalidade; }
  void SetFinalidade(int Valor) { FFinalidade = Valor; }
  TWinControl* ParentCampos() const { return FParentCampos; }
  void SetParentCampos(TWinControl* Valor) { FParentCampos = Valor; }
  TKvClientDataSet* DataSetMD() const { return FDataSetMD; }
  void SetDataSetMD(TKvClientDataSet* Valor) { FDataSetMD = Valor; }
  int PkCampoPai() const { return FPkCampoPai; }

  // Answers the names of formulas that are no fields of the purpose; an
  // empty answer leaves the empty text value.
  TMacroMetodo OnAchaValorCampo;
  TNotifyEvent OnAfterCalculaFormulas;
  // The value of a formula field that has no edit of its own.
  TAtribuiValorJaCriado OnAtribuiValorJaCriado;

  // The definitions, in TabOrder order; open from CriaCampos to DestroiCampos.
  TKvClientDataSet Definicoes;

  // Reads the definitions of the purpose (PkPai 0) or of the parent
  // definition and its dependents, and creates the edits of those with
  // Cria "S".
  void CriaCampos(int PkPai);
  void DestroiCampos();
  void CarregaValores();
  void GravaValores();
  void LimpaValores();
  void RecalculaDependentes(const std::string& NomeCampo);
  // Reshapes the control from the definition whose Campo is the text, or
  // gives it back the state it had before its first reshaping.
  void AplicaDefinicaoAoControle(TControl* Controle, const std::string& Campo);
  bool TemCampos();
  int LocalizaPkCampo(const std::string& NomeCampo);

  // The value of a name of a formula, in the interpreter's forms.
  std::string ValorCampo(const std::string& Nome);

private:
  struct TDefinicao {
    int Pk = 0;
    std::string NomeCampo, Campo, Formula, Cria, Edita, Label, Obrigatorio, Picture;
    int Topo = 0, Esquerda = 0, Tamanho = 0, Tipo = 0, TabOrder = 0, TamanhoCaracter = 0;
  };
  void AbreDefinicoes();
  const TDefinicao* Definicao(const std::string& NomeCampo, bool IgnoraCaixa) const;
  TControl* EditDoCampo(const std::string& NomeCampo) const;
  void CriaEdit(const TDefinicao& D);
  void SaiDoCampo(TComponent* Edit);
  // The formula's value into the field's edit, or to OnAtribuiValorJaCriado.
  void AtribuiResultado(const TDefinicao& D, const std::string& Valor);
  void FimCalculo();
  void GuardaEstado(TControl* Controle);
  void AplicaDefinicao(const TDefinicao& D, TControl& Controle);
  void RestauraEstado(const TEditsJaExistentes& E);

  int FFinalidade = 0, FPkCampoPai = 0, FProfundidade = 0;
  TWinControl* FParentCampos = nullptr;
  TKvClientDataSet* FDataSetMD = nullptr;
  TKvInterpretador FInterpretador;
  std::vector<TDefinicao> FDefinicoes;
  std::vector<TEditsJaExistentes> FEditsJaExistentes;
};
